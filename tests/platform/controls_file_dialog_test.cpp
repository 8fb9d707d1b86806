/*
 * Runs the open and save dialogs against a temporary folder with known files, then checks the name
 * and filter helpers directly without a dialog. The fixture builds the folder anew for each test
 * and owns the buffers that the OPENFILENAMEA from Ofn points into. A test fills that structure,
 * queues its keys and steps, and then calls GetOpenFileNameA or GetSaveFileNameA, which blocks
 * while the script plays. What counts afterwards is the return value and what was written, or left
 * alone, in file_ and title_.
 */
#include "controls/file_choice.h"
#include "own_temp_path.h"
#include "controls_test_util.h"

#include "gdi/picture.h"

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace w32;
using namespace controls_test;
namespace fs = std::filesystem;

namespace {

// Id of the name field. The tests also use it to tell which window is on top: a message box has no
// such control, so GetDlgItem returns null there.
constexpr int kName = 1152;
// Description and pattern each end in a zero, and the literal's own terminator adds the second
// zero that closes the list.
constexpr char kFilter[] = "Orlemarch II Save Files (*.sav)\0*.sav\0";

// A folder with two saved games, a text file and a sub-folder.
class FileDialogs : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        dir_ = OwnTempPath("om2_files");
        // Leftovers of an earlier run that was cut short would show up in the file list, so the
        // folder is emptied before it is filled.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "older");
        for (const char* f : {"camp.sav", "Dungeon.SAV", "notes.txt"})
            std::ofstream(dir_ / f) << "x";
        std::memset(file_, 0, sizeof file_);
        std::memset(title_, 0, sizeof title_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        DialogTest::TearDown();
    }

    // The returned structure points into the fixture, so it is valid only as long as the test
    // object, and a second call overwrites the buffers of the first. The name must fit file_ with
    // its terminating zero.
    OPENFILENAMEA Ofn(DWORD flags, const char* name) {
        std::strcpy(file_, name);
        // A marker that lets the cancel test prove that the title buffer was not written.
        std::strcpy(title_, "untouched");
        // Kept in a member because lpstrInitialDir points into it after this function has
        // returned.
        dirText_ = dir_.string();
        OPENFILENAMEA o{};
        o.lStructSize = 76;
        o.hwndOwner = main_;
        o.lpstrFilter = kFilter;
        o.lpstrFile = file_;
        o.nMaxFile = sizeof file_;
        o.lpstrFileTitle = title_;
        o.nMaxFileTitle = sizeof title_;
        o.lpstrInitialDir = dirText_.c_str();
        o.lpstrDefExt = "sav";
        o.lpstrTitle = "Save Game";
        o.Flags = flags;
        return o;
    }
    // Replaces the name field's text and presses Enter.
    void Enter(const std::string& name) {
        // The name is captured by value, since the step runs later, when the caller's string may
        // be gone.
        Step([name] { SetDlgItemTextA(Top(), kName, name.c_str()); });
        Key(VK_RETURN);
    }
    std::string TopCaption() {
        char buf[64] = {};
        GetWindowTextA(Top(), buf, sizeof buf);
        return buf;
    }

    fs::path dir_;
    std::string dirText_;
    char file_[260];
    char title_[512];
    HWND main_ = nullptr;
};

// Both flag sets include OFN_ENABLEHOOK. Tests that supply no lpfnHook mask it out, because Ofn
// leaves that pointer null.
constexpr DWORD kSaveFlags = 0x80826;
constexpr DWORD kOpenFlags = 0x81824;

TEST_F(FileDialogs, SaveAddsTheDefaultExtensionAndReturnsTheFullPath) {
    OPENFILENAMEA o = Ofn(kSaveFlags & ~OFN_ENABLEHOOK, "");
    Enter("brakus");
    ASSERT_TRUE(GetSaveFileNameA(&o));
    EXPECT_EQ(fs::path(file_), dir_ / "brakus.sav");
    EXPECT_STREQ(title_, "brakus.sav");
    // The two offsets index into file_: one points at the "b" of the file name, the other just
    // past the dot, seven characters further on.
    EXPECT_EQ(std::string(file_ + o.nFileOffset), "brakus.sav");
    EXPECT_EQ(std::string(file_ + o.nFileExtension), "sav");
}

TEST_F(FileDialogs, SavingOverAFileAsksFirst) {
    std::vector<bool> inFileDialog;
    auto note = [&] { inFileDialog.push_back(GetDlgItem(Top(), kName) != nullptr); };
    OPENFILENAMEA o = Ofn(kSaveFlags & ~OFN_ENABLEHOOK, "camp");
    // The typed "camp" gets the default extension before the check for an existing file, so it
    // collides with camp.sav.
    Key(VK_RETURN); // camp.sav exists: the question comes up
    Step(note);
    Key(VK_RETURN); // No is its default answer: back in the file dialog
    Step(note);
    Key(VK_RETURN);
    Key('Y', 'y');
    ASSERT_TRUE(GetSaveFileNameA(&o));
    // The first note sees the question on top, the second the file dialog again after No. Only the
    // second round, answered with Y, lets the call succeed.
    EXPECT_EQ(inFileDialog, (std::vector<bool>{false, true}));
    EXPECT_EQ(fs::path(file_), dir_ / "camp.sav");
}

TEST_F(FileDialogs, OpenRefusesAMissingFileAndFindsOtherCases) {
    OPENFILENAMEA o = Ofn(kOpenFlags & ~OFN_ENABLEHOOK, "");
    bool refused = false;
    Enter("ghost.sav");
    Step([&] { refused = GetDlgItem(Top(), kName) == nullptr; }); // the message box is up
    Key(VK_RETURN);                                               // its OK
    // "DUNGEON" becomes a name ending in .sav and is matched without regard to case. The path
    // returned carries the spelling on disk, which matters where the file system tells cases
    // apart.
    Enter("DUNGEON");                                             // Dungeon.SAV
    ASSERT_TRUE(GetOpenFileNameA(&o));
    EXPECT_TRUE(refused);
    EXPECT_EQ(fs::path(file_), dir_ / "Dungeon.SAV");
}

TEST_F(FileDialogs, CancelLeavesTheBuffersAsTheyWere) {
    OPENFILENAMEA o = Ofn(kOpenFlags & ~OFN_ENABLEHOOK, "camp.sav");
    Step([] { SetDlgItemTextA(Top(), kName, "other"); });
    Key(VK_ESCAPE); // Esc in the name field: the dialog's IDCANCEL
    EXPECT_FALSE(GetOpenFileNameA(&o));
    // The name field was changed to "other" before Escape, so finding "camp.sav" here shows that
    // edits reach the buffer only when the dialog is accepted.
    EXPECT_STREQ(file_, "camp.sav");
    EXPECT_STREQ(title_, "untouched");
}

TEST_F(FileDialogs, ListShowsFoldersAndMatchingFilesAndOpensFolders) {
    OPENFILENAMEA o = Ofn(kOpenFlags & ~OFN_ENABLEHOOK, "");
    std::vector<std::string> lines;
    auto readList = [&] {
        // The same vector serves two readings, which is why the first is copied to first before
        // the folder is changed.
        lines.clear();
        HWND list = GetDlgItem(Top(), 1120);
        for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
            char buf[64];
            SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf));
            lines.push_back(buf);
        }
    };
    std::vector<std::string> first;
    Step([&] {
        readList();
        first = lines;
        fs::create_directories("shots");
        ASSERT_TRUE(plat::WritePng("shots/file_dialog.png", plat::ComposeScreen()));
    });
    Enter("older"); // a folder name opens the folder
    Step(readList);
    Key(VK_ESCAPE);
    EXPECT_FALSE(GetOpenFileNameA(&o));
    // The parent entry comes first, then folders, then files. Sorting ignores case: by character
    // code "Dungeon.SAV" would come before "camp.sav".
    std::vector<std::string> expected{"[..]", "[older]", "camp.sav", "Dungeon.SAV"};
    EXPECT_EQ(first, expected) << "notes.txt does not match the filter";
    // SetUp leaves the sub-folder empty, so only the way back up is listed.
    EXPECT_EQ(lines, std::vector<std::string>{"[..]"});
}

TEST_F(FileDialogs, DoubleClicksOpenAFolderAndTakeAFile) {
    fs::create_directories(dir_ / "older");
    std::ofstream(dir_ / "older" / "first.sav") << "x";
    OPENFILENAMEA o = Ofn(kOpenFlags & ~OFN_ENABLEHOOK, "");
    // Line 1 is [older] (after [..]); in it, line 1 is first.sav.
    auto doubleClickLine = [this](int line) {
        Step([line] {
            RECT r;
            GetWindowRect(GetDlgItem(Top(), 1120), &r);
            int h = static_cast<int>(SendDlgItemMessageA(Top(), 1120, LB_GETITEMHEIGHT, 0, 0));
            int x = r.left + 30, y = r.top + 1 + line * h + h / 2;
            plat::QueueMouseMove(x, y);
            for (int i = 0; i < 2; ++i) {
                plat::QueueMouseButton(x, y, plat::MouseButton::Left, true);
                plat::QueueMouseButton(x, y, plat::MouseButton::Left, false);
            }
        });
    };
    doubleClickLine(1);
    // The same line number means something else now, as the first double click has replaced the
    // list with the contents of the sub-folder.
    doubleClickLine(1);
    ASSERT_TRUE(GetOpenFileNameA(&o));
    EXPECT_EQ(fs::path(file_), dir_ / "older" / "first.sav");
}

UINT_PTR HookProc(HWND h, UINT msg, WPARAM, LPARAM lp);
// The hook is a plain function and cannot capture locals, so it hands its findings to the test
// through these two globals.
HWND hookParent = nullptr;
LPARAM hookParam = 0;

UINT_PTR HookProc(HWND h, UINT msg, WPARAM, LPARAM lp) {
    if (msg != WM_INITDIALOG) return 0;
    // The hook receives a child window of the file dialog, so the dialog to be moved is its
    // parent.
    hookParent = GetParent(h);
    hookParam = lp;
    RECT r;
    GetWindowRect(hookParent, &r);
    int w = r.right - r.left, hh = r.bottom - r.top;
    // Centres the dialog on an 800 by 600 screen and then shifts it 12 pixels down, keeping its
    // size. A height of 300 would give a top of 162.
    MoveWindow(hookParent, (800 - w) / 2, (600 - hh) / 2 + 12, w, hh, FALSE);
    return 1;
}

TEST_F(FileDialogs, HookSeesInitDialogAndPlacesTheDialog) {
    main_ = MakeMain();
    ShowWindow(main_, SW_SHOW);
    OPENFILENAMEA o = Ofn(kOpenFlags, "camp.sav");
    o.hwndOwner = main_;
    o.lpfnHook = HookProc;
    RECT placed{};
    bool ownerDisabled = false;
    Step([&] {
        GetWindowRect(Top(), &placed);
        ownerDisabled = !IsWindowEnabled(main_);
    });
    Key(VK_RETURN);
    ASSERT_TRUE(GetOpenFileNameA(&o));
    // The hook must be given the address of the caller's own structure, not of a copy.
    EXPECT_EQ(hookParam, reinterpret_cast<LPARAM>(&o));
    EXPECT_NE(hookParent, nullptr);
    EXPECT_EQ(placed.top, (600 - (placed.bottom - placed.top)) / 2 + 12);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_EQ(GetFocus(), main_) << "the owner has the focus back";
}

TEST(FileChoice, FilterPatternsAndTypedNames) {
    auto pairs = plat::ParseFilterList("Saves (*.sav)\0*.sav\0All\0*.*\0\0");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1].patterns, "*.*");
    struct Case {
        const char* name;
        const char* pats;
        bool match;
    };
    // A pattern must match the whole name, so "camp.sav.txt" fails "*.sav". A semicolon separates
    // alternatives, "?" stands for one character, and "*.*" accepts even a name without a dot.
    for (Case c : {Case{"camp.sav", "*.sav", true}, Case{"CAMP.SAV", "*.sav", true},
                   Case{"camp.sav.txt", "*.sav", false}, Case{"a.b", "*.txt;*.b", true},
                   Case{"noext", "*.*", true}, Case{"x1.sav", "x?.sav", true}}) {
        EXPECT_EQ(plat::MatchesPatterns(c.name, c.pats), c.match) << c.name << " " << c.pats;
    }
    auto t = plat::ReadTypedName("/tmp", "game", "sav");
    EXPECT_EQ(t.kind, plat::TypedKind::File);
    EXPECT_EQ(t.path, "/tmp/game.sav");
    // The default extension is added only to a name that has none, so "game.txt" stays as typed.
    // Wildcards, folders and blanks are told apart by kind before any file is looked for.
    EXPECT_EQ(plat::ReadTypedName("/tmp", "game.txt", "sav").path, "/tmp/game.txt");
    EXPECT_EQ(plat::ReadTypedName("/tmp", "*.txt", "sav").kind, plat::TypedKind::Pattern);
    EXPECT_EQ(plat::ReadTypedName("/tmp", "..\\", "sav").kind, plat::TypedKind::Folder);
    EXPECT_EQ(plat::ReadTypedName("/tmp", "  ", "sav").kind, plat::TypedKind::Empty);
}

TEST(FileChoice, StoreChoiceRefusesAPathLongerThanTheBuffer) {
    char small[8] = "keep";
    OPENFILENAMEA o{};
    o.lpstrFile = small;
    o.nMaxFile = sizeof small;
    // The path needs 17 bytes with its zero and the buffer has 8. The call must refuse as a whole,
    // leaving "keep" in place rather than a cut-off path.
    EXPECT_FALSE(plat::StoreChoice(o, "/a/long/path.sav"));
    EXPECT_STREQ(small, "keep");
}

} // namespace
