/*
 * Tests records against the limits of the tables, buffers, picture sheets and map they refer to,
 * and answers with the first fault found or None. Small range tests build up the creature and hero
 * checks, and these build up the checks of parties, enemies and quests. No record is changed and
 * no state is kept. Map positions and the battle counter have separate checks that the record
 * checks do not call, so a caller that depends on them must ask for them itself.
 */
#include "data/record_check.h"

namespace {

// What the picture sheets hold: 32 rows of body armour ("Armor") and of
// helmets ("HelmsM", "HelmsF"), 38 weapon and 29 shield strips ("Weapon"),
// 150 effects ("Affects", 10 by 15), and 29 hero figures (the heads' columns).
constexpr int kArmorPictures = 32;
constexpr int kHelmetPictures = 32;
constexpr int kWeaponPictures = 38;
constexpr int kShieldPictures = 29;
constexpr int kEffectPictures = 150;
constexpr int kHeroPictures = 29;
// The highest kind CheckItem lets through; a kind numbered above it is refused until this constant
// moves.
constexpr int kLastItemKind = KIND_MISC_RESIST;
constexpr int kLastCategory = CATEGORY_SHIELDS;
// A spell's area and an item's range in cells: the map is 40 cells wide, so
// more reaches nothing further.
constexpr int kMaxCells = kMapWidth;
// The largest base stat whose derived HP or MP (3 x the stat) fits its word.
constexpr int kMaxBaseStat = 32767 / 3;
constexpr int kCellPixels = 32;
constexpr std::int16_t kActionStates = 4; // 0 to 3
constexpr std::uint8_t kTileFlagsUsed = kTileMoveClassMask | kTileSeeThroughBit;

// Both ends count as inside, so a table of n entries is tested with n - 1 as the upper end.
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The picture count of the sheet an item of this kind is drawn from; 0 for
// kinds that are never drawn.
int PicturesOfKind(std::int16_t kind) {
    switch (kind) {
    case KIND_BODY_ARMOR:
        return kArmorPictures;
    case KIND_HELMET:
        return kHelmetPictures;
    case KIND_WEAPON:
        return kWeaponPictures;
    case KIND_SHIELD:
        return kShieldPictures;
    // CheckItem takes 0 as leave to skip the picture test, so a new kind that is drawn needs a
    // case of its own above.
    default:
        return 0;
    }
}

// Current points between 0 and the maximum (a maximum below 0 allows only 0).
bool WithinMaximum(std::int16_t current, std::int16_t maximum) {
    // Without the floor of 0, a maximum of -5 would make an empty range and refuse even 0 points.
    return InRange(current, 0, maximum > 0 ? maximum : 0);
}

RecordFault CheckPoints(std::int16_t hp, std::int16_t mp, const CREATURE& c) {
    if (!WithinMaximum(hp, c.GetMaxHP())) return RecordFault::HitPoints;
    if (!WithinMaximum(mp, c.GetMaxMP())) return RecordFault::MagicPoints;
    return RecordFault::None;
}

bool IsPosition(std::int16_t x, std::int16_t y) {
    // Positions are in pixels: 40 x 32 allows x from 0 to 1279, and 30 x 32 allows y from 0 to
    // 959.
    return InRange(x, 0, kMapWidth * kCellPixels - 1) &&
           InRange(y, 0, kMapHeight * kCellPixels - 1);
}

bool IsSound(std::int16_t n) {
    return n >= 0 && n < kSoundCount;
}

RecordFault CheckCreatureWords(const CREATURE& c) {
    if (!IsSound(c.GetHurtSound()) || !IsSound(c.GetAttackSound())) return RecordFault::SoundNumber;
    if (!InRange(c.GetActionState(), 0, kActionStates - 1)) return RecordFault::ActionState;
    return RecordFault::None;
}

bool IsAliveWord(std::int16_t alive) {
    // Another non-zero word, such as 2, would pass a plain truth test, so exactly 0 or 1 is asked
    // for.
    return alive == 0 || alive == 1;
}

RecordFault CheckHeroValues(const HERO& hero) {
    if (hero.GetGender() != kGenderNone && hero.GetGender() != kGenderMale &&
        hero.GetGender() != kGenderFemale)
        return RecordFault::Gender;
    // A hero's picture may be -1 as well as 0 to 28, while the picture of a drawn item starts at
    // 0.
    if (!InRange(hero.creature.GetPicture(), -1, kHeroPictures - 1)) return RecordFault::Picture;
    if (!IsAliveWord(hero.IsAlive())) return RecordFault::Alive;
    // The base stats come before CheckPoints because the maxima it compares with are derived from
    // them. The limit is 32767 / 3 = 10922: three times that is 32766 and fits a signed word,
    // while 10923 would give 32769.
    for (int k = 0; k < kBaseStatCount; ++k)
        if (!InRange(hero.creature.GetStat(k), -kMaxBaseStat, kMaxBaseStat))
            return RecordFault::BaseStat;
    return CheckPoints(hero.GetHitPoints(), hero.GetMagicPoints(), hero.creature);
}

bool IsItemId(std::int16_t id) {
    return id >= 0 && id < kItemCount;
}

} // namespace

const char* RecordFaultName(RecordFault fault) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a fault without a name. A value outside the enumeration falls through to the last return.
    switch (fault) {
    case RecordFault::None:
        return "no fault";
    case RecordFault::InventoryId:
        return "inventory item id out of range";
    case RecordFault::EquippedPosition:
        return "equipped position out of range";
    case RecordFault::MemberCount:
        return "too many party members";
    case RecordFault::SoundNumber:
        return "sound number out of range";
    case RecordFault::SpellId:
        return "spell id out of range";
    case RecordFault::BoxItemId:
        return "box item id out of range";
    case RecordFault::EnemyCount:
        return "too many enemies";
    case RecordFault::BoxCount:
        return "too many treasure boxes";
    case RecordFault::TextSize:
        return "text too long";
    case RecordFault::TitleSize:
        return "title too long";
    case RecordFault::QuestNumber:
        return "quest number out of range";
    case RecordFault::BattleNumber:
        return "battle number out of range";
    case RecordFault::BattleCounter:
        return "battle counter out of range";
    case RecordFault::TileId:
        return "map tile id out of range";
    case RecordFault::ItemKind:
        return "item kind out of range";
    case RecordFault::ItemCategory:
        return "item category out of range";
    case RecordFault::Price:
        return "price below 0";
    case RecordFault::Picture:
        return "picture out of range";
    case RecordFault::EffectPicture:
        return "effect picture out of range";
    case RecordFault::Area:
        return "area out of range";
    case RecordFault::Range:
        return "range out of range";
    case RecordFault::TileFlags:
        return "tile flags out of range";
    case RecordFault::Gender:
        return "gender out of range";
    case RecordFault::Alive:
        return "alive word out of range";
    case RecordFault::ActionState:
        return "action state out of range";
    case RecordFault::BaseStat:
        return "base stat out of range";
    case RecordFault::HitPoints:
        return "hit points out of range";
    case RecordFault::MagicPoints:
        return "magic points out of range";
    case RecordFault::QuestHeroDead:
        return "quest hero not alive";
    case RecordFault::Location:
        return "position off the map";
    }
    return "unknown fault";
}

RecordFault CheckHero(const HERO& hero) {
    // The inventory ids are unsigned and need only the upper test; the equipped positions below
    // are signed and need both.
    for (std::uint16_t id : hero.inventory)
        if (id >= kItemCount) return RecordFault::InventoryId;
    for (std::int16_t p : hero.equipped)
        if (p < 0 || p >= kInventorySize) return RecordFault::EquippedPosition;
    if (RecordFault f = CheckCreatureWords(hero.creature); f != RecordFault::None) return f;
    return CheckHeroValues(hero);
}

RecordFault CheckQuestHero(const HERO& hero) {
    // The full check runs first, so a dead hero with a damaged record is reported by the damage
    // and not as QuestHeroDead.
    if (RecordFault f = CheckHero(hero); f != RecordFault::None) return f;
    return hero.IsAlive() ? RecordFault::None : RecordFault::QuestHeroDead;
}

RecordFault CheckParty(const PARTY& party) {
    if (party.GetCount() > kPartySize) return RecordFault::MemberCount;
    // All six slots are checked, whatever the count says: a party with count 0 is still refused
    // when an unused slot holds an item id out of range.
    for (const HERO& hero : party.member)
        if (RecordFault f = CheckHero(hero); f != RecordFault::None) return f;
    return RecordFault::None;
}

RecordFault CheckEnemy(const ENEMY& enemy) {
    // A spell is held as an item id, so the item table's limit applies to it.
    if (!IsItemId(enemy.GetSpell())) return RecordFault::SpellId;
    if (RecordFault f = CheckCreatureWords(enemy.creature); f != RecordFault::None) return f;
    if (!IsAliveWord(enemy.IsAlive())) return RecordFault::Alive;
    return CheckPoints(enemy.GetHitPoints(), enemy.GetMagicPoints(), enemy.creature);
}

RecordFault CheckBox(const TBOX& box) {
    return IsItemId(box.GetItem()) ? RecordFault::None : RecordFault::BoxItemId;
}

RecordFault CheckItem(const ITEM& item) {
    if (!IsSound(item.GetSound())) return RecordFault::SoundNumber;
    if (!InRange(item.GetKind(), 0, kLastItemKind)) return RecordFault::ItemKind;
    if (!InRange(item.GetCategory(), 0, kLastCategory)) return RecordFault::ItemCategory;
    if (item.GetPrice() < 0) return RecordFault::Price;
    // Kinds without a sheet give 0 and their picture is not judged; a weapon must have 0 to 37.
    if (const int pictures = PicturesOfKind(item.GetKind());
        pictures && !InRange(item.GetPicture(), 0, pictures - 1))
        return RecordFault::Picture;
    // Unlike the picture above, the effect picture is tested for every kind of item.
    if (!InRange(item.GetEffectPicture(), 0, kEffectPictures - 1))
        return RecordFault::EffectPicture;
    if (!InRange(item.GetArea(), 0, kMaxCells)) return RecordFault::Area;
    if (!InRange(item.GetStat(ITEMSTAT_RANGE), 0, kMaxCells)) return RecordFault::Range;
    return RecordFault::None;
}

RecordFault CheckTile(const TILE& tile) {
    // Masking off the known bits leaves something over only when the tile has a flag outside them.
    return (tile.flags & ~kTileFlagsUsed) == 0 ? RecordFault::None : RecordFault::TileFlags;
}

RecordFault CheckOnMap(const CREATURE& creature) {
    return IsPosition(creature.x, creature.y) ? RecordFault::None : RecordFault::Location;
}

RecordFault CheckOnMap(const ENEMY& enemy) {
    // An enemy carries two positions, its guard post and the creature's own, and both must lie on
    // the map.
    if (!IsPosition(enemy.guardX, enemy.guardY)) return RecordFault::Location;
    return CheckOnMap(enemy.creature);
}

RecordFault CheckQuest(const QUESTIMAGE& quest) {
    // The counts and sizes are inclusive limits: exactly 100 enemies pass, 101 do not.
    if (quest.enemyCount > kMaxEnemies) return RecordFault::EnemyCount;
    if (quest.boxCount > kMaxBoxes) return RecordFault::BoxCount;
    if (quest.textSize > kMaxStoryText) return RecordFault::TextSize;
    if (quest.titleSize > kMaxTitle) return RecordFault::TitleSize;
    if (quest.questNumber > kTrainingQuest) return RecordFault::QuestNumber;
    // The record counts its battles from 0 to 9, unlike the progress counter, which starts at 1.
    // The quest number above may equal its limit, because 4 marks the training battle.
    if (quest.battleNumber >= kBattlesPerQuest) return RecordFault::BattleNumber;
    for (const auto& row : quest.cells)
        for (std::uint16_t tile : row)
            if (tile >= kTileCount) return RecordFault::TileId;
    // The goal's enemy lies inside the image itself, so a loop over the separate enemy records
    // does not reach it.
    return CheckEnemy(quest.goal.enemy);
}

RecordFault CheckProgress(const PROGRESSIMAGE& progress) {
    // The intro and end texts share one fault, so the answer does not tell which of them is too
    // long.
    if (progress.introSize > kMaxIntroText || progress.endSize > kMaxEndText)
        return RecordFault::TextSize;
    if (progress.titleSize > kMaxQuestTitle) return RecordFault::TitleSize;
    return RecordFault::None;
}

RecordFault CheckBattleCounter(std::uint16_t battle) {
    return battle >= kFirstBattle && battle <= kQuestFinished ? RecordFault::None
                                                              : RecordFault::BattleCounter;
}

std::uint32_t BattleRecordLength(const QUESTIMAGE& quest) {
    // The sum covers the image and all that follows it, but not the four-byte length word in
    // front. Two enemies, one box, 100 bytes of story and a 20-byte title give 2682 + 2 x
    // sizeof(ENEMY) + sizeof(TBOX) + 120. The texts count without a terminator, as KeepText adds
    // that only in memory.
    return std::uint32_t(sizeof(QUESTIMAGE) + quest.enemyCount * sizeof(ENEMY) +
                         quest.boxCount * sizeof(TBOX) + quest.textSize + quest.titleSize);
}
