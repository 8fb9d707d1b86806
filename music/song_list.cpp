#include "music/song_list.h"

#include "music/midi_player.h"
#include "shell/global_order.h"

#include <filesystem>
#include <system_error>


const char* const g_aSongNames[SONG_COUNT] = {"om2town.mid", "om2batt.mid", "om2batt2.mid"};

void SONGFILE::SetName(const char* name, const std::string& directory) {
    m_pszName = name;
    BuildPath(directory);
}

void SONGFILE::BuildPath(const std::string& directory) {
    m_szPath = (std::filesystem::path(directory) / (m_pszName ? m_pszName : "")).string();
}

void SONGLIST::Init(const char* const names[SONG_COUNT], int owner) {
    std::error_code error;
    std::filesystem::path directory = std::filesystem::current_path(error);
    if (error || m_bClosed) return;
    for (int i = 0; i < SONG_COUNT; ++i) m_aSongs[i].SetName(names[i], directory.string());
    m_bReady = 1;
    m_player.Open(owner);
    Play();
}

void SONGLIST::SetSong(int song) {
    if (song >= 0 && song < SONG_COUNT) m_nCurrentSong = song;
}

void SONGLIST::Play() {
    if (m_bActive != 0 && m_bMusicOff != 1 && m_bPaused != 1 && m_bReady != 0)
        m_player.Play(m_aSongs[m_nCurrentSong].GetPath());
}

void SONGLIST::Restart() {
    if (!m_bReady) return;
    m_player.Unload();
    Play();
}

void SONGLIST::Pause() {
    m_bPaused = 1;
    Restart();
}

void SONGLIST::Resume() { m_bPaused = 0; }

void SONGLIST::SetActive(int active) {
    m_bActive = active;
    if (active != 0)
        Play();
    else
        Restart();
}

void SONGLIST::Close() {
    if (m_bClosed) return;
    m_bClosed = 1;
    m_bReady = 0;
    m_player.Close();
}

namespace {

class MIDIPLAYERPORT : public SONGPLAYER {
public:
    void Open(int owner) override { m_player.Open(owner); }
    void Play(const char* path) override { m_player.Play(path); }
    void Unload() override { m_player.Unload(); }
    void Close() override { m_player.Close(); }

private:
    MIDIMESSAGES m_player;
};

// Built in the game's fixed order of global objects (shell/global_order.h):
// the song list before its player, so the player goes first at exit.
MIDIPLAYERPORT player __attribute__((init_priority(globalorder::kMidiPlayer)));
SONGLIST songList __attribute__((init_priority(globalorder::kSongList)))(player);

} // namespace

SONGLIST& SongList() { return songList; }

