// The WM_COMMAND ids by which the screens chain to each other: posted to the
// main window with PostMessageA(hWndMain, WM_COMMAND, id, 0); the low word of
// wParam is the id. 111 to 115 belong to the front end, the rest to the play
// screen; a screen hands an id it does not act on to DefWindowProcA.
#pragma once

namespace cmd {
constexpr int MainMenu = 111;      // show the main menu
constexpr int QuestMap = 112;      // show the quest map
constexpr int GenieChoice = 113;   // show the genie choice
constexpr int PartyType = 114;     // choose the party type, then the genie's services
constexpr int ContinueGame = 115;  // continue a loaded saved game
constexpr int StartBattle = 142;   // start the next quest battle
constexpr int EndOfBattle = 150;   // the battle is won or lost
constexpr int HeroChosen = 171;    // a hero was chosen: open the command menu
constexpr int QuitBattle = 172;    // leave the battle for the main menu
constexpr int StartTraining = 174; // start the training battle
constexpr int GameMenu = 234;      // open the game menu
constexpr int EndTurn = 235;       // end the heroes' turn
constexpr int CancelCommand = 244; // cancel the pending command
constexpr int SaveGame = 245;      // save the game
constexpr int ResumeBattle = 247;  // resume a battle from a saved game
constexpr int LeaveTraining = 250; // leave the training battle
} // namespace cmd
