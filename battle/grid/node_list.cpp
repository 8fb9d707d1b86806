/*
 * Links map cells into a list and recycles the nodes through a free list held by each thread.
 * Additions keep the first, last and cursor pointers in step, and removals null the cursor because
 * it may point at a freed node. Several walks use the list's own cursor, so calling them in the
 * middle of another cursor walk loses its place.
 */
#include "battle/grid/node_list.h"

#include "battle/grid/map_cells.h"
#include "data/fatal.h"

#if defined(__SANITIZE_ADDRESS__)
#define OM2_PLAIN_NODES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Tested in an #if of its own, since a compiler without __has_feature could not parse the call.
#define OM2_PLAIN_NODES 1
#endif
#endif

namespace {

#ifndef OM2_PLAIN_NODES
// The freed nodes of this thread, linked through their first word.
struct FREENODES {
    void* head = nullptr;
    // Gives the kept nodes back to the heap when the thread ends; until then the free list only
    // grows or is reused.
    ~FREENODES() {
        while (head) {
            void* next = *static_cast<void**>(head);
            ::operator delete(head);
            head = next;
        }
    }
};
// One list per thread needs no lock; a node freed on another thread simply joins that thread's
// list.
thread_local FREENODES freeNodes;
#endif

} // namespace

void* NODE::operator new(std::size_t bytes) {
#ifndef OM2_PLAIN_NODES
    // A kept block fits a plain NODE only, so any other size goes to the global allocator.
    if (void* p = freeNodes.head; p && bytes == sizeof(NODE)) {
        freeNodes.head = *static_cast<void**>(p);
        return p;
    }
#endif
    return ::operator new(bytes);
}

void NODE::operator delete(void* p) noexcept {
#ifndef OM2_PLAIN_NODES
    // The link overwrites the node's first word, so a deleted node's next must not be read.
    if (p) {
        *static_cast<void**>(p) = freeNodes.head;
        freeNodes.head = p;
    }
#else
    ::operator delete(p);
#endif
}

NODELIST::NODELIST(std::int16_t x, std::int16_t y, std::int32_t value, std::int16_t steps) {
    Append(x, y, value, steps);
}

NODELIST::NODELIST(NODELIST& other) : count_(other.count_) {
    for (other.cursor_ = other.first_; other.cursor_; other.cursor_ = other.cursor_->next)
        Append(other.cursor_->x, other.cursor_->y, other.cursor_->value, other.cursor_->steps);
}

void NODELIST::Clear() {
    while (first_) {
        // Read before the delete, which may reuse the node's memory for the free list's link.
        NODE* next = first_->next;
        delete first_;
        first_ = next;
    }
    last_ = cursor_ = nullptr;
}

void NODELIST::Reset() {
    Clear();
    count_ = 0;
}

// Expects node->next to be null already, as the Append methods build it; a null last_ stands for
// an empty list.
void NODELIST::AppendNode(NODE* node) {
    if (last_)
        last_->next = node;
    else
        first_ = node;
    last_ = cursor_ = node;
}

void NODELIST::Append(std::int16_t x, std::int16_t y, std::int32_t value, std::int16_t steps) {
    AppendNode(new NODE{nullptr, x, y, value, steps, 0});
}

void NODELIST::AppendScored(std::int16_t x, std::int16_t y, std::uint32_t score,
                            std::int16_t steps) {
    AppendNode(new NODE{nullptr, x, y, 0, steps, score});
}

void NODELIST::AppendPoint(std::int16_t x, std::int16_t y) {
    AppendNode(new NODE{nullptr, x, y, 0, 0, 0});
}

void NODELIST::AppendPacked(std::uint32_t pos, std::int32_t value, std::int16_t steps) {
    Append(PosX(pos), PosY(pos), value, steps);
}

void NODELIST::PrependPoint(std::int16_t x, std::int16_t y) {
    NODE* node = new NODE{first_, x, y, 0, 0, 0};
    first_ = cursor_ = node;
    if (!last_) last_ = node;
    ++count_;
}

void NODELIST::PopFront() {
    if (!first_) return;
    NODE* gone = first_;
    first_ = gone->next;
    // Without this the next append would write through the freed node.
    if (!first_) last_ = nullptr;
    cursor_ = nullptr;
    delete gone;
}

void NODELIST::CutAfter(NODE* keep) {
    NODE* rest = keep->next;
    keep->next = nullptr;
    last_ = keep;
    cursor_ = nullptr;
    while (rest) {
        NODE* next = rest->next;
        delete rest;
        rest = next;
    }
}

void NODELIST::Rewind() {
    AssertPointer(first_);
    cursor_ = first_;
}

void NODELIST::Next() {
    cursor_ = cursor_ ? cursor_->next : nullptr;
}

std::int32_t NODELIST::GetValue() const {
    AssertPointer(cursor_);
    return cursor_->value;
}

int NODELIST::GetFirstPos(std::uint32_t* out) const {
    if (!first_) return 0;
    *out = PackPos(first_->x, first_->y);
    return 1;
}

std::int16_t NODELIST::GetFirstSteps() const {
    AssertPointer(first_);
    return first_->steps;
}

void NODELIST::GetCurrentPos(std::uint32_t* out) const {
    AssertPointer(cursor_);
    *out = PackPos(cursor_->x, cursor_->y);
}

void NODELIST::GetCurrentRect(TILERECT* out) const {
    AssertPointer(cursor_);
    *out = {cursor_->x, cursor_->y, std::int16_t(cursor_->x + 31), std::int16_t(cursor_->y + 31)};
}

NODE* NODELIST::NextTileRect(TILERECT* out) {
    GetCurrentRect(out);
    cursor_ = cursor_->next;
    return cursor_;
}

// On a hit the cursor stays on the node found, ready for GetValue or GetCurrentPos; on a miss it
// is null.
int NODELIST::HitTest(std::uint32_t point) {
    const int px = PosX(point);
    const int py = PosY(point);
    for (cursor_ = first_; cursor_; cursor_ = cursor_->next) {
        TILERECT r;
        GetCurrentRect(&r);
        // A node at x 64 has right 95, so 64 to 94 hit and 95 misses.
        if (px >= r.left && px < r.right && py >= r.top && py < r.bottom) return 1;
    }
    return 0;
}

// Repeated calls hand out nodes by falling score without removing them: scores 5, 9, 9 give the
// second node, the third, the first, and then 0.
int NODELIST::TakeBest(std::uint32_t* outPos, std::int16_t* outSteps) {
    if (!first_) return 0;
    NODE* best = first_;
    for (cursor_ = first_; cursor_; cursor_ = cursor_->next)
        if (cursor_->score > best->score) best = cursor_;
    *outPos = PackPos(best->x, best->y);
    *outSteps = best->steps;
    const bool scored = best->score != 0;
    best->score = 0;
    return scored ? 1 : 0;
}

std::int32_t NODELIST::FirstNonZeroValue() const {
    for (const NODE& n : *this)
        if (n.value != 0) return n.value;
    return 0;
}
