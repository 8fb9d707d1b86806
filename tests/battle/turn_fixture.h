// A battle of records for the turn engine: a party, enemies, boxes and a
// goal in a local battle object, on the headless backend, with the message
// boxes of the hand-over answered by the test's steps.
#pragma once

#include "ui/ui_test_util.h"

#include "battle/screen/battle.h"
#include "battle/grid/node_list.h"
#include "data/game_flags.h"
#include "ui/message_box_layouts.h"

#include <array>
#include <initializer_list>
#include <vector>
#include <memory>
#include <string>

namespace turntest {

inline std::uint32_t Cell(int cx, int cy) {
    return PackLocation(std::int16_t(32 * cx), std::int16_t(32 * cy));
}

class TurnTest : public uitest::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        GameFlags.Clear();
        battle = std::make_unique<BATTLE>();
        battle->SetQuestEnemies(enemies.data());
        battle->SetQuestBoxes(boxes.data());
        battle->SetQuestStoryText(text.data());
        battle->SetQuestTitle(title.data());
        PARTY& party = *battle->GetParty();
        party.SetCount(kPartySize);
        for (int i = 0; i < kPartySize; ++i) {
            party.member[i].SetAlive(1);
            party.member[i].creature.SetLocation(Cell(2 + i, 3));
        }
        Turn().Attach(battle->GetParty(), battle->GetQuest());
        battle->NewCellList();
    }
    void TearDown() override {
        battle.reset();
        GameFlags.Clear();
        DialogTest::TearDown();
    }

    TURNSTATE& Turn() { return *battle->GetTurnState(); }
    QUEST& Quest() { return *battle->GetQuest(); }
    HERO& Hero(int i) { return battle->GetParty()->member[i]; }
    GOAL& Goal() { return *Quest().GetGoal(); }

    ENEMY& AddEnemy(int cx, int cy, bool alive = true) {
        ENEMY& e = enemies[Quest().GetEnemyCount()];
        e.SetAlive(alive ? 1 : 0);
        e.creature.SetLocation(Cell(cx, cy));
        Quest().SetEnemyCount(std::uint16_t(Quest().GetEnemyCount() + 1));
        return e;
    }
    void AddBox(bool unopened) {
        boxes[Quest().GetBoxCount()].SetUnopened(unopened ? 1 : 0);
        Quest().SetBoxCount(std::uint16_t(Quest().GetBoxCount() + 1));
    }
    void SetGoal(std::int16_t kind, std::int16_t state = 0, bool enemyAlive = false) {
        Goal().kind = kind;
        Goal().SetState(state);
        Goal().GetEnemy()->SetAlive(enemyAlive ? 1 : 0);
        Goal().SetLocation(Cell(30, 20));
    }
    // Every member of the party but those named has acted.
    void AllActedBut(std::initializer_list<int> waiting) {
        for (int i = 0; i < kPartySize; ++i)
            Hero(i).creature.MarkActed();
        for (int i : waiting)
            Hero(i).creature.ClearActed();
    }

    // The next message box shows `expected`; the test presses Enter on it.
    void ExpectMessage(std::string expected) {
        Step([expected] {
            char shown[256] = {};
            w32::GetDlgItemTextA(Top(), kMessageTextControlId, shown, sizeof shown);
            EXPECT_EQ(std::string(shown), expected);
        });
        Key(w32::VK_RETURN, 13);
    }

    // The values of a list's nodes, in order.
    static std::vector<int> Values(const NODELIST& list) {
        std::vector<int> v;
        for (const NODE& n : list)
            v.push_back(n.value);
        return v;
    }
    // The WM_COMMAND ids posted so far, taken off the queue.
    static std::vector<int> PostedCommands() {
        std::vector<int> ids;
        w32::MSG m;
        while (w32::plat::TakeMessage(&m))
            if (m.message == w32::WM_COMMAND) ids.push_back(w32::LOWORD(m.wParam));
        return ids;
    }

    static constexpr const char* kEnemysTurn = "It is now the enemy's turn. ";
    static constexpr const char* kNoEnemiesLeft =
        "Since there are no more enemies,\nit is your turn again.";
    static constexpr const char* kYourTurn = "It is now your turn.";

    std::array<ENEMY, kEnemyCapacity> enemies{};
    std::array<TBOX, kBoxCapacity> boxes{};
    std::array<char, kMaxStoryText> text{};
    std::array<char, kMaxTitle> title{};
    std::unique_ptr<BATTLE> battle;
};

} // namespace turntest
