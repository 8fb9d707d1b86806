// TURNSTATE: the turn bookkeeping inside the battle object: whose side acts,
// how many turns have passed and what was last counted as still standing.
// The turn engine adds the listing and counting on top of these fields.
#pragma once

#include <cstdint>

struct PARTY;
class QUEST;

constexpr std::int16_t kHeroesSide = 0;
constexpr std::int16_t kEnemiesSide = 1;

class TURNSTATE {
  public:
    TURNSTATE() { Clear(); }

    // Side, turn number, living enemies and open objects := 0.
    void Clear();
    void ClearCounts();
    void SetHeroes(PARTY* party) { pParty = party; }
    void SetQuest(QUEST* quest) { pQuest = quest; }
    // Both pointers, then Clear: a new battle starts on the heroes' side.
    void Attach(PARTY* party, QUEST* quest);

    std::int16_t GetSide() const { return nSide; }
    std::int32_t GetTurnNumber() const { return nTurnNumber; }
    std::int16_t GetLivingEnemies() const { return nLivingEnemies; }
    std::int16_t GetOpenObjects() const { return nOpenObjects; }
    // Where the saved game reads and writes the side and the turn number.
    std::int16_t* GetSidePtr() { return &nSide; }
    std::int32_t* GetTurnNumberPtr() { return &nTurnNumber; }
    // The new side.
    std::int16_t SwitchSide();
    // The new turn number.
    std::int32_t NextTurn() { return ++nTurnNumber; }
    // Members whose alive word is not 0.
    int CountLivingHeroes() const;

    PARTY* GetHeroes() const { return pParty; }
    QUEST* GetQuest() const { return pQuest; }

  protected:
    PARTY* pParty = nullptr; // not owned
    QUEST* pQuest = nullptr; // not owned
    std::int16_t nSide = 0;
    std::int32_t nTurnNumber = 0;
    std::int16_t nLivingEnemies = 0;
    std::int16_t nOpenObjects = 0;
};
