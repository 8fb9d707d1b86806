// Battle records and quest files laid out as the game's reader walks them:
// header, three texts with their zeros, then each battle behind its length.
#include "tools/om2-data/battle_image.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using content::BattleRecord;
using content::QuestFile;

BattleRecord Battle(int number, int enemies, const std::string& title) {
    BattleRecord b;
    SetTag(b.quest.tag, "QUST");
    b.quest.questNumber = 2;
    b.quest.battleNumber = std::uint16_t(number);
    b.enemies.resize(std::size_t(enemies));
    for (ENEMY& e : b.enemies)
        e.SetSpell(kNoSpell);
    b.boxes.resize(1);
    b.story = "The story of battle " + std::to_string(number) + ".";
    b.title = title;
    return b;
}

std::uint32_t U32At(const content::Bytes& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

TEST(BattleImage, AQuestFileIsReadBackBattleByBattle) {
    QuestFile q{"Intro.",
                "The Siege of Harrowgate",
                "The end.",
                {Battle(0, 3, "Fields"), Battle(1, 0, "Ford")}};
    content::Bytes bytes = content::QuestFileImage(q);
    std::size_t first = 28 + 7 + 24 + 9;
    std::size_t record = 2682 + 3 * 136 + 56 + 23 + 7;
    ASSERT_GE(bytes.size(), first + 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "OMV20");
    EXPECT_EQ(U32At(bytes, first), record);
    EXPECT_EQ(U32At(bytes, first + 4 + record), 2682u + 56 + 23 + 5);
    QUESTIMAGE image;
    std::memcpy(static_cast<void*>(&image), bytes.data() + first + 4, sizeof image);
    EXPECT_EQ(image.enemyCount, 3);
    EXPECT_EQ(image.textSize, 23);
    EXPECT_EQ(image.titleSize, 7);
    EXPECT_EQ(image.levelIndex, 20);

    QuestFile back;
    std::string error;
    ASSERT_TRUE(content::ReadQuestFileImage(bytes, back, error)) << error;
    EXPECT_EQ(back.title, q.title);
    ASSERT_EQ(back.battles.size(), 2u);
    EXPECT_EQ(back.battles[1].title, "Ford");
    EXPECT_EQ(back.battles[0].enemies.size(), 3u);
}

TEST(BattleImage, DamagedFilesAreRefused) {
    content::Bytes good = content::QuestFileImage({"I", "T", "E", {Battle(0, 1, "A")}});
    struct Case {
        const char* what;
        content::Bytes bytes;
        const char* error;
    };
    content::Bytes badTag = good;
    badTag[4] = '1';
    content::Bytes cut = good;
    cut.resize(good.size() - 3);
    content::Bytes longLength = good;
    longLength[28 + 6] += 1;
    Case cases[] = {{"tag", badTag, "not tagged OMV20"},
                    {"cut", cut, "past the end"},
                    {"length", longLength, "not as long as its length says"}};
    for (const Case& c : cases) {
        QuestFile q;
        std::string error;
        EXPECT_FALSE(content::ReadQuestFileImage(c.bytes, q, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

} // namespace
