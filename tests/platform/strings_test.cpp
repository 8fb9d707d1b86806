/*
 * Checks that _stricmp folds letters only: '[' and '{' differ just in bit 0x20, as 'A' and 'a' do.
 */
#include "w32/kernel.h"

#include <gtest/gtest.h>

TEST(Stricmp, IgnoresCaseOfLettersOnly) {
    EXPECT_EQ(w32::_stricmp("ITEMS.DTA", "items.dta"), 0);
    EXPECT_LT(w32::_stricmp("a", "b"), 0);
    EXPECT_GT(w32::_stricmp("abc", "ab"), 0);
    EXPECT_NE(w32::_stricmp("[", "{"), 0);
}
