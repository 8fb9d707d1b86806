/*
 * Holds the fixed texts the member dialogs offer: species, classes and a list of premade labels
 * for each gender. Each array has one place more than its count constant, for the closing null, so
 * adding a name means raising the constant too.
 */
#include "sheets/name_tables.h"

// Too many names do not compile, but too few are filled up with nulls, so a dropped name shortens
// the list without an error.
const char* const kSpeciesNames[kSpeciesCount + 1] = {
    "Centaur", "Dwarf",   "Elf",      "Gnome", "Goblin",  "Human",  "Liche", "Ogre",
    "Orc",     "Velkari", "Skeleton", "Troll", "Vampire", "Zombie", nullptr,
};

const char* const kClassNames[kClassCount + 1] = {
    "Count",  "Countess", "Enchanter", "General", "Magician", "Paladin",
    "Prince", "Princess", "Shaman",    "Warrior", "Wizard",   nullptr,
};

const char* const kMalePremadeLabels[kPremadeLabelCount + 1] = {
    "Dwarven Warrior", "Elven Warrior",  "Elven Wizard",    "Gnomish Magician", "Goblin Warrior",
    "Human General",   "Human Paladin",  "Human Warrior",   "Human Wizard",     "Liche Wizard",
    "Ogre Warrior",    "Orcish Shaman",  "Orcish Warrior",  "Skeleton Warrior", "Troll Warrior",
    "Vampire Count",   "Zombie Warrior", "Centaur Warrior", "Velkari Warrior",  "Gnomish Prince",
    "Human Enchanter", nullptr,
};

const char* const kFemalePremadeLabels[kPremadeLabelCount + 1] = {
    "Dwarven Warrior",  "Elven Warrior",  "Elven Wizard",    "Gnomish Magician", "Goblin Warrior",
    "Human General",    "Human Paladin",  "Human Warrior",   "Human Wizard",     "Liche Wizard",
    "Ogre Warrior",     "Orcish Shaman",  "Orcish Warrior",  "Skeleton Warrior", "Troll Warrior",
    "Vampire Countess", "Zombie Warrior", "Centaur Warrior", "Velkari Warrior",  "Gnomish Princess",
    "Human Enchanter",  nullptr,
};
