/*
 * Keeps the side, turn number and last counts of a battle, and resets them together when a party
 * and quest are attached.
 */
#include "battle/turn/turn_state.h"

#include "data/party.h"

void TURNSTATE::Clear() {
    nSide = 0;
    nTurnNumber = 0;
    ClearCounts();
}

void TURNSTATE::ClearCounts() {
    nLivingEnemies = 0;
    nOpenObjects = 0;
}

void TURNSTATE::Attach(PARTY* party, QUEST* quest) {
    pParty = party;
    pQuest = quest;
    // Clear leaves both pointers alone, so it may follow them.
    Clear();
}

std::int16_t TURNSTATE::SwitchSide() {
    nSide = nSide == kHeroesSide ? kEnemiesSide : kHeroesSide;
    return nSide;
}

int TURNSTATE::CountLivingHeroes() const {
    int n = 0;
    for (int i = 0; i < pParty->MemberCount(); ++i)
        if (pParty->member[i].IsAlive()) ++n;
    return n;
}
