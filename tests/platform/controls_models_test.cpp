/*
 * Checks the models behind dialog controls without creating a window: a list of texts, scroll
 * positions and bar geometry, a one-line edit field and keyboard navigation. The list, scroll and
 * edit tests take objects through a sequence of calls, so an expectation depends on the state left
 * by the lines above it. The geometry gets the scroll model as an argument, so the position can
 * change between hit tests. Navigation works on a plain vector of items, with the focus passed in
 * and the result returned as an index.
 */
#include "controls/dialog_nav.h"
#include "controls/edit_line.h"
#include "controls/item_list.h"
#include "controls/scroll_model.h"

#include <gtest/gtest.h>

using namespace w32;
using namespace w32::plat;

// ---------------------------------------------------------------- item list

TEST(ItemList, ReturnValuesOfAddSelectAndFind) {
    ItemList l;
    EXPECT_EQ(l.SetSelection(0), CB_ERR) << "an empty list has nothing to select";
    EXPECT_EQ(l.Selection(), -1);
    EXPECT_EQ(l.Add("Potion of Healing"), 0);
    EXPECT_EQ(l.Add("scroll of Fire"), 1);
    EXPECT_EQ(l.Add("Scroll of Light"), 2);
    EXPECT_EQ(l.Add(nullptr), CB_ERR);
    EXPECT_EQ(l.Count(), 3);

    struct Case {
        int start;
        const char* prefix;
        LRESULT found;
    };
    // The search begins after the start index, ignores case and wraps past the end: from 1
    // "scroll" finds 2, and from 2 it goes round to 1. With -1 it begins at index 0, where the
    // empty prefix matches at once. A search text longer than the item fails.
    for (Case c : {Case{-1, "SCROLL", 1}, Case{1, "scroll", 2}, Case{2, "scroll", 1},
                   Case{-1, "potion of h", 0}, Case{-1, "Wand", CB_ERR}, Case{-1, "", 0},
                   Case{-1, "Potion of Healing and more", CB_ERR}}) {
        EXPECT_EQ(l.FindPrefix(c.start, c.prefix), c.found) << c.prefix << " from " << c.start;
    }

    EXPECT_EQ(l.SelectPrefix(-1, "scroll of l"), 2);
    EXPECT_EQ(l.Selection(), 2);
    EXPECT_EQ(l.SelectPrefix(-1, "Wand"), CB_ERR);
    EXPECT_EQ(l.Selection(), 2) << "a failed search keeps the selection";
    EXPECT_EQ(l.SetSelection(3), CB_ERR);
    EXPECT_EQ(l.Selection(), -1) << "a bad index removes the selection";
    EXPECT_EQ(l.SetSelection(1), 1);
    EXPECT_EQ(l.FindExact(-1, "SCROLL OF LIGHT"), 2);
}

TEST(ItemList, SelectionFollowsInsertAndDelete) {
    ItemList l;
    l.Add("a"), l.Add("b"), l.Add("c");
    l.SetSelection(1);
    // The selection stays with the item "b", not with the number: "z" goes in before it, so 1
    // becomes 2.
    EXPECT_EQ(l.Insert(0, "z"), 0);
    EXPECT_EQ(l.Selection(), 2);
    // Delete returns the number of items left, 4 - 1 = 3. The removed item stood before the
    // selection, which moves back to 1.
    EXPECT_EQ(l.Delete(0), 3);
    EXPECT_EQ(l.Selection(), 1);
    EXPECT_EQ(l.Delete(1), 2);
    EXPECT_EQ(l.Selection(), -1);
    EXPECT_EQ(l.Delete(7), CB_ERR);
    l.Reset();
    EXPECT_EQ(l.Count(), 0);
}

TEST(ItemList, SortedListKeepsOrderAndFullListRefuses) {
    ItemList sorted(true);
    // Sorting ignores case: by character codes 'M' (77) would come before 'a' (97) and "Mace"
    // would be first.
    sorted.Add("Mace"), sorted.Add("axe"), sorted.Add("Sword");
    EXPECT_EQ(sorted.Text(0), "axe");
    EXPECT_EQ(sorted.Text(1), "Mace");
    ItemList full;
    for (int i = 0; i < ItemList::kMaxItems; ++i)
        full.Add("x");
    EXPECT_EQ(full.Add("one more"), CB_ERRSPACE);
}

// ---------------------------------------------------------------- scroll bars

TEST(ScrollModel, PositionIsClampedAndPreviousReturned) {
    ScrollModel m;
    m.SetRange(1, 100);
    EXPECT_EQ(m.Pos(), 1);
    EXPECT_EQ(m.SetPos(50), 1);
    EXPECT_EQ(m.SetPos(500), 50);
    EXPECT_EQ(m.Pos(), 100);
    // The bounds arrive reversed and are swapped to 0 and 10. The old position 100 is then out of
    // range and is pulled down to 10.
    m.SetRange(10, 0);
    EXPECT_EQ(m.Min(), 0);
    EXPECT_EQ(m.Max(), 10);
    EXPECT_EQ(m.Pos(), 10);
}

TEST(ScrollGeometry, HitTestAlongAHorizontalBar) {
    // A 68x16 bar (34x8 table units): arrows 16 px, thumb 16 px, 20 px free.
    ScrollModel m;
    m.SetRange(1, 100);
    m.SetPos(1);
    ScrollGeometry g(68, 16, false);
    struct Case {
        int x;
        ScrollPart part;
    };
    for (Case c :
         {Case{0, ScrollPart::LineUp}, Case{15, ScrollPart::LineUp}, Case{16, ScrollPart::Thumb},
          Case{31, ScrollPart::Thumb}, Case{32, ScrollPart::PageDown},
          Case{51, ScrollPart::PageDown}, Case{52, ScrollPart::LineDown},
          Case{67, ScrollPart::LineDown}, Case{68, ScrollPart::None}}) {
        EXPECT_EQ(g.HitTest(m, POINT{c.x, 8}), c.part) << "x " << c.x;
    }
    // At the end of the range the thumb has moved by all 20 free pixels and starts at 16 + 20 =
    // 36, so x 20 lies before it and x 40 on it.
    m.SetPos(100);
    EXPECT_EQ(g.HitTest(m, POINT{20, 8}), ScrollPart::PageUp);
    EXPECT_EQ(g.HitTest(m, POINT{40, 8}), ScrollPart::Thumb);
}

TEST(ScrollGeometry, ThumbDragMapsBackToPositions) {
    ScrollModel m;
    m.SetRange(0, 100);
    ScrollGeometry g(16, 216, true); // 216 - 32 arrows - 16 thumb = 168 free
    // 168 pixels for 100 steps make 1.68 pixels a step, so neighbouring positions get different
    // thumb pixels and the way back can be exact. With fewer pixels than steps, some positions
    // would have to share a pixel.
    for (int pos : {0, 1, 57, 99, 100}) {
        m.SetPos(pos);
        EXPECT_EQ(g.PosFromThumb(m, g.ThumbStart(m)), pos) << pos;
    }
    EXPECT_EQ(g.PosFromThumb(m, -50), 0);
    EXPECT_EQ(g.PosFromThumb(m, 1000), 100);
    m.SetRange(5, 5);
    EXPECT_EQ(g.Thumb(m).bottom, 0) << "an empty range shows no thumb";
}

TEST(ScrollGeometry, ShortBarShrinksArrowsAndDropsThumb) {
    ScrollModel m;
    // Two 16-pixel arrows do not fit into 20 pixels, so each gets 10. They meet at x 10 and leave
    // no room for a thumb.
    ScrollGeometry g(20, 16, false);
    EXPECT_EQ(g.UpArrow().right, 10);
    EXPECT_EQ(g.DownArrow().left, 10);
    EXPECT_EQ(g.Thumb(m).right, 0);
}

// ---------------------------------------------------------------- edit field

TEST(EditLine, TypingAndEditingKeys) {
    EditLine e;
    e.SetText("Brakus");
    EXPECT_TRUE(e.Type('T')) << "typing replaces the selected text";
    EXPECT_EQ(e.Text(), "T");
    for (char c : std::string("horvald"))
        e.Type(c);
    EXPECT_EQ(e.Text(), "Thorvald");
    e.Home(false);
    EXPECT_TRUE(e.Delete());
    EXPECT_EQ(e.Text(), "horvald");
    EXPECT_FALSE(e.Backspace()) << "nothing before the caret";
    e.End(false);
    EXPECT_TRUE(e.Backspace());
    EXPECT_FALSE(e.Delete());
    EXPECT_EQ(e.Text(), "horval");
    // The caret stands at 6, after "horval". The first step moves it to 5 and the next two extend
    // the selection back to 3, so it covers "va", which the 'X' below replaces.
    e.Left(false), e.Left(true), e.Left(true);
    EXPECT_EQ(e.SelStart(), 3);
    EXPECT_EQ(e.SelEnd(), 5);
    e.Type('X');
    EXPECT_EQ(e.Text(), "horXl");
    EXPECT_FALSE(e.Type('\b'));
}

TEST(EditLine, LimitCutsInsertedText) {
    EditLine e;
    e.SetLimit(4);
    e.ReplaceSelection("abcdef");
    EXPECT_EQ(e.Text(), "abcd");
    EXPECT_FALSE(e.Type('x'));
    // The field is full, but typing over the selection takes out 4 characters for the one that
    // goes in, so the limit no longer refuses it.
    e.SelectAll();
    EXPECT_TRUE(e.Type('x'));
    EXPECT_EQ(e.Text(), "x");
}

// ---------------------------------------------------------------- navigation

namespace {

NavItem Button(int id, const char* text, bool tab = true, bool group = false) {
    NavItem it;
    it.kind = NavKind::PushButton;
    it.id = id;
    it.text = text;
    it.tabStop = tab;
    it.groupStart = group;
    return it;
}

} // namespace

TEST(DialogNav, MnemonicsOfTexts) {
    struct Case {
        const char* text;
        char m;
    };
    // The result is in lower case. "&&" stands for a plain ampersand and is passed over, and 0
    // means no mnemonic, also when nothing follows the '&'.
    for (Case c : {Case{"&OK", 'o'}, Case{"E&xit", 'x'}, Case{"Salt && &Pepper", 'p'},
                   Case{"No mnemonic", 0}, Case{"Trailing&", 0}, Case{"", 0}}) {
        EXPECT_EQ(MnemonicOf(c.text), c.m) << c.text;
    }
}

TEST(DialogNav, TabSkipsHiddenDisabledAndNonStops) {
    std::vector<NavItem> items = {
        Button(1, "&OK"), Button(2, "&Cancel"),        Button(3, "Hidden"),
        Button(4, "Off"), Button(5, "No stop", false), Button(6, "&Last")};
    items[2].visible = false;
    items[3].enabled = false;
    EXPECT_EQ(FirstTabStop(items), 0);
    EXPECT_EQ(NextTabStop(items, 0, false), 1);
    EXPECT_EQ(NextTabStop(items, 1, false), 5);
    EXPECT_EQ(NextTabStop(items, 5, false), 0) << "wraps round";
    EXPECT_EQ(NextTabStop(items, 0, true), 5);
    EXPECT_EQ(NextTabStop({}, -1, false), -1);
}

TEST(DialogNav, ArrowsStayInsideTheGroup) {
    // The group flags at 0 and 3 split the items into 0 to 2 and 3 to 4. Arrows wrap inside these:
    // 2 goes on to 0, and 4 to 3.
    std::vector<NavItem> items = {Button(1, "a", true, true), Button(2, "b"), Button(3, "c"),
                                  Button(4, "d", true, true), Button(5, "e")};
    EXPECT_EQ(NextInGroup(items, 0, false), 1);
    EXPECT_EQ(NextInGroup(items, 2, false), 0);
    EXPECT_EQ(NextInGroup(items, 0, true), 2);
    EXPECT_EQ(NextInGroup(items, 3, false), 4);
    EXPECT_EQ(NextInGroup(items, 4, false), 3);
}

TEST(DialogNav, MnemonicPressesButtonsAndStaticsMoveOn) {
    std::vector<NavItem> items = {Button(6, "&Yes"), Button(7, "&No"), {}, {}, Button(9, "&Never")};
    items[2].kind = NavKind::Static;
    items[2].text = "&Name:";
    items[3].kind = NavKind::Edit;
    items[3].tabStop = true;
    MnemonicTarget t = FindMnemonic(items, -1, 'Y');
    EXPECT_EQ(t.index, 0);
    EXPECT_TRUE(t.click);
    t = FindMnemonic(items, 0, 'n');
    EXPECT_EQ(t.index, 1);
    // The search starts after index 1 and meets the static at 2. That one cannot take the focus,
    // so the edit field at 3 gets it, without a click.
    t = FindMnemonic(items, 1, 'n');
    EXPECT_EQ(t.index, 3) << "the static's mnemonic focuses the field after it";
    EXPECT_FALSE(t.click);
    EXPECT_EQ(FindMnemonic(items, 3, 'n').index, 4) << "search goes on after the focus";
    EXPECT_EQ(FindMnemonic(items, -1, 'q').index, -1);
}

TEST(DialogNav, DefaultButtonMustBeUsable) {
    std::vector<NavItem> items = {Button(1, "&OK"), Button(2, "&Cancel")};
    EXPECT_EQ(DefaultButton(items), -1);
    items[1].kind = NavKind::DefPushButton;
    EXPECT_EQ(DefaultButton(items), 1);
    items[1].visible = false;
    EXPECT_EQ(DefaultButton(items), -1);
}
