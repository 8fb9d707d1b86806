// The action scene played for real on the headless backend: what it applies
// to the records, how long it stands, the gold it pays, the notice, and the
// frames a player sees (BUILD/tests/shots/scene_*.png).
#include "battle_fixture.h"

#include "ui/ui_test_util.h"

#include "battle/turn/action_resolution.h"
#include "battle/scene/action_scene.h"
#include "battle/turn/combat.h"
#include "battle/scene/scene_dialogs.h"
#include "battle/scene/scene_script.h"
#include "battle/turn/turn_engine.h"
#include "data/game_flags.h"
#include "shell/command_ids.h"
#include "shell/startup_bitmaps.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

using namespace w32;

// Keeps every frame that differs from the one before, with the text of the
// gold notice whenever one is up.
class FrameRecorder : public plat::HeadlessBackend {
  public:
    // The dialog's controls are read at the moment a frame is shown, so a test can check their
    // text and size after Play has returned.
    void Present(const plat::Surface& s) override {
        HeadlessBackend::Present(s);
        if (frames.empty() || frames.back().pixels != s.pixels) frames.push_back(s);
        HWND top = GetActiveWindow();
        char text[128] = {};
        // GetDlgItemTextA returns the number of characters copied, so a notice that is still blank
        // is not taken. Once a text is held, later notices do not replace it.
        if (top && GetDlgItem(top, kGoldNoticeText) &&
            GetDlgItemTextA(top, kGoldNoticeText, text, sizeof text) && notice.empty())
            notice = text;
        // Only the scene dialog is recognised by this control. The size, name and bar colour are
        // overwritten with each frame that shows it, so after a test they describe the last such
        // frame.
        if (top && GetDlgItem(top, kSceneBarPlace)) {
            RECT r;
            GetWindowRect(top, &r);
            sceneSize = {r.right - r.left, r.bottom - r.top};
            char name[64] = {};
            GetDlgItemTextA(top, kSceneFirstName, name, sizeof name);
            firstName = name;
            RECT bar;
            GetWindowRect(GetDlgItem(top, kSceneBarPlace), &bar);
            // Window rectangles are in screen coordinates and index the surface directly. The
            // sample is taken at half height, three pixels in from the left edge, so that it
            // misses the frame and lands where the bar fills first.
            barFill = s.Row((bar.top + bar.bottom) / 2)[bar.left + 3];
        }
    }
    std::vector<plat::Surface> frames;
    std::string notice;
    std::string firstName;
    SIZE sceneSize{};
    std::uint32_t barFill = 0; // a pixel of the bar's filled end, 0x00RRGGBB
};

// Green is not looked at. 0xFF0000 passes, while white fails because its blue is 255.
bool IsRed(std::uint32_t p) {
    return (p >> 16 & 0xFF) > 200 && (p & 0xFF) < 80;
}
bool IsBlue(std::uint32_t p) {
    return (p & 0xFF) > 200 && (p >> 16 & 0xFF) < 80;
}

// The training arena's floor and walls, for the excerpt around the action.
std::array<std::uint16_t, kMapWidth * kMapHeight> ArenaTiles() {
    // Starts uninitialised; the two loops below write each cell before it is read.
    std::array<std::uint16_t, kMapWidth * kMapHeight> t;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            t[std::size_t(y * kMapWidth + x)] = std::uint16_t((x + y) % 2 ? 885 : 882);
    // Row 4 replaces the checkerboard, so this must follow the loops. The hero and the enemy stand
    // on row 6, clear of it.
    for (int x = 0; x < kMapWidth; ++x)
        t[std::size_t(4 * kMapWidth + x)] = 883;
    return t;
}

class ActionScene : public ::testing::Test {
  protected:
    // The time source, backend, fonts and sheets come before SetupLevel, which is given the tile
    // sheet and a screen DC. Battle and Combat are globals shared by the tests, so the values a
    // test depends on are set again here each time.
    void SetUp() override {
        plat::Clock::Get().UseVirtualTime(100000);
        auto backend = std::make_unique<FrameRecorder>();
        // Taken before the move, which leaves the unique_ptr empty. The installed backend owns the
        // recorder from then on, and this pointer may be used only until TearDown installs
        // another.
        recorder = backend.get();
        plat::InstallBackend(std::move(backend));
        uitest::BindGameFonts();
        UiFonts.Create();
        InitDialogItemTables();
        battletest::BindGameSheets();
        StartupBitmaps.hBackGrd = battletest::TileSheet();
        // Static, so the bitmaps are loaded once and shared by the tests of this fixture.
        static HBITMAP off = LoadBitmapA(nullptr, "OffScreenTile");
        static HBITMAP affects = LoadBitmapA(nullptr, "Affects");
        static HBITMAP affectsMk = LoadBitmapA(nullptr, "AffectsMk");
        StartupBitmaps.hOffScreenTile = off;
        StartupBitmaps.hAffects = affects;
        StartupBitmaps.hAffectsMk = affectsMk;
        HDC screen = GetDC(nullptr);
        Battle.SetupLevel(tiles.data(), screen, battletest::TileSheet(), 0);
        ReleaseDC(nullptr, screen);

        PARTY& party = *Battle.GetParty();
        party.SetCount(kPartySize);
        party.SetGold(100);
        // Points into the battle's own party, so what the scene does to the hero shows here
        // without fetching the record again.
        hero = &party.member[0];
        hero->creature.SetName("Brannoc");
        hero->SetGender(kGenderMale);
        hero->SetPicture(3);
        hero->creature.stat[STAT_HP] = 40;
        hero->creature.stat[STAT_MP] = 20;
        // 30 of 40 HP and 5 of 20 MP leave room for 10 and 15, less than the potion test's 25, so
        // that test reaches the maximum of both.
        hero->hitPoints = 30;
        hero->magicPoints = 5;
        hero->SetAlive(1);
        hero->creature.SetLocation(PackLocation(7 * 32, 6 * 32));

        enemy.creature.SetName("Marsh Ghoul");
        enemy.creature.picture = 12;
        enemy.creature.stat[STAT_HP] = 24;
        enemy.hitPoints = 10;
        enemy.SetAlive(1);
        enemy.gold = 35;
        // Locations are in pixels, 32 to a cell: the hero is at cell (7, 6) and the enemy at (8,
        // 6), side by side.
        enemy.creature.SetLocation(PackLocation(8 * 32, 6 * 32));
        Combat = COMBAT{};
    }
    void TearDown() override {
        plat::InstallBackend(std::make_unique<plat::HeadlessBackend>());
        plat::Clock::Get().UseRealTime();
        Combat = COMBAT{};
    }

    // Fills the combat block by hand instead of through ResolveAction, so no random roll is
    // involved and a test knows the exact amount. The location is the cell struck.
    void HeroStrikes(std::int32_t amount) {
        Combat.kind = ACTION_HERO_ATTACK;
        Combat.effectPicture = 3;
        Combat.amount = amount;
        Combat.actor = hero;
        Combat.enemy = &enemy;
        Combat.SetLocation(enemy.creature.GetLocation());
    }
    // Plays the scene; returns the milliseconds it stood.
    std::uint64_t Play() {
        // The clock is virtual, so the difference measures the scene's own pauses and not the
        // speed of the machine.
        const std::uint64_t start = plat::Clock::Get().Now();
        EXPECT_EQ(RunActionScene(nullptr), 1);
        return plat::Clock::Get().Now() - start;
    }
    void SaveFrames(const std::string& name) {
        std::filesystem::create_directories("shots");
        for (std::size_t i = 0; i < recorder->frames.size(); ++i) {
            char file[64];
            // The two-digit index makes the files sort in the order the frames were shown.
            std::snprintf(file, sizeof file, "shots/scene_%s_%02zu.png", name.c_str(), i);
            plat::WritePng(file, recorder->frames[i]);
        }
    }

    std::array<std::uint16_t, kMapWidth* kMapHeight> tiles = ArenaTiles();
    FrameRecorder* recorder = nullptr;
    HERO* hero = nullptr;
    ENEMY enemy;
};

// The pauses are busy waits of at least their length; the rest of the scene
// costs a few milliseconds of the virtual clock.
void ExpectStood(std::uint64_t ms, int expected) {
    EXPECT_GE(ms, std::uint64_t(expected));
    EXPECT_LT(ms, std::uint64_t(expected + 100));
}

TEST_F(ActionScene, AKillingBlowPaysTheEnemysGoldOnce) {
    HeroStrikes(14);
    // A kill that pays gold stands 1500 ms longer than the plain scene; the blow without damage
    // below adds nothing to SceneDuration.
    ExpectStood(Play(), SceneDuration(ACTION_HERO_ATTACK, 14) + 1000 + 500);
    // 14 points against 10 left: the result stops at 0 and does not become -4.
    EXPECT_EQ(enemy.GetHitPoints(), 0);
    EXPECT_EQ(enemy.IsAlive(), 0);
    // 100 + 35 = 135. Paying twice would give 170.
    EXPECT_EQ(Battle.GetParty()->GetGold(), 135);
    EXPECT_EQ(recorder->notice, "You receive 35 gold\nfrom this enemy.");
    EXPECT_EQ(recorder->sceneSize.cx, 238);
    EXPECT_EQ(recorder->firstName, "Brannoc");
    EXPECT_TRUE(IsRed(recorder->barFill) || recorder->barFill == 0xFFFFFF) << "an HP bar";
    SaveFrames("kill");
}

TEST_F(ActionScene, ABlowWithoutDamageShowsNoDamage) {
    HeroStrikes(0);
    ExpectStood(Play(), SceneDuration(ACTION_HERO_ATTACK, 0));
    EXPECT_EQ(enemy.GetHitPoints(), 10);
    // HeroStrikes set picture 3, so the scene itself has put the no-damage picture into the combat
    // block.
    EXPECT_EQ(Combat.effectPicture, kEffectNoDamage);
    EXPECT_EQ(Battle.GetParty()->GetGold(), 100);
    EXPECT_TRUE(recorder->notice.empty());
    SaveFrames("nodamage");
}

TEST_F(ActionScene, AMissChangesNothing) {
    HeroStrikes(0);
    // The amount is 0 here as in the test above, so it is the kind that keeps the miss picture
    // from being replaced by the no-damage one.
    Combat.kind = ACTION_HERO_MISS;
    Combat.effectPicture = kEffectMiss;
    ExpectStood(Play(), SceneDuration(ACTION_HERO_MISS, 0));
    EXPECT_EQ(enemy.GetHitPoints(), 10);
    EXPECT_EQ(Combat.effectPicture, kEffectMiss);
}

TEST_F(ActionScene, AnEnemysBlowThatKillsPaysNothing) {
    Combat.kind = ACTION_ENEMY_ATTACK;
    Combat.effectPicture = 88;
    Combat.amount = 50;
    // The hero is now the target and actor stays null from SetUp. The enemy still carries 35 gold,
    // which must not reach the party when the hero falls.
    Combat.target = hero;
    Combat.enemy = &enemy;
    Combat.SetLocation(hero->creature.GetLocation());
    Play();
    EXPECT_EQ(hero->GetHitPoints(), 0);
    EXPECT_EQ(hero->IsAlive(), 0);
    EXPECT_EQ(Battle.GetParty()->GetGold(), 100);
    SaveFrames("enemyblow");
}

TEST_F(ActionScene, APotionOnItselfUsesTheSmallDialogAndStopsAtTheMaximum) {
    struct {
        int kind;
        // Expected values after 25 points: MP 5 + 25 is held at 20 and HP 30 + 25 at 40. The stat
        // that is not healed keeps its value, so MP stays 5 in the last two cases.
        std::int16_t hp, mp;
        bool mpBar;
    } cases[] = {{ACTION_DRINK_MP, 30, 20, true},
                 {ACTION_DRINK_HEALING, 40, 5, false},
                 {ACTION_MP_TO_HP, 40, 5, false}};
    for (const auto& c : cases) {
        // The same hero drinks each time, so the previous case's gain is undone first. The
        // recorder is not reset: its frames pile up and are saved together after the loop.
        hero->hitPoints = 30;
        hero->magicPoints = 5;
        Combat = COMBAT{};
        Combat.kind = c.kind;
        Combat.effectPicture = 1;
        Combat.amount = 25;
        Combat.target = hero;
        Combat.SetLocation(hero->creature.GetLocation());
        Play();
        EXPECT_EQ(recorder->sceneSize.cx, 238) << c.kind;
        EXPECT_EQ(recorder->sceneSize.cy, 264) << c.kind;
        EXPECT_EQ(recorder->firstName, "Brannoc") << c.kind;
        EXPECT_EQ(hero->GetHitPoints(), c.hp) << c.kind;
        EXPECT_EQ(hero->GetMagicPoints(), c.mp) << c.kind;
        // The colour tells which stat the dialog shows: blue for MP, red for HP.
        EXPECT_TRUE(c.mpBar ? IsBlue(recorder->barFill) : IsRed(recorder->barFill))
            << c.kind << std::hex << " " << recorder->barFill;
    }
    SaveFrames("selfheal");
}

TEST_F(ActionScene, CellsOffTheMapShowTheOffScreenTile) {
    battletest::CANVAS scene(kScenePictureSize, kScenePictureSize, RGB(0, 0, 0));
    battletest::CANVAS off(32, 32);
    battletest::CANVAS floor(32, 32);
    HDC sheet = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(sheet, StartupBitmaps.hOffScreenTile);
    BitBlt(off.DC(), 0, 0, 32, 32, sheet, 0, 0, SRCCOPY);
    SelectObject(sheet, StartupBitmaps.hBackGrd);
    // The sheet holds twenty tiles to a row, so tile 882 is at column 2, row 44, which is pixel
    // (64, 1408). ArenaTiles puts 882 at cell (0, 0) because 0 + 0 is even.
    BitBlt(floor.DC(), 0, 0, 32, 32, sheet, (882 % 20) * 32, (882 / 20) * 32, SRCCOPY);
    // A bitmap must not stay selected in a DC that is being deleted, so the old one goes back
    // first.
    SelectObject(sheet, old);
    DeleteDC(sheet);

    Combat.SetLocation(PackLocation(0, 0)); // the map's top-left cell in the middle
    DrawSceneMap(scene.DC());
    for (int y = 0; y < 32; y += 7)
        for (int x = 0; x < 32; x += 7) {
            // The picture has a one-pixel border, so its first cell starts at 1 and the third at 1
            // + 2 * 32 = 65. Steps of 7 sample 25 points of each tile.
            EXPECT_EQ(scene.At(1 + x, 1 + y), off.At(x, y)) << "off the map";
            EXPECT_EQ(scene.At(65 + x, 65 + y), floor.At(x, y)) << "cell (0, 0)";
        }
    EXPECT_EQ(scene.At(0, 0), RGB(0, 0, 0)) << "the black border stays";
}

TEST_F(ActionScene, AnEmptyEffectPictureLeavesTheSceneAsItWas) {
    battletest::CANVAS scene(kScenePictureSize, kScenePictureSize, RGB(10, 200, 30));
    // Numbers with no picture to draw, a negative one among them. The green background would show
    // up a black or white fill.
    for (std::int32_t e : {8, 79, 150, -3}) {
        Combat.effectPicture = e;
        DrawSceneEffect(scene.DC());
        for (int y = 0; y < kScenePictureSize; y += 9)
            for (int x = 0; x < kScenePictureSize; x += 9)
                ASSERT_EQ(scene.At(x, y), RGB(10, 200, 30)) << e;
    }
}

// A main window that shows the battle view, as the battle screen does.
LRESULT ViewProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // BeginPaint and EndPaint mark the window as painted; without them WM_PAINT would keep coming.
    if (msg != WM_PAINT) return DefWindowProcA(hwnd, msg, wp, lp);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    Battle.Draw(dc);
    EndPaint(hwnd, &ps);
    return 0;
}

HWND MakeViewWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ViewProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
    wc.lpszClassName = "SceneTestView";
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(0, "SceneTestView", "Orlemarch II", WS_POPUP, 0, 0, 800, 600, nullptr,
                             nullptr, nullptr, nullptr);
    ShowWindow(w, SW_SHOWNORMAL);
    // Paints at once, so the battle must be fully set up before this function is called.
    UpdateWindow(w);
    return w;
}

// A hero's whole action over the battle view: the blow resolved, the scene
// played, the action completed; the last enemy's fall wins the battle.
TEST_F(ActionScene, TheLastEnemyFallsAndTheBattleIsWon) {
    // Static, because the battle is handed pointers to these arrays and outlives the test.
    static std::array<ENEMY, kEnemyCapacity> foes{};
    static std::array<TBOX, kBoxCapacity> chests{};
    // A copy: the blow lands on foes[0], and the fixture's enemy is not the one to check
    // afterwards.
    foes[0] = enemy;
    foes[0].hitPoints = 1;
    Battle.SetQuestEnemies(foes.data());
    Battle.SetQuestBoxes(chests.data());
    Battle.GetQuest()->SetEnemyCount(1);
    Battle.GetQuest()->SetBoxCount(0);
    Battle.GetQuest()->GetGoal()->kind = GOAL_DEFEAT_ALL;
    Battle.GetTurnState()->Attach(Battle.GetParty(), Battle.GetQuest());
    hero->creature.stat[STAT_AP] = 10;
    // Keeps the hit roll from turning the blow into a miss, which the check on Combat.kind relies
    // on.
    hero->creature.stat[STAT_HITPERCENT] = 100;
    Battle.SetSelectedHero(0);
    Battle.SetCurrentMember(hero);
    GameFlags.Clear();
    GameFlags.Set(flags::Phase, flags::PhaseBattle);
    HDC screen = GetDC(nullptr);
    Battle.SetupHeroSprites(screen);
    ReleaseDC(nullptr, screen);
    Battle.CenterOn(hero->creature.GetLocation());
    HWND view = MakeViewWindow();

    Combat.kind = ACTION_HERO_ATTACK;
    Combat.item = 0;
    ResolveAction(0, 0, 0, 0);
    ASSERT_EQ(Combat.kind, ACTION_HERO_ATTACK);
    // The blow is at least the hero's 10 AP, far above the single hit point left.
    ASSERT_GE(Combat.amount, 10);
    const std::uint64_t ms = Play();
    // The scene has already applied the damage and gold; this step marks the hero as done and
    // finds the battle won.
    ActionComplete(Battle, view);
    SaveFrames("battle");
    ExpectStood(ms, SceneDuration(ACTION_HERO_ATTACK, Combat.amount) + 1500);

    EXPECT_EQ(foes[0].IsAlive(), 0);
    EXPECT_EQ(Battle.GetParty()->GetGold(), 135);
    EXPECT_EQ(hero->creature.GetActionState(), 1);
    EXPECT_EQ(GameFlags.Get(flags::BattleResult), flags::ResultWon);
    MSG m;
    bool posted = false;
    while (plat::TakeMessage(&m)) {
        // The end of the battle arrives as a posted command, so it is looked for in the queue. The
        // |= keeps the find when later messages follow.
        posted |= m.message == WM_COMMAND && LOWORD(m.wParam) == cmd::EndOfBattle;
        DispatchMessageA(&m); // the view's paint, which a queue left alone repeats
    }
    EXPECT_TRUE(posted);
    DestroyWindow(view);
    GameFlags.Clear();
    // Battle is global, so the enemy is taken out again for the tests that follow.
    Battle.GetQuest()->SetEnemyCount(0);
}

} // namespace
