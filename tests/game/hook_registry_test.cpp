// Start-up leaves no hook between the game's libraries empty: every hook
// registers itself beside its storage (shell/hook_registry.h), so one added
// later is checked here without being listed anywhere.
#include "game/game_seams.h"
#include "shell/hook_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(HookRegistry, InstallGameSeamsSetsEveryRegisteredHook) {
    InstallGameSeams();
    const std::set<std::string> pending(PendingSeams().begin(), PendingSeams().end());
    std::set<std::string> names;
    for (const HOOKENTRY& hook : RegisteredHooks()) {
        names.insert(hook.name);
        if (pending.count(hook.name) == 0) {
            EXPECT_TRUE(hook.isSet(hook.slot)) << hook.name << " is empty";
        }
    }
    // The hooks of every library the game links are in the register.
    for (const char* name : {"GameShutdown", "QuestPaneTextSource", "EdgeScrollStopper", "SaveGame",
                             "QuestToBattleCopier", "PartyTypeScreen", "ItemCommand",
                             "EnemyTurnStarter", "GenieServicesDlgProc", "MemberStatsDlgProc"})
        EXPECT_EQ(names.count(name), 1u) << name;
}

} // namespace
