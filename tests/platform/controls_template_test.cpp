/*
 * Checks that dialog templates are parsed from raw bytes into a header and a list of items, and
 * that dialog units are turned into pixels. Most templates come from TemplateWriter, which pads
 * and counts the items as they are added; one is spelled out byte by byte, so the layout is also
 * checked without the writer. The parser gets the data with its size, and a template it refuses
 * gives an empty result.
 */
#include "controls/dialog_template.h"
#include "controls_template_writer.h"

#include <gtest/gtest.h>

using namespace w32;
using namespace w32::plat;
using controls_test::TemplateWriter;

namespace {

constexpr DWORD kPopupBorder = 0x80000000 | 0x00800000;
constexpr DWORD kVisible = 0x10000000;
constexpr DWORD kChild = 0x40000000;

} // namespace

TEST(DialogTemplate, ReadsHeaderAndItemsWithNamedClasses) {
    TemplateWriter w(kPopupBorder, 16, 114, 55, 211, "STATISTICS");
    // Item returns the writer, so calls can be chained. The header ends at byte 44 and the first
    // item takes 42 bytes, up to 86, so the second is padded to start at 88.
    w.Item("BUTTON", "&OK", 1, kChild | kVisible | BS_DEFPUSHBUTTON, 57, 52, 38, 14)
        .Item("static", "One line of text", 3000, kChild | kVisible | SS_CENTER, 10, 32, 132, 8)
        .Item("STATIC", "", 845, kChild | kVisible | SS_WHITERECT, 0, 0, 1, 1);
    auto d = ParseDialogTemplate(w.Bytes().data(), w.Bytes().size());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->style, kPopupBorder);
    EXPECT_EQ(d->x, 16);
    EXPECT_EQ(d->y, 114);
    EXPECT_EQ(d->cx, 55);
    EXPECT_EQ(d->cy, 211);
    EXPECT_EQ(d->caption, "STATISTICS");
    EXPECT_FALSE(d->hasFont);
    ASSERT_EQ(d->items.size(), 3u);
    EXPECT_EQ(d->items[0].className, "BUTTON");
    EXPECT_EQ(d->items[0].text, "&OK");
    EXPECT_EQ(d->items[0].id, 1);
    EXPECT_EQ(d->items[0].style, kChild | kVisible | BS_DEFPUSHBUTTON);
    EXPECT_EQ(d->items[1].className, "static");
    EXPECT_EQ(d->items[1].x, 10);
    EXPECT_EQ(d->items[1].cy, 8);
    EXPECT_EQ(d->items[2].id, 845);
}

TEST(DialogTemplate, ItemsStartOnDwordBoundaries) {
    // Header: 18 bytes + menu 2 + class 2 + caption "A" 4 = 26, so the first
    // item is padded to offset 28.
    std::vector<unsigned char> b = {
        0x00, 0x00, 0x80, 0x80, 0,   0, 0,  0, 1, 0, // style, exstyle, one item
        0,    0,    0,    0,    50,  0, 20, 0,       // x y cx cy
        0,    0,    0,    0,    'A', 0, 0,  0,       // menu, class, "A"
        0xEE, 0xEE,                                  // padding
        0x00, 0x00, 0x00, 0x50, 0,   0, 0,  0,       // item style (child|visible), exstyle
        0xFE, 0xFF, 3,    0,    10,  0, 4,  0,       // x = -2, y = 3, cx 10, cy 4
        0x39, 0x30,                                  // id 12345
        0xFF, 0xFF, 0x82, 0x00,                      // class atom: STATIC
        0xFF, 0xFF, 0x07, 0x00,                      // text: ordinal 7
        0x00, 0x00};                                 // no creation data
    auto d = ParseDialogTemplate(b.data(), b.size());
    ASSERT_TRUE(d);
    ASSERT_EQ(d->items.size(), 1u);
    const auto& it = d->items[0];
    EXPECT_EQ(it.className, "STATIC");
    // Words are stored low byte first and coordinates are signed: FE FF is 0xFFFE, read as -2,
    // while the id bytes 39 30 make 0x3039 = 12345.
    EXPECT_EQ(it.x, -2);
    EXPECT_EQ(it.y, 3);
    EXPECT_EQ(it.id, 12345);
    EXPECT_TRUE(it.textIsOrdinal);
    EXPECT_EQ(it.textOrdinal, 7);
}

TEST(DialogTemplate, FontBlockIsReadOnlyWithSetFont) {
    TemplateWriter w(kPopupBorder | DS_SETFONT, 0, 0, 100, 50, "", true);
    // With an atom given, the writer leaves out the empty class name. The font block lies between
    // the caption and this item, so a parser that did not read it would take font bytes for the
    // item.
    w.Item("", "x", 5, kVisible, 1, 2, 3, 4, DLGCLASS_SCROLLBAR);
    auto d = ParseDialogTemplate(w.Bytes().data(), w.Bytes().size());
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->hasFont);
    EXPECT_EQ(d->pointSize, 9);
    EXPECT_EQ(d->face, "Arial");
    ASSERT_EQ(d->items.size(), 1u);
    EXPECT_EQ(d->items[0].className, "SCROLLBAR");
}

TEST(DialogTemplate, RefusesCutShortAndExtendedTemplates) {
    TemplateWriter w(kPopupBorder, 0, 0, 100, 50);
    w.Item("BUTTON", "&Cancel", 2, kVisible, 1, 2, 3, 4);
    const auto& b = w.Bytes();
    // The cuts leave no data at all, a part of the 18-byte header, and everything but the last
    // byte of the item's closing word.
    for (std::size_t cut : {std::size_t(0), std::size_t(10), b.size() - 1})
        EXPECT_FALSE(ParseDialogTemplate(b.data(), cut)) << "cut at " << cut;
    // Extended templates begin with the words 1 and 0xFFFF. The 28 bytes would be enough for an
    // ordinary dialog without items, so the refusal has to come from these words and not from the
    // length.
    std::vector<unsigned char> ex = {1, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(ParseDialogTemplate(ex.data(), ex.size()));
    EXPECT_FALSE(ParseDialogTemplate(nullptr, 100));
}

TEST(DialogTemplate, TableUnitIsTwoPixelsWithSystemBaseUnits) {
    struct Case {
        int units, px, py;
    };
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height: 100 * 8 / 4 = 200 and 100 * 16 / 8 = 200.
    for (Case c : {Case{100, 200, 200}, Case{1, 2, 2}, Case{-3, -6, -6}, Case{0, 0, 0}}) {
        EXPECT_EQ(DialogUnitsToPixelsX(c.units, 8), c.px);
        EXPECT_EQ(DialogUnitsToPixelsY(c.units, 16), c.py);
    }
}
