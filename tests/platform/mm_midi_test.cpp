#include "mm_audio_util.h"
#include "mm/mixer.h"
#include "w32/mm.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace w32 {
namespace {

using namespace test;

class SynthTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(mm::headless::kTestSoundFont))
            << "the tests need Debian's timgm6mb-soundfont (scripts/deps.sh test)";
        mm::headless::SetSoundFont(mm::headless::kTestSoundFont);
    }
    void TearDown() override { mm::headless::SetSoundFont(""); }
};

TEST_F(SynthTest, OpenFailsWithoutAudioOrSoundfont) {
    HMIDIOUT h = reinterpret_cast<HMIDIOUT>(1);
    EXPECT_EQ(midiOutOpen(&h, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MIDIERR_NODEVICE); // no output
    EXPECT_EQ(h, nullptr);
    SINK sink;
    mm::headless::SetSoundFont("/nonexistent/none.sf2");
    EXPECT_EQ(midiOutOpen(&h, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MIDIERR_NODEVICE);
    mm::headless::SetSoundFont(mm::headless::kTestSoundFont);
    EXPECT_EQ(midiOutOpen(&h, 7, 0, 0, CALLBACK_NULL), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(midiOutOpen(&h, MIDI_MAPPER, 0, 0, 0x00030000), MMSYSERR_INVALFLAG);
    EXPECT_EQ(midiOutShortMsg(nullptr, 0x90), MMSYSERR_INVALHANDLE);
}

TEST_F(SynthTest, NotesSoundAndResetSilencesThem) {
    SINK sink;
    HMIDIOUT h = nullptr;
    ASSERT_EQ(midiOutOpen(&h, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    EXPECT_LT(Rms(mm::headless::Render(4410)), 1e-6); // silent before a note
    EXPECT_EQ(midiOutShortMsg(h, 0x0000C0), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutShortMsg(h, 0x7F40B0), MMSYSERR_NOERROR); // sustain on
    EXPECT_EQ(midiOutShortMsg(h, 0x643C90), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutShortMsg(h, 0x643090), MMSYSERR_NOERROR);
    std::vector<float> playing = mm::headless::Render(22050);
    EXPECT_GT(Rms(playing), 0.01);
    EXPECT_EQ(midiOutShortMsg(h, 0x403C80), MMSYSERR_NOERROR); // sustain holds it
    EXPECT_GT(Rms(mm::headless::Render(22050)), 0.005);
    ASSERT_EQ(midiOutReset(h), MMSYSERR_NOERROR);
    mm::headless::Render(44100); // the release
    EXPECT_LT(Rms(mm::headless::Render(4410)), 1e-4);
    EXPECT_EQ(midiOutClose(h), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutClose(h), MMSYSERR_INVALHANDLE);
}

// Status bytes outside 0x80-0xEF are never forwarded: a System Reset (0xFF)
// or a stray SysEx start must not reach the synthesizer.
TEST(MidiOutRecorder, DropsEverythingButChannelMessages) {
    mm::headless::RecordMidi(true);
    HMIDIOUT h = nullptr;
    ASSERT_EQ(midiOutOpen(&h, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    for (DWORD msg : {0x00u, 0x7Fu, 0x643C90u, 0xF0u, 0xF8u, 0xFFu, 0x2000E0u, 0x3CEFu})
        EXPECT_EQ(midiOutShortMsg(h, msg), MMSYSERR_NOERROR);
    midiOutReset(h);
    midiOutClose(h);
    using R = mm::headless::MIDIRECORD;
    EXPECT_EQ(mm::headless::TakeMidiRecord(), (std::vector<R>{{R::Open, 0},
                                                              {R::Short, 0x643C90},
                                                              {R::Short, 0x2000E0},
                                                              {R::Short, 0x3CEF},
                                                              {R::Reset, 0},
                                                              {R::Close, 0}}));
    mm::headless::RecordMidi(false);
}

// The wave voice and the synthesizer share the one stream.
TEST_F(SynthTest, TheWaveVoiceMixesWithTheSynthesizer) {
    SINK sink;
    HMIDIOUT h = nullptr;
    ASSERT_EQ(midiOutOpen(&h, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    midiOutShortMsg(h, 0x000030C0); // program 48: strings, a steady tone
    midiOutShortMsg(h, 0x704890);
    mm::headless::Render(4410);
    EXACTBLOCK wave(WaveImage(1, 16, 44100, 22050, 8192)); // a level of 0.25
    ASSERT_TRUE(sndPlaySoundA(wave.Get(), SND_ASYNC | SND_MEMORY));
    std::vector<float> mixed = mm::headless::Render(22050);
    EXPECT_NEAR(Mean(mixed), 0.25, 0.02); // the wave is there
    std::vector<float> music;
    for (float v : mixed)
        music.push_back(v - 0.25f);
    EXPECT_GT(Rms(music), 0.01); // and so is the note
    midiOutClose(h);
}

// A loud chord under a full-scale sound: the sum would clip; the limiter
// turns it down instead, so the mix stays within full scale without the
// flattened tops a clip leaves, and a quiet sound afterwards passes untouched.
TEST_F(SynthTest, ALoudSumIsLimitedNotClipped) {
    SINK sink;
    HMIDIOUT h = nullptr;
    ASSERT_EQ(midiOutOpen(&h, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    midiOutShortMsg(h, 0x000030C0); // strings
    for (DWORD note : {0x30, 0x34, 0x37, 0x3C, 0x40, 0x43, 0x48})
        midiOutShortMsg(h, 0x7F0090 | (note << 8));
    mm::headless::Render(4410);
    mm::Mixer().TakeLimitedFrames();
    EXACTBLOCK wave(WaveImage(1, 16, 44100, 22050, 32767));
    ASSERT_TRUE(sndPlaySoundA(wave.Get(), SND_ASYNC | SND_MEMORY));
    std::vector<float> mixed = mm::headless::Render(22050);
    std::size_t atFullScale = 0;
    for (float v : mixed) {
        ASSERT_LE(std::abs(v), 1.0f);
        atFullScale += std::abs(v) == 1.0f;
    }
    EXPECT_GT(mm::Mixer().TakeLimitedFrames(), 0u);
    EXPECT_LT(atFullScale, mixed.size() / 100); // a clip would hold half of them there
    midiOutClose(h);
    mm::headless::Render(88200); // the gain comes back within two seconds
    mm::Mixer().TakeLimitedFrames();
    EXACTBLOCK quiet(WaveImage(1, 16, 44100, 4410, 8192));
    ASSERT_TRUE(sndPlaySoundA(quiet.Get(), SND_ASYNC | SND_MEMORY));
    EXPECT_NEAR(Mean(mm::headless::Render(4410)), 0.25, 1e-3);
    EXPECT_EQ(mm::Mixer().TakeLimitedFrames(), 0u);
}

} // namespace
} // namespace w32
