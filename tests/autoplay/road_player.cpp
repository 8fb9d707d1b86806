/*
 * Does one step of the front end per idle call: it reads the active window's buttons, works out
 * from them which screen is up, and clicks one. The order of the tests matters, since screens
 * share button texts such as OK. At the services the shop player works over several calls before a
 * battle is started.
 */
#include "road_player.h"

#include "screen_input.h"

#include "ui/message_box_layouts.h"

#include "w32.h"

namespace autoplay {

using namespace w32;

ROADPLAYER::ROADPLAYER(std::string quest, std::string preset, int battles, bool shops)
    : quest_(std::move(quest)), preset_(std::move(preset)), battles_(battles), shops_(shops) {}

bool ROADPLAYER::OnIdle() {
    // While shopping goes on, the shop player has the call to itself.
    if (shop_ && shop_->OnIdle()) return true;
    HWND top = GetActiveWindow();
    if (!top) return false;
    const std::vector<SHOWNBUTTON> buttons = ShownButtons(top);
    auto press = [&](const std::string& text) {
        HWND b = FindButton(buttons, text);
        if (!b) return false;
        // Logged before the click, because the answer to a later question depends on the last
        // entry being "Quit".
        clicks_.push_back(text);
        ClickControl(b);
        return true;
    };
    // The main menu's Quit asks: Yes. Any other question on the road (the
    // services' Exit offers a save) is answered No. A notice is closed with
    // Enter.
    if (FindButton(buttons, "Yes") && FindButton(buttons, "No"))
        return press(!clicks_.empty() && clicks_.back() == "Quit" ? "Yes" : "No");
    if (GetDlgItem(top, kMessageTextControlId)) {
        PressKey(VK_RETURN);
        return true;
    }
    // Quit marks the main menu, met once before the party is taken and again after.
    if (FindButton(buttons, "Quit")) return press(partyTaken_ ? "Quit" : quest_);
    if (FindButton(buttons, "Play Quest")) return AtServices(top, press);
    if (press("Jinn") || press("Premade Party") || press(preset_)) return true;
    if (FindButton(buttons, "Continue") && FindButton(buttons, "View")) {
        partyTaken_ = true;
        return press("Continue");
    }
    // The start-up screen (OK alone) and the quest map (OK and Cancel).
    return press("OK");
}

template <typename PRESS> bool ROADPLAYER::AtServices(HWND, PRESS& press) {
    // Training battles are not counted in started_.
    if (started_ >= battles_) return press("Exit");
    if (shops_ && !shop_) {
        shop_.emplace(visits_++);
        if (shop_->OnIdle()) return true;
    }
    // Shopping is over: its purchases are added up and the shop dropped, and a button is pressed
    // in the same call, before another visit could begin.
    if (shop_) {
        const std::vector<PURCHASE>& bought = shop_->Purchases();
        purchases_.insert(purchases_.end(), bought.begin(), bought.end());
        for (const PURCHASE& p : bought)
            spent_ += p.price;
        shop_.reset();
    }
    // Kept before trainNext_ is cleared, for whoever asks once the battle is on the screen.
    lastWasTraining_ = trainNext_;
    if (trainNext_) {
        trainNext_ = false;
        return press("Training");
    }
    ++started_;
    return press("Play Quest");
}

long ROADPLAYER::TakeSpent() {
    // Purchases of 30 and 50 give 80, and the next call 0.
    const long spent = spent_;
    spent_ = 0;
    return spent;
}

} // namespace autoplay
