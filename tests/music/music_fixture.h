// A player on the layer's MIDI recorder with virtual time, so every timer
// tick is driven by the test, and a capture of the music's log.
#pragma once

#include "music/midi_bytes.h"
#include "own_temp_path.h"
#include "music/midi_player.h"
#include "music/music_log.h"
#include "platform/mm/headless_audio.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace test {

using w32::mm::headless::MIDIRECORD;

constexpr w32::DWORD RESET = 0xFFFFFFFF;

struct SENT {
    int tick;
    w32::DWORD msg; // RESET for midiOutReset
    bool operator==(const SENT&) const = default;
};

inline void PrintTo(const SENT& s, std::ostream* os) {
    *os << s.tick << ": ";
    if (s.msg == RESET)
        *os << "RESET";
    else
        *os << std::hex << "0x" << s.msg << std::dec;
}

class LOGCAPTURE {
  public:
    LOGCAPTURE() {
        Lines().clear();
        SetMusicLogSink(&Sink);
    }
    ~LOGCAPTURE() { SetMusicLogSink(nullptr); }
    std::vector<std::string> Take() {
        std::lock_guard<std::mutex> guard(Mutex());
        std::vector<std::string> out;
        out.swap(Lines());
        return out;
    }

  private:
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Sink(const char* line) {
        std::lock_guard<std::mutex> guard(Mutex());
        Lines().push_back(line);
    }
};

// Song files written to a temporary folder for the player to load.
class SONGFILES {
  public:
    SONGFILES() : dir_(OwnTempPath("om2_music")) { std::filesystem::create_directories(dir_); }
    ~SONGFILES() { std::filesystem::remove_all(dir_); }
    // The path stays valid as long as this object.
    const char* Write(const std::string& name, const Bytes& bytes) {
        std::filesystem::path path = dir_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        paths_.push_back(path.string());
        return paths_.back().c_str();
    }
    std::string Missing() const { return (dir_ / "missing.mid").string(); }

  private:
    std::filesystem::path dir_;
    std::deque<std::string> paths_;
};

class PlayerTest : public testing::Test {
  protected:
    void SetUp() override {
        w32::mm::headless::UseVirtualTime(0);
        w32::mm::headless::RecordMidi(true);
        player.Open(0);
        w32::mm::headless::TakeMidiRecord();
    }
    void TearDown() override {
        player.Close();
        w32::mm::headless::RecordMidi(false);
        w32::mm::headless::UseRealTime();
    }

    // Plays a song and forgets what stopping the last one sent.
    void Play(const char* path) {
        player.Play(path);
        w32::mm::headless::TakeMidiRecord();
    }

    // Runs ticks through TimerProc and returns what reached the device, by
    // tick number (1 for the first tick after Play).
    std::vector<SENT> Run(int ticks) {
        std::vector<SENT> sent;
        for (int i = 1; i <= ticks; ++i) {
            TimerProc(player.TimerId(), 0, w32::DWORD_PTR(&player), 0, 0);
            for (const MIDIRECORD& r : w32::mm::headless::TakeMidiRecord())
                sent.push_back({i, r.kind == MIDIRECORD::Reset ? RESET : r.msg});
        }
        return sent;
    }
    // Only the messages whose status is in kinds (0x80, 0x90 ...), and resets.
    static std::vector<SENT> Only(const std::vector<SENT>& sent, std::initializer_list<int> kinds) {
        std::vector<SENT> out;
        for (const SENT& s : sent)
            for (int k : kinds)
                if ((s.msg == RESET && k == -1) || (s.msg != RESET && int(s.msg & 0xF0) == k))
                    out.push_back(s);
        return out;
    }

    LOGCAPTURE log;
    SONGFILES files;
    MIDIMESSAGES player;
};

} // namespace test
