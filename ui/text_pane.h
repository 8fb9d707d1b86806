// The two read-only text panes: "ChildClass", the quest text under the quest
// map, and "ChildClassStats", the statistics help inside dialog 60. Both wrap
// a long text in the text font, scroll it by lines with a child scroll bar
// and repaint by drawing the old text in white, then the new one in black.
#pragma once

#include "w32/controls.h"
#include "w32/user.h"

constexpr const char* kQuestPaneClass = "ChildClass";
constexpr const char* kStatsPaneClass = "ChildClassStats";
constexpr int kStatsHelpDialog = 60;
constexpr int kStatsHelpOkButton = 7;
// Lines of text each pane shows beyond its largest scroll position.
constexpr int kQuestPaneLines = 6;
constexpr int kStatsPaneLines = 20;

// Which help the statistics help shows: 0 a hero's, 1 an enemy's. The
// statistics dialogs set it before they open dialog 60.
extern int nHelpSelector;
constexpr int kHeroHelp = 0;
constexpr int kEnemyHelp = 1;

// What the quest pane shows; asked afresh at every message. InstallGameSeams
// sets the front end's QuestPaneText. Absent (or giving null): an empty pane.
using PANETEXTSOURCE = const char* (*)();
void SetQuestPaneTextSource(PANETEXTSOURCE source);

// Registers both pane classes, with the arrow cursor, among the program's
// window classes; a second call changes nothing.
void RegisterTextPanes(w32::HINSTANCE instance);
// Gives dialog 60 its rows (with the other dialogs' rows, before it runs).
void RegisterStatsHelpRows();

w32::LRESULT QuestTextWndProc(w32::HWND pane, w32::UINT msg, w32::WPARAM wParam,
                              w32::LPARAM lParam);
w32::LRESULT StatsTextWndProc(w32::HWND pane, w32::UINT msg, w32::WPARAM wParam,
                              w32::LPARAM lParam);
// Dialog 60: "Player Character" or "Enemy Character" and the matching help;
// any command ends it with 1.
w32::INT_PTR StatsHelpDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                              w32::LPARAM lParam);

// What tests look at: the scroll state of the pane of a class.
struct TEXTPANEVIEW {
    int position;
    int largest;
    int lineHeight;
    int previousTop;
    w32::HWND scrollBar;
};
TEXTPANEVIEW QuestPaneView();
TEXTPANEVIEW StatsPaneView();
