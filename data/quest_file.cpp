/*
 * Reads the battle, quest and preset-party files in two stages: everything goes into local records
 * and is checked there, and the caller's records and the game buffers are written only after the
 * last check has passed. A battle goes through ReadBattleRecord and then KeepBattleRecord; in a
 * quest file the header and SeekBattle come first. Both battle readers need the GameBuffers
 * pointers set beforehand, and LoadQuestData needs the quest paths stored.
 */
#include "data/quest_file.h"

#include "data/file_messages.h"
#include "data/game_buffers.h"
#include "data/game_flags.h"
#include "data/game_records.h"
#include "data/record_check.h"
#include "data/record_file.h"
#include "shell/hook_registry.h"
#include "shell/process.h"

#include "w32/user.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace w32;

namespace {

// One battle record read and checked, not yet kept.
struct BATTLERECORD {
    QUESTIMAGE image;
    std::vector<ENEMY> enemies;
    std::vector<TBOX> boxes;
    std::string story;
    std::string title;
};

bool ReadText(RECORDFILE& file, std::uint16_t size, std::string& out) {
    // The string gets its full size first because ReadExact writes straight into its storage.
    out.assign(size, '\0');
    return file.ReadExact(out.data(), size);
}

// The quest record, then its enemies, boxes, story text and title, each
// checked before the next is read.
bool ReadBattleRecord(RECORDFILE& file, BATTLERECORD& r) {
    if (!file.ReadExact(&r.image, sizeof r.image)) return false;
    // The counts must pass before the vectors are sized by them. At most 100 enemies and 50 boxes
    // get through, which also fits the level buffers' 101 and 51 places.
    if (CheckQuest(r.image) != RecordFault::None) return false;
    r.enemies.resize(r.image.enemyCount);
    r.boxes.resize(r.image.boxCount);
    if (!file.ReadExact(r.enemies.data(), std::uint32_t(r.enemies.size() * sizeof(ENEMY))))
        return false;
    if (!file.ReadExact(r.boxes.data(), std::uint32_t(r.boxes.size() * sizeof(TBOX)))) return false;
    for (const ENEMY& e : r.enemies)
        if (CheckEnemy(e) != RecordFault::None) return false;
    for (const TBOX& b : r.boxes)
        if (CheckBox(b) != RecordFault::None) return false;
    return ReadText(file, r.image.textSize, r.story) && ReadText(file, r.image.titleSize, r.title);
}

// KeepBattleRecord writes through these four pointers without testing them, so both battle readers
// ask here first.
bool LevelBuffersReady() {
    const GAMEBUFFERS& b = GameBuffers;
    return b.pLevelEnemies && b.pLevelBoxes && b.pLevelText && b.pLevelTitle;
}

// A text into its buffer, always terminated (the buffers keep one byte more).
void KeepText(char* buffer, const std::string& text) {
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
}

// Binds the record to the current level's buffers and copies the battle in.
void KeepBattleRecord(const BATTLERECORD& r, QUEST& record) {
    record.Image() = r.image;
    record.Image().ClearPointerSlots();
    // The binding comes before the copying, since the copies below reach the buffers through the
    // record's own getters.
    record.SetEnemies(GameBuffers.pLevelEnemies);
    record.SetBoxes(GameBuffers.pLevelBoxes);
    record.SetText(GameBuffers.pLevelText);
    record.SetTitle(GameBuffers.pLevelTitle);
    std::copy(r.enemies.begin(), r.enemies.end(), record.GetEnemies());
    std::copy(r.boxes.begin(), r.boxes.end(), record.GetBoxes());
    KeepText(record.GetText(), r.story);
    KeepText(record.GetTitle(), r.title);
}

// A quest file's header and its intro text, title and end text.
struct QUESTHEADER {
    PROGRESSIMAGE image;
    std::string intro, title, end;
};

bool ReadQuestHeader(RECORDFILE& file, QUESTHEADER& h) {
    if (!CheckFileMagic(file.Handle(), "OMV20")) return false;
    if (!file.ReadExact(&h.image, sizeof h.image)) return false;
    if (CheckProgress(h.image) != RecordFault::None) return false;
    return ReadText(file, h.image.introSize, h.intro) &&
           ReadText(file, h.image.titleSize, h.title) && ReadText(file, h.image.endSize, h.end);
}

void KeepQuestHeader(const QUESTHEADER& h, PROGRESS& progress, std::uint16_t battle) {
    progress.Image() = h.image;
    progress.Image().ClearPointerSlots();
    // Replaces the battle word that came with the file's header, so that loading does not move the
    // player's counter.
    progress.SetBattle(battle);
    progress.SetIntroText(GameBuffers.pIntroText);
    progress.SetQuestTitle(GameBuffers.pQuestTitle);
    progress.SetEndText(GameBuffers.pEndText);
    KeepText(progress.GetIntroText(), h.intro);
    KeepText(progress.GetQuestTitle(), h.title);
    KeepText(progress.GetEndText(), h.end);
}

// Skips the records before battle `battle` by their lengths, each length
// checked against the counts and sizes of the quest record it skips; then
// reads the wanted record's own length into `length`.
bool SeekBattle(RECORDFILE& file, int battle, std::uint32_t& length) {
    // Battle 1 skips nothing, battle 3 passes two records. A skipped record's image is still read,
    // because its counts give the length to compare with. With no enemies or boxes and 318 bytes
    // of texts the length must be 3000, and Skip passes the 318 bytes left after the image.
    // Comparing before subtracting keeps a length below 2682 from wrapping round.
    for (int i = 1; i < battle; ++i) {
        QUESTIMAGE skipped;
        if (!file.ReadU32(&length) || !file.ReadExact(&skipped, sizeof skipped) ||
            CheckQuest(skipped) != RecordFault::None || length != BattleRecordLength(skipped) ||
            !file.Skip(length - std::uint32_t(sizeof skipped)))
            return false;
    }
    return file.ReadU32(&length);
}

// QuestFilePath hands out pointers into these strings, so a pointer it returned may be stale once
// that quest's path is set again.
std::string questPaths[kQuestCount];
std::string trainingPath;
QUESTTOBATTLECOPIER questToBattle = nullptr;
const bool kRegistered = RegisterHook("QuestToBattleCopier", &questToBattle);

const char* const kQuestFileNames[kQuestCount] = {"om2_gam1.dta", "om2_gam2.dta", "om2_gam3.dta",
                                                  "om2_gam4.dta"};

} // namespace

QuestFileResult ReadQuestFile(const char* path, QUEST& record) {
    RECORDFILE file(path);
    if (!file.IsOpen()) return QuestFileResult::CannotOpen;
    if (!LevelBuffersReady() || !CheckFileMagic(file.Handle(), "QUST"))
        return QuestFileResult::Refused;
    BATTLERECORD r;
    if (!ReadBattleRecord(file, r)) return QuestFileResult::Refused;
    // Clearing waits until the whole record has been read and checked, so a refused file leaves
    // the buffers alone.
    ClearQuestBuffers();
    KeepBattleRecord(r, record);
    return QuestFileResult::Loaded;
}

int LoadQuestFile(const char* path, QUEST& record) {
    const QuestFileResult result = ReadQuestFile(path, record);
    if (result == QuestFileResult::CannotOpen) {
        ShowStringMessage(hWndMain, kTrainingDamaged, kProductCaption);
        CloseMainWindow();
    }
    return result == QuestFileResult::Loaded ? 1 : 0;
}

int LoadPresetParties(const char* path, PARTY parties[5]) {
    RECORDFILE file(path);
    if (!file.IsOpen() || !CheckFileMagic(file.Handle(), "PART")) return 0;
    // The five parties are read and checked in this temporary, so a fault in the fifth still
    // leaves the caller's first four untouched.
    std::vector<PARTY> read(5);
    if (!file.ReadExact(read.data(), std::uint32_t(read.size() * sizeof(PARTY)))) return 0;
    for (const PARTY& p : read)
        if (CheckParty(p) != RecordFault::None) return 0;
    std::copy(read.begin(), read.end(), parties);
    return 1;
}

int LoadQuestBattle(const char* path, PROGRESS& progress, QUEST& record) {
    // Two values are kept: the clamped one only picks the record, the raw one goes back into the
    // progress. A counter of 14 reads record 11 and is still 14 afterwards.
    const std::uint16_t counter = progress.GetBattle();
    const int battle = std::clamp<int>(counter, kFirstBattle, kQuestFinished);
    RECORDFILE file(path);
    if (!file.IsOpen() || !LevelBuffersReady() || !GameBuffers.pIntroText ||
        !GameBuffers.pQuestTitle || !GameBuffers.pEndText)
        return 0;
    QUESTHEADER header;
    BATTLERECORD r;
    std::uint32_t length = 0;
    // The calls follow the order of the file, and the first failure stops the chain. The length
    // can be compared only at the end, when the record's own counts are known.
    if (!ReadQuestHeader(file, header) || !SeekBattle(file, battle, length) ||
        !ReadBattleRecord(file, r) || length != BattleRecordLength(r.image))
        return 0;
    KeepQuestHeader(header, progress, counter);
    KeepBattleRecord(r, record);
    return 1;
}

int LoadQuestData(HWND window, int q) {
    // Guards the load and also the direct index into kQuestFileNames below, which a q of 4 would
    // overrun.
    const bool known = q >= 0 && q < kQuestCount;
    if (known && LoadQuestBattle(QuestFilePath(q), QuestProgress, CurrentQuest)) {
        // The copier takes no arguments and works from the current records, so it runs only after
        // the load has filled them.
        if (questToBattle) questToBattle();
        InvalidateRect(window, nullptr, TRUE);
        GameFlags.Set(flags::QuestLoaded, 1);
        return 0;
    }
    ShowMissingFileMessage(window, known ? kQuestFileNames[q] : "");
    CloseMainWindow();
    return 0;
}

void SetQuestToBattleCopier(QUESTTOBATTLECOPIER copy) {
    questToBattle = copy;
}

const char* QuestFileName(int q) {
    return q >= 0 && q < kQuestCount ? kQuestFileNames[q] : "";
}

const char* QuestFilePath(int q) {
    return q >= 0 && q < kQuestCount ? questPaths[q].c_str() : "";
}

const char* TrainingFilePath() {
    return trainingPath.c_str();
}

void SetQuestFilePath(int q, const char* path) {
    // A null path becomes an empty string, because std::string must not be assigned from a null
    // pointer.
    if (q >= 0 && q < kQuestCount) questPaths[q] = path ? path : "";
}

void SetTrainingFilePath(const char* path) {
    trainingPath = path ? path : "";
}

int TrainingOpponentIndex(int q, int battle, int enemyCount) {
    // Must come before the clamp, whose upper bound would otherwise be -1 and lie below its lower
    // bound.
    if (enemyCount <= 0) return 0;
    // With 40 enemies, quest 2 at counter 3 gives 22; quest 0 at counter 0 gives -1, raised to 0;
    // quest 3 at counter 11 gives 40, lowered to 39.
    return std::clamp(10 * q + battle - 1, 0, enemyCount - 1);
}
