// The pure rules of the genie's services and the shops: the buy check, the
// sale price and the gold clamps, the sell categories, the shop kinds, the
// advice and the question to save first.
#include "frontend/genie_services_dlg.h"
#include "frontend/shop_dlgs.h"

#include "sheets/shop_lists.h"

#include "data/party.h"

#include "w32/controls.h"

#include <gtest/gtest.h>

#include <vector>

using namespace w32;

namespace {

// Calls the decision functions behind the shops and services directly, with tables of inputs and
// expected results, and opens no dialog. The functions get what they need as arguments and the
// party is a local object, so no row depends on an earlier one. For the question to save first,
// two functions work in turn: AnswerSaveQuestion settles what the answer leads to, and
// CommandAfterSave picks the command to repeat once the save is over.
TEST(ShopRules, TheBuyCheck) {
    // Gold equal to the price is enough: 600 buys at 600 but not at 601. An item that costs
    // nothing can be had with no gold at all.
    struct Case {
        int free;
        std::int32_t price, gold;
        int expected;
    } cases[] = {
        {1, 600, 600, kBuyAsk}, {1, 601, 600, kBuyTooDear}, {0, 10, 600, kBuyPackFull},
        {25, 0, 0, kBuyAsk},    {3, 1, 0, kBuyTooDear},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuyCheck(c.free, c.price, c.gold), c.expected) << c.price << " " << c.gold;
}

TEST(ShopRules, TheSalePriceRoundsDownAndTheGoldStaysBetweenItsStops) {
    // Half the price with the fraction dropped: 75 pays 37, and an item worth 1 pays nothing.
    struct Case {
        std::int32_t price, paid;
    } prices[] = {{75, 37}, {1, 0}, {0, 0}, {140, 70}, {18000, 9000}};
    for (const Case& c : prices)
        EXPECT_EQ(SellPrice(c.price), c.paid) << c.price;

    // Sums past either end stop there: 9999990 + 37 gives kMaxGold, and 100 - 140 gives 0, not
    // -40.
    struct Gold {
        std::int32_t start;
        bool add;
        std::int32_t amount, expected;
    } golds[] = {
        {9999990, true, 37, kMaxGold}, {600, false, 600, 0},          {100, false, 140, 0},
        {600, true, 70, 670},          {kMaxGold, true, 1, kMaxGold},
    };
    for (const Gold& g : golds) {
        // A new party for each row, so no gold carries over.
        PARTY party;
        party.SetGold(g.start);
        if (g.add)
            party.AddGold(g.amount);
        else
            party.SpendGold(g.amount);
        EXPECT_EQ(party.GetGold(), g.expected) << g.start << (g.add ? " + " : " - ") << g.amount;
    }
}

TEST(ShopRules, TheCategoriesAShopBuysBackAndTheShopKinds) {
    using V = std::vector<std::int16_t>;
    EXPECT_EQ(SellCategories(0), V{0});
    // The three armour kinds buy back the same set, so the kind last chosen does not limit what
    // can be sold.
    for (int armour : {1, 5, 6})
        EXPECT_EQ(SellCategories(armour), (V{1, 5, 6})) << armour;
    EXPECT_EQ(SellCategories(2), V{2});
    EXPECT_EQ(SellCategories(3), V{3});

    // Two ids can mean one kind: 203 and 2000 both give 1. The ids just outside the ranges, 201,
    // 206 and 2003, give -1.
    struct Case {
        int id, kind;
    } kinds[] = {{202, 0},  {203, 1},  {204, 2},  {205, 3},   {2000, 1},
                 {2001, 5}, {2002, 6}, {206, -1}, {2003, -1}, {201, -1}};
    for (const Case& c : kinds)
        EXPECT_EQ(ShopKindOfCommand(c.id), c.kind) << c.id;
    EXPECT_STREQ(ShopName(0), "Weapon Shop");
    EXPECT_STREQ(ShopName(3), "Magic Shop");
    // A kind without a name gives an empty string, not null, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(ShopName(4), "");
    EXPECT_STREQ(ShopName(7), "");
}

TEST(ServicesRules, TheAdviceOfEachBattleAndOfAFinishedQuest) {
    // Battles count from 1, with ten ids to a quest from 800: quest 1, battle 3 is 800 + 10 + 2 =
    // 812. Battle 11 stands for a finished quest and takes 733 plus the quest number, so quest 3
    // gives 736.
    struct Case {
        int quest, battle, id;
    } cases[] = {{0, 1, 800}, {1, 3, 812}, {3, 10, 839}, {0, 11, 733}, {3, 11, 736}};
    for (const Case& c : cases)
        EXPECT_EQ(AdviceId(c.quest, c.battle), c.id) << c.quest << " " << c.battle;
}

// Every row of the question to save first: unsaved, the command, the answer,
// the save; what happens.
TEST(ServicesRules, TheQuestionToSaveFirst) {
    struct Case {
        bool unsaved;
        int action, answer;
        bool saved;
        SAVEQUESTION question;
        int after; // the command the save posts again
    } cases[] = {
        {false, kPendingPlay, 0, false, {true, false, kPendingNone}, 0},
        {true, kPendingPlay, IDYES, true, {false, true, kPendingPlay}, 209},
        {true, kPendingPlay, IDYES, false, {false, true, kPendingPlay}, 0},
        {true, kPendingPlay, IDNO, false, {true, false, kPendingNone}, 0},
        {true, kPendingPlay, IDCANCEL, false, {false, false, kPendingNone}, 0},
        {true, kPendingExit, IDYES, true, {false, true, kPendingExit}, IDOK},
        {true, kPendingExit, IDNO, false, {true, false, kPendingNone}, 0},
        {true, kPendingExit, IDCANCEL, false, {false, false, kPendingNone}, 0},
    };
    for (const Case& c : cases) {
        const SAVEQUESTION q = AnswerSaveQuestion(c.unsaved, c.answer, c.action);
        EXPECT_EQ(q.proceed, c.question.proceed) << c.unsaved << " " << c.action << " " << c.answer;
        EXPECT_EQ(q.postSave, c.question.postSave) << c.action << " " << c.answer;
        EXPECT_EQ(q.pending, c.question.pending) << c.action << " " << c.answer;
        // Only a Yes posts a save, so in the other rows the saved and after columns are not looked
        // at.
        if (q.postSave) {
            EXPECT_EQ(CommandAfterSave(c.saved, q.pending), c.after) << c.saved;
        }
    }
    EXPECT_EQ(CommandAfterSave(true, kPendingNone), 0) << "a plain Save stays";
}

} // namespace
