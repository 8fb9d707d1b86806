/*
 * Holds the control rows of the three scene dialogs as constant tables and files each under its
 * dialog number, which has to happen before that dialog is run.
 */
#include "battle/scene/scene_dialogs.h"

#include "battle/scene/scene_script.h"

using namespace w32;

namespace {
// Without WS_VISIBLE these controls stay unseen; only their rectangles matter.
constexpr DWORD kPlace = SS_BLACKRECT;
constexpr DWORD kName = WS_VISIBLE | SS_CENTER;
} // namespace

const DIALOGITEM kSceneDialogRows[] = {
    {18, 156, 82, 11, kSceneBarPlace, kPlace, "static", ""},
    {52, 11, 14, 15, kSceneActorPlace, kPlace, "static", ""},
    {4, 28, 110, 8, kSceneFirstName, kName, "STATIC", "Name1"},
    {4, 38, 110, 8, kSceneJoint, kName, "STATIC", "vs"},
    {4, 47, 110, 8, kSceneSecondName, kName, "STATIC", "Name2"},
    kEndControlRow,
    kTerminatorRow,
};

// No actor place here, since the scripts of kinds 3, 5, 8 and 15 have no step that draws beside
// the scene.
const DIALOGITEM kSmallSceneDialogRows[] = {
    {18, 112, 82, 11, kSceneBarPlace, kPlace, "static", ""},
    {4, 10, 110, 8, kSceneFirstName, kName, "STATIC", "Name2"},
    kEndControlRow,
    kTerminatorRow,
};

const DIALOGITEM kGoldNoticeRows[] = {
    {1, 11, 89, 24, kGoldNoticeText, kName, "STATIC", ""},
    kEndControlRow,
    kTerminatorRow,
};

void SetActionSceneDialogItems() {
    SetDialogItems(kSceneDialog, kSceneDialogRows);
    SetDialogItems(kSmallSceneDialog, kSmallSceneDialogRows);
    SetDialogItems(kGoldNoticeDialog, kGoldNoticeRows);
}
