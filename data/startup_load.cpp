/*
 * Loads the start-up data in four stages joined by &&, so a stage runs only when those before it
 * succeeded. Table files are read into a temporary vector, checked record by record and then
 * copied into the game's tables. Quest files are only tested for opening and their paths stored,
 * while the training file goes through ReadQuestFile at once. Stages report their own failures,
 * which leaves LoadStartupData just the result to pass on.
 */
#include "data/startup_load.h"

#include "data/binfile.h"
#include "data/file_messages.h"
#include "data/game_buffers.h"
#include "data/game_paths.h"
#include "data/game_records.h"
#include "data/quest_file.h"
#include "data/record_check.h"

#include "shell/process.h"
#include "ui/res_strings.h"

#include "w32/kernel.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace w32;

namespace {

// Reads a whole table file into `out`: the file must hold exactly `count`
// records, every one passing its check. False when the file cannot be read,
// is shorter or longer than its table, or holds a record that fails; `out`
// is then unchanged.
template <typename T>
bool ReadTable(const char* name, T* out, int count, RecordFault (*check)(const T&)) {
    if (out == nullptr) return false;
    BINFILE file(GamePath(name).c_str(), BINFILE::MODE_READ);
    std::vector<T> read(count);
    const unsigned bytes = unsigned(count * sizeof(T));
    unsigned got = 0;
    // The byte count is tested beside the status, because a read that meets the end of the file
    // can be READ_OK with fewer bytes; the probe below relies on the same behaviour.
    if (file.Read(read.data(), bytes, &got) != BINFILE::READ_OK || got != bytes) return false;
    char more;
    // Asks for one byte beyond the table. The tile table takes 900 x 38 = 34200 bytes, so a file
    // of 34201 bytes gives got = 1 here and is refused.
    if (file.Read(&more, 1, &got) != BINFILE::READ_OK || got != 0) return false;
    for (const T& record : read)
        if (check(record) != RecordFault::None) return false;
    std::copy(read.begin(), read.end(), out);
    return true;
}

// The result is false in every case, so a caller can report, close the window and fail in a single
// return.
bool Fail(HWND owner, int textId) {
    ShowStringMessage(owner, textId, kProductCaption);
    CloseMainWindow();
    return false;
}

bool LoadTables(HWND owner) {
    // The buffers must be set up before this runs: ReadTable refuses a null table pointer, and the
    // player would then see the message for a damaged file.
    const GAMEBUFFERS& b = GameBuffers;
    if (!ReadTable<ITEM>("items.dta", b.pItemTable, kItemCount, CheckItem))
        return Fail(owner, kItemsDamaged);
    if (!ReadTable<TILE>("tiles.dta", b.pTileTable, kTileCount, CheckTile))
        return Fail(owner, kTilesDamaged);
    if (!ReadTable<HERO>("ph.dta", b.pPremadeHeroes, kPremadeHeroCount, CheckHero))
        return Fail(owner, kHeroesDamaged);
    if (!ReadTable<HERO>("phq.dta", QuestHeroes, kQuestCount, CheckQuestHero))
        return Fail(owner, kQuestHeroesDamaged);
    return true;
}

bool Exists(const std::string& path) {
    const HFILE f = _lopen(path.c_str(), OF_READ);
    if (f == HFILE_ERROR) return false;
    _lclose(f);
    return true;
}

bool FindQuestFiles(HWND owner) {
    for (int q = 0; q < kQuestCount; ++q) {
        const std::string path = GamePath(QuestFileName(q));
        if (!Exists(path)) {
            ShowMissingFileMessage(owner, QuestFileName(q));
            CloseMainWindow();
            return false;
        }
        // Paths are stored as the loop goes. If the file of quest 2 is missing, quests 0 and 1
        // already have theirs.
        SetQuestFilePath(q, path.c_str());
    }
    return true;
}

bool LoadTraining(HWND owner) {
    const std::string path = GamePath("train.dta");
    switch (ReadQuestFile(path.c_str(), CurrentQuest)) {
    case QuestFileResult::Loaded:
        // The path is stored only once the file has loaded, so a refused training file leaves the
        // earlier setting alone.
        SetTrainingFilePath(path.c_str());
        return true;
    case QuestFileResult::CannotOpen:
    case QuestFileResult::Refused:
        return Fail(owner, kTrainingDamaged);
    }
    return false;
}

bool LoadParties() {
    if (LoadPresetParties(GamePath("pp.dta").c_str(), PresetParties)) return true;
    const std::string caption = LoadResString(kFileErrorCaption, 1);
    ShowFileMessage(hWndMain, "could not load a preset party", caption.c_str());
    CloseMainWindow();
    return false;
}

} // namespace

int LoadStartupData(HWND owner) {
    return LoadTables(owner) && FindQuestFiles(owner) && LoadTraining(owner) && LoadParties() ? 1
                                                                                              : 0;
}
