// A scroll bar control's range, position and geometry. The parent owns the
// position: mouse and keys only produce scroll codes, and the thumb moves when
// the parent calls SetScrollPos.
#pragma once

#include "w32/controls.h"

namespace w32::plat {

class ScrollModel {
  public:
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Pos() const { return pos_; }

    // Sets the range (swapped when given backwards) and clamps the position.
    void SetRange(int min, int max);
    // Clamps to the range; returns the previous position.
    int SetPos(int pos);

  private:
    int min_ = 0;
    int max_ = 100;
    int pos_ = 0;
};

// The parts of a bar, in the order they lie along it.
enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// Where the parts of a bar of the given client size lie.
class ScrollGeometry {
  public:
    ScrollGeometry(int width, int height, bool vertical);

    bool Vertical() const { return vertical_; }
    RECT UpArrow() const;
    RECT DownArrow() const;
    RECT Track() const;
    // The thumb for a position; empty when the range is empty or there is no
    // room for one.
    RECT Thumb(const ScrollModel& m) const;
    ScrollPart HitTest(const ScrollModel& m, POINT p) const;
    // The position the thumb shows when its leading edge is dragged to
    // `thumbStart` (along the bar, client coordinates), clamped to the range.
    int PosFromThumb(const ScrollModel& m, int thumbStart) const;
    // Leading edge of the thumb along the bar.
    int ThumbStart(const ScrollModel& m) const;

    static WORD CodeFor(ScrollPart part);

  private:
    int Length() const { return vertical_ ? height_ : width_; }
    int Breadth() const { return vertical_ ? width_ : height_; }
    int ArrowLength() const;
    int ThumbLength() const;
    RECT Span(int from, int to) const; // a rectangle over [from, to) along the bar

    int width_, height_;
    bool vertical_;
};

} // namespace w32::plat
