/*
 * Checks how resources are found, loaded and locked, and how strings are read from the string
 * table. A lookup goes from FindResourceA through LoadResource to LockResource, and each step must
 * answer a null or unknown handle with null or 0. The string tests cover the copy into a caller's
 * buffer and the parser of the table's text.
 */
#include "res/string_table.h"
#include "w32/res.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace w32;

namespace {

TEST(ResFind, WavesByNumberAndTextsByName) {
    struct Case {
        LPCSTR name;
        LPCSTR type;
        bool found;
    } cases[] = {
        {MAKEINTRESOURCEA(1), "WAVE", true},
        {MAKEINTRESOURCEA(12), "WAVE", true},
        {"#12", "WAVE", true},
        {MAKEINTRESOURCEA(2), "WAVE", false},
        {"statsH_txt", "TEXT", true},
        {"STATSH_TXT", "text", true},
        {"statsE_txt", "TEXT", false},
        {"statsH_txt", "WAVE", false},
        {MAKEINTRESOURCEA(1), "TEXT", false},
    };
    // A name made from a number is no pointer to text, so the message prints "#" in its place.
    for (const Case& c : cases)
        EXPECT_EQ(FindResourceA(nullptr, c.name, c.type) != nullptr, c.found)
            << (IS_INTRESOURCE(c.name) ? "#" : c.name) << " " << c.type;
}

TEST(ResFind, LockedDataIsTheFileByteForByteThenAZero) {
    HRSRC r = FindResourceA(nullptr, "statsH_txt", "TEXT");
    HGLOBAL g = LoadResource(nullptr, r);
    const char* text = static_cast<const char*>(LockResource(g));
    ASSERT_NE(text, nullptr);
    const char expected[] = "Line one\r\nLine two\r\n"; // the file ends in a zero byte
    // The literal's own closing zero stands for the file's zero byte: 20 characters and the zero
    // make 21.
    ASSERT_EQ(SizeofResource(nullptr, r), sizeof expected);
    EXPECT_EQ(std::memcmp(text, expected, sizeof expected), 0);

    const unsigned char* wave = static_cast<const unsigned char*>(
        LockResource(LoadResource(nullptr, FindResourceA(nullptr, MAKEINTRESOURCEA(1), "WAVE"))));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(std::memcmp(wave, "RIFF", 4), 0);
    // Index 48 is one past the file's last byte, so it lies outside the file but must still be
    // readable.
    EXPECT_EQ(wave[48], 0); // the zero after the 48 bytes of the file
    FreeResource(g);
    // The handle still locks to the same address after FreeResource, so pointers into a resource
    // remain valid.
    EXPECT_EQ(LockResource(g), text); // resources stay put for the whole run
}

TEST(ResFind, ForeignHandlesFindNothing) {
    EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
    EXPECT_EQ(LockResource(nullptr), nullptr);
    EXPECT_EQ(LockResource(reinterpret_cast<HGLOBAL>(std::uintptr_t(1))), nullptr);
    EXPECT_EQ(SizeofResource(nullptr, reinterpret_cast<HRSRC>(std::uintptr_t(0x1234))), 0u);
}

// The size counts the closing zero: the 20 characters of string 500 fit whole into 21 bytes, while
// 20 bytes take only 19 of them.
TEST(ResString, CopiesAtMostSizeMinusOneCharacters) {
    struct Case {
        UINT id;
        int size;
        const char* text;
        int result;
    } cases[] = {
        {500, 512, "Insufficient memory.", 20},
        {500, 21, "Insufficient memory.", 20},
        {500, 20, "Insufficient memory", 19},
        {500, 2, "I", 1},
        {500, 1, "", 0},
        {501, 512, "Orlemarch II", 12}, // a CR LF line end is not part of the text
        {520, 512, "Two\nlines and a \\ and a\ttab", 27},
        {842, 15, "statsH_txt", 10},
        {999, 512, "", 0},
    };
    for (const Case& c : cases) {
        // One byte longer than the largest size, 512, so buf[c.size] is inside the array in every
        // case. The fill with 'x' makes a write past the given size visible.
        char buf[513];
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(LoadStringA(nullptr, c.id, buf, c.size), c.result) << c.id << "/" << c.size;
        EXPECT_STREQ(buf, c.text) << c.id << "/" << c.size;
        EXPECT_EQ(buf[c.size], 'x') << "wrote past the buffer";
    }
    // With size 0 there is no room even for the closing zero, so the byte must stay untouched.
    char one = 'x';
    EXPECT_EQ(LoadStringA(nullptr, 500, &one, 0), 0);
    EXPECT_EQ(one, 'x');
}

TEST(ResString, DamagedLinesAreNamedAndSkipped) {
    const char table[] = "10\tten\nnot a line\n11 eleven\n\n10\tagain\n12\ttwelve";
    std::map<unsigned, std::string> strings;
    std::string problems;
    w32::plat::ParseStringTable(table, sizeof table - 1, strings, &problems);
    // The first string of an id wins: 10 stays "ten".
    EXPECT_EQ(strings, (std::map<unsigned, std::string>{{10, "ten"}, {12, "twelve"}}));
    EXPECT_EQ(problems, "line 2: not an id, a tab and a text\n"
                        "line 3: not an id, a tab and a text\n"
                        "line 5: a second string of the same id\n");
}

} // namespace
