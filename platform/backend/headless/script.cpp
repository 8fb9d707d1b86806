/*
 * Turns script text into a list of steps, and key names and characters into virtual keys.
 * ParseScript splits each line into a command and its rest, and a fresh LineParser checks them and
 * fills one step; the first bad line stops the parse with a message. Arguments are checked here,
 * so the code that runs the steps gets points inside the screen, non-negative tick counts and
 * known keys.
 */
#include "backend/headless/script.h"

#include "w32/user.h"

#include <cctype>
#include <csignal>
#include <sstream>

namespace w32::plat {
namespace {

using Kind = ScriptStep::Kind;

// Besides spaces and tabs this strips the carriage return that getline leaves on lines ending in
// CR LF.
std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Takes off one outer pair of quotes, which lets a text keep spaces at its ends. Quotes inside
// stay, and a lone quote is returned as it is, hence the size check.
std::string Unquote(const std::string& s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    std::size_t used = 0;
    try {
        out = std::stoi(s, &used);
    } catch (...) {
        return false;
    }
    // stoi stops at the first character that does not fit: for 12x it uses 2 of 3 characters, so
    // the number is refused.
    return used == s.size();
}

// Takes a trailing "ticks=N" off `rest`.
bool TakeTickLimit(std::string& rest, int& ticks) {
    ticks = kDefaultWaitTicks;
    std::size_t at = rest.rfind("ticks=");
    // The word must stand at the start or after a space; otherwise it belongs to the text and the
    // default limit holds.
    if (at == std::string::npos || (at > 0 && rest[at - 1] != ' ')) return true;
    if (!ParseInt(rest.substr(at + 6), ticks) || ticks < 0) return false;
    // From "12 ticks=50" this leaves 12 in rest, with 50 in ticks.
    rest = Trim(rest.substr(0, at));
    return true;
}

// Parses one line: the caller sets command and rest, Parse fills step, and after a false result
// error says why.
struct LineParser {
    ScriptStep step;
    std::string command, rest;
    std::string error;

    // Moves the first word of rest into step.id and leaves the trimmed remainder in rest, so
    // callers can refuse it or use it as text.
    bool Id() {
        std::istringstream in(rest);
        std::string id;
        in >> id;
        rest.clear();
        std::getline(in, rest);
        rest = Trim(rest);
        if (!ParseInt(id, step.id)) return Fail("needs a control id");
        return true;
    }
    bool Point() {
        std::istringstream in(rest);
        std::string x, y, extra;
        in >> x >> y >> extra;
        if (!ParseInt(x, step.x) || !ParseInt(y, step.y) || !extra.empty())
            return Fail("needs X Y");
        if (step.x < 0 || step.y < 0 || step.x >= 800 || step.y >= 600)
            return Fail("the point lies outside the 800x600 screen");
        return true;
    }
    // Returns false so that a check can end in "|| Fail(...)" and give its result directly.
    bool Fail(const std::string& why) {
        error = why;
        return false;
    }

    bool Parse() {
        using K = Kind;
        if (command == "wait-control") {
            step.kind = K::WaitControl;
            if (!TakeTickLimit(rest, step.ticks)) return Fail("bad ticks=N");
            return Id() && (rest.empty() || Fail("unexpected text after the id"));
        }
        if (command == "wait-text") {
            step.kind = K::WaitText;
            if (!TakeTickLimit(rest, step.ticks)) return Fail("bad ticks=N");
            // The tick limit is off by now; with it still there, a quoted text would not end in
            // its closing quote and would keep both quotes.
            step.text = Unquote(rest);
            return !step.text.empty() || Fail("needs a text");
        }
        if (command == "click-control") {
            step.kind = K::ClickControl;
            return Id() && (rest.empty() || Fail("unexpected text after the id"));
        }
        if (command == "click" || command == "rclick" || command == "move") {
            step.kind = command == "click"    ? K::Click
                        : command == "rclick" ? K::RightClick
                                              : K::Move;
            return Point();
        }
        if (command == "key") {
            step.kind = K::Key;
            std::istringstream in(rest);
            std::string name, mod, extra;
            in >> name >> mod >> extra;
            step.vk = KeyByName(name);
            step.alt = mod == "alt";
            if (!step.vk) return Fail("unknown key name");
            // The second word may be missing or alt: "key F4 alt" gives VK_F4 with alt set.
            if ((!mod.empty() && !step.alt) || !extra.empty()) return Fail("only 'alt' may follow");
            return true;
        }
        if (command == "char") {
            step.kind = K::Char;
            step.text = Unquote(rest);
            return step.text.size() == 1 || Fail("needs one character");
        }
        if (command == "type") {
            step.kind = K::Type;
            step.text = Unquote(rest);
            return !step.text.empty() || Fail("needs a text");
        }
        if (command == "ticks") {
            step.kind = K::Ticks;
            return (ParseInt(rest, step.ticks) && step.ticks >= 0) || Fail("needs a count");
        }
        if (command == "shot") {
            step.kind = K::Shot;
            step.text = rest;
            // The runner appends the name to its shots directory, so separators and the dot names
            // are refused to keep the picture there.
            if (rest.empty() || rest.find_first_of("/\\") != std::string::npos || rest == "." ||
                rest == "..")
                return Fail("needs a plain file name");
            return true;
        }
        if (command == "expect-text") {
            step.kind = K::ExpectText;
            if (!Id()) return false;
            // An empty text is allowed here: the step then expects a control that shows nothing.
            step.text = Unquote(rest);
            return true;
        }
        if (command == "expect-visible" || command == "expect-hidden") {
            step.kind = command == "expect-visible" ? K::ExpectVisible : K::ExpectHidden;
            return Id() && (rest.empty() || Fail("unexpected text after the id"));
        }
        if (command == "signal") {
            step.kind = K::Signal;
            step.signal = rest == "TERM"  ? SIGTERM
                          : rest == "INT" ? SIGINT
                          : rest == "HUP" ? SIGHUP
                                          : 0;
            return step.signal != 0 || Fail("needs TERM, INT or HUP");
        }
        if (command == "dump" || command == "end") {
            step.kind = command == "dump" ? K::Dump : K::End;
            return rest.empty() || Fail("takes nothing");
        }
        return Fail("unknown step '" + command + "'");
    }
};

} // namespace

unsigned KeyByName(const std::string& name) {
    struct Named {
        const char* name;
        WPARAM vk;
    } static const keys[] = {
        {"ESCAPE", VK_ESCAPE}, {"RETURN", VK_RETURN}, {"TAB", VK_TAB},       {"LEFT", VK_LEFT},
        {"RIGHT", VK_RIGHT},   {"UP", VK_UP},         {"DOWN", VK_DOWN},     {"PRIOR", VK_PRIOR},
        {"NEXT", VK_NEXT},     {"HOME", VK_HOME},     {"END", VK_END},       {"F4", VK_F4},
        {"SPACE", VK_SPACE},   {"BACK", VK_BACK},     {"DELETE", VK_DELETE},
    };
    for (const auto& k : keys)
        if (name == k.name) return unsigned(k.vk);
    return 0;
}

// Upper and lower case give the same key, as a and A both give 65; TypeChar sends the character
// itself along with the key.
unsigned KeyOfChar(unsigned char c) {
    if (std::isalpha(c)) return unsigned(std::toupper(c));
    if (std::isdigit(c)) return c;
    if (c == ' ') return unsigned(VK_SPACE);
    if (c == 27) return unsigned(VK_ESCAPE);
    if (c == 13) return unsigned(VK_RETURN);
    return c; // punctuation: the character itself stands for its key
}

bool ParseScript(const std::string& script, std::vector<ScriptStep>& steps, std::string& error) {
    std::istringstream in(script);
    std::string raw;
    // Blank and comment lines count too, so the number matches the line in the script.
    for (int line = 1; std::getline(in, raw); ++line) {
        std::string text = Trim(raw);
        if (text.empty() || text[0] == '#') continue;
        LineParser p;
        std::size_t space = text.find_first_of(" \t");
        p.command = text.substr(0, space);
        p.rest = space == std::string::npos ? "" : Trim(text.substr(space));
        p.step.line = line;
        p.step.source = text;
        if (!p.Parse()) {
            // Steps from earlier lines stay in the caller's vector when this returns false.
            error = "line " + std::to_string(line) + ": " + text + ": " + p.error;
            return false;
        }
        steps.push_back(p.step);
    }
    return true;
}

} // namespace w32::plat
