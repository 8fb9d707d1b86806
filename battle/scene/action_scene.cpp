// The action scene dialogs: the labels, the script played in the first
// paint, the amount applied, and the gold notice.
#include "battle/scene/action_scene.h"

#include "battle/screen/battle.h"
#include "battle/turn/combat.h"
#include "battle/scene/scene_dialogs.h"
#include "battle/scene/scene_script.h"
#include "sheets/gauge.h"
#include "shell/delay.h"
#include "shell/waves.h"
#include "ui/res_strings.h"
#include "ui/table_dialog.h"
#include "ui/ui_fonts.h"

#include "w32.h"

#include <cstdio>
#include <string>

using namespace w32;

namespace {

constexpr int kGoldNoticeMessage = 620;

// What one playing scene works with.
struct SCENE {
    HWND dialog;
    HDC dc;    // the dialog's paint context
    HDC scene; // the scene picture's memory context
    const GAUGE* bar;
};

// Hands the gauge from PaintScene to PlayActionScene, whose parameters have no room for it. It
// points at a local of PaintScene, so it is set only around that call and is null otherwise.
const GAUGE* sceneBar = nullptr;
// Cleared by WM_INITDIALOG for each new scene and set by its first paint.
bool scenePlayed = false;
// Carries the finished text from PayForFallenEnemy to GoldNoticeDlgProc, which picks it up in
// WM_INITDIALOG.
char goldNotice[128] = {};

// A record that is not set gives an empty name, so the label is blanked and nothing is read
// through a null pointer.
std::string NameOf(SceneName who) {
    switch (who) {
    case NAME_ACTOR:
        return Combat.actor ? std::string(Combat.actor->creature.GetName()) : "";
    case NAME_ENEMY:
        return Combat.enemy ? std::string(Combat.enemy->creature.GetName()) : "";
    case NAME_TARGET:
        return Combat.target ? std::string(Combat.target->creature.GetName()) : "";
    default:
        return "";
    }
}

void SetLabels(HWND dialog) {
    const SCENELABELS l = SceneLabels(Combat.kind);
    // NAME_NONE, like a null joint, leaves the control with the text it already has.
    if (l.first != NAME_NONE) SetDlgItemTextA(dialog, kSceneFirstName, NameOf(l.first).c_str());
    if (l.joint) SetDlgItemTextA(dialog, kSceneJoint, l.joint);
    if (l.second != NAME_NONE) SetDlgItemTextA(dialog, kSceneSecondName, NameOf(l.second).c_str());
    // The names stand while the scene plays: no message is handled until it
    // ends, so they are painted now.
    for (int id : {kSceneFirstName, kSceneJoint, kSceneSecondName})
        if (HWND c = GetDlgItem(dialog, id)) UpdateWindow(c);
}

void Show(const SCENE& s, int y) {
    RECT r{};
    GetWindowRect(s.dialog, &r);
    // GetWindowRect answers in screen coordinates, so only the difference of the edges is used. A
    // window 300 wide with a picture of 200 would put it at x = 50.
    const int x = (r.right - r.left - kScenePictureSize) / 2;
    BitBlt(s.dc, x, y, kScenePictureSize, kScenePictureSize, s.scene, 0, 0, SRCCOPY);
}

void DrawBar(const SCENE& s, std::int32_t current, std::int32_t maximum) {
    // Without a gauge, as when PlayActionScene is called from outside PaintScene, the bar steps
    // draw nothing.
    if (s.bar) s.bar->Draw(s.dc, current, maximum);
}

void PlayDependingOnAmount(int sound) {
    // An action that did nothing makes no hurt sound; ShowNoDamage tests the same amount for the
    // opposite case.
    if (Combat.amount != 0) PlayWave(sound);
}

// SCENE_TARGET_FALLS and SCENE_ENEMY_FALLS: a defender who has died vanishes
// from the picture.
void ShowFallen(const SCENE& s, bool dead) {
    if (!dead) return;
    // Drawing the map without the figure and copying the picture out is what removes the defender.
    // The steps before this one must already have applied the amount, as the caller judges by the
    // hit points left.
    DrawSceneMap(s.scene);
    Show(s, kLargeSceneY);
}

// Shows the notice for a second over the current picture, then rebuilds the picture from the map
// and the defender so that the notice is gone. The effect picture set here stays in Combat
// afterwards.
void ShowNoDamage(const SCENE& s) {
    if (Combat.amount != 0) return;
    Combat.effectPicture = kEffectNoDamage;
    DrawSceneEffect(s.scene);
    Show(s, kLargeSceneY);
    Delay(1000);
    DrawSceneMap(s.scene);
    // The defender depends on who acts: the enemy for the hero's actions, the target hero for the
    // enemy's. Other kinds get the bare map back.
    switch (Combat.kind) {
    case ACTION_HERO_ATTACK:
    case ACTION_HERO_SPELL:
    case ACTION_HERO_ONE_HP_SPELL:
        DrawSceneEnemy(s.scene);
        break;
    case ACTION_ENEMY_ATTACK:
    case ACTION_ENEMY_SPELL:
    case ACTION_ENEMY_ONE_HP_SPELL:
        DrawSceneTarget(s.scene);
        break;
    default:
        break;
    }
    Show(s, kLargeSceneY);
}

// The script's drawing and showing steps, SCENE_MAP to SCENE_SHOW_SMALL.
void RunDrawingStep(const SCENE& s, std::int32_t step) {
    // The step's own value is the index, so the table must keep the order of the step constants,
    // and a new drawing step needs its entry at its own number. The null entry fills slot 0, below
    // SCENE_MAP.
    static void (*const kSceneDraw[])(HDC) = {nullptr,         DrawSceneMap,    DrawSceneEnemy,
                                              DrawSceneTarget, DrawSceneEffect, FlashSceneEnemy,
                                              FlashSceneTarget};
    if (step >= SCENE_MAP && step <= SCENE_FLASH_TARGET)
        kSceneDraw[step](s.scene);
    else if (step == SCENE_ACTOR)
        DrawSceneActor(s.dialog, s.dc);
    else if (step == SCENE_ENEMY_AT_ACTOR)
        DrawSceneEnemyAtActor(s.dialog, s.dc);
    else
        Show(s, step == SCENE_SHOW_LARGE ? kLargeSceneY : kSmallSceneY);
}

// The script's sounds and pauses: SCENE_ENEMY_SOUND to SCENE_WAIT_SHORT, and
// SCENE_WAIT_IF_HURT.
void RunTimingStep(std::int32_t step) {
    switch (step) {
    case SCENE_ENEMY_SOUND:
        PlayWave(Combat.enemySound);
        break;
    case SCENE_ACTOR_SOUND:
        PlayWave(Combat.actorSound);
        break;
    case SCENE_ENEMY_HURT_SOUND:
        PlayDependingOnAmount(Combat.enemyHurtSound);
        break;
    case SCENE_TARGET_SOUND:
        PlayDependingOnAmount(Combat.targetSound);
        break;
    case SCENE_WAIT_LONG:
        Delay(1000);
        break;
    case SCENE_WAIT_SHORT:
        Delay(500);
        break;
    case SCENE_WAIT_IF_HURT:
        // Skips the pause when nothing was lost or gained.
        if (Combat.amount != 0) Delay(500);
        break;
    default:
        break;
    }
}

// The script's record steps, SCENE_TARGET_LOSES_HP to SCENE_NO_DAMAGE: the
// amount applied, the bars, the fallen and NO DAMAGE. A record the kind does
// not name is left alone.
void RunRecordStep(const SCENE& s, std::int32_t step) {
    HERO* target = Combat.target;
    ENEMY* enemy = Combat.enemy;
    const auto amount = std::int16_t(Combat.amount);
    // The order in the script matters: a bar shows the points as they stand when its step runs, so
    // one placed before the loss shows the old value and one placed after it the new.
    switch (step) {
    case SCENE_TARGET_LOSES_HP:
        if (target) target->SubHP(amount);
        break;
    case SCENE_ENEMY_LOSES_HP:
        if (enemy) enemy->SubHP(amount);
        break;
    case SCENE_TARGET_GAINS_HP:
        if (target) target->AddHP(amount);
        break;
    case SCENE_TARGET_GAINS_MP:
        if (target) target->AddMP(amount);
        break;
    case SCENE_ENEMY_HP_BAR:
        if (enemy) DrawBar(s, enemy->GetHitPoints(), enemy->creature.GetMaxHP());
        break;
    case SCENE_TARGET_HP_BAR:
        if (target) DrawBar(s, target->GetHitPoints(), target->creature.GetMaxHP());
        break;
    case SCENE_TARGET_MP_BAR:
        if (target) DrawBar(s, target->GetMagicPoints(), target->creature.GetMaxMP());
        break;
    case SCENE_TARGET_FALLS:
        // The null test comes first, so a kind without a target counts as nobody fallen.
        ShowFallen(s, target && target->GetHitPoints() == 0);
        break;
    case SCENE_ENEMY_FALLS:
        ShowFallen(s, enemy && enemy->GetHitPoints() == 0);
        break;
    case SCENE_NO_DAMAGE:
        ShowNoDamage(s);
        break;
    default:
        break;
    }
}

// Sorts a step by the range its value lies in. SCENE_WAIT_IF_HURT lies outside the range of the
// other pauses and has to be named; what is left goes to RunRecordStep, which ignores values it
// does not know.
void RunStep(const SCENE& s, std::int32_t step) {
    if (step >= SCENE_MAP && step <= SCENE_SHOW_SMALL)
        RunDrawingStep(s, step);
    else if ((step >= SCENE_ENEMY_SOUND && step <= SCENE_WAIT_SHORT) || step == SCENE_WAIT_IF_HURT)
        RunTimingStep(step);
    else
        RunRecordStep(s, step);
}

// Runs when the scene closes and does nothing unless the enemy's hit points are 0. The gold goes
// to the battle's party before the notice opens, so the payment does not depend on the notice.
void PayForFallenEnemy(HWND dialog) {
    ENEMY* enemy = Combat.enemy;
    if (!enemy || enemy->GetHitPoints() != 0) return;
    Battle.GetParty()->AddGold(enemy->GetGold());
    // The string resource serves as the format and must take exactly one int. snprintf cuts a text
    // longer than the buffer and still terminates it.
    std::snprintf(goldNotice, sizeof goldNotice, LoadResString(kGoldNoticeMessage, 0),
                  int(enemy->GetGold()));
    RunTableDialog(dialog, kGoldNoticeDialog, GoldNoticeDlgProc);
    Delay(500);
}

void PaintScene(HWND dialog) {
    std::int16_t r[4];
    GetControlRect(dialog, kSceneBarPlace, r, kRectBorder, 1);
    const bool mpBar = Combat.kind == ACTION_DRINK_MP || Combat.kind == ACTION_GIVE_MP;
    // The control's place is read as left, top, width and height, while the gauge wants two
    // corners: 10, 20, 100, 8 becomes (10, 20) to (110, 28).
    GAUGE bar(PackLocation(r[0], r[1]),
              PackLocation(std::int16_t(r[0] + r[2]), std::int16_t(r[1] + r[3])),
              mpBar ? GAUGE_BLUE : GAUGE_RED);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    if (!scenePlayed) {
        // A later paint (another window passing over it) does not play the
        // script again: the amount is applied once.
        scenePlayed = true;
        HGDIOBJ oldFont = SelectObject(dc, UiFonts.GetControlFont());
        sceneBar = &bar;
        PlayActionScene(dialog, dc);
        sceneBar = nullptr;
        SelectObject(dc, oldFont);
        // Posted and not sent, so the closing command is handled only after EndPaint and not in
        // the middle of this paint.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }
    EndPaint(dialog, &ps);
}

} // namespace

// Combat must be filled in before the call: its kind chooses both the dialog and the script, and
// its records supply the names, sounds and amount.
int RunActionScene(HWND parent) {
    SetActionSceneDialogItems();
    return RunTableDialog(parent, SceneDialogFor(Combat.kind), ActionSceneDlgProc);
}

void PlayActionScene(HWND dialog, HDC dc) {
    SetLabels(dialog);
    HDC scene = CreateCompatibleDC(dc);
    // Made from the dialog's context: a new memory context holds a monochrome bitmap, and a bitmap
    // compatible with it would have no colours.
    HBITMAP picture = CreateCompatibleBitmap(dc, kScenePictureSize, kScenePictureSize);
    HGDIOBJ old = SelectObject(scene, picture);
    // A new bitmap's contents are undefined, so it starts black.
    PatBlt(scene, 0, 0, kScenePictureSize, kScenePictureSize, BLACKNESS);
    const SCENE s{dialog, dc, scene, sceneBar};
    for (const std::int32_t* step = SceneScript(Combat.kind); *step != SCENE_END; ++step)
        RunStep(s, *step);
    // The picture has to be out of the context before it is deleted, because GDI does not delete a
    // selected bitmap.
    SelectObject(scene, old);
    DeleteDC(scene);
    DeleteObject(picture);
}

INT_PTR ActionSceneDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        scenePlayed = false;
        CenterDialog(dialog, kSceneDialog, 0);
        return TRUE;
    case WM_PAINT:
        PaintScene(dialog);
        return TRUE;
    case WM_COMMAND:
        // Any other command, IDCANCEL included, does not end the scene.
        if (LOWORD(wParam) != IDOK) return FALSE;
        // Paid while this dialog still exists, as it is the parent of the gold notice.
        PayForFallenEnemy(dialog);
        EndDialog(dialog, 1);
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(DialogBrush());
    default:
        return FALSE;
    }
}

// Closes itself without the player: the paint posts IDOK, and handling that command waits a second
// and ends the dialog.
INT_PTR GoldNoticeDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        CenterDialog(dialog, kGoldNoticeDialog, 44);
        SetDlgItemTextA(dialog, kGoldNoticeText, goldNotice);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // Nothing is drawn here; the pair only marks the window as painted, so that WM_PAINT does
        // not return at once.
        BeginPaint(dialog, &ps);
        EndPaint(dialog, &ps);
        // The notice stands for a second without handling messages, so its
        // text is painted now.
        if (HWND text = GetDlgItem(dialog, kGoldNoticeText)) UpdateWindow(text);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK) return FALSE;
        Delay(1000);
        EndDialog(dialog, 1);
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(DialogBrush());
    default:
        return FALSE;
    }
}
