/*
 * Checks how BINFILE opens files and what its reads answer, using small files that the fixture
 * writes to a temporary folder. A mode that opened shows in GetMode, and Read tells a file that is
 * not open from one opened for writing. A short read still counts as a success, so callers cannot
 * learn from the answer how many bytes arrived.
 */
#include "data/binfile.h"
#include "own_temp_path.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Each test gets a folder named after itself, so the files of one test are not found by another,
// and TearDown removes it with its contents.
class BinFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = OwnTempPath(std::string("binfile_test_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when the path is returned.
    std::string Write(const char* name, std::size_t size, char fill) {
        auto path = dir / name;
        std::ofstream(path, std::ios::binary) << std::string(size, fill);
        return path.string();
    }

    std::filesystem::path dir;
};

} // namespace

// The file has 100 bytes for a record of 168, so bytes 100 to 167 must keep their old filling.
TEST_F(BinFileTest, ShortReadFillsWhatTheFileHasAndAnswersOk) {
    std::string path = Write("items.dta", 100, 'i');
    BINFILE file(path.c_str(), BINFILE::MODE_READ);
    ASSERT_EQ(file.GetMode(), BINFILE::MODE_READ);
    std::array<char, 168> record;
    record.fill('.');
    EXPECT_EQ(file.Read(record.data(), 168), BINFILE::READ_OK);
    EXPECT_EQ(std::string(record.data(), 100), std::string(100, 'i'));
    EXPECT_EQ(std::string(record.data() + 100, 68), std::string(68, '.'));

    // The file is now used up: this read brings no bytes, changes nothing and still answers
    // READ_OK.
    record.fill('.');
    EXPECT_EQ(file.Read(record.data(), 168), BINFILE::READ_OK);
    EXPECT_EQ(std::string(record.data(), 168), std::string(168, '.'));
}

TEST_F(BinFileTest, FullRecordsReadInTurn) {
    std::string path = dir / "tiles.dta";
    {
        // The block closes the stream, so both records are on disk before BINFILE opens the file.
        std::ofstream out(path, std::ios::binary);
        out << std::string(38, 'a') << std::string(38, 'b');
    }
    BINFILE file(path.c_str(), BINFILE::MODE_READ);
    char tile[38];
    ASSERT_EQ(file.Read(tile, 38), BINFILE::READ_OK);
    EXPECT_EQ(tile[37], 'a');
    ASSERT_EQ(file.Read(tile, 38), BINFILE::READ_OK);
    EXPECT_EQ(tile[0], 'b');
}

TEST_F(BinFileTest, MissingFileReadsNothing) {
    std::string path = (dir / "ph.dta").string();
    BINFILE file(path.c_str(), BINFILE::MODE_READ);
    EXPECT_EQ(file.GetMode(), BINFILE::MODE_NONE);
    // The array has no closing zero, hence the length given in the comparison.
    char buffer[4] = {'k', 'e', 'e', 'p'};
    EXPECT_EQ(file.Read(buffer, 4), BINFILE::READ_FAILED);
    EXPECT_EQ(std::string(buffer, 4), "keep");
}

TEST_F(BinFileTest, UnknownModeOpensNothing) {
    // The file exists, so only the mode can be the cause of the refusal.
    std::string path = Write("phq.dta", 10, 'q');
    for (int mode : {0, 3, -1}) {
        BINFILE file(path.c_str(), mode);
        char c = 'x';
        EXPECT_EQ(file.GetMode(), BINFILE::MODE_NONE);
        EXPECT_EQ(file.Read(&c, 1), BINFILE::READ_FAILED);
    }
}

TEST_F(BinFileTest, WriteModeCreatesAndTruncatesButDoesNotRead) {
    std::string path = Write("old.dta", 50, 'o');
    {
        // Opening alone empties the file, as nothing is written; the block closes it before its
        // size is taken.
        BINFILE file(path.c_str(), BINFILE::MODE_WRITE);
        ASSERT_EQ(file.GetMode(), BINFILE::MODE_WRITE);
        char c;
        EXPECT_EQ(file.Read(&c, 1), BINFILE::READ_WRONG_MODE);
    }
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    std::string fresh = (dir / "new.dta").string();
    BINFILE created(fresh.c_str(), BINFILE::MODE_WRITE);
    EXPECT_EQ(created.GetMode(), BINFILE::MODE_WRITE);
    EXPECT_TRUE(std::filesystem::exists(fresh));
}
