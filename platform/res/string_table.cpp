/*
 * Parses string table text into a map from id to string and answers LoadStringA from it. The first
 * lookup that gets past the argument check builds the map, feeding each STRINGTABLE entry of the
 * bundle to the parser. All entries share that one map, so an id must be unique across them.
 * Problems go to stderr once, and the map then stays for the rest of the run.
 */
#include "res/string_table.h"

#include "res/bundle.h"

#include "w32/res.h"

#include <cstdio>
#include <cstring>

namespace w32::plat {
namespace {

std::string Unescape(const char* s, const char* end) {
    std::string out;
    for (; s < end; ++s) {
        // A backslash that ends the text is kept as it is; the test also keeps the *++s below from
        // reading at end.
        if (*s != '\\' || s + 1 == end) {
            out += *s;
            continue;
        }
        switch (*++s) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            // An unknown escape keeps its backslash, so \q stays \q.
            out += '\\', out += *s;
        }
    }
    return out;
}

void Note(std::string* problems, int line, const char* what) {
    if (problems) *problems += "line " + std::to_string(line) + ": " + what + "\n";
}

} // namespace

void ParseStringTable(const char* data, std::size_t size, std::map<unsigned, std::string>& out,
                      std::string* problems) {
    const char* p = data;
    const char* end = data + size;
    for (int line = 1; p < end; ++line) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        if (!eol) eol = end;
        const char* last = eol;
        // Drops the carriage return of a CRLF line ending, which would otherwise become part of
        // the text.
        if (last > p && last[-1] == '\r') --last;
        const char* q = p;
        unsigned id = 0;
        // The bound on id stops the loop before the number can overflow. For 999999 it stops at
        // 99999 with a digit still unread, and the line is then refused.
        while (q < last && *q >= '0' && *q <= '9' && id <= 65535)
            id = id * 10 + unsigned(*q++ - '0');
        if (q == p && q == last) {
            // an empty line
        } else if (q == p || q == last || *q != '\t' || id > 65535) {
            Note(problems, line, "not an id, a tab and a text");
        } else if (!out.emplace(id, Unescape(q + 1, last)).second) {
            Note(problems, line, "a second string of the same id");
        }
        p = eol + 1;
    }
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

namespace {

const std::map<unsigned, std::string>& Strings() {
    static const auto* table = [] {
        auto* t = new std::map<unsigned, std::string>;
        const ResourceBundle& b = LinkedBundle();
        for (std::size_t i = 0; i < b.count; ++i) {
            // The type is compared with case here, unlike in FindEntry.
            if (std::strcmp(b.entries[i].type, "STRINGTABLE") != 0) continue;
            std::string problems;
            ParseStringTable(reinterpret_cast<const char*>(b.entries[i].begin),
                             EntrySize(b.entries[i]), *t, &problems);
            if (!problems.empty())
                std::fprintf(stderr, "string table %s:\n%s", b.entries[i].name, problems.c_str());
        }
        return t;
    }();
    return *table;
}

} // namespace

int LoadStringA(HINSTANCE, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    auto it = Strings().find(id);
    if (it == Strings().end()) {
        buffer[0] = 0;
        return 0;
    }
    // One byte is held back for the ending zero: "Hello" with size 4 gives "Hel" and returns 3.
    std::size_t n = std::min(it->second.size(), std::size_t(size - 1));
    std::memcpy(buffer, it->second.data(), n);
    buffer[n] = 0;
    return int(n);
}

} // namespace w32
