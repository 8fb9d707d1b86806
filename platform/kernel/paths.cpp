/*
 * Turns file names as the game spells them into paths Linux can open. ResolvePath walks a name
 * from the front and matches each part against the directory found so far, while AbsolutePath
 * folds a path purely as text. Both cut it with Split, which drops empty parts, so doubled slashes
 * vanish from a rebuilt path.
 */
#include "kernel/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <strings.h>

#include <memory>
#include <vector>

namespace w32::plat {
namespace {

// lstat does not follow links, so a dangling link counts as existing.
bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` that equals `name` ignoring ASCII case, or `name`.
std::string MatchInDirectory(const std::string& dir, const std::string& name) {
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.empty() ? "." : dir.c_str()), ::closedir);
    if (!d) return name;
    std::string best;
    while (dirent* e = ::readdir(d.get())) {
        if (::strcasecmp(e->d_name, name.c_str()) != 0) continue;
        // readdir promises no order; taking the smallest name keeps the choice stable: "SONG"
        // beats "Song" because 'O' sorts before 'o'.
        if (best.empty() || best > e->d_name) best = e->d_name;
    }
    return best.empty() ? name : best;
}

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

} // namespace

std::string ResolvePath(std::string_view gamePath) {
    std::string path(gamePath);
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.empty() || Exists(path)) return path;

    bool absolute = path[0] == '/';
    std::string resolved = absolute ? "/" : "";
    std::string dir = absolute ? "/" : "";
    for (const auto& part : Split(path)) {
        std::string candidate = resolved + part;
        if (part != "." && part != ".." && !Exists(candidate))
            candidate = resolved + MatchInDirectory(dir, part);
        resolved = candidate + "/";
        dir = resolved;
    }
    // Each round ends in '/'. With "Songs\A.MID" on disk as "songs/a.mid", the loop leaves
    // "songs/a.mid/", and the last slash goes unless the name had one.
    if (path.back() != '/' && !resolved.empty()) resolved.pop_back();
    return resolved;
}

std::string AbsolutePath(const std::string& path) {
    std::string full = path;
    if (full.empty() || full[0] != '/') {
        char cwd[4096];
        // Without a current directory the path comes back as it was, still relative.
        if (!::getcwd(cwd, sizeof cwd)) return path;
        full = std::string(cwd) + "/" + path;
    }
    std::vector<std::string> kept;
    for (const auto& part : Split(full)) {
        if (part == ".") continue;
        if (part == "..") {
            // "/a/b/../c" gives "/a/c"; a ".." at the root is dropped.
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    std::string out;
    for (const auto& part : kept)
        out += "/" + part;
    return out.empty() ? "/" : out;
}

} // namespace w32::plat
