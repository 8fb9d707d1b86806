/*
 * Decides when background music plays and which song, and leaves the playing to the SONGPLAYER it
 * was given. Init builds the paths and opens the player; until then Play does nothing. The state
 * flags are tested in Play alone, so the other methods set a flag and then call Play or Restart
 * where the change must be heard.
 */
#include "music/song_list.h"

#include "music/midi_player.h"
#include "shell/global_order.h"

#include <filesystem>
#include <system_error>

const char* const kSongNames[SONG_COUNT] = {"om2town.mid", "om2batt.mid", "om2batt2.mid"};

void SONGFILE::SetName(const char* name, const std::string& directory) {
    pszName = name;
    BuildPath(directory);
}

void SONGFILE::BuildPath(const std::string& directory) {
    // The directory comes from current_path, so the path is absolute and a later change of
    // directory does not affect it.
    szPath = (std::filesystem::path(directory) / (pszName ? pszName : "")).string();
}

void SONGLIST::Init(const char* const names[SONG_COUNT], int owner) {
    std::error_code error;
    std::filesystem::path directory = std::filesystem::current_path(error);
    if (error || bClosed) return;
    for (int i = 0; i < SONG_COUNT; ++i)
        aSongs[i].SetName(names[i], directory.string());
    bReady = 1;
    rPlayer.Open(owner);
    Play();
}

void SONGLIST::SetSong(int song) {
    if (song >= 0 && song < SONG_COUNT) nCurrentSong = song;
}

void SONGLIST::Play() {
    if (bActive != 0 && bMusicOff != 1 && bPaused != 1 && bReady != 0)
        rPlayer.Play(aSongs[nCurrentSong].GetPath());
}

void SONGLIST::Restart() {
    if (!bReady) return;
    // Unloading comes first, so with music paused, off or inactive, Play declines and Restart
    // simply stops the song.
    rPlayer.Unload();
    Play();
}

void SONGLIST::Pause() {
    bPaused = 1;
    Restart();
}

void SONGLIST::Resume() {
    // Only clears the flag; music returns with the next Play or Restart.
    bPaused = 0;
}

void SONGLIST::SetActive(int active) {
    bActive = active;
    if (active != 0)
        Play();
    else
        Restart();
}

void SONGLIST::Close() {
    if (bClosed) return;
    bClosed = 1;
    bReady = 0;
    rPlayer.Close();
}

namespace {

class MIDIPLAYERPORT : public SONGPLAYER {
  public:
    void Open(int owner) override { rPlayer.Open(owner); }
    void Play(const char* path) override { rPlayer.Play(path); }
    void Unload() override { rPlayer.Unload(); }
    void Close() override { rPlayer.Close(); }

  private:
    MIDIMESSAGES rPlayer;
};

// Built in the game's fixed order of global objects (shell/global_order.h):
// the song list before its player, so the player goes first at exit.
MIDIPLAYERPORT player __attribute__((init_priority(globalorder::kMidiPlayer)));
SONGLIST songList __attribute__((init_priority(globalorder::kSongList))) (player);

} // namespace

SONGLIST& SongList() {
    return songList;
}
