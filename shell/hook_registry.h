// The register of the hooks between the game's libraries. Each hook names
// itself here beside its storage, so that a test can walk them all after
// InstallGameSeams and a hook added later cannot be left unset unnoticed.
#pragma once

#include <span>

struct HOOKENTRY {
    const char* name;
    bool (*isSet)(const void* slot);
    const void* slot; // the hook's function-pointer variable
};

void RegisterHookSlot(const HOOKENTRY& entry);

// Registers the hook stored in *slot under name; returns true so that it can
// initialise a namespace-scope constant beside the hook:
//     CLICKSTEP itemStep = nullptr;
//     const bool kItemStepHook = RegisterHook("ItemSecondStep", &itemStep);
template <typename FN> bool RegisterHook(const char* name, const FN* slot) {
    RegisterHookSlot(
        {name, [](const void* s) { return *static_cast<const FN*>(s) != nullptr; }, slot});
    return true;
}

// Every hook registered by the parts of the program that are linked in.
std::span<const HOOKENTRY> RegisteredHooks();
