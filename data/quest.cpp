/*
 * Derives a battle's level index and reaches into the bound buffers for single enemies, boxes and
 * length-limited texts.
 */
#include "data/quest.h"

#include <cassert>

namespace {

std::string_view BoundedBuffer(const char* buffer, std::uint16_t size, std::uint16_t capacity) {
    // An unbound buffer reads as empty text.
    if (buffer == nullptr) return {};
    return FieldText(buffer, size < capacity ? size : capacity);
}

} // namespace

std::uint16_t QUEST::ComputeLevelIndex() {
    // Quest 2, battle 3 gives 23; the result is stored too, so call this again after either number
    // changes.
    image.levelIndex = std::uint16_t(10 * image.questNumber + image.battleNumber);
    return image.levelIndex;
}

ENEMY* QUEST::GetEnemy(std::uint16_t i) const {
    assert(i < kEnemyCapacity);
    return enemies + i;
}

TBOX* QUEST::GetBox(std::uint16_t i) const {
    assert(i < kBoxCapacity);
    return boxes + i;
}

std::string_view QUEST::GetStoryText() const {
    return BoundedBuffer(text, image.textSize, kMaxStoryText);
}

std::string_view QUEST::GetTitleText() const {
    return BoundedBuffer(title, image.titleSize, kMaxTitle);
}
