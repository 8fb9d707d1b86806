#include "battle/screen/battle_words.h"

std::int16_t nHoldFlag = 0;     // the screen (focus), the enemy turn (planning, acting)
std::int32_t nTickCounter = 0;  // the screen's timer counts; the enemy turn zeroes it
std::int32_t bEnemyWait = 0;    // the enemy turn sets it; the timer clears it
std::int16_t nPauseCounter = 0; // MoveHero and the enemy walk set 1; the timer moves it to 2
std::int16_t nYourTurn = 0;     // the battle starts set it; the first paint clears it
ENEMY* pActingEnemy = nullptr;  // the enemy turn; the battle starts clear it
std::int32_t bHeroWalking = 0;  // CH_Move_2 sets it; MoveHero clears it at the end of the walk
w32::WORD wCommandBusy = 0;     // the hero commands and the turn engine
std::uint16_t nCommandStep = 0; // the command menu counts it; the turn engine zeroes it
std::uint16_t nItemsGiven = 0;  // the items command counts it; a finished action zeroes it

void ResetBattleWords() {
    nHoldFlag = 0;
    nTickCounter = 0;
    bEnemyWait = 0;
    nPauseCounter = 0;
    nYourTurn = 0;
    pActingEnemy = nullptr;
    bHeroWalking = 0;
    wCommandBusy = 0;
    nCommandStep = kNoCommandStep;
    nItemsGiven = 0;
}
