// Runs a script against the program while its message loop is idle: the
// runner is the headless backend's idle handler. Each time the program has
// nothing to do, the runner performs steps until one needs the program to
// run (input to handle, time to pass, a condition to wait for).
#pragma once

#include "backend/headless/script.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace w32::plat {

// A step failed: thrown out of the message loop (through the program's
// frames) to whoever started the program.
class ScriptFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ScriptOptions {
    std::string shotsDir = ".";  // where `shot NAME` writes NAME.png
    std::ostream* log = nullptr; // window openings and dumps; null for none
    // Called with the message of a failed step instead of throwing
    // ScriptFailure (the runner program ends the process there, without
    // unwinding through the game). If it returns, the failure is thrown.
    std::function<void(const std::string&)> onFailure;
    // Whether the runner closes the main window once the last step is done
    // (a run made of several scripts keeps it open between them).
    bool closeAtEnd = true;
};

class ScriptRunner {
  public:
    ScriptRunner(std::vector<ScriptStep> steps, ScriptOptions options);

    // The idle handler. Throws ScriptFailure.
    bool OnIdle();
    // Once the program has returned from its entry point: empty when the
    // whole script ran and the program ended as asked, else why not.
    std::string CheckEnd(int exitCode) const;
    // Every step has been performed.
    bool Done() const { return next_ >= steps_.size(); }

  private:
    bool RunStep(const ScriptStep& s); // true: next step now; false: let the program run
    bool Wait(const ScriptStep& s, bool satisfied);
    void LetTimePass(std::uint64_t limit);
    void Next();
    [[noreturn]] void Fail(const ScriptStep& s, const std::string& why) const;
    [[noreturn]] void Raise(const std::string& message) const;
    void ReportNewWindows();
    void CloseMainWindow();

    std::vector<ScriptStep> steps_;
    ScriptOptions options_;
    std::size_t next_ = 0;
    bool started_ = false;
    std::uint64_t stepStart_ = 0;
    bool closing_ = false;
    std::uint64_t closeStart_ = 0;
    std::set<void*> seen_;
};

} // namespace w32::plat
