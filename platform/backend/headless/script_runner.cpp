/*
 * Plays script steps from inside the message loop's idle calls, turning them into queued input,
 * clock advances and checks of the window tree. OnIdle runs steps in order until RunStep returns
 * false, which hands control back so the program can handle the input or the time that passed. A
 * waiting step keeps next_, started_ and stepStart_ between calls, so its limit counts from its
 * first try. After the last step OnIdle can close the main window and limit the time until the
 * program ends; CheckEnd then judges the run.
 */
#include "backend/headless/script_runner.h"

#include "backend/headless/window_inspect.h"
#include "gdi/picture.h"
#include "kernel/clock.h"
#include "user/input.h"
#include "user/internal.h"
#include "user/screen.h"

#include <algorithm>
#include <csignal>

namespace w32::plat {
namespace {

using Kind = ScriptStep::Kind;

std::uint64_t Now() {
    return Clock::Get().Now();
}

// The move comes first so that the pointer is at the point before the button goes down.
void Click(int x, int y, MouseButton b) {
    QueueMouseMove(x, y);
    QueueMouseButton(x, y, b, true);
    QueueMouseButton(x, y, b, false);
}

// Only the key-down carries the character; the key-up passes 0, so the character is sent once.
void TypeChar(unsigned char c) {
    unsigned vk = KeyOfChar(c);
    QueueKey(vk, true, false, c);
    QueueKey(vk, false, false, 0);
}

} // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, ScriptOptions options)
    : steps_(std::move(steps)), options_(std::move(options)) {}

void ScriptRunner::Fail(const ScriptStep& s, const std::string& why) const {
    Raise("line " + std::to_string(s.line) + ": " + s.source + ": " + why);
}

// Does not return: if the handler is unset or comes back, the exception is thrown. RunStep relies
// on this when it goes on to use a handle after its null check.
void ScriptRunner::Raise(const std::string& message) const {
    if (options_.onFailure) options_.onFailure(message);
    throw ScriptFailure(message);
}

void ScriptRunner::Next() {
    ++next_;
    started_ = false;
}

void ScriptRunner::LetTimePass(std::uint64_t limit) {
    std::uint64_t now = Now();
    // Stops at the nearest of next timer, limit and one tick: at 1000 with a timer due at 1040 it
    // goes to 1040. The advance of at least 1 keeps the clock moving when a timer is already due.
    std::uint64_t to = std::min({NextTimerDue(), limit, now + kTickMs});
    Clock::Get().AdvanceTo(std::max(to, now + 1));
}

bool ScriptRunner::Wait(const ScriptStep& s, bool satisfied) {
    // The condition is tested before the limit, so a wait with ticks=0 still passes if it holds at
    // once.
    if (satisfied) return true;
    std::uint64_t limit = stepStart_ + std::uint64_t(s.ticks) * kTickMs;
    if (Now() >= limit) Fail(s, "gave up after " + std::to_string(s.ticks) + " ticks");
    LetTimePass(limit);
    return false;
}

void ScriptRunner::ReportNewWindows() {
    for (Window* w : TopLevelWindows()) {
        // Hidden windows are not put in seen_, so they are logged later if they show.
        if (!w->Visible() || seen_.count(w->handle)) continue;
        seen_.insert(w->handle);
        if (options_.log) *options_.log << "window " << DescribeTopLevel(w->handle) << "\n";
    }
}

void ScriptRunner::CloseMainWindow() {
    const auto& tops = TopLevelWindows();
    if (!tops.empty()) PostMessageA(tops.front()->handle, WM_CLOSE, 0, 0);
    // Set even when there is no window to close; after an end step it keeps OnIdle from posting a
    // second close.
    closing_ = true;
    closeStart_ = Now();
}

bool ScriptRunner::RunStep(const ScriptStep& s) {
    switch (s.kind) {
    case Kind::WaitControl:
        return Wait(s, FindVisibleControl(s.id) != nullptr);
    case Kind::WaitText:
        return Wait(s, AnyWindowShowsText(s.text));
    case Kind::Ticks: {
        std::uint64_t target = stepStart_ + std::uint64_t(s.ticks) * kTickMs;
        if (Now() >= target) return true;
        LetTimePass(target);
        return false;
    }
    case Kind::ClickControl: {
        HWND h = FindVisibleControl(s.id);
        if (!h) Fail(s, "no visible control has this id");
        RECT r;
        GetWindowRect(h, &r);
        // The middle of the rectangle: left 100 and right 180 give x 140.
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2, MouseButton::Left);
        // Steps that queue input advance themselves and return false, since the program must
        // handle the input before the next step looks at the windows.
        Next();
        return false;
    }
    case Kind::Click:
    case Kind::RightClick:
        Click(s.x, s.y, s.kind == Kind::Click ? MouseButton::Left : MouseButton::Right);
        Next();
        return false;
    case Kind::Move:
        QueueMouseMove(s.x, s.y);
        Next();
        return false;
    case Kind::Key:
        QueueKey(s.vk, true, s.alt,
                 s.vk == VK_ESCAPE   ? 27
                 : s.vk == VK_RETURN ? 13
                 : s.vk == VK_TAB    ? 9
                 : s.vk == VK_SPACE  ? ' '
                                     : 0);
        QueueKey(s.vk, false, s.alt, 0);
        Next();
        return false;
    case Kind::Char:
    case Kind::Type:
        for (char c : s.text)
            TypeChar(static_cast<unsigned char>(c));
        Next();
        return false;
    case Kind::Shot: {
        std::string name = s.text.size() > 4 && s.text.substr(s.text.size() - 4) == ".png"
                               ? s.text
                               : s.text + ".png";
        if (!WritePng(options_.shotsDir + "/" + name, ComposeScreen()))
            Fail(s, "cannot write " + options_.shotsDir + "/" + name);
        return true;
    }
    case Kind::ExpectText: {
        HWND h = FindVisibleControl(s.id);
        if (!h) Fail(s, "no visible control has this id");
        std::string text = ShownText(h);
        if (text != s.text) Fail(s, "the control shows \"" + text + "\"");
        return true;
    }
    case Kind::ExpectVisible:
        if (!FindVisibleControl(s.id)) Fail(s, "no visible control has this id");
        return true;
    case Kind::ExpectHidden:
        if (FindVisibleControl(s.id)) Fail(s, "a control with this id is visible");
        return true;
    case Kind::Dump:
        if (options_.log) DumpWindowTree(*options_.log);
        return true;
    case Kind::Signal:
        std::raise(s.signal); // as the desktop or kill would send it
        Next();
        return false;
    case Kind::End:
        CloseMainWindow();
        Next();
        return false;
    }
    return true;
}

bool ScriptRunner::OnIdle() {
    ReportNewWindows();
    while (next_ < steps_.size()) {
        const ScriptStep& s = steps_[next_];
        if (!started_) {
            started_ = true;
            stepStart_ = Now();
        }
        if (!RunStep(s)) return true;
        // Steps that return true have not called Next themselves; the address check keeps the
        // index from moving twice.
        if (next_ < steps_.size() && &steps_[next_] == &s) Next();
    }
    if (!options_.closeAtEnd) return false;
    if (!closing_) {
        CloseMainWindow();
        return true;
    }
    if (Now() >= closeStart_ + std::uint64_t(kDefaultWaitTicks) * kTickMs)
        Raise("the program did not end within " + std::to_string(kDefaultWaitTicks) +
              " ticks of closing its window");
    LetTimePass(closeStart_ + std::uint64_t(kDefaultWaitTicks) * kTickMs);
    return true;
}

std::string ScriptRunner::CheckEnd(int exitCode) const {
    // A pending step is reported before the exit code, as it tells where the script stopped.
    if (next_ < steps_.size())
        return "line " + std::to_string(steps_[next_].line) + ": " + steps_[next_].source +
               ": the program ended before this step";
    if (exitCode != 0) return "the program ended with code " + std::to_string(exitCode);
    return "";
}

} // namespace w32::plat
