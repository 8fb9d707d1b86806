// What the player is told when the turn changes sides, and the cursor that
// goes with it. Each shows a message box over the main window.
#pragma once

// The heroes' side has ended: "It is now the enemy's turn." while enemies
// live, else that the heroes go on since none is left. Then the wait cursor.
void AnnounceEnemiesTurn(int livingEnemies);
// The enemies' side has ended: the arrow cursor, then "It is now your turn."
// while enemies live (nothing is said otherwise).
void AnnounceHeroesTurn(int livingEnemies);
