// NODELIST: a singly linked list of map cells with a cursor and a stored count.
//
// The battle hands cells around in these lists: flood queues, highlighted and
// clickable cells, the units still to act, the enemy's candidate spots, paths.
// The count is whatever the filler stored (SetCount, or PrependPoint adding
// one); removing nodes never lowers it, so code that needs the real nodes walks
// them (begin/end) instead of trusting the count.
#pragma once

#include <cstddef>
#include <cstdint>

struct NODE {
    NODE* next = nullptr;
    std::int16_t x = 0; // map pixels in lists that leave the grid
    std::int16_t y = 0;
    // Occupant number in target lists, candidate value in the enemy's candidate
    // list. 32 bits wide so that a candidate value (factor times distance) of a
    // long range cannot wrap.
    std::int32_t value = 0;
    std::int16_t steps = 0; // flood steps, or the attack type of a candidate
    std::uint32_t score = 0;

    // Nodes come and go by the hundred in every path and list; freed ones are
    // kept for the next (except under AddressSanitizer, which sees each one).
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p) noexcept;
};

// A cell square of the map in pixels, right and bottom included in the square
// as drawn (x + 31, y + 31) but outside it for hit tests.
struct TILERECT {
    std::int16_t left;
    std::int16_t top;
    std::int16_t right;
    std::int16_t bottom;
};

class NODELIST {
  public:
    NODELIST() = default;
    // A list of one node (score 0) with the cursor on it; count 0.
    NODELIST(std::int16_t x, std::int16_t y, std::int32_t value, std::int16_t steps);
    // Deep copy of other: its count, and each node's position, value and steps
    // (scores start at 0). Walks other's cursor, which ends null.
    explicit NODELIST(NODELIST& other);
    NODELIST(const NODELIST&) = delete;
    NODELIST& operator=(const NODELIST&) = delete;
    ~NODELIST() { Clear(); }

    // Frees every node; the count is left as it was.
    void Clear();

    // Each appends at the end and puts the cursor on the new node.
    void Append(std::int16_t x, std::int16_t y, std::int32_t value, std::int16_t steps);
    void AppendScored(std::int16_t x, std::int16_t y, std::uint32_t score, std::int16_t steps);
    void AppendPoint(std::int16_t x, std::int16_t y);
    void AppendPacked(std::uint32_t pos, std::int32_t value, std::int16_t steps);
    // Adds at the front, raises the count by one, cursor on the new node.
    void PrependPoint(std::int16_t x, std::int16_t y);
    // Frees the first node (nothing on an empty list); the cursor becomes null.
    void PopFront();

    // Cursor to the first node. The list must not be empty: the program ends
    // with its fatal message otherwise.
    void Rewind();
    void Next();
    std::int32_t GetValue() const;
    std::int16_t GetCount() const { return count_; }
    void SetCount(std::int16_t n) { count_ = n; }
    int NotEmpty() const { return first_ != nullptr; }

    // *out := the first node's packed position and 1; an empty list writes
    // nothing and returns 0, which ends a walk along a used-up path.
    int GetFirstPos(std::uint32_t* out) const;
    std::int16_t GetFirstSteps() const;
    // The cursor node's packed position or cell square; the cursor must be set.
    void GetCurrentPos(std::uint32_t* out) const;
    void GetCurrentRect(TILERECT* out) const;
    // GetCurrentRect, then the cursor moves on; returns the new cursor.
    NODE* NextTileRect(TILERECT* out);
    // 1 when the packed point lies in the 31x31 pixels from some node's
    // position (the last pixel row and column of a cell miss). Walks the cursor.
    int HitTest(std::uint32_t point);
    // The node of highest score (earliest on ties) goes to the outputs and its
    // score becomes 0. Returns 1 when that score was not 0, else 0; then the
    // outputs hold the first node. An empty list returns 0 and writes nothing.
    int TakeBest(std::uint32_t* outPos, std::int16_t* outSteps);
    // The value of the first node whose value is not 0, else 0.
    std::int32_t FirstNonZeroValue() const;

    NODE* First() const { return first_; }
    NODE* Last() const { return last_; }
    NODE* Cursor() const { return cursor_; }

    // Walks the nodes themselves (for drawing and counting real nodes).
    struct ITERATOR {
        const NODE* node;
        const NODE& operator*() const { return *node; }
        const NODE* operator->() const { return node; }
        ITERATOR& operator++() {
            node = node->next;
            return *this;
        }
        bool operator!=(const ITERATOR& o) const { return node != o.node; }
    };
    ITERATOR begin() const { return {first_}; }
    ITERATOR end() const { return {nullptr}; }

    // Cuts the list after keep (which must be one of its nodes): the nodes after
    // it are freed and it becomes the last. The count is not changed.
    void CutAfter(NODE* keep);
    // Frees every node and sets the count to 0 (the grid's merge uses it).
    void Reset();

  private:
    void AppendNode(NODE* node);

    NODE* first_ = nullptr;
    NODE* last_ = nullptr;
    NODE* cursor_ = nullptr;
    std::int16_t count_ = 0;
};
