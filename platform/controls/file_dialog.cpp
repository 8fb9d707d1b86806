// GetOpenFileNameA and GetSaveFileNameA: the layer's own modal file dialog,
// a list of the folder's sub-folders and matching files, a name field, the
// file types, and Open/Save and Cancel.
#include "controls/control_base.h"
#include "controls/dialog_manager.h"
#include "controls/file_choice.h"
#include "controls/prompt_box.h"

#include <cstring>
#include <filesystem>
#include <memory>

namespace w32::plat {
namespace {

constexpr int kIdFolder = 1088;
constexpr int kIdList = 1120;
constexpr int kIdName = 1152;
constexpr int kIdTypes = 1136;
// Longest folder text put in the "Look in" line; ShownFolder cuts anything longer.
constexpr std::size_t kShownPathChars = 52;

// One row of the list box. Row i of the box is entries_[i], because Fill adds both in the same
// order and the box is made without LBS_SORT. Adding that style would break the lookups in OnList
// and OnOk.
struct Entry {
    std::string name;
    bool folder;
};

// Run picks the starting filter and folder before a window exists, Init fills the controls, and
// Proc then routes commands to OnList and OnOk. A name reaches the caller through OnOk, then Take,
// which alone ends the dialog with IDOK.
class FileDialog {
  public:
    FileDialog(OPENFILENAMEA& ofn, bool saving) : ofn_(ofn), saving_(saving) {}

    INT_PTR Run();

  private:
    DialogLayout Layout() const;
    INT_PTR Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
    void Init(HWND h);
    void RunHook(HWND h);
    void Fill();
    void Navigate(const std::string& folder);
    void OnOk();
    void OnList(WORD code);
    void Take(const std::string& path);

    // The caller's own structure, held by reference, so it has to outlive the dialog.
    OPENFILENAMEA& ofn_;
    bool saving_;
    // Set first in Init; Fill, OnList, OnOk and Take reach the controls through it.
    HWND dlg_ = nullptr;
    std::string folder_;
    // What Fill lists by. The default stands when the caller gives no filters; a type chosen in
    // the combo or a pattern typed as a name replaces it.
    std::string patterns_ = "*.*";
    std::vector<FilterPair> filters_;
    std::vector<Entry> entries_;
};

DialogItemLayout Item(const char* cls, const char* text, WORD id, DWORD style, SHORT x, SHORT y,
                      SHORT cx, SHORT cy) {
    DialogItemLayout it;
    it.className = cls;
    it.text = text;
    it.id = id;
    it.style = style | WS_CHILD | WS_VISIBLE;
    it.x = x, it.y = y, it.cx = cx, it.cy = cy;
    return it;
}

// Keeps the end of a long path, the part that tells folders apart. A path of 60 characters is cut
// from position 11, so "..." and the last 49 characters make 52.
std::string ShownFolder(const std::string& path) {
    if (path.size() <= kShownPathChars) return path;
    return "..." + path.substr(path.size() - kShownPathChars + 3);
}

// The error_code overload does not throw: a path that is missing or cannot be read simply counts
// as no folder.
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// An empty title counts as none. Take uses the same text as the caption of its prompts.
std::string TitleOf(const OPENFILENAMEA& ofn, bool saving) {
    if (ofn.lpstrTitle && *ofn.lpstrTitle) return ofn.lpstrTitle;
    return saving ? "Save As" : "Open";
}

// White, with the title drawn inside, like the game's own dialogs.
DialogLayout FileDialog::Layout() const {
    DialogLayout d;
    d.style = WS_POPUP | WS_BORDER;
    d.cx = 262;
    d.cy = 166;
    std::string title = TitleOf(ofn_, saving_);
    d.items = {
        Item("STATIC", title.c_str(), 0xFFFF, SS_CENTER | SS_NOPREFIX, 6, 5, 250, 10),
        Item("STATIC", "", 0xFFFF, SS_BLACKFRAME, 6, 17, 250, 1),
        Item("STATIC", "Look in:", 0xFFFF, SS_LEFT, 6, 23, 40, 8),
        Item("STATIC", "", kIdFolder, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 48, 23, 208, 8),
        Item("LISTBOX", "", kIdList, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, 6, 34, 250, 86),
        Item("STATIC", "File &name:", 0xFFFF, SS_LEFT, 6, 130, 56, 8),
        Item("EDIT", "", kIdName, ES_AUTOHSCROLL | WS_TABSTOP, 64, 128, 146, 13),
        Item("BUTTON", saving_ ? "&Save" : "&Open", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 216, 127,
             40, 15),
        Item("STATIC", "Files of &type:", 0xFFFF, SS_LEFT, 6, 149, 56, 8),
        Item("COMBOBOX", "", kIdTypes, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 64, 147, 146,
             60),
        Item("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 216, 146, 40, 15),
    };
    return d;
}

INT_PTR FileDialog::Run() {
    filters_ = ParseFilterList(ofn_.lpstrFilter);
    // nFilterIndex counts from 1, with 0 for no choice: 2 gives pick 1, while 0 and 1 both give
    // pick 0. An index past the list falls back to the first filter. Init repeats this sum so that
    // the combo shows the filter in use.
    std::size_t pick = ofn_.nFilterIndex > 0 ? ofn_.nFilterIndex - 1 : 0;
    if (pick < filters_.size())
        patterns_ = filters_[pick].patterns;
    else if (!filters_.empty())
        patterns_ = filters_[0].patterns;
    // A starting folder that is null or does not exist is replaced by the current directory.
    folder_ = JoinPath(
        ofn_.lpstrInitialDir && IsFolder(ofn_.lpstrInitialDir) ? ofn_.lpstrInitialDir : ".", "");
    DialogFn proc = [this](HWND h, UINT msg, WPARAM wp, LPARAM lp) { return Proc(h, msg, wp, lp); };
    return RunDialog(ofn_.hInstance, Layout(), ofn_.hwndOwner, proc, 0);
}

// TRUE means the message was dealt with, FALSE leaves it to the dialog manager. The colour
// messages differ: their result is the brush itself.
INT_PTR FileDialog::Proc(HWND h, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        Init(h);
        return FALSE; // the name field has the focus
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_COMMAND:
        switch (LOWORD(wp)) {
        case IDOK:
            OnOk();
            return TRUE;
        case IDCANCEL:
            EndDialog(h, IDCANCEL);
            return TRUE;
        case kIdList:
            OnList(HIWORD(wp));
            return TRUE;
        case kIdTypes:
            if (HIWORD(wp) == CBN_SELCHANGE) {
                // With no selection the message returns -1, which becomes a huge size_t and fails
                // the bounds test below. The same cast guards the list lookups in OnList and OnOk.
                auto i =
                    static_cast<std::size_t>(SendDlgItemMessageA(h, kIdTypes, CB_GETCURSEL, 0, 0));
                // When the caller gave no filters, the one "All files" row has no entry here and
                // patterns_ stays as it is.
                if (i < filters_.size()) patterns_ = filters_[i].patterns;
                Fill();
            }
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

// The order matters: dlg_ before Fill, which needs it; centring before the hook, so that a move
// made by the hook lasts; focus at the end, which Proc protects by returning FALSE.
void FileDialog::Init(HWND h) {
    dlg_ = h;
    for (const FilterPair& f : filters_)
        SendDlgItemMessageA(h, kIdTypes, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(f.description.c_str()));
    if (filters_.empty())
        SendDlgItemMessageA(h, kIdTypes, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>("All files (*.*)"));
    std::size_t pick = ofn_.nFilterIndex > 0 ? ofn_.nFilterIndex - 1 : 0;
    SendDlgItemMessageA(h, kIdTypes, CB_SETCURSEL, pick < filters_.size() ? pick : 0, 0);
    // A name given with a folder opens that folder.
    std::string given = ofn_.lpstrFile ? ofn_.lpstrFile : "";
    // One kind of slash lets a single search find the last separator.
    for (char& c : given)
        if (c == '\\') c = '/';
    std::size_t slash = given.find_last_of('/');
    if (slash != std::string::npos) {
        // "save\slot1.sav" opens "save" below the starting folder and leaves "slot1.sav" in the
        // name field. If that folder does not exist the listing stays where it was, but the field
        // still gets the bare name.
        std::string dir = JoinPath(folder_, given.substr(0, slash + 1));
        if (IsFolder(dir)) folder_ = dir;
        given = given.substr(slash + 1);
    }
    SetDlgItemTextA(h, kIdName, given.c_str());
    Fill();
    RECT r;
    GetWindowRect(h, &r);
    MoveWindow(h, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, r.right - r.left,
               r.bottom - r.top, FALSE);
    RunHook(h);
    HWND name = GetDlgItem(h, kIdName);
    SetFocus(name);
    // Selects the whole name, so typing replaces it.
    SendMessageA(name, EM_SETSEL, 0, -1);
}

// The game's hook sees WM_INITDIALOG on a child of the file dialog, as with
// the system's dialogs, and may move its parent.
void FileDialog::RunHook(HWND h) {
    // Both the flag and the pointer are required; a pointer without OFN_ENABLEHOOK is ignored.
    if (!(ofn_.Flags & OFN_ENABLEHOOK) || !ofn_.lpfnHook) return;
    DialogLayout child;
    child.style = WS_CHILD;
    LPOFNHOOKPROC hook = ofn_.lpfnHook;
    // The hook pointer is captured by value, since the child window goes on calling this after
    // RunHook has returned.
    DialogFn proc = [hook](HWND w, UINT m, WPARAM wp, LPARAM lp) {
        return static_cast<INT_PTR>(hook(w, m, wp, lp));
    };
    HWND inner = CreateDialogFromLayout(ofn_.hInstance, child, h, proc);
    // lParam carries the caller's structure, which is where a file dialog hook expects to find it.
    if (inner) SendMessageA(inner, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&ofn_));
}

// Rebuilds entries_ and the list box together from folder_ and patterns_. Call it after changing
// either of them, or the rows shown no longer match the state.
void FileDialog::Fill() {
    FolderListing l = ListFolder(folder_, patterns_);
    entries_.clear();
    for (const std::string& f : l.folders)
        entries_.push_back({f, true});
    for (const std::string& f : l.files)
        entries_.push_back({f, false});
    HWND list = GetDlgItem(dlg_, kIdList);
    // Drawing is off while the rows go in, otherwise the list would repaint for each line added.
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const Entry& e : entries_) {
        // The brackets are for display only; entries_ keeps the plain name, which is what gets
        // joined to the path.
        std::string shown = e.folder ? "[" + e.name + "]" : e.name;
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    SetDlgItemTextA(dlg_, kIdFolder, ShownFolder(folder_).c_str());
}

// A folder that does not exist changes nothing: the old folder and its listing stay.
void FileDialog::Navigate(const std::string& folder) {
    if (!IsFolder(folder)) return;
    folder_ = folder;
    Fill();
}

void FileDialog::OnList(WORD code) {
    auto i = static_cast<std::size_t>(SendDlgItemMessageA(dlg_, kIdList, LB_GETCURSEL, 0, 0));
    if (i >= entries_.size()) return;
    // A copy, so that it does not depend on entries_, which Navigate clears and refills.
    const Entry e = entries_[i];
    if (code == LBN_SELCHANGE && !e.folder) SetDlgItemTextA(dlg_, kIdName, e.name.c_str());
    if (code != LBN_DBLCLK) return;
    if (e.folder)
        Navigate(JoinPath(folder_, e.name));
    else
        OnOk();
}

void FileDialog::OnOk() {
    char buf[1024] = {};
    GetDlgItemTextA(dlg_, kIdName, buf, sizeof buf);
    std::string typed = buf;
    // With no name typed, Open enters the folder selected in the list; a selected file or no
    // selection does nothing.
    if (typed.empty()) {
        auto i = static_cast<std::size_t>(SendDlgItemMessageA(dlg_, kIdList, LB_GETCURSEL, 0, 0));
        if (i < entries_.size() && entries_[i].folder)
            Navigate(JoinPath(folder_, entries_[i].name));
        return;
    }
    // The typed text may be a folder, a wildcard pattern or a file, and only a file can end the
    // dialog.
    TypedName t = ReadTypedName(folder_, typed, ofn_.lpstrDefExt);
    switch (t.kind) {
    case TypedKind::Empty:
        return;
    case TypedKind::Folder:
        Navigate(t.path);
        // Emptied so that the next Open acts on the list selection again.
        SetDlgItemTextA(dlg_, kIdName, "");
        return;
    case TypedKind::Pattern:
        // A typed pattern overrides the chosen file type until another type is selected; the
        // folder stays the same.
        patterns_ = t.patterns;
        Fill();
        return;
    case TypedKind::File:
        Take(t.path);
        return;
    }
}

// Checks the path against the caller's flags, asks or complains where needed, then stores it. Each
// early return leaves the dialog open for another try.
void FileDialog::Take(const std::string& path) {
    std::string title = TitleOf(ofn_, saving_);
    std::string name = std::filesystem::path(path).filename().string();
    switch (JudgeChoice(path, ofn_.Flags, saving_)) {
    case ChoiceVerdict::PathMissing:
        ShowPrompt(dlg_,
                   (path + "\nThis folder cannot be found. Check the name and try again.").c_str(),
                   title.c_str(), PromptButtons::Ok);
        return;
    case ChoiceVerdict::FileMissing:
        ShowPrompt(dlg_,
                   (name + "\nThis file cannot be found. Check the name and try again.").c_str(),
                   title.c_str(), PromptButtons::Ok);
        return;
    case ChoiceVerdict::AskOverwrite:
        // Anything but Yes, including closing the prompt, goes back to the dialog.
        if (ShowPrompt(dlg_, (name + " already exists.\nDo you want to replace it?").c_str(),
                       title.c_str(), PromptButtons::YesNo) != IDYES)
            return;
        break;
    case ChoiceVerdict::Take:
        break;
    }
    // Stored before the dialog ends, so a result that does not fit the caller's buffer can still
    // be reported and another name chosen.
    if (!StoreChoice(ofn_, path)) {
        ShowPrompt(dlg_, "The full name of this file is too long.", title.c_str(),
                   PromptButtons::Ok);
        return;
    }
    EndDialog(dlg_, IDOK);
}

BOOL RunFileDialog(LPOPENFILENAMEA ofn, bool saving) {
    // Without a buffer for the result there is nowhere to put a name, so no dialog is shown.
    if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) return FALSE;
    RegisterControlClasses();
    // The caller's buffers are written only when a file is taken.
    FileDialog dialog(*ofn, saving);
    // Cancel and any other result than IDOK become FALSE.
    return dialog.Run() == IDOK ? TRUE : FALSE;
}

} // namespace
} // namespace w32::plat

namespace w32 {

BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn) {
    return plat::RunFileDialog(ofn, false);
}
BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn) {
    return plat::RunFileDialog(ofn, true);
}

} // namespace w32
