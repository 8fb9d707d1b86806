// PROGRESS: the 28-byte header of every quest file, and in memory the
// player's progress through the current quest (the battle counter). As with
// QUEST, PROGRESSIMAGE is the file image and PROGRESS binds it to the buffers
// of the quest's intro text, title and end text.
#pragma once

#include "data/record_image.h"

#include <cstdint>
#include <string_view>

constexpr std::uint16_t kMaxIntroText = 5120;
constexpr std::uint16_t kMaxQuestTitle = 256;
constexpr std::uint16_t kMaxEndText = 5120;
constexpr std::uint16_t kFirstBattle = 1;
constexpr std::uint16_t kQuestFinished = 11; // the counter after the tenth battle is won

#pragma pack(push, 2)
struct PROGRESSIMAGE {
    char tag[kTagWidth] = {}; // "OMV20"
    std::uint16_t introSize = 0;
    std::uint16_t titleSize = 0;
    std::uint16_t endSize = 0;
    std::uint16_t reserved = 0;
    std::uint16_t battle = 0;    // the next battle, 1 to 10; 11 once the quest is won
    std::uint32_t introSlot = 0; // the pointer slots: written as zero, never read
    std::uint32_t titleSlot = 0;
    std::uint32_t endSlot = 0;

    // Readers clear what a file left in the slots (see QUESTIMAGE).
    void ClearPointerSlots() { introSlot = titleSlot = endSlot = 0; }
};
#pragma pack(pop)

static_assert(sizeof(PROGRESSIMAGE) == 28);
static_assert(offsetof(PROGRESSIMAGE, tag) == 0x00);
static_assert(offsetof(PROGRESSIMAGE, introSize) == 0x06);
static_assert(offsetof(PROGRESSIMAGE, titleSize) == 0x08);
static_assert(offsetof(PROGRESSIMAGE, endSize) == 0x0a);
static_assert(offsetof(PROGRESSIMAGE, reserved) == 0x0c);
static_assert(offsetof(PROGRESSIMAGE, battle) == 0x0e);
static_assert(offsetof(PROGRESSIMAGE, introSlot) == 0x10);
static_assert(offsetof(PROGRESSIMAGE, titleSlot) == 0x14);
static_assert(offsetof(PROGRESSIMAGE, endSlot) == 0x18);

class PROGRESS {
  public:
    PROGRESS() = default;
    PROGRESS(const PROGRESS&) = delete;
    PROGRESS& operator=(const PROGRESS&) = delete;

    PROGRESSIMAGE& Image() { return image; }
    const PROGRESSIMAGE& Image() const { return image; }

    void SetMagic(std::string_view text) { SetTag(image.tag, text); }
    std::uint16_t GetBattle() const { return image.battle; }
    void SetBattle(std::uint16_t v) { image.battle = v; }
    void NextBattle() { image.battle = std::uint16_t(image.battle + 1); }
    std::uint16_t* GetBattleAddress() { return &image.battle; }
    std::uint16_t GetIntroTextSize() const { return image.introSize; }
    std::uint16_t GetQuestTitleSize() const { return image.titleSize; }
    std::uint16_t GetEndTextSize() const { return image.endSize; }

    char* GetIntroText() const { return intro; }
    char* GetQuestTitle() const { return title; }
    char* GetEndText() const { return end; }
    // Aim at the game buffers (intro and end text kMaxIntroText and
    // kMaxEndText bytes, title kMaxQuestTitle).
    void SetIntroText(char* p) { intro = p; }
    void SetQuestTitle(char* p) { title = p; }
    void SetEndText(char* p) { end = p; }

  private:
    PROGRESSIMAGE image;
    char* intro = nullptr;
    char* title = nullptr;
    char* end = nullptr;
};
