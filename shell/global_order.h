// The order in which the game's global objects are built, whatever library
// holds them: each definition carries its place as
//     __attribute__((init_priority(globalorder::kGameFlags)))
// GCC and Clang build the objects with the lower numbers first and destroy
// them in the reverse order, after main returns. So the single-instance
// guard is built first and closed last, and the fonts go after the battle
// and its sprite. (Objects without a number are built after all of these.)
#pragma once

namespace globalorder {
constexpr int kOneInstance = 1001;
constexpr int kGameFlags = 1002;
constexpr int kSongList = 1003;
constexpr int kMidiPlayer = 1004;
constexpr int kUiFonts = 1005;
constexpr int kFont = 1006;
constexpr int kFont18g = 1007;
constexpr int kFont24 = 1008;
constexpr int kFont24g = 1009;
constexpr int kRandom = 1010;
constexpr int kSaveUnderSprite = 1012;
constexpr int kParties = 1013;
constexpr int kPresetParties = 1014;
constexpr int kHeroes = 1015;
constexpr int kQuestHeroes = 1016;
constexpr int kEnemies = 1017;
constexpr int kGoals = 1018;
constexpr int kQuests = 1019;
} // namespace globalorder
