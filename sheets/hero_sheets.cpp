/*
 * Fills the hero, enemy, create and premade sheets from CurrentHero or ShownEnemy, reading the
 * record anew at each call. Shared writers put out the identity, the combat values and the stats;
 * the sheets differ in which values they show and in how negative ones appear. A control id is a
 * base plus the stat or ability index, so the numbering of those constants decides which control
 * gets which value. FillCreateHeroSheet is the one filler that also updates the record.
 */
#include "sheets/hero_sheets.h"

#include "sheets/enemy_pictures.h"
#include "sheets/figure_drawing.h"

#include "data/game_records.h"

#include "ui/table_dialog.h"

#include "w32/controls.h"
#include "w32/kernel.h"

#include <string>

using namespace w32;

namespace {

constexpr int kCreateFigureId = 2001;
constexpr int kPremadeNameId = 2000;

void SetText(HWND dialog, int id, std::string_view text) {
    const std::string s(text);
    SetDlgItemTextA(dialog, id, s.c_str());
}

void SetUnsigned(HWND dialog, int id, std::int16_t v) {
    // The value is widened with its sign and then shown unsigned, so a negative stat appears as a
    // number above four thousand million.
    SetDlgItemInt(dialog, id, static_cast<UINT>(static_cast<int>(v)), FALSE);
}

void SetSigned(HWND dialog, int id, std::int16_t v) {
    // The same bits as in SetUnsigned are passed; TRUE makes the control read them as signed and
    // show the minus.
    SetDlgItemInt(dialog, id, static_cast<UINT>(static_cast<int>(v)), TRUE);
}

void SetFormatted(HWND dialog, int id, int v) {
    // The longest int, -2147483648, takes 12 characters with its null.
    char text[16];
    wsprintfA(text, "%i", v);
    SetDlgItemTextA(dialog, id, text);
}

POINT Corner(HWND dialog, int id) {
    std::int16_t r[4];
    GetControlRect(dialog, id, r, kRectBorder, 1);
    return {r[0], r[1]};
}

void WriteIdentity(HWND dialog, const HERO& hero) {
    SetDlgItemTextA(dialog, kGenderTextId, GenderText(hero.GetGender()));
    SetText(dialog, kClassTextId, hero.GetClass());
    SetText(dialog, kSpeciesTextId, hero.GetSpecies());
    SetText(dialog, kNameTextId, hero.creature.GetName());
}

// How a sheet writes Hit % (always clamped) and the five abilities: signed or
// not, and Resist as stored or clamped to 0..100.
enum class Abilities { SignedRaw, SignedResistClamped, UnsignedRaw };

void WriteCombatValues(HWND dialog, const CREATURE& c, Abilities how) {
    // A stored Resist of -5 shows as 4294967291 with UnsignedRaw, as -5 with SignedRaw and as 0
    // with SignedResistClamped.
    auto set = how == Abilities::UnsignedRaw ? SetUnsigned : SetSigned;
    set(dialog, kStatIds + STAT_HITPERCENT, c.GetHitPercent());
    for (int i = 0; i < kAbilityCount; ++i) {
        const bool clamp = i == ABILITY_RESIST && how == Abilities::SignedResistClamped;
        set(dialog, kAbilityIds + i, clamp ? c.GetResist() : c.GetAbility(i));
    }
}

void WriteFormattedStats(HWND dialog, const CREATURE& c) {
    for (int i = 0; i < kStatCount; ++i)
        SetFormatted(dialog, kStatIds + i, c.GetStat(i));
}

void DrawSheetCell(HWND dialog, HDC dc, const HERO& hero) {
    const POINT at = Corner(dialog, kSheetFigureId);
    // The casts lose nothing, as Corner takes both coordinates from 16-bit values.
    DrawHeroFigureCell(dc, static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y), hero);
}

} // namespace

const char* GenderText(std::int16_t gender) {
    // Any value but 0 reads as Female, a gender not yet chosen too, so a caller that can meet
    // kGenderNone must test for it first.
    return gender == 0 ? "Male" : "Female";
}

void FillHeroStatsSheet(HWND dialog, HDC dc) {
    const HERO& hero = CurrentHero;
    DrawSheetCell(dialog, dc, hero);
    WriteIdentity(dialog, hero);
    // The loop stops before Hit %, which WriteCombatValues writes through its own getter.
    for (int i = 0; i < STAT_HITPERCENT; ++i)
        SetUnsigned(dialog, kStatIds + i, hero.creature.GetStat(i));
    WriteCombatValues(dialog, hero.creature, Abilities::SignedResistClamped);
}

void FillHeroInfoSheet(HWND dialog, HDC dc) {
    const HERO& hero = CurrentHero;
    DrawSheetCell(dialog, dc, hero);
    WriteIdentity(dialog, hero);
    for (int i = 0; i < kBaseStatCount; ++i)
        SetUnsigned(dialog, kStatIds + i, hero.creature.GetStat(i));
    // AP and movement are read through their own getters, so the loop above covers the six base
    // stats alone.
    SetUnsigned(dialog, kStatIds + STAT_AP, hero.creature.GetAP());
    SetUnsigned(dialog, kStatIds + STAT_MOVEMENT, hero.creature.GetMovement());
    WriteCombatValues(dialog, hero.creature, Abilities::SignedRaw);
}

void FillEnemyInfoSheet(HWND dialog, HDC dc) {
    const ENEMY& enemy = ShownEnemy;
    SetText(dialog, kNameTextId, enemy.creature.GetName());
    const POINT at = Corner(dialog, kSheetFigureId);
    DrawEnemyCell(dc, static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y),
                  enemy.GetGender(), enemy.creature.GetPicture());
    // An enemy's gender word doubles as the frame offset passed above; 0 gives Male and 32 gives
    // Female.
    SetDlgItemTextA(dialog, kGenderTextId, GenderText(enemy.GetGender()));
    SetUnsigned(dialog, kStatIds + STAT_AP, enemy.creature.GetAP());
    SetUnsigned(dialog, kStatIds + STAT_MOVEMENT, enemy.creature.GetMovement());
    WriteCombatValues(dialog, enemy.creature, Abilities::UnsignedRaw);
    // On this sheet the class control shows the enemy's spell name.
    SetText(dialog, kClassTextId, enemy.GetSpellName());
}

void FillHeroHpMp(HWND dialog) {
    const HERO& hero = CurrentHero;
    // Two ints of up to 11 characters, the slash and the null need 24 characters at most.
    char text[32];
    wsprintfA(text, "%i/%i", hero.GetHitPoints(), hero.creature.GetMaxHP());
    SetDlgItemTextA(dialog, kHpTextId, text);
    wsprintfA(text, "%i/%i", hero.GetMagicPoints(), hero.creature.GetMaxMP());
    SetDlgItemTextA(dialog, kMpTextId, text);
    // This dialog shows the hero's name in the control that has the gender text's id on the other
    // sheets.
    SetText(dialog, kGenderTextId, hero.creature.GetName());
}

void FillCreateHeroSheet(HWND dialog, HDC dc) {
    HERO& hero = CurrentHero;
    const std::int16_t picture = hero.creature.GetPicture();
    // An unfinished hero is drawn as a bare cell with gender 0 passed in place of his own. As 0 is
    // not kGenderNone, a picture of -1 gives the marker instead of a blank cell, and a picture
    // chosen before the gender appears with a male head.
    if (hero.GetGender() == kGenderNone || picture == -1) {
        const POINT at = Corner(dialog, kCreateFigureId);
        DrawHeroCell(dc, static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y), 0,
                     picture);
    } else {
        DrawFigureAtControl(hero, dialog, dc, kCreateFigureId, kRectBorder);
    }
    SetDlgItemTextA(dialog, kGenderTextId,
                    hero.GetGender() == kGenderNone ? "Not Specified"
                                                    : GenderText(hero.GetGender()));
    // The update must come before the read below, so that the points shown match the stats as they
    // are now; it is also why the hero is not const here.
    hero.UpdateStatPointsLeft();
    SetFormatted(dialog, kStatPointsLeftId, hero.GetStatPointsLeft());
    WriteFormattedStats(dialog, hero.creature);
}

void FillPremadeHeroSheet(HWND dialog, HDC dc) {
    const HERO& hero = CurrentHero;
    // There is no branch for a missing picture as on the create sheet, so the record must already
    // hold a picture of 0 or more.
    DrawFigureAtControl(hero, dialog, dc, kCreateFigureId, kRectBorder);
    SetText(dialog, kPremadeNameId, hero.creature.GetName());
    WriteFormattedStats(dialog, hero.creature);
}
