// The written texts measured with the game's own text layout, in the fonts
// and widths of the places that show them.
#include "content_fixture.h"

#include "w32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

using namespace w32;

namespace {

std::map<int, std::string> Strings() {
    std::map<int, std::string> table;
    std::istringstream in(fixture::ReadText(std::string(OM2_RESOURCES_DIR) + "/strings.txt"));
    for (std::string line; std::getline(in, line);)
        table[std::stoi(line.substr(0, line.find('\t')))] = line.substr(line.find('\t') + 1);
    return table;
}

struct Layout {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font;
    HGDIOBJ old;
    Layout(int height, const char* face)
        : font(CreateFontA(height, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, face)),
          old(SelectObject(dc, font)) {}
    ~Layout() {
        SelectObject(dc, old);
        DeleteObject(font);
        DeleteDC(dc);
    }
    // The height the text takes when wrapped to width.
    int Height(const std::string& text, int width) {
        RECT r{0, 0, width, 0};
        DrawTextA(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        return int(r.bottom);
    }
    int LineHeight() {
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        return int(tm.tmHeight + tm.tmExternalLeading);
    }
};

// Dialog 40's text area is 338 x 56 pixels, dialog 61's 300 x 36, both in
// the 13-pixel text font.
TEST(TextLayout, VictoryTextsFitTheirDialogs) {
    std::map<int, std::string> s = Strings();
    Layout text(-13, "Arial");
    ASSERT_GT(text.LineHeight(), 0);
    for (int id : {722, 723})
        EXPECT_LE(text.Height(s[id], 338), 56) << id;
    for (int id = 724; id <= 729; ++id)
        EXPECT_LE(text.Height(s[id], 300), 36) << id;
}

// The advice box wraps its text at 264 pixels in the 12-pixel bold control
// font and grows by a line for each line past the first; six lines keep it a
// small box in the middle of the screen.
TEST(TextLayout, AdviceStaysASmallBox) {
    std::map<int, std::string> s = Strings();
    Layout control(-12, "Arial Bold");
    int line = control.LineHeight();
    ASSERT_GT(line, 0);
    std::vector<int> ids = {733, 734, 735, 736}; // a finished quest's advice
    for (int id = 800; id <= 839; ++id)
        ids.push_back(id);
    for (int id : ids)
        EXPECT_LE(control.Height(s[id], 264) / line, 6) << id << ": " << s[id];
}

// An item's effect line is one line of a control 320 pixels wide in the
// control font.
TEST(TextLayout, ItemEffectLinesFitOneLine) {
    Layout control(-12, "Arial Bold");
    for (const ITEM& it : fixture::ShippedItems()) {
        std::string line(it.GetEffectText());
        SIZE size{};
        GetTextExtentPoint32A(control.dc, line.c_str(), int(line.size()), &size);
        EXPECT_LE(size.cx, 320) << it.GetName() << ": " << line;
    }
}

// The quest titles are also the main menu's buttons, 280 pixels wide in the
// control font.
TEST(TextLayout, QuestTitlesFitTheMainMenuButtons) {
    Layout control(-12, "Arial Bold");
    std::istringstream in(fixture::ContentText("names"));
    int titles = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("quest_title\t", 0) != 0) continue;
        std::string title = line.substr(line.find('\t') + 1);
        SIZE size{};
        GetTextExtentPoint32A(control.dc, title.c_str(), int(title.size()), &size);
        EXPECT_LE(size.cx, 270) << title;
        ++titles;
    }
    EXPECT_EQ(titles, 4);
}

// Every hero's name is shown on one line in the narrowest box that holds it:
// the statistics dialog's name field, 51 table units (102 pixels) wide in
// the control font, with a pixel of margin each side.
TEST(TextLayout, HeroNamesFitTheStatisticsNameField) {
    Layout control(-12, "Arial Bold");
    int names = 0;
    for (const char* table : {"heroes", "quest_heroes", "parties"}) {
        std::istringstream in(fixture::ContentText(table));
        std::string header;
        while (std::getline(in, header) && header.rfind('#', 0) == 0) {
        }
        std::vector<std::string> columns;
        for (std::istringstream h(header); std::getline(h, columns.emplace_back(), '\t');) {
        }
        const auto at = std::find(columns.begin(), columns.end(), "name") - columns.begin();
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string field;
            for (long i = 0; i <= at; ++i)
                std::getline(fields, field, '\t');
            if (line.find("\t-\t") != std::string::npos) continue; // a party's own name
            SIZE size{};
            GetTextExtentPoint32A(control.dc, field.c_str(), int(field.size()), &size);
            EXPECT_LE(size.cx, 100) << table << ": " << field;
            ++names;
        }
    }
    EXPECT_EQ(names, 42 + 4 + 25);
}

} // namespace
