// The om2-headless script: one step per line, '#' starts a comment line.
// docs/headless.md lists the steps.
#pragma once

#include <string>
#include <vector>

namespace w32::plat {

struct ScriptStep {
    enum class Kind {
        WaitControl,
        WaitText,
        ClickControl,
        Click,
        RightClick,
        Move,
        Key,
        Char,
        Type,
        Ticks,
        Shot,
        ExpectText,
        ExpectVisible,
        ExpectHidden,
        Dump,
        Signal,
        End
    };
    Kind kind;
    int line = 0;
    std::string source; // the line as written, for messages
    int id = 0;         // control id
    int x = 0, y = 0;
    int ticks = 0; // tick limit of a wait, or the count of `ticks`
    bool alt = false;
    unsigned vk = 0;
    int signal = 0;   // SIGTERM, SIGINT or SIGHUP
    std::string text; // text, shot name, or typed characters
};

constexpr int kDefaultWaitTicks = 600;
constexpr int kTickMs = 100;

// Parses a whole script. On a bad line returns false with "line N: why".
bool ParseScript(const std::string& script, std::vector<ScriptStep>& steps, std::string& error);

// The virtual key of a key name (ESCAPE, RETURN, TAB, LEFT ... F4), or 0.
unsigned KeyByName(const std::string& name);
// The virtual key of a typed character (letters and digits as their upper-case codes).
unsigned KeyOfChar(unsigned char c);

} // namespace w32::plat
