// Data files made by the tests themselves: battle records, quest files,
// start-up tables and preset parties as bytes, written to a temporary folder,
// and a message sink that records what the player would have been told.
#pragma once

#include "data/enemy.h"
#include "own_temp_path.h"
#include "data/file_messages.h"
#include "data/game_buffers.h"
#include "data/party.h"
#include "data/progress.h"
#include "data/quest.h"
#include "data/tbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace filetest {

using Bytes = std::string;

template <typename T> void Append(Bytes& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// One battle record: the quest image, its enemies and boxes, story and title.
struct BattleSpec {
    std::string title = "Battle";
    std::string story = "A story.";
    int enemies = 2;
    int boxes = 1;
    const char* tag = "QUST";
    std::uint16_t battleNumber = 0;
};

inline Bytes BattleRecord(const BattleSpec& s) {
    QUESTIMAGE q;
    SetTag(q.tag, s.tag);
    q.enemyCount = std::uint16_t(s.enemies);
    q.boxCount = std::uint16_t(s.boxes);
    q.textSize = std::uint16_t(s.story.size());
    q.titleSize = std::uint16_t(s.title.size());
    q.battleNumber = s.battleNumber;
    q.textSlot = 0xDEADBEEF; // pointer slots carry meaningless bytes in files
    Bytes out;
    Append(out, q);
    for (int i = 0; i < s.enemies; ++i) {
        ENEMY e;
        e.creature.SetMagic("ENEM");
        e.gold = std::int16_t(100 + i);
        Append(out, e);
    }
    for (int i = 0; i < s.boxes; ++i) {
        TBOX b;
        b.SetMagic("TBOX");
        Append(out, b);
    }
    return out + s.story + s.title;
}

struct QuestSpec {
    std::string intro = "The quest begins.";
    std::string title = "The Lost Crown";
    std::string end = "The quest is won.";
    const char* tag = "OMV20";
};

// A quest file: header, texts, then each record after its length.
inline Bytes QuestFile(const QuestSpec& s, const std::vector<Bytes>& records) {
    PROGRESSIMAGE p;
    SetTag(p.tag, s.tag);
    p.introSize = std::uint16_t(s.intro.size());
    p.titleSize = std::uint16_t(s.title.size());
    p.endSize = std::uint16_t(s.end.size());
    p.battle = 7; // ignored on reading
    Bytes out;
    Append(out, p);
    out += s.intro + s.title + s.end;
    for (const Bytes& r : records) {
        Append(out, std::uint32_t(r.size()));
        out += r;
    }
    return out;
}

// A quest file of `count` battles titled "Battle 1", "Battle 2", ...
inline Bytes NumberedQuestFile(int count) {
    std::vector<Bytes> records;
    for (int i = 1; i <= count; ++i) {
        BattleSpec b;
        b.title = "Battle " + std::to_string(i);
        b.enemies = i; // records of different lengths
        b.battleNumber = std::uint16_t((i - 1) % 10);
        records.push_back(BattleRecord(b));
    }
    return QuestFile(QuestSpec{}, records);
}

struct Message {
    std::string text, caption;
};

inline std::vector<Message>& Messages() {
    static std::vector<Message> m;
    return m;
}

inline void RecordMessage(w32::HWND, const char* text, const char* caption) {
    Messages().push_back(Message{text ? text : "", caption ? caption : ""});
}

// Game buffers, a fresh temporary folder and the recording message sink.
class FileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(AllocGameBuffers(), 1);
        dir = OwnTempPath(std::string("om2_files_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Messages().clear();
        SetFileMessageSink(RecordMessage);
    }
    void TearDown() override {
        SetFileMessageSink(nullptr);
        FreeGameBuffers();
        std::filesystem::remove_all(dir);
    }

  public:
    std::string Write(const std::string& name, const Bytes& bytes) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    Bytes Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir;
};

} // namespace filetest
