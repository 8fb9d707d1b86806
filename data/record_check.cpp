#include "data/record_check.h"

namespace {

bool IsSound(std::int16_t n) {
    return n >= 0 && n < kSoundCount;
}

RecordFault CheckCreatureSounds(const CREATURE& c) {
    if (!IsSound(c.GetHurtSound()) || !IsSound(c.GetAttackSound())) return RecordFault::SoundNumber;
    return RecordFault::None;
}

bool IsItemId(std::int16_t id) {
    return id >= 0 && id < kItemCount;
}

} // namespace

const char* RecordFaultName(RecordFault fault) {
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
    }
    return "unknown fault";
}

RecordFault CheckHero(const HERO& hero) {
    for (std::uint16_t id : hero.inventory)
        if (id >= kItemCount) return RecordFault::InventoryId;
    for (std::int16_t p : hero.equipped)
        if (p < 0 || p >= kInventorySize) return RecordFault::EquippedPosition;
    return CheckCreatureSounds(hero.creature);
}

RecordFault CheckParty(const PARTY& party) {
    if (party.GetCount() > kPartySize) return RecordFault::MemberCount;
    for (const HERO& hero : party.member)
        if (RecordFault f = CheckHero(hero); f != RecordFault::None) return f;
    return RecordFault::None;
}

RecordFault CheckEnemy(const ENEMY& enemy) {
    if (!IsItemId(enemy.GetSpell())) return RecordFault::SpellId;
    return CheckCreatureSounds(enemy.creature);
}

RecordFault CheckBox(const TBOX& box) {
    return IsItemId(box.GetItem()) ? RecordFault::None : RecordFault::BoxItemId;
}

RecordFault CheckItem(const ITEM& item) {
    return IsSound(item.GetSound()) ? RecordFault::None : RecordFault::SoundNumber;
}

RecordFault CheckQuest(const QUESTIMAGE& quest) {
    if (quest.enemyCount > kMaxEnemies) return RecordFault::EnemyCount;
    if (quest.boxCount > kMaxBoxes) return RecordFault::BoxCount;
    if (quest.textSize > kMaxStoryText) return RecordFault::TextSize;
    if (quest.titleSize > kMaxTitle) return RecordFault::TitleSize;
    if (quest.questNumber > kTrainingQuest) return RecordFault::QuestNumber;
    if (quest.battleNumber >= kBattlesPerQuest) return RecordFault::BattleNumber;
    for (const auto& row : quest.cells)
        for (std::uint16_t tile : row)
            if (tile >= kTileCapacity) return RecordFault::TileId;
    return CheckEnemy(quest.goal.enemy);
}

RecordFault CheckProgress(const PROGRESSIMAGE& progress) {
    if (progress.introSize > kMaxIntroText || progress.endSize > kMaxEndText)
        return RecordFault::TextSize;
    if (progress.titleSize > kMaxQuestTitle) return RecordFault::TitleSize;
    return RecordFault::None;
}

RecordFault CheckBattleCounter(std::uint16_t battle) {
    return battle >= kFirstBattle && battle <= kQuestFinished ? RecordFault::None
                                                              : RecordFault::BattleCounter;
}
