/*
 * Tests the file and path calls of the Win32 layer on real files. Each FilesTest works in its own
 * scratch directory, seeded with three files of mixed upper and lower case, and passes names in
 * other spellings, so most opens also exercise path resolution. The tests cover reading, seeking,
 * deleting, refusing what is not a regular file, and saving through a temporary file that is moved
 * over the old one. The current directory belongs to the whole process, so these tests cannot run
 * side by side in one process. The plain tests at the end need no scratch directory.
 */
#include "kernel/paths.h"
#include "w32/kernel.h"

#include "file_size_limit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace w32;
namespace fs = std::filesystem;

namespace {

// A scratch directory that is the current directory during the test.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the template has to be a writable array
        // and not a string literal.
        char tmpl[] = "/tmp/om2_files_XXXXXX";
        dir_ = ::mkdtemp(tmpl);
        old_ = fs::current_path();
        // Must come before the files are made, because their names are relative and would
        // otherwise land in the old directory.
        fs::current_path(dir_);
        fs::create_directory("Songs");
        Write("items.dta", "0123456789");
        Write("Songs/Town.MID", "MThd");
        Write("GAME1.SAV", "saved");
    }
    void TearDown() override {
        // Leaves the scratch directory before it is deleted, so the process does not stay in a
        // directory that is gone.
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    static void Write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // when the caller goes on.
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_, old_;
};

TEST_F(FilesTest, PathsResolveCaseInsensitivelyPerComponent) {
    struct Case {
        const char* written;
        const char* expected;
    } cases[] = {
        {"items.dta", "items.dta"},
        {"ITEMS.DTA", "items.dta"},
        {"songs\\town.mid", "Songs/Town.MID"},
        {"SONGS/TOWN.mid", "Songs/Town.MID"},
        {".\\Items.Dta", "./items.dta"},
        {"game1.sav", "GAME1.SAV"},
        {"new.sav", "new.sav"},              // no match: as written
        {"songs\\new.mid", "Songs/new.mid"}, // directory matched, new name kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::ResolvePath(c.written), c.expected) << c.written;
    // On POSIX the backslash is an ordinary character to std::filesystem, so it reaches
    // ResolvePath unsplit in the middle of an absolute path.
    std::string abs = (dir_ / "SONGS\\TOWN.MID").string();
    EXPECT_EQ(plat::ResolvePath(abs), (dir_ / "Songs/Town.MID").string());
}

TEST_F(FilesTest, LreadCountsShortReadAtEndAsSuccess) {
    HFILE f = _lopen("ITEMS.DTA", OF_READ | OF_SHARE_DENY_WRITE);
    ASSERT_NE(f, HFILE_ERROR);
    char buf[16] = {};
    EXPECT_EQ(_lread(f, buf, 6), 6u);
    EXPECT_EQ(_llseek(f, 0, FILE_BEGIN), 0);
    // Two bytes past the start leaves 8 of the 10, which is why the next read of 16 returns 8.
    EXPECT_EQ(_llseek(f, 2, FILE_CURRENT), 2);
    EXPECT_EQ(_lread(f, buf, 16), 8u) << "only 8 bytes are left";
    EXPECT_EQ(std::string(buf, 8), "23456789");
    // At the end of the file a read gives 0, not an error value.
    EXPECT_EQ(_lread(f, buf, 16), 0u);
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(_lopen("missing.dta", OF_READ), HFILE_ERROR);
}

TEST_F(FilesTest, CrtReadCountsShortRead) {
    int fd = _open("Items.dta", _O_BINARY);
    ASSERT_GE(fd, 0);
    char buf[32];
    EXPECT_EQ(_read(fd, buf, 32), 10);
    EXPECT_EQ(_read(fd, buf, 32), 0);
    EXPECT_EQ(_close(fd), 0);
    EXPECT_EQ(_open("nothing.dta", _O_BINARY), -1);
}

TEST_F(FilesTest, CreateFileReadsSeeksAndCloses) {
    char cwd[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, cwd), 0u);
    std::string path = std::string(cwd) + "\\songs\\TOWN.MID"; // as the song list joins it
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    char buf[8];
    // Starts at a value no read here can give, so the checks show that the call itself stored the
    // count.
    DWORD got = 99;
    // Skips the "M" of "MThd", so 3 of the 8 bytes asked for remain.
    EXPECT_EQ(SetFilePointer(h, 1, nullptr, FILE_CURRENT), 1u);
    EXPECT_TRUE(ReadFile(h, buf, 8, &got, nullptr));
    EXPECT_EQ(got, 3u);
    EXPECT_EQ(std::string(buf, 3), "Thd");
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_FALSE(CloseHandle(h)) << "a closed handle is stale";
    EXPECT_FALSE(ReadFile(h, buf, 8, &got, nullptr));
    // A failed read also clears the count, which still held 3 from the read before.
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(CreateFileA("none.mid", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
}

TEST_F(FilesTest, OpenFileExistGivesFullPathAndDeleteRemoves) {
    OFSTRUCT ofs;
    EXPECT_NE(OpenFile("Game1.sav", &ofs, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(std::string(ofs.szPathName), (dir_ / "GAME1.SAV").string());
    // The name passed in lies inside the structure the call also fills, so OpenFile has to be done
    // with the name before it overwrites the structure.
    EXPECT_NE(OpenFile(ofs.szPathName, &ofs, OF_DELETE), HFILE_ERROR);
    EXPECT_FALSE(fs::exists("GAME1.SAV"));
    EXPECT_EQ(OpenFile("game1.sav", &ofs, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(ofs.nErrCode, 2);
}

TEST_F(FilesTest, OpenFileRefusesAPathLongerThanItsBuffer) {
    std::string deep = "d";
    // Each round adds 21 characters to the first one, so the loop stops at 211. Splitting the
    // length over many short names keeps each within the file system's limit for a single name.
    while (deep.size() < 200)
        deep += "/" + std::string(20, 'x');
    fs::create_directories(deep);
    Write(deep + "/f.sav", "x");
    OFSTRUCT ofs;
    // Fills the structure with nonzero bytes, so the empty path checked below can only come from
    // the call.
    std::memset(&ofs, 0x55, sizeof ofs);
    EXPECT_EQ(OpenFile((deep + "/f.sav").c_str(), &ofs, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(ofs.nErrCode, 206);
    EXPECT_EQ(ofs.szPathName[0], '\0');
    HFILE f = _lopen((deep + "/F.SAV").c_str(), OF_READ); // the 16-bit open has no such limit
    EXPECT_NE(f, HFILE_ERROR);
    _lclose(f);
}

TEST_F(FilesTest, LcreatWritesAndReplacesExistingSpelling) {
    HFILE f = _lcreat("game1.sav", 0); // the existing GAME1.SAV is overwritten
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(_lwrite(f, "new data", 8), 8u);
    _lclose(f);
    EXPECT_EQ(Read("GAME1.SAV"), "new data");
    // On a case-sensitive file system this shows that no second file was made beside the old one.
    EXPECT_FALSE(fs::exists("game1.sav"));
}

// A FIFO in place of a game file would block open(2) until someone writes to
// it; every open of the layer refuses it (and a directory) at once.
TEST_F(FilesTest, OnlyRegularFilesOpenAndNothingWaits) {
    ASSERT_EQ(::mkfifo("tiles.dta", 0600), 0);
    alarm(20); // a regression hangs: let it fail instead
    for (const char* name : {"tiles.dta", "Songs"}) {
        EXPECT_EQ(_lopen(name, OF_READ), HFILE_ERROR) << name;
        EXPECT_EQ(_open(name, _O_BINARY), -1) << name;
        EXPECT_EQ(CreateFileA(name, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
                  INVALID_HANDLE_VALUE)
            << name;
        OFSTRUCT ofs;
        EXPECT_EQ(OpenFile(name, &ofs, OF_EXIST), HFILE_ERROR) << name;
        EXPECT_EQ(_lcreat(name, 0), HFILE_ERROR) << name;
    }
    // Cancels the pending alarm; otherwise its signal would end the process during some later
    // test.
    alarm(0);
    // _lcreat must not have replaced the FIFO with a regular file either.
    EXPECT_TRUE(fs::is_fifo("tiles.dta"));
}

TEST_F(FilesTest, ANewFileIsWrittenFlushedAndMovedOverTheOldOne) {
    std::string buffer(fs::current_path().string().size() + 16, '\0');
    const UINT n = GetTempFileNameA(".", "om2sav", 0, buffer.data());
    ASSERT_NE(n, 0u);
    // Cuts the text at its terminator; the buffer keeps its full length and would not compare
    // equal to the expected name.
    const std::string temp = buffer.c_str();
    char name[16];
    // Only the first three letters of the prefix are used, followed by the returned number in hex.
    // With four digits that is 13 characters and a terminator, which fits in 16.
    std::snprintf(name, sizeof name, "./om2%04X.TMP", n);
    EXPECT_EQ(temp, name);
    EXPECT_TRUE(fs::is_regular_file(temp)) << "the name is taken by an empty file";
    std::string other(buffer.size(), '\0');
    // The first temporary file still exists, so a second call has to choose another number.
    EXPECT_NE(GetTempFileNameA(".", "om2", 0, other.data()), n);

    HANDLE h = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(h, "new save", 8, &written, nullptr));
    EXPECT_EQ(written, 8u);
    EXPECT_TRUE(FlushFileBuffers(h));
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_EQ(Read("GAME1.SAV"), "saved") << "the old file is untouched until the move";

    EXPECT_FALSE(MoveFileExA(temp.c_str(), "game1.sav", 0)) << "no replacing unless asked";
    // Read straight after the failed move, before another call can change the last error. The
    // refused move leaves the temporary file in place for the next attempt.
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_TRUE(
        MoveFileExA(temp.c_str(), "game1.sav", MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    EXPECT_EQ(Read("GAME1.SAV"), "new save") << "the existing spelling is replaced";
    EXPECT_FALSE(fs::exists(temp));

    EXPECT_EQ(CreateFileA("GAME1.SAV", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_TRUE(DeleteFileA(other.c_str()));
    EXPECT_FALSE(DeleteFileA(other.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetTempFileNameA("no such dir", "om2", 0, other.data()), 0u);
}

TEST_F(FilesTest, WriteFileReportsAFullDisk) {
    HANDLE h = CreateFileA("full.sav", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 99;
    {
        // The inner braces end this object's life right after the write, before the results are
        // checked and the handle is closed.
        FILESIZELIMIT limit(5);
        EXPECT_FALSE(WriteFile(h, "new data", 8, &written, nullptr));
    }
    // A failed write still reports what got through, here 5 of the 8 bytes.
    EXPECT_EQ(written, 5u);
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
    CloseHandle(h);
}

TEST(SplitPath, SplitsAtLastSeparatorAndDot) {
    struct Case {
        const char *path, *drive, *dir, *fname, *ext;
    } cases[] = {
        {"/home/p/run/save1.sav", "", "/home/p/run/", "save1", ".sav"},
        {"c:\\games\\a.SAV", "c:", "\\games\\", "a", ".SAV"},
        {"a.sav.txt", "", "", "a.sav", ".txt"},
        {"dir.d/name", "", "dir.d/", "name", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        char drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
        // A dot counts only after the last separator, so "dir.d/name" has no extension. The drive
        // keeps its colon, the directory its last separator and the extension its dot, so the four
        // parts joined give the path again.
        _splitpath(c.path, drive, dir, fname, ext);
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(fname, c.fname) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
    char ext[_MAX_EXT];
    _splitpath("x.sav", nullptr, nullptr, nullptr, ext); // outputs may be null
    EXPECT_STREQ(ext, ".sav");
}

TEST(CurrentDirectory, TooSmallBufferGivesNeededSize) {
    char small[2] = {'x', 0};
    DWORD needed = GetCurrentDirectoryA(2, small);
    // The size includes the terminator. This needs a current directory longer than "/", which
    // would fit in the two characters.
    EXPECT_EQ(needed, fs::current_path().string().size() + 1);
    EXPECT_EQ(small[0], 'x');
}

TEST(Wsprintf, FormatsTheGamesPatterns) {
    char out[1100];
    // Every row formats into the same buffer. The rows are evaluated in order and each result is
    // copied into a std::string, so the next row cannot change it. In the last row %hu keeps 16
    // bits: 70000 - 65536 = 4464.
    struct Case {
        std::string got, expected;
    } cases[] = {
        {(wsprintfA(out, "%i/%i", 12, -3), out), "12/-3"},
        {(wsprintfA(out, "%lu/%lu", DWORD(4000000000u), DWORD(7)), out), "4000000000/7"},
        {(wsprintfA(out, "%li", LONG(-5)), out), "-5"},
        {(wsprintfA(out, "%s\\%s", "/run", "om2town.mid"), out), "/run\\om2town.mid"},
        {(wsprintfA(out, "%lX ", DWORD(0xBEEF)), out), "BEEF "},
        {(wsprintfA(out, "%hu %5d|%-3s|%%", 70000, 42, "a"), out), "4464    42|a  |%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
    std::string longText(2000, 'z');
    EXPECT_EQ(wsprintfA(out, "%s", longText.c_str()), 1024) << "output stops at 1024 characters";
    EXPECT_EQ(std::string(out).size(), 1024u);
}

} // namespace
