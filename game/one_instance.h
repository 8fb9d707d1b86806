// The guard that lets one copy of the game run at a time. A second copy
// brings the first copy's window forward and ends without a window of its own.
#pragma once

#include "w32/base.h"

constexpr const char* kMainClassName = "OM2GAMECLASS";
constexpr const char* kMainWindowTitle = "Orlemarch II";
constexpr int kMainWindowWidth = 800; // the popup main window, at (0, 0)
constexpr int kMainWindowHeight = 600;
constexpr const char* kMutexSuffix = "-7c1e40b2-9a55-4f0d-b3e8-2d61c0a9f417";
constexpr int kMutexNameSize = 64; // the name (51 characters) and its terminator

// The single-instance mutex name: the main window class, "-S", the suffix.
void BuildMutexName(char (&name)[kMutexNameSize]);

class ONEINSTANCE {
  public:
    ONEINSTANCE() = default;
    virtual ~ONEINSTANCE();
    ONEINSTANCE(const ONEINSTANCE&) = delete;
    ONEINSTANCE& operator=(const ONEINSTANCE&) = delete;

    // 1 when this is the only copy (or the mutex cannot be made at all);
    // 0 when another copy runs, after asking it to restore, raise and
    // enable its window if it has one yet. The handle stays open for the
    // whole run, so later copies find the mutex.
    int IsFirstInstance(const char* name);

    // Null until IsFirstInstance runs.
    w32::HANDLE hMutexOneInstance = nullptr;
};

// Built first of the game's global objects and destroyed last.
extern ONEINSTANCE OneInstance;
