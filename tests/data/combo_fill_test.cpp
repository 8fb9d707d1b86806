// Filling a combo box: every line in order, the old lines gone, and line 0
// counted as a good answer (only CB_ERR and CB_ERRSPACE are fatal).
#include "data/combo_fill.h"
#include "data/fatal.h"

#include "w32.h"

#include <gtest/gtest.h>

#include <string>

using namespace w32;

namespace {

int fatalMessages = 0;
void CountFatal(HWND, const char*, const char*) {
    ++fatalMessages;
}

std::string Line(HWND combo, int i) {
    char text[64] = {};
    SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
    return text;
}

TEST(FillComboBox, ReplacesTheLinesInTheirOrder) {
    SetFatalMessageSink(CountFatal);
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 80,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(combo, nullptr);
    const char* const first[] = {"Sword", "Bow", "Axe", nullptr};
    FillComboBox(combo, first);
    const char* const second[] = {"Potion", "Elixir", nullptr};
    FillComboBox(combo, second);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(Line(combo, 0), "Potion");
    EXPECT_EQ(Line(combo, 1), "Elixir");
    const char* const none[] = {nullptr};
    FillComboBox(combo, none);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(fatalMessages, 0);
    DestroyWindow(combo);
    SetFatalMessageSink(nullptr);
}

} // namespace
