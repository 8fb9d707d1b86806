// Where the game's files are: the directory the game was started in, taken
// once at start-up. Every data, quest, music and saved-game name is made
// absolute from it, so nothing that changes the current directory later can
// send a read elsewhere. Names that differ in case from the file on disk are
// found by the platform's case-insensitive lookup ("ITEMS.DTA").
#pragma once

#include <string>

// Records the current directory as the game's directory (start-up). Until it
// is called, the first GamePath call does it.
void InitGamePaths();
// Puts the game's directory elsewhere (tests).
void SetGameDirectory(const std::string& directory);
// The game's directory, absolute, without a trailing separator.
const std::string& GameDirectory();
// The absolute path of a bare file name inside the game's directory.
std::string GamePath(const char* name);
