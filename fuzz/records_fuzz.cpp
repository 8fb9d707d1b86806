// Outside bytes read as game records: the checks must tell without reading
// past any record, and the bounded accessors and rules must stay inside their
// arrays whatever the bytes say, checked or not.
#include "data/goal.h"
#include "data/hero.h"
#include "data/item_table.h"
#include "data/party.h"
#include "data/progress.h"
#include "data/quest.h"
#include "data/record_check.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Takes one record off the front of the input as raw bytes. When too few are left it changes
// nothing, so the caller may still try a smaller record on the same bytes.
template <class T> bool Fill(T& rec, const std::uint8_t*& data, std::size_t& size) {
    if (size < sizeof(T)) return false;
    std::memcpy(&rec, data, sizeof(T));
    data += sizeof(T);
    size -= sizeof(T);
    return true;
}

// Volatile, so the compiler must keep the accessor calls whose results end up here.
volatile std::size_t sink;

void Use(std::string_view text) {
    sink = sink + text.size();
}

// The verdict of CheckHero is dropped on purpose: the accessors and equip rules must hold for
// heroes that fail it too. Each equip call gets the number its own slot holds, which can be any
// value the bytes gave.
void ExerciseHero(HERO& hero) {
    CheckHero(hero);
    Use(hero.creature.GetName());
    Use(hero.GetSpecies());
    Use(hero.GetClass());
    for (int k = 0; k < kSlotCount; ++k)
        sink = sink + hero.GetEquippedItem(k);
    hero.EquipHelmet(hero.equipped[SLOT_HELMET]);
    hero.EquipArmor(hero.equipped[SLOT_ARMOR]);
    hero.EquipWeapon(hero.equipped[SLOT_WEAPON]);
    hero.EquipShield(hero.equipped[SLOT_SHIELD]);
    hero.EquipMiscItem(hero.equipped[SLOT_MISC]);
    sink = sink + hero.FindUnequippedItem(CATEGORY_ITEMS) + hero.CountFreeSlots();
    hero.UpdateStatPointsLeft();
}

void ExerciseQuest(const QUESTIMAGE& image, const std::uint8_t* data, std::size_t size) {
    static ENEMY enemies[kEnemyCapacity];
    static TBOX boxes[kBoxCapacity];
    static char text[kMaxStoryText];
    static char title[kMaxTitle];
    QUEST quest;
    quest.Image() = image;
    // Set after the image is copied in, so that the copy cannot replace them.
    quest.SetEnemies(enemies);
    quest.SetBoxes(boxes);
    quest.SetText(text);
    quest.SetTitle(title);
    // Clipped to the buffer; the text is whatever input follows the quest record.
    std::memcpy(text, data, size < sizeof text ? size : sizeof text);
    Use(quest.GetStoryText());
    Use(quest.GetTitleText());
    // The text accessors above must bear any image. What follows trusts the counts and uses the
    // goal's enemy without a null test, so it needs a quest that passed.
    if (CheckQuest(image) != RecordFault::None) return;
    int living = 0;
    for (std::uint16_t i = 0; i < quest.GetEnemyCount(); ++i) {
        CheckEnemy(*quest.GetEnemy(i));
        living += quest.GetEnemy(i)->IsAlive() != 0;
    }
    for (std::uint16_t i = 0; i < quest.GetBoxCount(); ++i)
        CheckBox(*quest.GetBox(i));
    const GOAL& goal = *quest.GetGoal();
    sink = sink + IsWon(goal.GetKind(), living, quest.GetBoxCount(), goal.GetState(),
                        goal.GetEnemy()->IsAlive() == 0);
    Use(goal.GetEnemy()->GetSpellName());
}

} // namespace

// The first byte modulo 4 picks the kind of record: 6, for example, gives 2, a party. The item
// table is bound throughout, because the hero rules look items up in it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::array<ITEM, kItemCount> items{};
    if (size < 1) return 0;
    const std::uint8_t which = data[0] % 4;
    ++data;
    --size;
    BindItemTable(items.data());
    switch (which) {
    case 0: {
        // Items from the bytes become the table that a hero behind them wears.
        for (ITEM& item : items) {
            // A short input fills only the first items and leaves the rest zero.
            if (!Fill(item, data, size)) break;
            CheckItem(item);
            Use(item.GetName());
            Use(item.GetSpellName());
            Use(item.GetEffectText());
        }
        HERO hero;
        if (Fill(hero, data, size)) ExerciseHero(hero);
        // The table is static, so it is zeroed again to keep this input's items out of later runs.
        items = {};
        break;
    }
    case 1: {
        HERO hero;
        while (Fill(hero, data, size))
            ExerciseHero(hero);
        break;
    }
    case 2: {
        PARTY party;
        if (Fill(party, data, size)) {
            CheckParty(party);
            int i = 0;
            party.FindHeroAt(0, &i);
            sink = sink + std::size_t(i);
            for (int m = 0; m < party.MemberCount(); ++m)
                ExerciseHero(party.member[m]);
            Use(party.GetName());
        }
        break;
    }
    case 3: {
        PROGRESSIMAGE header;
        QUESTIMAGE quest;
        if (Fill(header, data, size)) CheckProgress(header);
        // Fill has already moved data past the quest, so the bytes passed on are those behind it.
        if (Fill(quest, data, size)) ExerciseQuest(quest, data, size);
        break;
    }
    }
    BindItemTable(nullptr);
    return 0;
}
