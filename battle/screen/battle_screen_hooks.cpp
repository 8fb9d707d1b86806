/*
 * Keeps a replaceable function pointer for each piece of battle code that is installed from
 * elsewhere. The setters fill the pointers, and the Run functions read them at call time: a set
 * pointer is used, an empty one is reported through ReportMissingHook and answered with 0. The
 * battle dialogs go through a table by index, while the genie's services have a call of their own.
 */
#include "battle/screen/battle_screen_hooks.h"

#include "shell/hook_registry.h"
#include "shell/missing_hook.h"
#include "ui/table_dialog.h"

using namespace w32;

namespace {

CLICKSTEP itemStep = nullptr;
CLICKSTEP magicStep = nullptr;
DLGPROC heroInfo = nullptr;
DLGPROC enemyInfo = nullptr;
DLGPROC questEnd = nullptr;
DLGPROC treasureLeft = nullptr;
DLGPROC treasureDone = nullptr;
DLGPROC genieServices = nullptr;
// Initialised for its side effect: RegisterHook gets each pointer's name and address at program
// start, and the && chain stops at the first call that gives false.
const bool kRegistered =
    RegisterHook("ItemSecondStep", &itemStep) && RegisterHook("MagicSecondStep", &magicStep) &&
    RegisterHook("HeroInfoDlgProc", &heroInfo) && RegisterHook("EnemyInfoDlgProc", &enemyInfo) &&
    RegisterHook("QuestEndDlgProc", &questEnd) &&
    RegisterHook("TreasureLeftDlgProc", &treasureLeft) &&
    RegisterHook("TreasureDoneDlgProc", &treasureDone) &&
    RegisterHook("GenieServicesDlgProc", &genieServices);

struct DIALOGHOOK {
    int index;
    // Address of the pointer above, not its value, so a procedure installed later is found without
    // changing the table.
    DLGPROC* proc;
    const char* name;
};

const DIALOGHOOK kDialogHooks[] = {
    {38, &heroInfo, "HeroInfoDlgProc"},         {39, &enemyInfo, "EnemyInfoDlgProc"},
    {40, &questEnd, "QuestEndDlgProc"},         {61, &questEnd, "QuestEndDlgProc"},
    {47, &treasureLeft, "TreasureLeftDlgProc"}, {48, &treasureDone, "TreasureDoneDlgProc"},
};

int RunStep(CLICKSTEP step, const char* name, POINT click) {
    if (step) return step(click);
    ReportMissingHook(name);
    return 0;
}

} // namespace

void SetItemSecondStep(CLICKSTEP step) {
    itemStep = step;
}
void SetMagicSecondStep(CLICKSTEP step) {
    magicStep = step;
}
void SetHeroInfoDlgProc(DLGPROC proc) {
    heroInfo = proc;
}
void SetEnemyInfoDlgProc(DLGPROC proc) {
    enemyInfo = proc;
}
void SetQuestEndDlgProc(DLGPROC proc) {
    questEnd = proc;
}
void SetTreasureLeftDlgProc(DLGPROC proc) {
    treasureLeft = proc;
}
void SetTreasureDoneDlgProc(DLGPROC proc) {
    treasureDone = proc;
}
void SetGenieServicesDlgProc(DLGPROC proc) {
    genieServices = proc;
}

int RunItemSecondStep(POINT click) {
    return RunStep(itemStep, "ItemSecondStep", click);
}
int RunMagicSecondStep(POINT click) {
    return RunStep(magicStep, "MagicSecondStep", click);
}

int RunBattleDialog(HWND window, int index) {
    for (const DIALOGHOOK& hook : kDialogHooks) {
        if (hook.index != index) continue;
        if (*hook.proc) return RunTableDialog(window, index, *hook.proc);
        ReportMissingHook(hook.name);
        return 0;
    }
    // An index without a row gives 0 with nothing reported.
    return 0;
}

int RunGenieServices(HWND window) {
    if (genieServices) return RunTableDialog(window, 19, genieServices);
    ReportMissingHook("GenieServicesDlgProc");
    return 0;
}
