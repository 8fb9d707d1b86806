// GAMEFLAGS: the two 16-bit words of game state every screen reads and writes.
// The bit layout is stored whole in saved games, so it is a file format:
// word 0 comes first.
#pragma once

#include "w32/base.h"

// One field of the flag words: which word, where it starts, how wide it is.
struct FLAGFIELD {
    int nWord;
    int nShift;
    w32::WORD wMask; // the field's mask before shifting
};

namespace flags {
// Word 0.
constexpr FLAGFIELD QuestLoaded{0, 0, 0x1};
constexpr FLAGFIELD PartyAccepted{0, 1, 0x1};
constexpr FLAGFIELD UnsavedChanges{0, 2, 0x1};
constexpr FLAGFIELD ShopKind{0, 3, 0x7}; // shop category or equipment slot; 7 none
constexpr FLAGFIELD Phase{0, 6, 0xF};
constexpr FLAGFIELD CommandMode{0, 10, 0xF};
constexpr FLAGFIELD ExitKind{0, 14, 0x3};
// Word 1.
constexpr FLAGFIELD HeroChangedInShop{1, 0, 0x1};
constexpr FLAGFIELD BattleResult{1, 1, 0x3};
constexpr FLAGFIELD QuestNumber{1, 3, 0xF};
constexpr FLAGFIELD Training{1, 7, 0x1};

// Values of the phase field.
constexpr int PhaseNone = 0;
constexpr int PhaseBattle = 1;
constexpr int PhasePresetParty = 2;
constexpr int PhaseCustomParty = 3;
// Values of the battle result and exit kind fields.
constexpr int ResultNone = 0;
constexpr int ResultWon = 1;
constexpr int ResultLost = 2;
// Command modes on the heroes' side; a command waiting for its target click
// adds CommandWaitsForTarget.
constexpr int CommandNone = 0;
constexpr int CommandMove = 1;
constexpr int CommandStay = 2;
constexpr int CommandOpen = 3;
constexpr int CommandItems = 4;
constexpr int CommandEquip = 5;
constexpr int CommandAttack = 6;
constexpr int CommandMagic = 7;
constexpr int CommandWaitsForTarget = 8;
} // namespace flags

class GAMEFLAGS {
  public:
    GAMEFLAGS() { Clear(); }
    void Clear() { wFlags[0] = wFlags[1] = 0; }

    int Get(FLAGFIELD f) const { return (wFlags[f.nWord] >> f.nShift) & f.wMask; }
    // Stores the low bits of v that fit the field; the other fields keep theirs.
    void Set(FLAGFIELD f, int v);

    // The raw words, as saved games store them.
    w32::WORD GetWord(int i) const { return wFlags[i]; }
    void SetWord(int i, w32::WORD w) { wFlags[i] = w; }

  private:
    w32::WORD wFlags[2];
};

extern GAMEFLAGS GameFlags;
