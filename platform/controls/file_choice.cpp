/*
 * Decides what the file dialogs show and accept, apart from any window. A filter list is split
 * into pairs, whose patterns select the files of a folder listing. A typed name is sorted into
 * pattern, folder or file; a file's path can then be judged against the dialog flags and stored in
 * the caller's structure. Paths pass through JoinPath, which makes them absolute with forward
 * slashes, and the later searches for '/' rely on that.
 */
#include "controls/file_choice.h"

#include "w32/kernel.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace w32::plat {
namespace {

char Lower(char c) {
    // The cast matters because tolower is undefined for negative char values.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool Glob(const char* p, const char* s) {
    // Iterative '*' matching with one backtrack point.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*s) {
        // A '*' in the pattern is kept out of the literal test, so it works as a wildcard even
        // where the name has a '*' too.
        if (*p == '?' || (*p && *p != '*' && Lower(*p) == Lower(*s))) {
            ++p;
            ++s;
        } else if (*p == '*') {
            star = p++;
            resume = s;
        } else if (star) {
            // On a mismatch the last '*' takes one more character and matching resumes behind it.
            // For "*.sav" and "a.b.sav" the first dot fails at 'b', so the star grows until it
            // covers "a.b".
            p = star + 1;
            s = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match nothing at all, so "save*" accepts "save".
    while (*p == '*')
        ++p;
    return *p == 0;
}

std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

std::string Slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

bool LessNoCase(const std::string& a, const std::string& b) {
    int c = w32::_stricmp(a.c_str(), b.c_str());
    // Names that differ only in case fall back to an exact comparison, which gives them a fixed
    // order.
    return c != 0 ? c < 0 : a < b;
}

bool HasExtension(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    // The dot must come after the last slash: "/saves.old/game" has no extension.
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

// A name typed in another case than the file on disk ("SAVE1.SAV" for
// "save1.sav") finds that file.
std::string MatchCase(const std::string& path) {
    std::error_code ec;
    fs::path p(path);
    // An exact match wins before the folder is searched. If nothing fits or the folder cannot be
    // read, the path stays as typed, as a new file to save needs.
    if (fs::exists(p, ec)) return path;
    std::string want = p.filename().string();
    fs::directory_iterator it(p.parent_path(), ec);
    if (ec) return path;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (w32::_stricmp(name.c_str(), want.c_str()) == 0)
            return (p.parent_path() / name).string();
    }
    return path;
}

} // namespace

std::vector<FilterPair> ParseFilterList(const char* filter) {
    std::vector<FilterPair> pairs;
    if (!filter) return pairs;
    while (*filter) {
        std::string desc = filter;
        // The extra 1 steps over the string's zero. An empty string there ends the list, so the
        // list must close with a second zero.
        filter += desc.size() + 1;
        if (!*filter) break;
        std::string pats = filter;
        filter += pats.size() + 1;
        pairs.push_back({desc, pats});
    }
    return pairs;
}

bool MatchesPatterns(const std::string& name, const std::string& patterns) {
    std::size_t from = 0;
    while (from <= patterns.size()) {
        std::size_t end = patterns.find(';', from);
        if (end == std::string::npos) end = patterns.size();
        std::string pat = Trim(patterns.substr(from, end - from));
        if (!pat.empty()) {
            // "*.*" is tested apart because Glob would demand a dot and refuse "README".
            if (pat == "*.*" || Glob(pat.c_str(), name.c_str())) return true;
        }
        from = end + 1;
    }
    return false;
}

FolderListing ListFolder(const std::string& dir, const std::string& patterns) {
    FolderListing out;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return out;
    out.ok = true;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code kind;
        if (it->is_directory(kind))
            out.folders.push_back(name);
        else if (MatchesPatterns(name, patterns))
            out.files.push_back(name);
    }
    std::sort(out.folders.begin(), out.folders.end(), LessNoCase);
    std::sort(out.files.begin(), out.files.end(), LessNoCase);
    // Added after sorting so that it stays first. At the root the parent is the folder itself, and
    // no ".." appears.
    if (ParentFolder(dir) != JoinPath(dir, "")) out.folders.insert(out.folders.begin(), "..");
    return out;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
    // An absolute name replaces the folder altogether, so a full path can be typed in any folder.
    fs::path p = fs::path(Slashes(dir)) / fs::path(Slashes(name));
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    if (ec) abs = p;
    // Works on the text alone, so the file need not exist. The loop below drops trailing slashes
    // but keeps a lone "/".
    std::string s = abs.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

std::string ParentFolder(const std::string& dir) {
    return JoinPath(dir, "..");
}

TypedName ReadTypedName(const std::string& dir, const std::string& typed, const char* defExt) {
    TypedName r;
    std::string text = Slashes(Trim(typed));
    if (text.empty()) return r;
    // Wildcards are tested first, so a pattern is never looked up on disk.
    if (text.find_first_of("*?") != std::string::npos) {
        r.kind = TypedKind::Pattern;
        r.patterns = text;
        return r;
    }
    std::string path = JoinPath(dir, text);
    std::error_code ec;
    // The slash is looked for in the typed text, since JoinPath has removed it from the path. Such
    // a name counts as a folder even if none exists.
    if (text.back() == '/' || fs::is_directory(path, ec)) {
        r.kind = TypedKind::Folder;
        r.path = path;
        return r;
    }
    // With "sav" as default, "game" becomes "game.sav" and "game.old" stays. This comes before
    // MatchCase, so "SAVE1" can find "save1.sav".
    if (!HasExtension(path) && defExt && *defExt) path += std::string(".") + defExt;
    r.kind = TypedKind::File;
    r.path = MatchCase(path);
    return r;
}

ChoiceVerdict JudgeChoice(const std::string& path, DWORD flags, bool saving) {
    std::error_code ec;
    fs::path p(path);
    bool folderExists = fs::is_directory(p.parent_path(), ec);
    // OFN_FILEMUSTEXIST implies the folder check, and a missing folder is reported ahead of a
    // missing file.
    if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !folderExists)
        return ChoiceVerdict::PathMissing;
    bool exists = fs::is_regular_file(p, ec);
    if (!saving && (flags & OFN_FILEMUSTEXIST) && !exists) return ChoiceVerdict::FileMissing;
    if (saving && (flags & OFN_OVERWRITEPROMPT) && exists) return ChoiceVerdict::AskOverwrite;
    return ChoiceVerdict::Take;
}

bool StoreChoice(OPENFILENAMEA& ofn, const std::string& path) {
    if (!ofn.lpstrFile || path.size() + 1 > ofn.nMaxFile) return false;
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    std::size_t slash = path.find_last_of('/');
    std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.find_last_of('.');
    // For "/saves/a.sav" the name starts at 7 and the extension at 9. Without a dot in the name
    // the extension offset points at the closing zero.
    ofn.nFileOffset = static_cast<WORD>(nameAt);
    ofn.nFileExtension =
        static_cast<WORD>(dot != std::string::npos && dot >= nameAt ? dot + 1 : path.size());
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
        std::string title = path.substr(nameAt);
        // Unlike the path, a title that is too long is cut to fit.
        std::size_t n = std::min<std::size_t>(title.size(), ofn.nMaxFileTitle - 1);
        std::memcpy(ofn.lpstrFileTitle, title.data(), n);
        ofn.lpstrFileTitle[n] = 0;
    }
    return true;
}

} // namespace w32::plat
