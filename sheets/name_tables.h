// The name lists of the member editor and the premade member dialog, each
// ended by a null entry as FillComboBox takes them.
#pragma once

constexpr int kSpeciesCount = 14;
constexpr int kClassCount = 11;
constexpr int kPremadeLabelCount = 21;

extern const char* const kSpeciesNames[kSpeciesCount + 1];
extern const char* const kClassNames[kClassCount + 1];
// Line i names premade hero i of that gender.
extern const char* const kMalePremadeLabels[kPremadeLabelCount + 1];
extern const char* const kFemalePremadeLabels[kPremadeLabelCount + 1];
