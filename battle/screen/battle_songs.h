// The songs of the battle: the battle song when a battle starts and after
// each action scene, the scene song during it, the town song when the battle
// ends or is left, and the pause around the defeat notice.
// They play through the game's song list; a test may put its own in place.
#pragma once

class SONGLIST;

void StartBattleSong();
void StartTownSong();
// Song 2 while an action scene plays; the battle song follows it.
void StartSceneSong();
// The music stops for the defeat notice (town song chosen, paused) ...
void PauseForDefeat();
// ... and the town song plays after it.
void ResumeAfterDefeat();
// The application was activated (1) or deactivated (0).
void SetSongsActive(int active);

// Where the battle screen's song calls go; null restores the game's list.
void SetBattleSongList(SONGLIST* list);
