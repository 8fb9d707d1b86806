// The steps the hero commands share: redrawing the view under a label,
// notices, the fresh grid, waiting for a target click, reading the clicked
// candidate, and the way an action begins, plays and ends. They work on the
// global Battle and the main window; window thread only.
#pragma once

#include "w32/base.h"

#include <cstdint>
#include <string>

class MOVES;
class NODELIST;
struct HERO;

namespace cmdstep {

constexpr std::uint16_t kGoalId = 255; // the goal enemy's or goal object's occupant id

void Redraw(const char* label);
void SetMode(int mode);
HERO& Member();
std::string NameOf(const HERO& hero);
// A notice with OK owned by the main window; text is a string id whose one
// %s gets arg.
void Notice(int textId, int captionId, const std::string& arg = {});
// A Yes/No question owned by the main window; true for Yes.
bool Ask(const char* text, int captionId);
// The hero's action is over: the words are cleared and the turn engine
// decides what comes next.
void FinishAction();
// A fresh grid for the hero in hand over the battle's map; selectedSpell is
// the spell whose range and area it marks.
MOVES& NewGrid(std::int16_t selectedSpell = 0);
// The highlight list := a copy of the cell list (none without a list).
void HighlightCellList();
// The cell list of the grid's range, copied to the highlights, and the
// command waiting for a click on one of them; label names the redraw.
void WaitOnCellsInRange(const char* label);
// The cells a waiting command offers, and what fills the %s of its notice.
enum class TargetCells { InRange, Reachable };
enum class NoticeArg { None, HeroName };
// Without candidates the notice and back to the menu; else as
// WaitOnCellsInRange (or the reachable cells).
void WaitForTarget(int count, TargetCells cells, int textId, int captionId, NoticeArg arg,
                   const char* label);
// The occupant id of the candidate under a window click, or -1 off the
// candidates; *corner := the clicked cell's map corner.
int CandidateAt(w32::POINT click, std::uint32_t* corner);
// The action has begun: no highlights and no panel buttons while it runs.
void BeginAction();
// The battle song makes room for the scene's song while the scene plays.
void SceneSong();
void BattleSong();
void PlayScene();

} // namespace cmdstep
