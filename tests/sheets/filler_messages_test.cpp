// The fillers that answer with a message box: no scrolls for the Magic
// command, and an incomplete new hero in the member editor.
#include "ui/ui_test_util.h"

#include "sheets/battle_lists.h"
#include "sheets/member_editor.h"

#include "data/game_records.h"

#include "ui/message_box_layouts.h"

#include <cstdint>

namespace {

using namespace w32;

std::string TextOf(HWND w) {
    char text[256] = {};
    GetWindowTextA(w, text, sizeof text);
    return text;
}

class FillerMessages : public uitest::DialogTest {
  protected:
    // Queues two steps: one compares the message text of the top window, and the next presses
    // Return to answer the box. Call it before the function under test, so that both steps are
    // waiting when the box opens.
    void Expect(const char* text) {
        Step([text] { EXPECT_EQ(TextOf(GetDlgItem(Top(), kMessageTextControlId)), text); });
        Key(VK_RETURN, 13);
    }
};

TEST_F(FillerMessages, NoScrollsNamesTheHero) {
    CurrentHero = HERO();
    CurrentHero.creature.SetName("Brann");
    MakeMainWindow();
    Expect("Brann has no scrolls.");
    // The box answered above is the only reply to the player; the 0 tells the caller that there is
    // nothing to choose.
    EXPECT_EQ(HasScrolls(), 0);
}

TEST_F(FillerMessages, AnUnnamedHeroIsRefused) {
    CurrentHero = HERO();
    HWND main = MakeMainWindow();
    for (int id : {kNameComboId, kSpeciesComboId, kClassComboId})
        CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWN, 0, 0, 100, 80, main,
                        reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
    // The three combos start empty, so the name check is the first to fail. Filling in the name
    // below lets the second call go on to the species, still empty.
    Expect("A name must be given to this character.");
    EXPECT_EQ(ValidateNewHero(main), 0);
    SetDlgItemTextA(main, kNameComboId, "Orla");
    Expect("A species must be assigned to this character.");
    EXPECT_EQ(ValidateNewHero(main), 0);
}

} // namespace
