// The game's background music: three songs, the one that should play now, and
// the conditions that silence it (the game in the background, music switched
// off, a screen's pause). Window thread only.
#pragma once

#include <string>

constexpr int SONG_TOWN = 0;
constexpr int SONG_BATTLE = 1;
constexpr int SONG_SCENE = 2;
constexpr int SONG_COUNT = 3;

// The song file names, in song order.
extern const char* const kSongNames[SONG_COUNT];

// What the song list drives: the MIDI player, or a fake in tests (an
// interface rather than hooks: the four calls share the player's state).
class SONGPLAYER {
  public:
    virtual ~SONGPLAYER() = default;
    virtual void Open(int owner) = 0;
    virtual void Play(const char* path) = 0;
    virtual void Unload() = 0;
    virtual void Close() = 0;
};

class SONGFILE {
  public:
    virtual ~SONGFILE() = default;
    // Stores the name and builds the path in directory.
    void SetName(const char* name, const std::string& directory);
    void BuildPath(const std::string& directory);
    // The full path; it stays at this address while the entry lives.
    const char* GetPath() const { return szPath.c_str(); }

  private:
    std::string szPath;
    const char* pszName = nullptr;
};

class SONGLIST {
  public:
    explicit SONGLIST(SONGPLAYER& songPlayer) : rPlayer(songPlayer) {}

    // Once, when the start-up screen opens: the paths from the current
    // directory, the device, and the current song if playing is allowed. If
    // the current directory cannot be had the music stays silent.
    void Init(const char* const names[SONG_COUNT], int owner);
    void SetSong(int song);
    void Play();
    void Restart();
    void Pause();
    void Resume();
    void SetActive(int active);
    void SetMusicOn() { bMusicOff = 0; }
    void SetMusicOff() { bMusicOff = 1; }
    int IsMusicOff() const { return bMusicOff; }
    // Closes the player; nothing plays again in this run.
    void Close();

  private:
    SONGPLAYER& rPlayer;
    int nCurrentSong = SONG_TOWN;
    int bPaused = 0;
    int bMusicOff = 0;
    SONGFILE aSongs[SONG_COUNT];
    int bActive = 0;
    int bReady = 0;
    int bClosed = 0;
};

// The game's one song list, on the game's one MIDI player.
SONGLIST& SongList();
