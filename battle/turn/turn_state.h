// TURNSTATE: the turn bookkeeping inside the battle object: whose side acts,
// how many turns have passed, what was last counted as still standing, and
// which units still have to act. The lists are cell lists of the battle: one
// node per unit at its map position, its value the party index or the enemy
// index (the goal's enemy gets the enemy count), steps 0.
#pragma once

#include <cstdint>

struct PARTY;
class QUEST;
class NODELIST;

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

    // What still stands between the heroes and victory; it also records the
    // living enemies (the goal's enemy included for kind 2) and the open
    // objects (unopened boxes, and an odd kind's goal item until it is found).
    // Kinds above 3 answer living + open; kind 2 answers 0 once the goal's
    // enemy is beaten; the other kinds answer the living enemies.
    int CountRemaining();
    // The victory test after a hero's action: nothing remains, and the kind is
    // below 3 or no object is open. Recounts.
    bool IsVictory();

    // The living heroes whose action state is 0, in party order. When there
    // are none the heroes' side ends here: edge scrolling stops, the player is
    // told whose turn it is, the wait cursor shows, the side switches and the
    // turn number grows. Returns the number listed.
    int ListHeroesToAct(NODELIST* list);
    // The living enemies whose action state is 0, in index order, and last a
    // living goal's enemy for kind 2. When there are none the enemies' side
    // ends here: the side switches, the arrow cursor shows and, while enemies
    // live, the player is told it is their turn. Returns the number listed.
    int ListEnemiesToAct(NODELIST* list);
    // Member i alone, when it exists and is alive; returns the number listed
    // (0 or 1). The list is given empty.
    int ListOneHero(NODELIST* list, int i);
    // Every living enemy, and for kind 2 a living goal's enemy, whatever
    // their action state. Returns the number listed.
    int ListLivingEnemies(NODELIST* list);

    PARTY* GetHeroes() const { return pParty; }
    QUEST* GetQuest() const { return pQuest; }

  private:
    int CollectHeroes(NODELIST* list, bool onlyToAct);
    int CollectEnemies(NODELIST* list, bool onlyToAct);
    bool GoalEnemyCounts() const;

  protected:
    PARTY* pParty = nullptr; // not owned
    QUEST* pQuest = nullptr; // not owned
    std::int16_t nSide = 0;
    std::int32_t nTurnNumber = 0;
    std::int16_t nLivingEnemies = 0;
    std::int16_t nOpenObjects = 0;
};
