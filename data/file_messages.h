// How the file readers and the file-dialog loops speak to the player: the
// game's message box with an OK button, unless a test puts its own sink in
// place. Closing the main window ends the game through its normal shutdown.
#pragma once

#include "data/message_sink.h"
#include "w32/base.h"

// Null restores the message box.
void SetFileMessageSink(MESSAGESINK sink);

void ShowFileMessage(w32::HWND owner, const char* text, const char* caption);
// The string-table text `textId` under the caption `captionId`.
void ShowStringMessage(w32::HWND owner, int textId, int captionId);
// "The file, NAME, is missing or damaged.  This file is needed to play the
// game." with the file's bare name, under the product caption.
void ShowMissingFileMessage(w32::HWND owner, const char* name);
// Destroys the main window (when there is one), which ends the game through
// its normal shutdown on either screen: the play screen answers WM_CLOSE by
// opening its game menu, so a fatal close cannot ask it to close.
void CloseMainWindow();

// String-table ids of the file messages.
constexpr int kProductCaption = 500;
constexpr int kFileErrorCaption = 529;
constexpr int kItemsDamaged = 553;
constexpr int kTilesDamaged = 556;
constexpr int kHeroesDamaged = 560;
constexpr int kSavedGameDamaged = 663;
constexpr int kNamedFileDamaged = 670;
constexpr int kQuestHeroesDamaged = 685;
constexpr int kTrainingDamaged = 731;
