// The training battle through the real main window: started by 174 on the
// arena against train.dta's opponent, won or left by Exit, the party copied
// back either way, the battle counter left alone; and a train.dta that is
// damaged or missing.
#include "battle_road.h"

#include "battle/commands/command_menu_dlg.h"
#include "data/hero.h"

#include <fstream>

namespace {

using namespace battleroad;

// Each test hands Play a list of steps, each pairing a lambda that acts on the running game (or
// nullptr) with one that returns script text of clicks, keys and waits. The script lambdas use
// values the acting lambdas stored in captured locals, so a step's action has to come before its
// script is built. The battle works on its own quest and party, reached through Battle, while
// PlayerParty and CurrentQuest are the globals outside it. What came of a battle is checked after
// Play from servicesVisits, the state recorded when the genie's services opened, or from the lack
// of any visit.
TEST_F(BattleRoad, TheTrainingBattleIsWonAndThePartyComesBackWithItsGold) {
    // Declared before Play so that it is there when the first song starts. Take hands over the
    // songs since the previous Take, so the later check doesn't see the starting ones again.
    BATTLESONGS songs;
    std::int32_t goldBefore = 0;
    std::uint32_t opponentAt = 0;
    std::string startSongs;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[&] {
             GiveParty(0, 6);
             StrongFirstHero();
             // Read after GiveParty and before the battle, so the later difference is what the
             // battle itself added.
             goldBefore = PlayerParty.gold;
             EnterBattle(cmd::StartTraining);
         },
         [] { return FirstPaint("road_training_first_paint"); }},
        // The opponent, weakened, stands right above hero 0.
        {[&] {
             startSongs = songs.Take();
             EXPECT_EQ(GameFlags.Get(flags::Training), 1);
             EXPECT_EQ(Battle.GetQuest()->GetQuestNumber(), kTrainingQuest);
             EXPECT_EQ(Battle.GetQuest()->GetEnemyCount(), 1);
             EXPECT_EQ(Battle.TileAt(15, 10), 885);
             ENEMY& e = *Battle.GetQuest()->GetEnemy(0);
             const std::uint32_t placed = e.creature.GetLocation();
             // Locations are in pixels and a tile is 32 wide: x from 480 to 799 gives columns 15
             // to 24. The opponent must stand within those columns and rows 10 to 16.
             EXPECT_GE(LocationX(placed) / 32, 15);
             EXPECT_LE(LocationX(placed) / 32, 24);
             EXPECT_GE(LocationY(placed) / 32, 10);
             EXPECT_LE(LocationY(placed) / 32, 16);
             const std::uint32_t hero = Battle.GetHero(0)->creature.GetLocation();
             // One tile up is 32 pixels less in y. The subtraction is done in int, hence the cast
             // back to 16 bits. The place is kept because the script below clicks the same spot.
             opponentAt = PackLocation(LocationX(hero), std::int16_t(LocationY(hero) - 32));
             e.creature.SetLocation(opponentAt);
             // With one hit point left, a single landed blow wins the battle within the script's
             // 100 ticks.
             e.hitPoints = 1;
             e.gold = 40;
         },
         [&] {
             const std::uint32_t hero = Battle.GetHero(0)->creature.GetLocation();
             // Clicking the hero brings up the command menu, and Attack then takes the click on
             // the opponent's tile as its target. Return closes the message, and the wait for
             // control 112 holds the script until the party is back before it ends.
             return "shot road_training_arena\nclick " + At(hero) + "\nwait-control " +
                    std::to_string(menucmd::Attack) +
                    " ticks=20\n# command menu: Attack\nclick-control " +
                    std::to_string(menucmd::Attack) + "\nticks 2\nclick " + At(opponentAt) +
                    "\nwait-text \"You have won the training session.\" ticks=100\nticks 1\n"
                    "shot road_training_won\nkey RETURN\nticks 3\nwait-control 112 ticks=20\n"
                    "end\n";
         }},
    });
    EXPECT_EQ(startSongs, "- om2batt");
    EXPECT_EQ(songs.Take(), "- om2batt2 - om2batt - om2town") << "the blow's scene, then the end";
    ASSERT_EQ(servicesVisits.size(), 1u);
    const SERVICESVISIT& v = servicesVisits[0];
    // These are the values as they stood when the services opened, not the globals after Play.
    EXPECT_EQ(v.flags.Get(flags::Training), 0);
    EXPECT_EQ(v.flags.Get(flags::ExitKind), 1);
    EXPECT_EQ(v.counter, 1) << "training counts no battle";
    EXPECT_EQ(v.party.gold, goldBefore + 40) << "the party copied back with the opponent's gold";
    EXPECT_EQ(v.levelBattle, 0) << "the quest's battle read again after train.dta";
}

// The gold is changed on the battle's own party while the battle runs. The extra 7 can reach the
// services visit only if leaving through the question copies that party back, just as winning
// does.
TEST_F(BattleRoad, TheTrainingBattleLeftByExitCopiesThePartyBack) {
    std::int32_t goldBefore = 0;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[&] {
             GiveParty(0, 6);
             goldBefore = PlayerParty.gold;
             EnterBattle(cmd::StartTraining);
         },
         [] { return FirstPaint("road_training_exit_first_paint"); }},
        {[] { Battle.GetParty()->gold += 7; },
         [] {
             return std::string(
                 "expect-visible 250\nchar x\nwait-control 6 ticks=20\n"
                 "shot road_training_exit_question\n# Yes\nclick-control 6\nticks 3\n"
                 "wait-control 112 ticks=20\nend\n");
         }},
    });
    ASSERT_EQ(servicesVisits.size(), 1u);
    EXPECT_EQ(servicesVisits[0].party.gold, goldBefore + 7);
    EXPECT_EQ(servicesVisits[0].flags.Get(flags::Training), 0);
    EXPECT_EQ(servicesVisits[0].counter, 1);
}

// A train.dta that opens but is not a battle record: the damaged-file
// message, then back to the genie's services as after a lost training.
TEST_F(BattleRoad, ADamagedTrainingFileSendsThePartyBackToTheGenie) {
    const std::string bad = shots + "/bad_train.dta";
    // The unnamed stream is destroyed at the end of the statement, so the text is written out and
    // the file closed before the game opens it.
    std::ofstream(bad) << "NOT A BATTLE RECORD";
    PARTY before;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[&] {
             // Must be set before EnterBattle, which starts the training that reads the file.
             SetTrainingFilePath(bad.c_str());
             GiveParty(0, 6);
             // Copied after GiveParty, so it holds the party exactly as it goes into the failed
             // start.
             before = PlayerParty;
             EnterBattle(cmd::StartTraining);
         },
         [] {
             return std::string("wait-text \"TRAIN.DTA, is missing or damaged\" ticks=20\n"
                                "shot road_training_damaged\nkey RETURN\nticks 3\n"
                                "wait-control 112 ticks=20\nend\n");
         }},
    });
    ASSERT_EQ(servicesVisits.size(), 1u);
    const SERVICESVISIT& v = servicesVisits[0];
    EXPECT_EQ(v.flags.Get(flags::Training), 0);
    EXPECT_EQ(v.flags.Get(flags::Phase), flags::PhaseNone);
    // A won training leaves 1 here, as the first test checks.
    EXPECT_EQ(v.flags.Get(flags::ExitKind), 2);
    EXPECT_EQ(v.counter, 1);
    EXPECT_EQ(v.levelBattle, 0) << "the quest's battle is there to play";
    // Compared byte by byte, so a change to any field fails the test, not just one to the gold.
    EXPECT_EQ(std::memcmp(&v.party, &before, sizeof before), 0);
}

// A train.dta that cannot be opened ends the game after its message.
TEST_F(BattleRoad, AMissingTrainingFileEndsTheGame) {
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button); }},
        {[&] {
             // The directory doesn't exist either, so opening must fail. The damaged file above
             // does open and fails later, when it is read.
             SetTrainingFilePath("/nonexistent/train.dta");
             GiveParty(0, 6);
             EnterBattle(cmd::StartTraining);
         },
         [] {
             // Both failures show the same message, so the test tells them apart by what follows.
             // The script has no closing "end", because the game is expected to shut down by
             // itself after Return.
             return std::string("wait-text \"TRAIN.DTA, is missing or damaged\" ticks=20\n"
                                "key RETURN\n");
         }},
    });
    EXPECT_TRUE(servicesVisits.empty());
    EXPECT_FALSE(IsWindow(hWndMain));
}

} // namespace

namespace {

using namespace battleroad;

// A party that has won the last quest (counter 11) still trains: against
// train.dta's 41st opponent, the one kept for it.
TEST_F(BattleRoad, AfterTheLastQuestTheTrainingFightsTheFortyFirstOpponent) {
    std::string fought, fortyFirst;
    std::uint16_t opponents = 0;
    Play({
        {nullptr, [] { return ToPartyCreation(kQuest1Button + 3); }},
        {[] {
             // Set once party creation is reached and before training starts, since the counter
             // decides which opponent is taken.
             QuestProgress.SetBattle(kQuestFinished);
             GiveParty(3, 6);
             EnterBattle(cmd::StartTraining);
         },
         [] { return FirstPaint("road_training_41st"); }},
        {[&] {
             opponents = CurrentQuest.GetEnemyCount(); // train.dta, as read
             // The battle's quest holds the chosen opponent at index 0, while CurrentQuest still
             // has the whole list, where the 41st is index 40. The names are copied into strings
             // so they can be compared after Play.
             fought = std::string(Battle.GetQuest()->GetEnemy(0)->creature.GetName());
             fortyFirst = std::string(CurrentQuest.GetEnemy(40)->creature.GetName());
             // Posted rather than sent, so the battle is left after this lambda has returned and
             // not from inside it.
             PostMessageA(hWndMain, WM_COMMAND, cmd::QuitBattle, 0);
         },
         [] { return std::string("wait-control 112 ticks=20\nend\n"); }},
    });
    EXPECT_EQ(opponents, 41);
    // Without this, two empty names would count as a match.
    EXPECT_FALSE(fought.empty());
    EXPECT_EQ(fought, fortyFirst);
}

} // namespace
