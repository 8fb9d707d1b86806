// TBOX: one treasure box of a battle, 56 bytes. A box goes once from
// unopened (1, frame 0) to opened (0, frame 32).
#pragma once

#include "data/creature.h"
#include "data/record_image.h"

#include <cstdint>
#include <string_view>

constexpr std::int16_t kBoxGold = 1; // kinds 2 to 5 hold an item
constexpr std::int16_t kBoxOpenedFrame = 32;

#pragma pack(push, 2)
struct TBOX {
    char tag[kTagWidth] = {}; // "TBOX"
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t kind = 0;
    std::uint32_t gold = 0;
    std::int16_t item = 0; // item id inside
    char itemName[kNameWidth] = {};
    std::int16_t picture = 0; // on the enemy sheet, 10 a row
    std::int16_t frame = 0;   // added to the picture's x: 0 closed, 32 opened
    std::int16_t unopened = 0;

    void SetMagic(std::string_view text) { SetTag(tag, text); }
    std::uint32_t GetLocation() const { return PackLocation(x, y); }
    void GetLocation(std::uint32_t* out) const { *out = GetLocation(); }
    std::int16_t* GetPositionPtr() { return &x; }
    void SetLocation(std::uint32_t p) {
        x = LocationX(p);
        y = LocationY(p);
    }
    std::int16_t GetKind() const { return kind; }
    std::uint32_t GetGold() const { return gold; }
    std::int16_t GetItem() const { return item; }
    std::string_view GetItemName() const { return FieldText(itemName, kNameWidth); }
    void SetItemName(std::string_view text) { CopyBoundedText(itemName, kNameWidth, text); }
    std::int16_t IsUnopened() const { return unopened; }
    std::int16_t GetPicture() const { return picture; }
    std::int16_t GetFrame() const { return frame; }
    void SetUnopened(std::int16_t v) { unopened = v; }
    void SetFrame(std::int16_t v) { frame = v; }
};
#pragma pack(pop)

static_assert(sizeof(TBOX) == 56);
static_assert(offsetof(TBOX, tag) == 0x00);
static_assert(offsetof(TBOX, x) == 0x06);
static_assert(offsetof(TBOX, y) == 0x08);
static_assert(offsetof(TBOX, kind) == 0x0a);
static_assert(offsetof(TBOX, gold) == 0x0c);
static_assert(offsetof(TBOX, item) == 0x10);
static_assert(offsetof(TBOX, itemName) == 0x12);
static_assert(offsetof(TBOX, picture) == 0x32);
static_assert(offsetof(TBOX, frame) == 0x34);
static_assert(offsetof(TBOX, unopened) == 0x36);
