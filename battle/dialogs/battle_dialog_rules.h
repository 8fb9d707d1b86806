// The rules the battle dialogs decide by, apart from their windows: the Cast
// checks, the gates of Give and Discard, the resurrect buttons, the closing
// text of a won quest battle and the game menu's way out.
#pragma once

#include <string>

struct HERO;
struct ITEM;

// Why the hero may not cast the scroll, as the message's string id, or 0:
// Intelligence first (629), then Mana (651), then MP (630).
int CastRefusal(const HERO& hero, const ITEM& scroll);
// True when the pack holds an unworn item of a category the inventory deals
// in (weapons, armour, items, scrolls, helmets, shields).
bool HasLooseItems(const HERO& hero);
// Why the hero may not give: nothing to give (569), or nobody in a party of
// `members` to give it to (563); 0 when it may.
int GiveRefusal(const HERO& hero, int members);

// The party index behind resurrect button `id` (210 to 214) in
// aMemberChoiceList, or -1 for any other id.
int ResurrectButtonMember(int id);

// The closing text of a goal-enemy victory: a string id, 0 for the quest's
// placeholder, or -1 for a quest number outside 0..3.
int ClosingTextId(int quest, int battleCounter);
// The text itself: the string, the placeholder (the quest's title, two line
// breaks and the note), or the text for an unknown quest.
std::string QuestClosingText(int quest, int battleCounter);

// The answer (IDYES, IDNO or IDCANCEL) to "save before you exit?" and, after
// Yes, whether the save was made: true when the game menu ends for the main
// menu.
bool ExitLeavesGameMenu(int answer, int saved);
