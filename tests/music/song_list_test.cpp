/*
 * Checks when SONGLIST passes a request on to its player and when it keeps quiet. A fake player
 * notes its calls as strings; the tests drive the list through activation, music on and off,
 * pause, song changes and close, then compare the notes with the expected sequence. Taking the
 * notes clears them, so a check covers just the calls since the last one. The remaining tests
 * cover the song paths, which are built from the current directory when Init runs.
 */
#include "music/song_list.h"
#include "own_temp_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Stands in for the real player, so no MIDI device or song file is needed.
class FAKEPLAYER : public SONGPLAYER {
  public:
    void Open(int) override { calls.push_back("Open"); }
    void Play(const char* path) override {
        lastPath = path;
        // Notes the file name alone, so expected strings do not depend on the directory the tests
        // run in; lastPath keeps the full path.
        calls.push_back("Play(" + std::filesystem::path(path).filename().string() + ")");
    }
    void Unload() override { calls.push_back("Unload"); }
    void Close() override { calls.push_back("Close"); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
    std::vector<std::string> calls;
    std::string lastPath;
};

using Calls = std::vector<std::string>;

class SongListTest : public testing::Test {
  protected:
    void Start() {
        // Activation comes before Init, so Init itself starts the town song; with an inactive list
        // it would just open the player.
        songs.SetActive(1);
        songs.Init(kSongNames, 0);
    }
    FAKEPLAYER player;
    // The list works on the player declared above it. Keep this order, so that the player is built
    // first and destroyed last.
    SONGLIST songs{player};
};

TEST_F(SongListTest, InitWhileActiveOpensAndPlaysTheTownSong) {
    Start();
    EXPECT_EQ(player.Take(), (Calls{"Open", "Play(om2town.mid)"}));
}

TEST_F(SongListTest, NothingPlaysBeforeInit) {
    songs.SetActive(1);
    songs.Play();
    songs.Restart();
    EXPECT_EQ(player.Take(), Calls{});
    // Going inactive before Init must not reach the player either: an Unload here would show up
    // before the Open below.
    songs.SetActive(0);
    songs.Init(kSongNames, 0);
    EXPECT_EQ(player.Take(), Calls{"Open"});
}

// Play reaches the player only when every condition allows it.
TEST_F(SongListTest, PlayNeedsEveryFlag) {
    struct {
        const char* name;
        void (*set)(SONGLIST&);
        bool plays;
    } rows[] = {
        {"all allow", [](SONGLIST&) {}, true},
        {"inactive", [](SONGLIST& s) { s.SetActive(0); }, false},
        {"music off", [](SONGLIST& s) { s.SetMusicOff(); }, false},
        {"paused", [](SONGLIST& s) { s.Pause(); }, false},
        {"closed", [](SONGLIST& s) { s.Close(); }, false},
    };
    for (const auto& row : rows) {
        // A new player and list for each row, so a flag set by one row cannot block the next.
        FAKEPLAYER fake;
        SONGLIST list(fake);
        list.SetActive(1);
        list.Init(kSongNames, 0);
        row.set(list);
        // Drops the Open and Play from Init and whatever the row's own call caused, leaving just
        // the answer to the Play below.
        fake.Take();
        list.Play();
        EXPECT_EQ(fake.Take(), row.plays ? Calls{"Play(om2town.mid)"} : Calls{}) << row.name;
    }
}

TEST_F(SongListTest, CallSequences) {
    Start();
    player.Take();
    // The steps share one list and build on each other, so their order matters. The battle song
    // chosen while the music is off, for example, is heard two entries later, once the music is on
    // and Play is called.
    struct {
        const char* name;
        void (*run)(SONGLIST&);
        Calls expected;
    } steps[] = {
        {"deactivate", [](SONGLIST& s) { s.SetActive(0); }, {"Unload"}},
        {"activate restarts", [](SONGLIST& s) { s.SetActive(1); }, {"Play(om2town.mid)"}},
        {"off then battle",
         [](SONGLIST& s) {
             s.SetMusicOff();
             s.SetSong(SONG_BATTLE);
             s.Restart();
         },
         {"Unload"}},
        {"on and play",
         [](SONGLIST& s) {
             s.SetMusicOn();
             s.Play();
         },
         {"Play(om2batt.mid)"}},
        {"scene",
         [](SONGLIST& s) {
             s.SetSong(SONG_SCENE);
             s.Restart();
         },
         {"Unload", "Play(om2batt2.mid)"}},
        {"defeat pause",
         [](SONGLIST& s) {
             s.SetSong(SONG_TOWN);
             s.Pause();
         },
         {"Unload"}},
        {"activate while paused", [](SONGLIST& s) { s.SetActive(1); }, {}},
        {"resume",
         [](SONGLIST& s) {
             s.Resume();
             s.Play();
         },
         {"Play(om2town.mid)"}},
        {"inactive song change",
         [](SONGLIST& s) {
             // Two Unloads are expected: one for going inactive, one for the song change. The
             // scene song is remembered and starts when the list becomes active again.
             s.SetActive(0);
             s.SetSong(SONG_SCENE);
             s.Restart();
         },
         {"Unload", "Unload"}},
        {"back in front", [](SONGLIST& s) { s.SetActive(1); }, {"Play(om2batt2.mid)"}},
        {"close twice",
         [](SONGLIST& s) {
             s.Close();
             s.Close();
         },
         {"Close"}},
        {"nothing after close",
         [](SONGLIST& s) {
             s.SetActive(0);
             s.SetActive(1);
             s.Restart();
             s.Play();
         },
         {}},
    };
    for (const auto& step : steps) {
        step.run(songs);
        EXPECT_EQ(player.Take(), step.expected) << step.name;
    }
}

TEST(SongFile, BuildsThePathInTheDirectory) {
    SONGFILE file;
    std::string dir(300, 'd'); // longer than any fixed path buffer
    // The directory is 301 characters long, and "/om2town.mid" brings the path to 313; a cut path
    // would fail the comparison.
    dir = "/" + dir;
    file.SetName("om2town.mid", dir);
    EXPECT_EQ(std::string(file.GetPath()), dir + "/om2town.mid");
}

TEST(SongList, PathsComeFromTheCurrentDirectoryAtInit) {
    FAKEPLAYER fake;
    SONGLIST list(fake);
    list.SetActive(1);
    list.Init(kSongNames, 0);
    // Compares the full path, because the noted call holds no directory.
    EXPECT_EQ(fake.lastPath, (std::filesystem::current_path() / "om2town.mid").string());
}

// A current directory that cannot be read (here: one removed under the
// program) leaves the music silent instead of building paths from garbage.
TEST(SongList, WithoutACurrentDirectoryTheMusicStaysSilent) {
    auto home = std::filesystem::current_path();
    auto gone = OwnTempPath("om2_song_list_gone");
    std::filesystem::create_directories(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    std::error_code error;
    // The error_code overload reports the failure instead of throwing, which would end the test
    // inside the removed directory.
    bool unreadable = std::filesystem::current_path(error).empty() && error;
    FAKEPLAYER fake;
    SONGLIST list(fake);
    list.SetActive(1);
    list.Init(kSongNames, 0);
    list.Play();
    // Goes home before the assertion, since a failed ASSERT leaves the test at once and later
    // tests would start in a directory that is gone.
    std::filesystem::current_path(home);
    ASSERT_TRUE(unreadable) << "this system reads a removed current directory";
    // Not even Open may be noted: without a directory Init leaves the player untouched.
    EXPECT_EQ(fake.Take(), Calls{});
}

} // namespace
