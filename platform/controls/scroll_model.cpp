/*
 * Turns a bar's size and a scroll range into rectangles, hit parts and scroll codes, and turns a
 * dragged thumb's place back into a position. The geometry keeps no scroll state: callers pass in
 * a model, and each answer is worked out afresh from the client size. Drawing, hit testing and
 * dragging share the same arrow and thumb lengths, so they agree on where a part lies.
 */
#include "controls/scroll_model.h"

#include <algorithm>
#include <utility>

namespace w32::plat {

void ScrollModel::SetRange(int min, int max) {
    if (min > max) std::swap(min, max);
    min_ = min;
    max_ = max;
    // Keeps min_ <= pos_ <= max_, which ThumbStart relies on: position 80 becomes 50 when the
    // range shrinks to 0..50.
    pos_ = std::clamp(pos_, min_, max_);
}

int ScrollModel::SetPos(int pos) {
    int old = pos_;
    pos_ = std::clamp(pos, min_, max_);
    return old;
}

ScrollGeometry::ScrollGeometry(int width, int height, bool vertical)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), vertical_(vertical) {}

// Half the length is the cap, so the two arrows cannot overlap: a bar 20 long and 16 broad gets
// arrows of 10 and no track.
int ScrollGeometry::ArrowLength() const {
    return std::min(Breadth(), Length() / 2);
}

// The thumb has a fixed size that does not depend on the range; 0 means the track is too short for
// it.
int ScrollGeometry::ThumbLength() const {
    int track = Length() - 2 * ArrowLength();
    int thumb = std::max(Breadth(), 8);
    return track >= thumb ? thumb : 0;
}

RECT ScrollGeometry::Span(int from, int to) const {
    if (vertical_) return RECT{0, from, width_, to};
    return RECT{from, 0, to, height_};
}

RECT ScrollGeometry::UpArrow() const {
    return Span(0, ArrowLength());
}
RECT ScrollGeometry::DownArrow() const {
    return Span(Length() - ArrowLength(), Length());
}
RECT ScrollGeometry::Track() const {
    return Span(ArrowLength(), Length() - ArrowLength());
}

// A 16 x 116 vertical bar has arrows of 16, a thumb of 16 and 68 free pixels; position 50 of
// 0..100 gives 16 + 50 * 68 / 100 = 50.
int ScrollGeometry::ThumbStart(const ScrollModel& m) const {
    int free = Length() - 2 * ArrowLength() - ThumbLength();
    int range = m.Max() - m.Min();
    if (range <= 0) return ArrowLength();
    return ArrowLength() +
           static_cast<int>(static_cast<long long>(m.Pos() - m.Min()) * free / range);
}

RECT ScrollGeometry::Thumb(const ScrollModel& m) const {
    if (ThumbLength() == 0 || m.Max() <= m.Min()) return RECT{0, 0, 0, 0};
    int start = ThumbStart(m);
    return Span(start, start + ThumbLength());
}

// Inverse of ThumbStart. With 68 free pixels and range 0..100, a thumb at 50 lies 34 along: (3400
// + 34) / 68 gives 50.
int ScrollGeometry::PosFromThumb(const ScrollModel& m, int thumbStart) const {
    int free = Length() - 2 * ArrowLength() - ThumbLength();
    int range = m.Max() - m.Min();
    if (free <= 0 || range <= 0) return m.Min();
    int along = std::clamp(thumbStart - ArrowLength(), 0, free);
    // Round to the nearest position, as the thumb's pixels allow.
    long long num = static_cast<long long>(along) * range + free / 2;
    return m.Min() + static_cast<int>(num / free);
}

ScrollPart ScrollGeometry::HitTest(const ScrollModel& m, POINT p) const {
    if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return ScrollPart::None;
    int at = vertical_ ? p.y : p.x;
    if (at < ArrowLength()) return ScrollPart::LineUp;
    if (at >= Length() - ArrowLength()) return ScrollPart::LineDown;
    RECT t = Thumb(m);
    int tFrom = vertical_ ? t.top : t.left;
    int tTo = vertical_ ? t.bottom : t.right;
    if (tTo <= tFrom) return ScrollPart::None; // nothing to scroll
    if (at < tFrom) return ScrollPart::PageUp;
    if (at >= tTo) return ScrollPart::PageDown;
    return ScrollPart::Thumb;
}

WORD ScrollGeometry::CodeFor(ScrollPart part) {
    switch (part) {
    case ScrollPart::LineUp:
        return SB_LINEUP;
    case ScrollPart::PageUp:
        return SB_PAGEUP;
    case ScrollPart::PageDown:
        return SB_PAGEDOWN;
    case ScrollPart::LineDown:
        return SB_LINEDOWN;
    case ScrollPart::Thumb:
        return SB_THUMBTRACK;
    case ScrollPart::None:
        break;
    }
    return SB_ENDSCROLL;
}

} // namespace w32::plat
