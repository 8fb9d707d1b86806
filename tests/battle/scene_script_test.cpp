// The action scene's script as data: which steps each kind plays, how long it
// pauses, where the effect pictures sit, which dialog and names it shows.
#include "battle/turn/combat.h"
#include "battle/scene/scene_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Copies a kind's steps up to, but not including, SCENE_END. The loop has no other limit, so
// SceneScript must return a terminated row for every kind it is asked for, including unknown ones.
std::vector<int> Steps(int kind) {
    std::vector<int> v;
    for (const std::int32_t* s = SceneScript(kind); *s != SCENE_END; ++s)
        v.push_back(*s);
    return v;
}

// The rows are compared by content, not by address. The 30 counted for a hero's attack leaves out
// the end marker.
TEST(SceneScript, EqualRowsAreShared) {
    EXPECT_EQ(Steps(ACTION_HERO_ATTACK), Steps(ACTION_HERO_SPELL));
    EXPECT_EQ(Steps(ACTION_HERO_ATTACK), Steps(ACTION_HERO_ONE_HP_SPELL));
    EXPECT_EQ(Steps(ACTION_ENEMY_ATTACK), Steps(ACTION_ENEMY_SPELL));
    EXPECT_EQ(Steps(ACTION_ENEMY_ATTACK), Steps(ACTION_ENEMY_ONE_HP_SPELL));
    EXPECT_EQ(Steps(ACTION_HEAL_OTHER), Steps(ACTION_GIVE_HEALING));
    EXPECT_EQ(Steps(ACTION_HEAL_SELF), Steps(ACTION_MP_TO_HP));
    EXPECT_EQ(Steps(ACTION_HERO_ATTACK).size(), 30u);
}

TEST(SceneScript, KindsWithoutARowPlayNothing) {
    // Kind 16 has to be empty here while the next test wants a step in each row below kSceneRows,
    // so both hold only while kSceneRows is at most 16.
    for (int kind : {-1, 0, 16, 23, 24, 27, 1000})
        EXPECT_TRUE(Steps(kind).empty()) << kind;
}

TEST(SceneScript, EveryRowShowsWhatItDrawsAndChangesOnlyItsOwnDefender) {
    // Starts at 1 because kind 0 has no steps, and s.back() below needs at least one.
    for (int kind = 1; kind < kSceneRows; ++kind) {
        std::vector<int> s = Steps(kind);
        const bool heroStrikes = kind == 1 || kind == 7 || kind == 11;
        const bool enemyStrikes = kind == 2 || kind == 6 || kind == 12;
        auto has = [&](int step) { return std::find(s.begin(), s.end(), step) != s.end(); };
        // Equality checks both directions: a striking kind must contain the step, and a row of
        // another kind fails if it contains it.
        EXPECT_EQ(has(SCENE_ENEMY_LOSES_HP), heroStrikes) << kind;
        EXPECT_EQ(has(SCENE_TARGET_LOSES_HP), enemyStrikes) << kind;
        EXPECT_EQ(has(SCENE_SHOW_SMALL), SceneDialogFor(kind) == kSmallSceneDialog) << kind;
        EXPECT_EQ(has(SCENE_SHOW_LARGE), SceneDialogFor(kind) == kSceneDialog) << kind;
        // Stops the test here on an empty row, since back() on an empty vector is undefined.
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.back(), SCENE_WAIT_LONG) << kind << ": a last second passes";
    }
}

struct DurationCase {
    int kind;
    std::int32_t amount;
    int ms;
};

// Example for a hero's attack: 12 points give 5000 ms. With 0 points the 500 ms pause drops out
// and 1000 ms come in, 5000 - 500 + 1000 = 5500. Kind 0 has no steps and lasts 0 ms.
TEST(SceneScript, PausesFollowTheAmount) {
    const DurationCase cases[] = {
        {ACTION_HERO_ATTACK, 12, 5000}, // the half-second after a damaging blow
        {ACTION_HERO_ATTACK, 0, 5500},  // NO DAMAGE stands a second instead
        {ACTION_ENEMY_SPELL, 7, 5000},    {ACTION_HERO_MISS, 0, 3000}, {ACTION_ENEMY_MISS, 0, 3000},
        {ACTION_DRINK_HEALING, 20, 3500}, {ACTION_GIVE_MP, 10, 3500},  {0, 0, 0},
    };
    for (const DurationCase& c : cases)
        EXPECT_EQ(SceneDuration(c.kind, c.amount), c.ms) << c.kind << " " << c.amount;
}

TEST(SceneScript, EffectPicturesByClass) {
    struct {
        std::int32_t picture;
        bool drawn;
        int y;
    } cases[] = {{0, true, 49},   {kEffectMiss, true, 0}, {kEffectNoDamage, true, 0},
                 {41, true, 73},  {18, true, 81},         {17, true, 97},
                 {8, false, 0},   {36, false, 0},         {79, false, 0},
                 {149, true, 73}, {150, false, 0},        {-1, false, 0}};
    for (const auto& c : cases) {
        // The corner is compared only when the picture is drawn, so what x and y hold after a
        // false return is left open. The -5 matches no expected corner, so a true return that sets
        // nothing fails.
        int x = -5, y = -5;
        EXPECT_EQ(EffectCorner(c.picture, &x, &y), c.drawn) << c.picture;
        if (c.drawn) {
            EXPECT_EQ(x, 49) << c.picture;
            EXPECT_EQ(y, c.y) << c.picture;
        }
    }
}

// In these cases dialog 44 goes with two names and a joining phrase, and dialog 45 with one name,
// a null joint and NAME_NONE.
TEST(SceneScript, DialogsAndNames) {
    struct {
        int kind;
        int dialog;
        SceneName first;
        const char* joint;
        SceneName second;
    } cases[] = {
        {ACTION_HERO_ATTACK, 44, NAME_ACTOR, "vs", NAME_ENEMY},
        {ACTION_HERO_MISS, 44, NAME_ACTOR, "vs", NAME_ENEMY},
        {ACTION_ENEMY_MISS, 44, NAME_ENEMY, "vs", NAME_TARGET},
        {ACTION_HEAL_OTHER, 44, NAME_ACTOR, "uses magic on", NAME_TARGET},
        {ACTION_GIVE_MP, 44, NAME_ACTOR, "uses potion on", NAME_TARGET},
        {ACTION_MP_TO_HP, 45, NAME_TARGET, nullptr, NAME_NONE},
        {ACTION_DRINK_MP, 45, NAME_TARGET, nullptr, NAME_NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneDialogFor(c.kind), c.dialog) << c.kind;
        SCENELABELS l = SceneLabels(c.kind);
        EXPECT_EQ(l.first, c.first) << c.kind;
        EXPECT_EQ(l.second, c.second) << c.kind;
        // Text is compared as text, because equal literals in two source files need not share an
        // address.
        if (c.joint)
            EXPECT_STREQ(l.joint, c.joint) << c.kind;
        else
            EXPECT_EQ(l.joint, nullptr) << c.kind;
    }
}

} // namespace
