/*
 * Shows the side-change messages, choosing the text by the number of living enemies the caller
 * passes in.
 */
#include "battle/turn/turn_messages.h"

#include "shell/process.h"
#include "ui/message_box.h"
#include "ui/res_strings.h"

#include "w32/user.h"

using namespace w32;

namespace {

constexpr int kYourTurn = 611;
constexpr int kEnemysTurn = 612;
constexpr int kNoEnemiesLeft = 648;
constexpr int kGameCaption = 500;

void Tell(int textId) {
    ShowMessageBox(hWndMain, LoadResString(textId, 0), LoadResString(kGameCaption, 1), kBoxOk);
}

} // namespace

void AnnounceEnemiesTurn(int livingEnemies) {
    Tell(livingEnemies != 0 ? kEnemysTurn : kNoEnemiesLeft);
    // Set after the box has returned, because moving the mouse over a box can replace the cursor.
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

void AnnounceHeroesTurn(int livingEnemies) {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    if (livingEnemies != 0) Tell(kYourTurn);
}
