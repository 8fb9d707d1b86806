/*
 * Sends the battle's song calls through Songs(), which prefers a replacement list if one is set; a
 * song is chosen before it is restarted or paused.
 */
#include "battle/screen/battle_songs.h"

#include "music/song_list.h"

namespace {

// Borrowed: nothing here deletes it, so it must outlive its use.
SONGLIST* replaced = nullptr;

SONGLIST& Songs() {
    return replaced ? *replaced : SongList();
}

} // namespace

void StartBattleSong() {
    Songs().SetSong(SONG_BATTLE);
    Songs().Restart();
}

void StartTownSong() {
    Songs().SetSong(SONG_TOWN);
    Songs().Restart();
}

void StartSceneSong() {
    Songs().SetSong(SONG_SCENE);
    Songs().Restart();
}

void PauseForDefeat() {
    Songs().SetSong(SONG_TOWN);
    Songs().Pause();
}

void ResumeAfterDefeat() {
    Songs().Resume();
    Songs().Play();
}

void SetSongsActive(int active) {
    Songs().SetActive(active);
}

void SetBattleSongList(SONGLIST* list) {
    replaced = list;
}
