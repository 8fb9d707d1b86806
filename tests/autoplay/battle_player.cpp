#include "battle_player.h"

#include "command_dialogs.h"
#include "player_input.h"

#include "battle/screen/battle.h"
#include "battle/commands/command_busy.h"
#include "battle/commands/command_menu_dlg.h"
#include "battle/grid/map_cells.h"
#include "battle/screen/panel_buttons.h"
#include "battle/turn/turn_state.h"
#include "battle/screen/battle_words.h"
#include "data/game_flags.h"
#include "shell/command_ids.h"
#include "shell/process.h"
#include "ui/message_box_layouts.h"

#include "backend/headless/window_inspect.h"
#include "kernel/clock.h"

#include "w32.h"

#include <algorithm>
#include <cstdlib>

namespace autoplay {
namespace {

using namespace w32;
using namespace w32::plat;

bool HeroesSide() {
    return Battle.GetTurnState()->GetSide() == kHeroesSide;
}

int CountDead(const SEENBATTLE& seen) {
    return int(std::count_if(seen.heroes.begin(), seen.heroes.end(),
                             [](const SEENFIGURE& h) { return !h.alive; }));
}

// The menu's button for a plan, given what the hero in hand was refused.
int CommandFor(const PLAN& plan, const std::set<int>& refused) {
    int want = menucmd::Stay;
    switch (plan.aim) {
    case AIM::Drink:
        want = menucmd::Items;
        break;
    case AIM::Cast:
        want = menucmd::Magic;
        break;
    case AIM::Strike:
        want = menucmd::Attack;
        break;
    case AIM::Open:
        want = menucmd::Open;
        break;
    case AIM::Approach:
        want = menucmd::Move;
        break;
    case AIM::Stay:
        break;
    }
    // A blow the game refused (out of range or sight): close in instead.
    if (want == menucmd::Attack && refused.count(want)) want = menucmd::Move;
    return refused.count(want) ? menucmd::Stay : want;
}

} // namespace

bool BATTLEPLAYER::OnIdle() {
    if (finished_) return false;
    const SEENBATTLE seen = LookAtBattle();
    const std::uint64_t now = Clock::Get().Now();
    if (startMs_ == 0) startMs_ = now;
    // A battle that runs on for hours of game time without ending has
    // stalled (an enemies' side that never hands back, say): it stops, lost.
    if (now - startMs_ > kStallMs) {
        stalled_ = true;
        Stop();
        return true;
    }
    // The battle's end is announced (a victory, "Your party was defeated"):
    // the record is taken as the battle stands then.
    if (GameFlags.Get(flags::BattleResult) != 0 && !final_) final_ = Snapshot(seen);
    HWND top = GetActiveWindow();
    if (top && GetDlgItem(top, kMessageTextControlId)) return AnswerMessageBox(top);
    if (top && GetDlgItem(top, menucmd::Stay)) return ChooseFromMenu(top);
    if (top && top != hWndMain) return AnswerDialog(top);
    // The battle is over, or the heroes' side that reaches the turn limit has
    // handed over to the enemies.
    if (GameFlags.Get(flags::BattleResult) != 0 ||
        (!HeroesSide() && sideCounted_ && turns_ >= turnLimit_)) {
        Stop();
        return true;
    }
    if (bHeroWalking || !HeroesSide()) return false; // let the step run
    // The dead are counted once the heroes' side is up: before it, the
    // battle may still hold the figures of the one before.
    if (startDead_ < 0) startDead_ = CountDead(seen);
    if (pendingClick_) {
        ClickCell(*pendingClick_);
        return true;
    }
    if (GameFlags.Get(flags::CommandMode) >= flags::CommandWaitsForTarget) return ClickTarget(seen);
    return TakeNextHero(seen);
}

bool BATTLEPLAYER::AnswerMessageBox(HWND box) {
    const std::string text = TextOf(box, kMessageTextControlId);
    if (notices_.empty() || notices_.back() != text) notices_.push_back(text);
    if (text.rfind("It is now your turn", 0) == 0) {
        sideCounted_ = false;
        hand_ = -1;
        refused_.clear();
        menusForHand_ = 0;
    }
    // A refusal: the command is not asked for again for this hero.
    static const char* const kRefusals[] = {"unable", "must stand beside", "does not have enough",
                                            "has no usable items", "does not need healing"};
    for (const char* refusal : kRefusals)
        if (lastCommand_ && text.find(refusal) != std::string::npos) refused_.insert(lastCommand_);
    ++actions_;
    return ClickOrEnter(Button(box, IDYES));
}

bool BATTLEPLAYER::AnswerDialog(HWND dialog) {
    ++actions_;
    const COMMANDDIALOG kind = KindOfDialog(dialog);
    // Any other dialog over the battle (the battle's story, a victory) is
    // read and closed with its OK, else Enter.
    if (kind == COMMANDDIALOG::None) return ClickOrEnter(Button(dialog, IDOK));
    const bool wanted = !refused_.count(lastCommand_) &&
                        ((lastCommand_ == menucmd::Items && plan_.aim == AIM::Drink) ||
                         (lastCommand_ == menucmd::Magic && plan_.aim == AIM::Cast));
    if (wanted && kind == COMMANDDIALOG::Items) return ClickOrEnter(Button(dialog, IDOK)); // Use
    if (wanted && TakeListLine(dialog, plan_.item)) return true;
    // Not what the plan asks for, or its line is not in the list: Exit or
    // Cancel, and the command is not asked for again for this hero.
    refused_.insert(lastCommand_);
    return ClickOrEnter(Button(dialog, IDCANCEL));
}

bool BATTLEPLAYER::ChooseFromMenu(HWND menu) {
    SEENBATTLE seen = LookAtBattle();
    if (hand_ < 0 || hand_ >= int(seen.heroes.size())) hand_ = Battle.GetSelectedHero();
    // A hero refused its potion or its spell this turn plans without them.
    SEENFIGURE& hero = seen.heroes[std::size_t(hand_)];
    if (refused_.count(menucmd::Items)) hero.potions = 0;
    if (refused_.count(menucmd::Magic)) hero.spells.clear();
    plan_ = ChooseAim(seen, hand_);
    int command = CommandFor(plan_, refused_);
    // A hero the menu keeps coming back to without its action done stays.
    if (++menusForHand_ > kMenusPerHero) command = menucmd::Stay;
    // A command the menu does not offer (Move after a walk) leaves Stay.
    if (!Button(menu, command)) {
        refused_.insert(command);
        command = menucmd::Stay;
    }
    lastCommand_ = command;
    clicked_.reset();
    ++actions_;
    ClickControl(GetDlgItem(menu, command));
    return true;
}

bool BATTLEPLAYER::ClickTarget(const SEENBATTLE& seen) {
    ++actions_;
    // The game lights the cells it takes: a walk ends on a lit cell in reach
    // of the aim, else the one nearest it; a blow, an opening, a potion or a
    // spell goes to the lit target the tactic names (else, but for a potion
    // or a healing spell, the weakest lit enemy), never twice to a click the
    // game ignored.
    std::optional<CELL> target;
    if (lastCommand_ == menucmd::Move)
        target = ChooseWalkEnd(seen, hand_, plan_.cell);
    else if (lastCommand_ == menucmd::Items || lastCommand_ == menucmd::Magic)
        target = ChooseAimedTarget(seen, plan_.cell);
    else
        target = ChooseLitTarget(seen, plan_.cell);
    if (target && clicked_ == target) target.reset();
    clicked_ = target;
    if (!target) {
        // Nothing to take: give the command up (the panel's Cancel).
        refused_.insert(lastCommand_);
        if (HWND cancel = FindVisibleControl(cmd::CancelCommand)) ClickControl(cancel);
        return true;
    }
    ClickCell(*target);
    return true;
}

bool BATTLEPLAYER::TakeNextHero(const SEENBATTLE& seen) {
    for (std::size_t i = 0; i < seen.heroes.size(); ++i) {
        const SEENFIGURE& h = seen.heroes[i];
        if (!h.alive || h.acted) continue;
        if (!sideCounted_) sideCounted_ = true, ++turns_;
        if (hand_ != int(i)) refused_.clear(), menusForHand_ = 0;
        hand_ = int(i);
        lastCommand_ = 0;
        ++actions_;
        ClickCell(h.cell);
        return true;
    }
    // Every hero has acted and the side did not pass: End Turn.
    HWND endTurn = FindVisibleControl(cmd::EndTurn);
    if (!endTurn) return false;
    ++actions_;
    ClickControl(endTurn);
    return true;
}

void BATTLEPLAYER::ClickCell(CELL c) {
    // One arrow scrolls the view a cell; a cell within two cells of the
    // view's edge is brought further in first (the view stops at the map's
    // edges, so the steps are counted against the scroll the view can take).
    const int x = 32 * c.x + 16 - Battle.GetScrollX(), y = 32 * c.y + 16 - Battle.GetScrollY();
    auto steps = [](int at, int size, int scroll, int maxScroll) {
        if (at < 64) return -std::min((64 - at + 31) / 32, scroll / 32);
        if (at > size - 64) return std::min((at - size + 64 + 31) / 32, (maxScroll - scroll) / 32);
        return 0;
    };
    const int sx = steps(x, kViewWidth, Battle.GetScrollX(), kMaxScrollX);
    const int sy = steps(y, kViewHeight, Battle.GetScrollY(), kMaxScrollY);
    if (sx != 0 || sy != 0) {
        PressKey(sx < 0 ? VK_LEFT : VK_RIGHT, std::abs(sx));
        PressKey(sy < 0 ? VK_UP : VK_DOWN, std::abs(sy));
        pendingClick_ = c;
        return;
    }
    pendingClick_.reset();
    ClickAt(x + kViewX, y + kViewY);
}

void BATTLEPLAYER::Stop() {
    finished_ = true;
    if (endsLoop_) PostQuitMessage(0);
}

BATTLERECORD BATTLEPLAYER::Record() const {
    return final_ ? *final_ : Snapshot(LookAtBattle());
}

BATTLERECORD BATTLEPLAYER::Snapshot(const SEENBATTLE& seen) const {
    BATTLERECORD r;
    r.won = GameFlags.Get(flags::BattleResult) == flags::ResultWon;
    r.turns = std::min(turns_, turnLimit_);
    r.heroesLost = CountDead(seen) - std::max(0, startDead_);
    r.gold = seen.gold;
    r.stalled = stalled_;
    r.gameMs = long(Clock::Get().Now() - startMs_);
    return r;
}

} // namespace autoplay
