// The genie's services between battles (dialog 19): the shops, the party's
// inventory, equipment and statistics, advice, saving, training and the next
// battle. Ends with 209 (Play Quest, the quest map accepted), 248 (Training)
// or 1 (Exit) or 2 (Esc).
#pragma once

#include "w32/controls.h"

w32::INT_PTR GenieServicesDlgProc(w32::HWND dialog, w32::UINT msg, w32::WPARAM wParam,
                                  w32::LPARAM lParam);

// The advice of battle counter b of quest q: 799 + 10q + b for battles 1 to
// 10; a finished quest (counter 11) has its epilogue's advice, 733 + q.
int AdviceId(int quest, int battle);

// The question to save first, asked by Play Quest (209) and by Exit and Esc
// (1, 2) while there are unsaved changes. The pending action is what the Save
// command does after a successful save: 0 nothing, 1 Exit, 2 Play Quest.
constexpr int kPendingNone = 0;
constexpr int kPendingExit = 1;
constexpr int kPendingPlay = 2;
struct SAVEQUESTION {
    bool proceed;  // the command goes on now
    bool postSave; // Yes: Save is posted, the pending action set
    int pending;
};
// `answer` is the box's IDYES, IDNO or IDCANCEL (unused without changes).
SAVEQUESTION AnswerSaveQuestion(bool unsaved, int answer, int action);
// After Save: the command to post (1 or 209), or 0 for none.
int CommandAfterSave(bool saved, int pending);
