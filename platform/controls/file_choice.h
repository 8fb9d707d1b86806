// The rules of the Open and Save dialogs apart from their windows: the filter
// list, pattern matching, the listing of a folder, what a typed name means,
// and whether a chosen file may be taken.
#pragma once

#include "w32/controls.h"

#include <string>
#include <vector>

namespace w32::plat {

struct FilterPair {
    std::string description;
    std::string patterns; // "*.sav" or "*.a;*.b"
};

// Pairs of a "description\0patterns\0...\0\0" list; an unpaired last entry is
// dropped. A null list gives no pairs.
std::vector<FilterPair> ParseFilterList(const char* filter);

// True when `name` matches one of the ';'-separated patterns ('*' and '?',
// letters in any case). "*.*" and "*" match every name.
bool MatchesPatterns(const std::string& name, const std::string& patterns);

struct FolderListing {
    bool ok = false;                  // the folder could be read
    std::vector<std::string> folders; // sub-folders, ".." first unless at the root
    std::vector<std::string> files;   // matching files
};
// Sorted without regard to case; names starting with '.' are left out.
FolderListing ListFolder(const std::string& dir, const std::string& patterns);

// Joins a folder and a name, and makes the result absolute and tidy ("." and
// ".." parts resolved, '\\' read as '/').
std::string JoinPath(const std::string& dir, const std::string& name);
std::string ParentFolder(const std::string& dir);

enum class TypedKind { Empty, Folder, Pattern, File };
struct TypedName {
    TypedKind kind = TypedKind::Empty;
    std::string path;     // Folder and File: the full path
    std::string patterns; // Pattern: the patterns typed
};
// What the text of the name field means in folder `dir`: a folder to open, a
// pattern to filter by, or a file (with `defExt` appended when the name has no
// extension of its own).
TypedName ReadTypedName(const std::string& dir, const std::string& typed, const char* defExt);

enum class ChoiceVerdict { Take, FileMissing, PathMissing, AskOverwrite };
// Whether a chosen file is taken at once, refused, or needs the player's
// word, given the dialog's flags.
ChoiceVerdict JudgeChoice(const std::string& path, DWORD flags, bool saving);

// Writes the chosen path into the caller's OPENFILENAMEA: lpstrFile (the full
// path), nFileOffset, nFileExtension and lpstrFileTitle. Returns false, and
// writes nothing, when the path does not fit in nMaxFile.
bool StoreChoice(OPENFILENAMEA& ofn, const std::string& path);

} // namespace w32::plat
