/*
 * Converts battle records and quest files between structs and the bytes of the data files, in both
 * directions. The writers work out every count and size from the vectors and strings, so callers
 * need not keep those fields right. The readers go through the bytes with an offset, test each
 * part against what is left before taking it, and return false with a reason at the first part
 * that does not fit. Each reader must take the parts in the order its writer appends them.
 */
#include "tools/om2-data/battle_image.h"

#include "data/record_check.h"
#include "data/record_image.h"

#include <cstring>

namespace content {

namespace {

// Must agree with AppendText on what is written: "Hello" counts 6 with its zero, and an empty text
// counts 0 and leaves no byte at all. The result has 16 bits, so a text may have at most 65534
// characters.
std::uint16_t StoredSize(const std::string& text) {
    return text.empty() ? 0 : std::uint16_t(text.size() + 1);
}

void AppendText(Bytes& out, const std::string& text) {
    if (text.empty()) return;
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// A text of size bytes at offset, up to its first zero byte.
bool ReadText(std::span<const std::uint8_t> bytes, std::size_t& offset, std::size_t size,
              std::string& out, std::string& error) {
    // offset must not be past the end, or this unsigned subtraction would wrap to a huge number
    // and the test would pass.
    if (bytes.size() - offset < size) {
        error = "a text runs past the end of the file";
        return false;
    }
    const char* p = reinterpret_cast<const char*>(bytes.data() + offset);
    out = std::string(FieldText(p, size));
    offset += size;
    return true;
}

template <class T>
bool ReadArray(std::span<const std::uint8_t> bytes, std::size_t& offset, std::size_t count,
               std::vector<T>& out, std::string& error) {
    // Divides what is left rather than multiplying count, so a large count cannot overflow. With
    // 100 bytes left and a 40-byte T two records fit, and a count of 3 fails.
    if ((bytes.size() - offset) / sizeof(T) < count) {
        error = "the record's enemies or boxes run past the end of the file";
        return false;
    }
    out = RecordsOf<T>(bytes.subspan(offset), count);
    offset += count * sizeof(T);
    return true;
}

} // namespace

// Takes the record by value because it overwrites the derived fields before writing them.
Bytes BattleImage(BattleRecord r) {
    r.quest.enemyCount = std::uint16_t(r.enemies.size());
    r.quest.boxCount = std::uint16_t(r.boxes.size());
    r.quest.textSize = StoredSize(r.story);
    r.quest.titleSize = StoredSize(r.title);
    // Quest 2 with stored battle number 3 gives 23.
    r.quest.levelIndex = std::uint16_t(10 * r.quest.questNumber + r.quest.battleNumber);
    Bytes out;
    AppendRecord(out, r.quest);
    AppendRecords(out, std::span<const ENEMY>(r.enemies));
    AppendRecords(out, std::span<const TBOX>(r.boxes));
    AppendText(out, r.story);
    AppendText(out, r.title);
    return out;
}

bool ReadBattleImage(std::span<const std::uint8_t> bytes, std::size_t& offset, BattleRecord& out,
                     std::string& error) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(QUESTIMAGE)) {
        error = "shorter than a battle record";
        return false;
    }
    out.quest = RecordAt<QUESTIMAGE>(bytes, offset);
    // Checked before the counts and sizes below are used to read anything.
    if (RecordFault f = CheckQuest(out.quest); f != RecordFault::None) {
        error = RecordFaultName(f);
        return false;
    }
    std::size_t at = offset + sizeof(QUESTIMAGE);
    if (!ReadArray(bytes, at, out.quest.enemyCount, out.enemies, error) ||
        !ReadArray(bytes, at, out.quest.boxCount, out.boxes, error) ||
        !ReadText(bytes, at, out.quest.textSize, out.story, error) ||
        !ReadText(bytes, at, out.quest.titleSize, out.title, error))
        return false;
    // offset moves only now, so after a failure it still points at the start of the record, though
    // out may be partly filled.
    offset = at;
    return true;
}

Bytes QuestFileImage(const QuestFile& q) {
    PROGRESSIMAGE header;
    SetTag(header.tag, "OMV20");
    header.introSize = StoredSize(q.intro);
    header.titleSize = StoredSize(q.title);
    header.endSize = StoredSize(q.end);
    Bytes out;
    AppendRecord(out, header);
    AppendText(out, q.intro);
    AppendText(out, q.title);
    AppendText(out, q.end);
    for (const BattleRecord& b : q.battles) {
        Bytes record = BattleImage(b);
        // The record is built first because its length has to stand in front of it.
        AppendRecord(out, std::uint32_t(record.size()));
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

bool ReadQuestFileImage(std::span<const std::uint8_t> bytes, QuestFile& out, std::string& error) {
    if (bytes.size() < sizeof(PROGRESSIMAGE)) {
        error = "shorter than a quest-file header";
        return false;
    }
    PROGRESSIMAGE header = RecordAt<PROGRESSIMAGE>(bytes, 0);
    if (!TagIs(header.tag, "OMV20")) {
        error = "the header is not tagged OMV20";
        return false;
    }
    if (RecordFault f = CheckProgress(header); f != RecordFault::None) {
        error = RecordFaultName(f);
        return false;
    }
    std::size_t at = sizeof(PROGRESSIMAGE);
    if (!ReadText(bytes, at, header.introSize, out.intro, error) ||
        !ReadText(bytes, at, header.titleSize, out.title, error) ||
        !ReadText(bytes, at, header.endSize, out.end, error))
        return false;
    out.battles.clear();
    // The file holds no number of battles; records are read until the bytes run out.
    while (at < bytes.size()) {
        std::uint32_t length = 0;
        if (bytes.size() - at < sizeof(length)) {
            error = "a battle's length runs past the end of the file";
            return false;
        }
        // Copied with memcpy because the texts before it can have any length, so the number may
        // not be aligned.
        std::memcpy(&length, bytes.data() + at, sizeof(length));
        at += sizeof(length);
        std::size_t start = at;
        BattleRecord b;
        if (!ReadBattleImage(bytes, at, b, error)) return false;
        // The record's own counts decide where it ends, and the stored length must agree, or the
        // next length would be read from the wrong place.
        if (at - start != length) {
            error = "battle " + std::to_string(out.battles.size() + 1) +
                    " is not as long as its length says";
            return false;
        }
        out.battles.push_back(std::move(b));
    }
    return true;
}

} // namespace content
