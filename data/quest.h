// QUEST: one battle's level record. QUESTIMAGE is its 2682-byte file image
// (counts and sizes, four pointer slots of no meaning, the reserved box, the
// goal, the 40x30 map); QUEST is the record in memory: the image bound to the
// game buffers that hold the battle's enemies, boxes, story text and title.
// Copying an image never carries a pointer; a QUEST keeps its buffers.
#pragma once

#include "data/goal.h"
#include "data/record_image.h"
#include "data/tbox.h"

#include <cstdint>
#include <string_view>

constexpr int kMapWidth = 40;
constexpr int kMapHeight = 30;
constexpr std::uint16_t kMaxEnemies = 100;
constexpr std::uint16_t kMaxBoxes = 50;
constexpr std::uint16_t kEnemyCapacity = 101; // room in an enemy buffer
constexpr std::uint16_t kBoxCapacity = 51;    // room in a box buffer
constexpr std::uint16_t kMaxStoryText = 5120;
constexpr std::uint16_t kMaxTitle = 256;
constexpr std::uint16_t kQuestCount = 4;
constexpr std::uint16_t kTrainingQuest = 4; // the quest number of the training battle
constexpr std::uint16_t kBattlesPerQuest = 10;

#pragma pack(push, 2)
struct QUESTIMAGE {
    char tag[kTagWidth] = {}; // "QUST", or "GAME" on the battle's working copy
    std::uint16_t textSize = 0;
    std::uint16_t levelIndex = 0; // 10 x quest number + battle number
    std::uint16_t enemyCount = 0;
    std::uint16_t boxCount = 0;
    std::uint16_t titleSize = 0;
    std::uint16_t reservedA = 0;
    std::uint16_t reservedB = 0;
    std::uint16_t questNumber = 0; // 0 to 3; 4 for the training battle
    std::uint16_t battleNumber = 0;
    std::uint32_t textSlot = 0; // the pointer slots: written as zero, never read
    std::uint32_t titleSlot = 0;
    std::uint32_t enemiesSlot = 0;
    std::uint32_t boxesSlot = 0;
    TBOX reservedBox;
    GOAL goal;
    std::uint16_t cells[kMapHeight][kMapWidth] = {}; // tile ids, row by row

    // Readers clear what a file left in the slots, so that every image
    // written again carries zeros there.
    void ClearPointerSlots() { textSlot = titleSlot = enemiesSlot = boxesSlot = 0; }
};
#pragma pack(pop)

static_assert(sizeof(QUESTIMAGE) == 2682);
static_assert(offsetof(QUESTIMAGE, tag) == 0x000);
static_assert(offsetof(QUESTIMAGE, textSize) == 0x006);
static_assert(offsetof(QUESTIMAGE, levelIndex) == 0x008);
static_assert(offsetof(QUESTIMAGE, enemyCount) == 0x00a);
static_assert(offsetof(QUESTIMAGE, boxCount) == 0x00c);
static_assert(offsetof(QUESTIMAGE, titleSize) == 0x00e);
static_assert(offsetof(QUESTIMAGE, reservedA) == 0x010);
static_assert(offsetof(QUESTIMAGE, reservedB) == 0x012);
static_assert(offsetof(QUESTIMAGE, questNumber) == 0x014);
static_assert(offsetof(QUESTIMAGE, battleNumber) == 0x016);
static_assert(offsetof(QUESTIMAGE, textSlot) == 0x018);
static_assert(offsetof(QUESTIMAGE, titleSlot) == 0x01c);
static_assert(offsetof(QUESTIMAGE, enemiesSlot) == 0x020);
static_assert(offsetof(QUESTIMAGE, boxesSlot) == 0x024);
static_assert(offsetof(QUESTIMAGE, reservedBox) == 0x028);
static_assert(offsetof(QUESTIMAGE, goal) == 0x060);
static_assert(offsetof(QUESTIMAGE, cells) == 0x11a);

class QUEST {
  public:
    QUEST() = default;
    // A quest record is bound to its own buffers; copy images, not records.
    QUEST(const QUEST&) = delete;
    QUEST& operator=(const QUEST&) = delete;

    QUESTIMAGE& Image() { return image; }
    const QUESTIMAGE& Image() const { return image; }

    void SetMagic(std::string_view magic) { SetTag(image.tag, magic); }
    std::uint16_t GetTextSize() const { return image.textSize; }
    std::uint16_t GetTitleSize() const { return image.titleSize; }
    std::uint16_t GetEnemyCount() const { return image.enemyCount; }
    std::uint16_t GetBoxCount() const { return image.boxCount; }
    std::uint16_t GetQuestNumber() const { return image.questNumber; }
    std::uint16_t GetBattleNumber() const { return image.battleNumber; }
    std::uint16_t GetLevelIndex() const { return image.levelIndex; }
    std::uint16_t GetReservedA() const { return image.reservedA; }
    std::uint16_t GetReservedB() const { return image.reservedB; }
    void SetTextSize(std::uint16_t v) { image.textSize = v; }
    void SetTitleSize(std::uint16_t v) { image.titleSize = v; }
    void SetLevelIndex(std::uint16_t v) { image.levelIndex = v; }
    void SetEnemyCount(std::uint16_t v) { image.enemyCount = v; }
    void SetBoxCount(std::uint16_t v) { image.boxCount = v; }
    void SetReservedA(std::uint16_t v) { image.reservedA = v; }
    void SetReservedB(std::uint16_t v) { image.reservedB = v; }
    void SetQuestNumber(std::uint16_t v) { image.questNumber = v; }
    void SetBattleNumber(std::uint16_t v) { image.battleNumber = v; }
    std::uint16_t ComputeLevelIndex();

    char* GetText() const { return text; }
    char* GetTitle() const { return title; }
    ENEMY* GetEnemies() const { return enemies; }
    TBOX* GetBoxes() const { return boxes; }
    // Aim at the game buffers: text kMaxStoryText bytes, title kMaxTitle,
    // enemies kEnemyCapacity records, boxes kBoxCapacity records.
    void SetText(char* p) { text = p; }
    void SetTitle(char* p) { title = p; }
    void SetEnemies(ENEMY* p) { enemies = p; }
    void SetBoxes(TBOX* p) { boxes = p; }

    // Enemy i and box i of the bound buffers; i must be below the buffer's
    // capacity (debug builds check it). Counts from files are checked before
    // they are used, so callers that loop to a count stay in range.
    ENEMY* GetEnemy(std::uint16_t i) const;
    TBOX* GetBox(std::uint16_t i) const;
    void ResetEnemy(std::uint16_t i) { GetEnemy(i)->ResetForBattle(); }

    GOAL* GetGoal() { return &image.goal; }
    TBOX* GetReservedBox() { return &image.reservedBox; }
    std::uint16_t (*GetCells())[kMapWidth] { return image.cells; }
    void SetGoal(const GOAL& goal) { image.goal = goal; }
    void SetReservedBox(const TBOX& box) { image.reservedBox = box; }

    // The story text and the title, bounded by their sizes and their buffers.
    std::string_view GetStoryText() const;
    std::string_view GetTitleText() const;

  private:
    QUESTIMAGE image;
    char* text = nullptr;
    char* title = nullptr;
    ENEMY* enemies = nullptr;
    TBOX* boxes = nullptr;
};
