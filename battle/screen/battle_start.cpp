#include "battle/screen/battle_start.h"

#include "battle/screen/battle.h"
#include "battle/screen/battle_end.h"
#include "battle/screen/battle_songs.h"
#include "battle/screen/battle_words.h"
#include "battle/enemies/enemy_turn.h"
#include "battle/grid/node_list.h"
#include "battle/screen/panel_buttons.h"
#include "battle/screen/screen_input.h"
#include "battle/screen/screen_rules.h"
#include "battle/turn/turn_engine.h"
#include "data/file_messages.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/quest_file.h"
#include "data/random.h"
#include "sheets/battle_lists.h"
#include "shell/process.h"
#include "shell/startup_bitmaps.h"
#include "ui/table_dialog.h"

#include "w32.h"

#include <algorithm>
#include <cstring>

using namespace w32;

namespace {

void ComposeMap(HDC dc) {
    Battle.SetupLevel(GameBuffers.pBattleMap, dc, StartupBitmaps.hBackGrd, 0);
}

void CopyCellsOf(QUEST& quest) {
    std::memcpy(GameBuffers.pBattleMap, quest.GetCells(), kMapCells * sizeof(std::uint16_t));
}

// The words of a new battle, phase 1 and the selected hero 0.
void BeginBattleWords() {
    ResetBattleWords();
    GameFlags.Set(flags::Phase, flags::PhaseBattle);
    Battle.SetSelectedHero(0);
    Battle.SetGoalEnemyActs(0);
}

void ResetPartyAndEnemies() {
    Battle.SetParty(PlayerParty);
    for (std::int16_t i = 0; i < Battle.GetParty()->MemberCount(); ++i)
        Battle.ResetHero(i);
    ClearLastSpells();
    const int enemies = std::min<int>(Battle.GetQuest()->GetEnemyCount(), kMaxEnemies);
    for (std::int16_t i = 0; i < enemies; ++i)
        Battle.ResetEnemy(i);
}

// The goal's enemy stands guard on the goal's cell; a cell off the map (a
// damaged record) leaves it where its record put it.
void PlaceGoalEnemy() {
    QUEST& quest = *Battle.GetQuest();
    GOAL& goal = *quest.GetGoal();
    if (goal.GetKind() != GOAL_DEFEAT_GOAL_ENEMY) return;
    const std::uint32_t at = goal.GetLocation();
    ENEMY& enemy = *goal.GetEnemy();
    if (CellOnMap(PixelToCell(PosX(at)), PixelToCell(PosY(at)))) {
        enemy.creature.SetLocation(at);
        enemy.SetGuardLocation(at);
    }
    enemy.ResetForBattle();
}

void NewLists() {
    Battle.FreeHighlights();
    Battle.FreeCellList();
    Battle.FreeMoves();
    Battle.NewCellList();
}

void ListHeroesToAct() {
    Battle.GetTurnState()->ListHeroesToAct(Battle.GetCellList());
    HighlightCells(Battle);
}

// Steps shared by the quest battle and the training: the heroes on their
// start cells, the lists, the turn state, the view, the panel, the paint.
void FinishStart(HWND window, HDC dc) {
    Battle.SetupParty(dc);
    NewLists();
    Battle.GetTurnState()->Attach(Battle.GetParty(), Battle.GetQuest());
    ListHeroesToAct();
    Battle.CenterOn(Battle.GetHero(0)->creature.GetLocation());
    CreatePanelButtons(hInst, window);
    UpdatePanelButtons();
    ReleaseDC(window, dc);
    InvalidateRect(window, nullptr, FALSE);
    nYourTurn = 1;
    StartBattleSong();
}

// The training record: no texts, one enemy, no boxes, quest 4, the template
// goal (defeat all) and reserved box.
void SetTrainingRecord(QUEST& quest) {
    std::memset(static_cast<void*>(quest.GetEnemies()), 0, kMaxEnemies * sizeof(ENEMY));
    std::memset(static_cast<void*>(quest.GetBoxes()), 0, kMaxBoxes * sizeof(TBOX));
    std::memset(quest.GetText(), 0, kMaxStoryText);
    std::memset(quest.GetTitle(), 0, kMaxTitle);
    quest.SetTextSize(0);
    quest.SetTitleSize(0);
    quest.SetLevelIndex(0);
    quest.SetEnemyCount(1);
    quest.SetBoxCount(0);
    quest.SetQuestNumber(kTrainingQuest);
    quest.SetBattleNumber(0);
    quest.SetReservedA(0);
    quest.SetReservedB(0);
    quest.SetGoal(GoalTemplate);
    quest.SetReservedBox(TboxTemplate);
}

// The opponent of this point of the quest from train.dta (now in
// CurrentQuest), on a random cell of the arena.
void PlaceTrainingOpponent(QUEST& battle) {
    const int index = TrainingOpponentIndex(
        GameFlags.Get(flags::QuestNumber), QuestProgress.GetBattle(), CurrentQuest.GetEnemyCount());
    ENEMY& opponent = *battle.GetEnemy(0);
    opponent = *CurrentQuest.GetEnemy(std::uint16_t(index));
    Random.Reseed();
    opponent.creature.SetLocation(DrawTrainingOpponentCell(Random));
}

} // namespace

void CopyQuestToBattle() {
    QUEST& from = CurrentQuest;
    QUEST& to = *Battle.GetQuest();
    if (!from.GetEnemies() || !to.GetEnemies()) return;
    std::memcpy(static_cast<void*>(to.GetEnemies()), from.GetEnemies(),
                kMaxEnemies * sizeof(ENEMY));
    std::memcpy(static_cast<void*>(to.GetBoxes()), from.GetBoxes(), kMaxBoxes * sizeof(TBOX));
    std::memcpy(to.GetText(), from.GetText(), kMaxStoryText);
    std::memcpy(to.GetTitle(), from.GetTitle(), kMaxTitle);
    to.SetTextSize(from.GetTextSize());
    to.SetTitleSize(from.GetTitleSize());
    to.SetLevelIndex(from.ComputeLevelIndex());
    to.SetEnemyCount(from.GetEnemyCount());
    to.SetBoxCount(from.GetBoxCount());
    to.SetQuestNumber(from.GetQuestNumber());
    to.SetBattleNumber(from.GetBattleNumber());
    to.SetReservedA(from.GetReservedA());
    to.SetReservedB(from.GetReservedB());
    to.SetGoal(*from.GetGoal());
    to.SetReservedBox(*from.GetReservedBox());
}

int StartQuestBattle(HWND window) {
    HDC dc = GetDC(window);
    BeginBattleWords();
    CopyCellsOf(CurrentQuest);
    ComposeMap(dc);
    CopyQuestToBattle();
    Battle.GetQuest()->SetMagic("GAME");
    ResetPartyAndEnemies();
    PlaceGoalEnemy();
    FinishStart(window, dc);
    return 0;
}

int StartTraining(HWND window) {
    HDC dc = GetDC(window);
    BeginBattleWords();
    GameFlags.Set(flags::Training, 1);
    BuildTrainingArena(GameBuffers.pBattleMap);
    ComposeMap(dc);
    QUEST& battle = *Battle.GetQuest();
    SetTrainingRecord(battle);
    const QuestFileResult read = ReadQuestFile(TrainingFilePath(), CurrentQuest);
    if (read != QuestFileResult::Loaded) {
        ReleaseDC(window, dc);
        ShowStringMessage(window, kTrainingDamaged, kProductCaption);
        if (read == QuestFileResult::CannotOpen) {
            CloseMainWindow(); // the game cannot go on without the file
            return 0;
        }
        LeaveBrokenTraining(window);
        return 0;
    }
    PlaceTrainingOpponent(battle);
    battle.SetMagic("GAME");
    ResetPartyAndEnemies();
    FinishStart(window, dc);
    return 0;
}

int ResumeSavedBattle(HWND window) {
    HDC dc = GetDC(window);
    ResetBattleWords();
    Battle.SetGoalEnemyActs(0);
    if (GameFlags.Get(flags::Training))
        BuildTrainingArena(GameBuffers.pBattleMap);
    else
        CopyCellsOf(CurrentQuest);
    ComposeMap(dc);
    ClearLastSpells();
    Battle.SetupHeroSprites(dc);
    NewLists();
    TURNSTATE& turn = *Battle.GetTurnState();
    turn.ClearCounts();
    turn.SetHeroes(Battle.GetParty());
    turn.SetQuest(Battle.GetQuest());
    // A battle saved on the enemies' side, or whose heroes had all acted (the
    // listing hands the turn over), goes on with the enemies' side.
    if (turn.GetSide() == kHeroesSide) ListHeroesToAct();
    if (turn.GetSide() == kEnemiesSide) {
        turn.CountRemaining(); // what the hand-over tells the heroes at the end
        BeginEnemyTurn(Battle);
    }
    CreatePanelButtons(hInst, window);
    UpdatePanelButtons();
    ReleaseDC(window, dc);
    nPlayScreen = kPlayScreen;
    InvalidateRect(window, nullptr, FALSE);
    nYourTurn = turn.GetSide() == kHeroesSide ? 1 : 0;
    StartBattleSong();
    return 0;
}

void InstallBattleScreen() {
    SetQuestToBattleCopier(CopyQuestToBattle);
    SetEdgeScrollStopper(StopEdgeScroll);
    InstallEnemyTurn();
}
