// Party creation played through the real game as a player meets it: clicks,
// keys and typing from the genie choice to the seam of the genie's services,
// where the finished party is looked at. The services themselves are another
// screen: here a stand-in takes the party and leads back to the main menu.
// Each test runs the whole game once, so each needs a process of its own (as
// ctest gives it).
#include "private_runtime_dir.h"
#include "own_temp_path.h"

#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "frontend/screen_chain.h"
#include "game/one_instance.h"
#include "game/win_main.h"
#include "shell/process.h"
#include "ui/dialog_table.h"
#include "ui/message_box.h"
#include "ui/message_box_layouts.h"

#include "backend/headless/headless_backend.h"
#include "backend/headless/script_runner.h"
#include "kernel/clock.h"
#include "kernel/process.h"
#include "w32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace w32;

namespace {

// What the stand-in for the genie's services found when it opened.
struct SERVICESVISIT {
    int runs = 0;
    PARTY party;
    int phase = 0, accepted = 0;
    std::string premade[kPremadeHeroCount];
    std::string questHero;
} visit;

INT_PTR ServicesSeam(HWND dialog, UINT msg, WPARAM, LPARAM) {
    if (msg != WM_INITDIALOG) return 0;
    ++visit.runs;
    visit.party = PlayerParty;
    visit.phase = GameFlags.Get(flags::Phase);
    visit.accepted = GameFlags.Get(flags::PartyAccepted);
    for (int i = 0; i < kPremadeHeroCount; ++i)
        visit.premade[i] = GameBuffers.pPremadeHeroes[i].creature.GetName();
    visit.questHero = QuestHeroes[GameFlags.Get(flags::QuestNumber)].creature.GetName();
    EndDialog(dialog, 0); // "Exit": back to the main menu
    return 1;
}

const DIALOGITEM kNoRows[] = {kEndControlRow, kTerminatorRow};

// The message boxes met on the way: text and caption, in order.
using MESSAGES = std::vector<std::pair<std::string, std::string>>;

void NoteMessageBox(MESSAGES& seen) {
    HWND box = GetActiveWindow();
    if (!box || !GetDlgItem(box, kMessageTextControlId)) return;
    char text[300] = {};
    GetDlgItemTextA(box, kMessageTextControlId, text, sizeof text);
    const char* caption = CurrentMessageCaption();
    std::pair<std::string, std::string> m{text, caption ? caption : ""};
    if (seen.empty() || seen.back() != m) seen.push_back(m);
}

// From the start-up screen through quest 1's map and the first genie to the
// party type dialog.
constexpr const char* kToPartyType = R"(
wait-control 1 ticks=50
key ESCAPE
wait-control 112 ticks=50
# main menu: the first quest's button
click-control 112
wait-text "&Cancel" ticks=50
# quest map: OK
click-control 1
wait-control 2102 ticks=50
# genie choice: Jinn
click-control 112
wait-control 101 ticks=50
ticks 2
shot party_type
)";

// After the stand-in services: the main menu, then the end.
constexpr const char* kBackToMenu = R"(
wait-control 105 ticks=50
end
)";

class PartyCreation : public ::testing::Test {
  protected:
    void SetUp() override {
        visit = SERVICESVISIT{};
        shots_ = OwnTempPath("om2_e2e_party").string();
        std::filesystem::create_directories(shots_);
        std::filesystem::current_path(OM2_RUN_DIR);
        plat::Clock::Get().UseVirtualTime(1000);
    }
    void TearDown() override {
        CloseHandle(OneInstance.hMutexOneInstance);
        OneInstance.hMutexOneInstance = nullptr;
        plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
        plat::Clock::Get().UseRealTime();
    }

    // Plays the script on the whole game; the services' seam is taken by the
    // stand-in once the game's own seams are in.
    void Play(const std::string& script) {
        PrivateRuntimeDir runtime;
        std::vector<plat::ScriptStep> steps;
        std::string error;
        ASSERT_TRUE(plat::ParseScript(script, steps, error)) << error;
        plat::ScriptOptions options;
        options.shotsDir = shots_;
        options.log = &log_;
        plat::ScriptRunner runner(steps, options);
        auto backend = std::make_unique<plat::HeadlessBackend>();
        bool seamTaken = false;
        backend->SetIdleHandler([&] {
            if (!seamTaken) {
                seamTaken = true;
                SetGenieServicesScreen(ServicesSeam);
                if (!GetDialogItems(19)) SetDialogItems(19, kNoRows);
            }
            NoteMessageBox(messages_);
            return runner.OnIdle();
        });
        plat::InstallBackend(std::move(backend));
        const int code = WinMain(plat::ProcessInstance(), nullptr, nullptr, SW_SHOWNORMAL);
        EXPECT_EQ(runner.CheckEnd(code), "") << log_.str();
        EXPECT_EQ(code, 0);
    }

    std::string shots_;
    std::ostringstream log_;
    MESSAGES messages_;
};

TEST_F(PartyCreation, APresetPartyGoesOnWithSixMembers600GoldAndTheQuestHero) {
    Play(std::string(kToPartyType) + R"(
# party type: Premade Party
click-control 1
wait-control 116 ticks=50
ticks 2
shot preset_party
# preset parties: the second party's button
click-control 113
wait-control 118 ticks=50
ticks 2
shot preset_members
# create party: View (slot 0's statistics)
click-control 119
wait-control 105 ticks=50
ticks 2
shot quest_hero_stats
# statistics: OK
click-control 1
wait-control 118 ticks=50
# create party: Continue
click-control 118
)" + kBackToMenu);
    ASSERT_EQ(visit.runs, 1) << log_.str();
    EXPECT_EQ(visit.party.GetCount(), 6);
    EXPECT_EQ(visit.party.GetGold(), 600);
    EXPECT_EQ(visit.party.member[0].creature.GetName(), visit.questHero);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(visit.party.member[i].IsAlive(), 1) << i;
    EXPECT_EQ(visit.party.member[1].creature.GetName(),
              PresetParties[1].member[1].creature.GetName());
    EXPECT_EQ(visit.phase, flags::PhasePresetParty);
    EXPECT_EQ(visit.accepted, 1);
    EXPECT_TRUE(messages_.empty());
    const std::string windows = log_.str();
    EXPECT_NE(windows.find("\"The Archer's Circle\", \"The Fighter's Circle\""), std::string::npos)
        << windows;
}

// Clicks the middle of bar `id`, the bar of `stat` (a page right, which also
// gives it the focus), then presses Page Down `presses` times.
std::string SpendOnBar(int id, const char* stat, int presses) {
    std::string steps = std::string("# edit member: the ") + stat + " bar\nclick-control " +
                        std::to_string(id) + "\n";
    for (int i = 0; i < presses; ++i)
        steps += "key NEXT\n";
    return steps;
}

// Endurance, Dexterity and Intelligence from 1 to 100, Strength to 98: the
// points left go 394, 295, 196, 97, 0.
std::string BarSteps() {
    return SpendOnBar(620, "Endurance", 9) + "expect-text 2010 100\nexpect-text 2004 295\n" +
           SpendOnBar(621, "Dexterity", 9) + "expect-text 2004 196\n" +
           SpendOnBar(622, "Intelligence", 9) + "expect-text 2004 97\n" +
           SpendOnBar(623, "Strength", 9);
}

// Slot 1: a hero of the player's own making, every check met in its turn.
const std::string kCustomMember = R"(
# create party: Edit of slot 1
click-control 120
wait-control 126 ticks=50
ticks 2
shot new_member
# new member: Custom
click-control 126
wait-control 620 ticks=50
ticks 2
shot edit_member_new
expect-text 2004 394
expect-text 2000 "Not Specified"
# edit member: OK (refused: no name)
click-control 1
wait-control 3000 ticks=50
ticks 2
shot message_507
key RETURN
wait-control 620 ticks=50
# edit member: the name box
click-control 602
type Arden
# edit member: OK (refused: no species)
click-control 1
wait-control 3000 ticks=50
key RETURN
wait-control 620 ticks=50
# edit member: the species box
click-control 603
type Elf
# edit member: OK (refused: no class)
click-control 1
wait-control 3000 ticks=50
key RETURN
wait-control 620 ticks=50
# edit member: the class box
click-control 604
type Wizard
# edit member: OK (refused: points left)
click-control 1
wait-control 3000 ticks=50
key RETURN
wait-control 620 ticks=50
)" + BarSteps() + R"(
expect-text 2013 98
expect-text 2004 0
key NEXT
expect-text 2013 98
# edit member: OK (refused: no picture)
click-control 1
wait-control 3000 ticks=50
key RETURN
wait-control 620 ticks=50
# edit member: Picture
click-control 128
wait-control 1532 ticks=50
ticks 2
shot gender
# picture: Male
click-control 1500
# picture: OK
click-control 1
wait-control 1024 ticks=50
ticks 2
shot picture
# picture: picture 3
click-control 1003
ticks 2
shot picture_chosen
# picture: OK
click-control 1
wait-control 620 ticks=50
ticks 2
expect-text 2000 Male
shot edit_member_done
# edit member: Details
click-control 129
wait-control 2014 ticks=50
ticks 2
shot details
# details: OK
click-control 1
wait-control 620 ticks=50
# edit member: OK
click-control 1
wait-control 118 ticks=50
ticks 2
shot custom_one_member
)";

// Continue with empty slots, then Cancel after a new member, answered No.
constexpr const char* kRefusals = R"(
# create party: Continue (refused: empty slots)
click-control 118
wait-control 3000 ticks=50
ticks 2
shot message_504
key RETURN
wait-control 118 ticks=50
# create party: Cancel
click-control 2
wait-control 3000 ticks=50
ticks 2
shot message_527
char n
wait-control 118 ticks=50
)";

// Slot 2: a premade heroine by the radio; slot 3 by the list's line 3;
// slot 4 edited first; slot 5 taken as it comes.
constexpr const char* kPremadeMembers = R"(
# create party: Edit of slot 2
click-control 121
wait-control 125 ticks=50
# new member: Premade
click-control 125
wait-control 606 ticks=50
ticks 2
shot premade
# premade member: Female
click-control 1532
ticks 2
shot premade_female
# premade member: OK
click-control 1
wait-control 118 ticks=50
# create party: Edit of slot 3
click-control 122
wait-control 125 ticks=50
# new member: Premade
click-control 125
wait-control 606 ticks=50
# premade member: the premade list
click-control 606
ticks 2
key DOWN
key DOWN
key DOWN
key RETURN
ticks 2
shot premade_line3
# premade member: OK
click-control 1
wait-control 118 ticks=50
# create party: Edit of slot 4
click-control 123
wait-control 125 ticks=50
# new member: Premade
click-control 125
wait-control 606 ticks=50
# premade member: Edit
click-control 127
wait-control 620 ticks=50
# edit member: OK
click-control 1
wait-control 118 ticks=50
# create party: Edit of slot 5
click-control 124
wait-control 125 ticks=50
# new member: Premade
click-control 125
wait-control 606 ticks=50
# premade member: OK
click-control 1
wait-control 118 ticks=50
ticks 2
shot custom_full
)";

// Slot 5 deleted (503 answered Yes) and Continue refused again; then refilled.
constexpr const char* kDeleteAndRefill = R"(
# create party: Edit of slot 5
click-control 124
wait-control 131 ticks=50
ticks 2
shot party_member
# member: Delete Party Member
click-control 131
wait-control 3000 ticks=50
ticks 2
shot message_503
key RETURN
wait-control 118 ticks=50
# create party: Continue (refused: slot 5 is empty)
click-control 118
wait-control 3000 ticks=50
key RETURN
wait-control 118 ticks=50
# create party: Edit of slot 5
click-control 124
wait-control 125 ticks=50
# new member: Premade
click-control 125
wait-control 606 ticks=50
# premade member: OK
click-control 1
wait-control 118 ticks=50
# create party: Continue
click-control 118
)";

TEST_F(PartyCreation, ACustomPartyIsBuiltSlotBySlot) {
    Play(std::string(kToPartyType) +
         "# party type: Custom Party\nclick-control 101\nwait-control 118 ticks=50\nticks 2\n" +
         "shot custom_empty\n" + kCustomMember + kRefusals + kPremadeMembers + kDeleteAndRefill +
         kBackToMenu);
    const std::string create = "Create Party";
    const MESSAGES want = {
        {"A name must be given to this character.", create},
        {"A species must be assigned to this character.", create},
        {"A class must be assigned to this character.", create},
        {"All stat points need to be used by distributing them among the base stats.", create},
        {"A picture must be selected for this character.", create},
        {"Every character needs to be edited before you can save your party.", create},
        {"Your character(s) will not be saved.\nAre you sure you want to cancel?", "Cancel"},
        {"Are you sure?", "Delete Character"},
        {"Every character needs to be edited before you can save your party.", create},
    };
    EXPECT_EQ(messages_, want);

    ASSERT_EQ(visit.runs, 1) << log_.str();
    const PARTY& p = visit.party;
    EXPECT_EQ(p.GetCount(), 6);
    EXPECT_EQ(p.GetGold(), 600);
    EXPECT_EQ(visit.phase, flags::PhaseCustomParty);
    EXPECT_EQ(visit.accepted, 1);
    EXPECT_EQ(p.member[0].creature.GetName(), visit.questHero);

    const HERO& arden = p.member[1];
    EXPECT_EQ(arden.creature.GetName(), "Arden");
    EXPECT_EQ(arden.GetSpecies(), "Elf");
    EXPECT_EQ(arden.GetClass(), "Wizard");
    EXPECT_EQ(arden.GetGender(), kGenderMale);
    EXPECT_EQ(arden.creature.GetPicture(), 3);
    const int stats[] = {100, 100, 100, 98, 1, 1};
    for (int k = 0; k < kBaseStatCount; ++k)
        EXPECT_EQ(arden.creature.GetStat(k), stats[k]) << k;
    EXPECT_EQ(arden.creature.GetMaxHP(), 300);
    EXPECT_EQ(arden.GetStatPointsLeft(), 0);
    EXPECT_EQ(arden.IsAlive(), 1);

    EXPECT_EQ(p.member[2].creature.GetName(), visit.premade[21]) << "Female shows line 0 + 21";
    EXPECT_EQ(p.member[3].creature.GetName(), visit.premade[3]) << "line 3 of the male list";
    EXPECT_EQ(p.member[4].creature.GetName(), visit.premade[0]);
    EXPECT_EQ(p.member[5].creature.GetName(), visit.premade[0]);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.member[i].IsAlive(), 1) << i;
}

} // namespace
