/*
 * Decides what the battle dialogs allow and say, without touching a window. The refusal functions
 * test conditions in a fixed order and return the string id of the first that fails, or 0. The
 * closing text is looked up by quest and battle counter, then built by QuestClosingText from the
 * id or its special values.
 */
#include "battle/dialogs/battle_dialog_rules.h"

#include "data/hero.h"
#include "data/item.h"
#include "sheets/member_choice.h"
#include "ui/res_strings.h"

#include "content/names.h"
#include "w32/controls.h"

#include <iterator>

using namespace w32;

namespace {

constexpr std::int16_t kInventoryCategories[] = {
    CATEGORY_WEAPONS, CATEGORY_BODY_ARMOR, CATEGORY_ITEMS,
    CATEGORY_SCROLLS, CATEGORY_HELMETS,    CATEGORY_SHIELDS,
};

struct CLOSINGTEXT {
    int quest;
    int counter;
    int textId;
};
// Quest 1 with counter 10 gives 727. Quest 3 has no row, so it gets 0 and its title with the note.
constexpr CLOSINGTEXT kClosingTexts[] = {
    {0, 9, 726}, {0, 10, 729}, {1, 3, 722}, {1, 10, 727},
    {2, 3, 723}, {2, 4, 724},  {2, 8, 725}, {2, 10, 728},
};
constexpr int kQuests = 4;
constexpr const char* kSpecialTextNote =
    "Special text needs to be added to code for this character.";

} // namespace

int CastRefusal(const HERO& hero, const ITEM& scroll) {
    if (hero.creature.GetIntelligence() < scroll.GetRequirement(STAT_INTELLIGENCE)) return 629;
    if (hero.creature.GetMana() < scroll.GetRequirement(STAT_MANA)) return 651;
    // MP equal to the cost is enough: 5 MP pays for a cost of 5.
    if (hero.GetMagicPoints() >= scroll.GetStat(ITEMSTAT_MPCOST)) return 0;
    return 630;
}

bool HasLooseItems(const HERO& hero) {
    for (std::int16_t category : kInventoryCategories)
        if (hero.FindUnequippedItem(category) != 0) return true;
    return false;
}

int GiveRefusal(const HERO& hero, int members) {
    if (!HasLooseItems(hero)) return 569;
    if (members <= 1) return 563;
    return 0;
}

int ResurrectButtonMember(int id) {
    const int k = id - kChoiceButtonIds;
    // Other command ids arrive here too, such as 1 from Cancel, and must not index the list.
    if (k < 0 || k >= kMemberChoiceSize) return -1;
    return aMemberChoiceList.index[k];
}

int ClosingTextId(int quest, int battleCounter) {
    if (quest < 0 || quest >= kQuests) return -1;
    for (const CLOSINGTEXT& t : kClosingTexts)
        if (t.quest == quest && t.counter == battleCounter) return t.textId;
    return 0;
}

std::string QuestClosingText(int quest, int battleCounter) {
    const int id = ClosingTextId(quest, battleCounter);
    // This test comes first because it keeps quest within 0..3 for kQuestTitles below.
    if (id < 0) return std::string("Game not specified.\n\n") + kSpecialTextNote;
    if (id == 0) return std::string(kQuestTitles[quest]) + "\n\n" + kSpecialTextNote;
    return LoadResString(id, 0);
}

bool ExitLeavesGameMenu(int answer, int saved) {
    if (answer == IDNO) return true;
    // Cancel, or Yes with a failed save, keeps the menu open.
    return answer == IDYES && saved != 0;
}
