// The choose-a-hero buttons: one per hero offered, the rest untouched.
#include "sheets/member_choice.h"

#include "item_list_fixture.h"

namespace {

using namespace listtest;

class MemberChoice : public ItemListTest {
  protected:
    // The marker text tells a button that was skipped from one that was given an empty name.
    void SetUp() override {
        ItemListTest::SetUp();
        for (int i = 0; i < 6; ++i)
            SetDlgItemTextA(dialog, 210 + i, "untouched");
    }
    // All six places get a name even when fewer count as members, so a fill that ran past the
    // count would show "Di" or a later name.
    void Form(int count) {
        const char* names[] = {"Ada", "Bo", "Cy", "Di", "Ed", "Fay"};
        PlayerParty = PARTY();
        for (int i = 0; i < 6; ++i)
            PlayerParty.member[i].creature.SetName(names[i]);
        PlayerParty.SetCount(static_cast<std::uint16_t>(count));
    }
    std::vector<std::string> Buttons() {
        std::vector<std::string> out;
        for (int i = 0; i < 6; ++i)
            out.push_back(Text(210 + i));
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(MemberChoice, PickButtonsNameOnlyTheMembers) {
    Form(3);
    FillMemberPickButtons(dialog, nullptr);
    EXPECT_EQ(Buttons(), (Names{"Ada", "Bo", "Cy", "untouched", "untouched", "untouched"}));
}

TEST_F(MemberChoice, GiftButtonsSkipTheGiver) {
    Form(4);
    nGiver = 2;
    // Leftovers from an earlier choice. The fill has to rebuild the list: with member 2 giving,
    // the indices are 0, 1 and 3, and the old 5 in the fourth place must become 0.
    aMemberChoiceList.count = 3;
    aMemberChoiceList.index[3] = 5;
    FillOtherMemberButtons(dialog, nullptr);
    EXPECT_EQ(Buttons(), (Names{"Ada", "Bo", "Di", "untouched", "untouched", "untouched"}));
    const std::int16_t indices[] = {0, 1, 3, 0, 0};
    for (int k = 0; k < kMemberChoiceSize; ++k)
        EXPECT_EQ(aMemberChoiceList.index[k], indices[k]) << k;
    EXPECT_EQ(aMemberChoiceList.count, 3);
}

TEST_F(MemberChoice, ResurrectButtonsFollowTheListAndPassOverBadIndices) {
    Form(6);
    // Index 9 is outside the party, so the second button is passed over. The names are not moved
    // up to close the gap: index 1, "Bo", still lands on the third button, matching its place in
    // the list.
    aMemberChoiceList = MEMBERCHOICELIST{{4, 9, 1, 0, 0}, 3};
    FillListedHeroButtons(dialog, nullptr, PlayerParty);
    EXPECT_EQ(Buttons(), (Names{"Ed", "untouched", "Bo", "untouched", "untouched", "untouched"}));
    aMemberChoiceList.count = 40; // a count past the list reads no further than it
    FillListedHeroButtons(dialog, nullptr, PlayerParty);
    // The list holds five entries, and the fifth is 0, the first member, so button 214 shows
    // "Ada".
    EXPECT_EQ(Text(214), "Ada");
}

} // namespace
