#include "game_player.h"

#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "shell/process.h"

#include "w32.h"

namespace autoplay {

bool GAMEPLAYER::OnIdle() {
    const bool battleShown = GameFlags.Get(flags::Phase) == flags::PhaseBattle;
    if (!battleShown) inBattle_ = false;
    if (battleShown && !inBattle_ && GameFlags.Get(flags::BattleResult) == 0) {
        inBattle_ = true;
        battle_ = std::make_unique<BATTLEPLAYER>(turnLimit_, false);
        // The training battle has no title of its own: the quest's is kept.
        started_.quest = road_.LastWasTraining()   ? road_.Quest()
                         : GameBuffers.pQuestTitle ? GameBuffers.pQuestTitle
                                                   : "";
        started_.battle = QuestProgress.GetBattle();
        started_.training = road_.LastWasTraining();
        started_.spent = road_.TakeSpent();
    }
    if (battle_) {
        // The battle screen gone (torn down after its end notices) ends the
        // battle player's part too.
        // A battle that takes input without end (a heroes' side that comes
        // back again and again without an enemies' side between) has stalled.
        const bool stalled = battle_->Actions() > kActionsPerBattle;
        if (battleShown && !battle_->Finished() && !stalled) {
            const bool acted = battle_->OnIdle();
            if (!battle_->Finished()) return acted;
        }
        // (All enemies down with boxes left shut is not won yet.)
        const bool givenUp = battleShown && (stalled || GameFlags.Get(flags::BattleResult) == 0);
        BATTLERECORD r = battle_->Record();
        if (stalled) {
            r.stalled = true;
            r.won = false;
        }
        Keep(r);
        battle_.reset();
        if (givenUp) {
            w32::DestroyWindow(hWndMain); // the game closes as by its window's close box
            return true;
        }
    }
    return road_.OnIdle();
}

void GAMEPLAYER::Keep(BATTLERECORD r) {
    r.quest = started_.quest;
    r.battle = started_.battle;
    r.training = started_.training;
    r.spent = started_.spent;
    r.startTicks = startTicks_;
    records_.push_back(r);
    if (r.training) return; // neither a step of the quest nor a loss of it
    if (r.won && r.battle == kTrainingAfter) road_.TrainNext();
    lostInARow_ = r.won ? 0 : lostInARow_ + 1;
    if ((r.won && r.battle >= kEpilogue) || lostInARow_ >= kLossesInARow) road_.StopPlaying();
}

} // namespace autoplay
