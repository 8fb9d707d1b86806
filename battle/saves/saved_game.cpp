/*
 * Moves the running game into a SAVEDGAME and a file, and back. Saving goes from GamePlaces
 * through CaptureSavedGame and CheckSavedGame to WriteSavedGameFile; loading goes from
 * ReadSavedGameFile, which parses and checks, to RestoreSavedGame. SAVEDGAMEPLACES holds only
 * pointers, so capture and restore work on whatever records it names, while the quest buffers a
 * restore fills are those in GameBuffers. Everything that can fail in a load comes before the
 * first change to the running game.
 */
#include "battle/saves/saved_game.h"

#include "battle/screen/battle.h"
#include "data/game_buffers.h"
#include "data/game_records.h"
#include "data/save_dialogs.h"

#include "w32/kernel.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace w32;

namespace {

// What GetTempFileNameA adds to the directory: a separator, three letters,
// four digits, ".TMP" and the terminator.
constexpr std::size_t kTempNameRoom = 14;

// Guards the copies in CaptureQuest: a count past its capacity would make them read beyond the
// quest's buffer, and a null buffer could not be read at all.
bool FitsBuffers(const QUEST& q) {
    return q.GetEnemyCount() <= kEnemyCapacity && q.GetBoxCount() <= kBoxCapacity &&
           q.GetTextSize() <= kMaxStoryText && q.GetTitleSize() <= kMaxTitle && q.GetEnemies() &&
           q.GetBoxes() && q.GetText() && q.GetTitle();
}

bool CaptureQuest(const QUEST& q, SAVEDQUEST& out) {
    if (!FitsBuffers(q)) return false;
    out.image = q.Image();
    // Addresses from this run mean nothing in a later one, so the captured image does not carry
    // them.
    out.image.ClearPointerSlots();
    out.enemies.assign(q.GetEnemies(), q.GetEnemies() + q.GetEnemyCount());
    out.boxes.assign(q.GetBoxes(), q.GetBoxes() + q.GetBoxCount());
    // The length comes from the record, not from a terminator; KeepText puts the terminator back
    // on restore.
    out.story.assign(q.GetText(), q.GetTextSize());
    out.title.assign(q.GetTitle(), q.GetTitleSize());
    return true;
}

struct QUESTBUFFERS {
    ENEMY* enemies;
    TBOX* boxes;
    char* text;
    char* title;
};

// The buffer must have room for text.size() + 1 bytes: a text of 5 characters fills bytes 0 to 4
// and the terminator goes into byte 5.
void KeepText(char* buffer, const std::string& text) {
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
}

// The image assignment overwrites the whole record, pointer slots included, so the buffers can be
// attached only after it. The counts in the image must already match the vectors, which
// CheckSavedGame ensures.
void RestoreQuest(const SAVEDQUEST& from, QUEST& q, const QUESTBUFFERS& b) {
    q.Image() = from.image;
    q.Image().ClearPointerSlots();
    q.SetEnemies(b.enemies);
    q.SetBoxes(b.boxes);
    q.SetText(b.text);
    q.SetTitle(b.title);
    std::copy(from.enemies.begin(), from.enemies.end(), b.enemies);
    std::copy(from.boxes.begin(), from.boxes.end(), b.boxes);
    KeepText(b.text, from.story);
    KeepText(b.title, from.title);
}

// Both sets of four buffers are needed, because a restore fills the battle's and the level's quest
// alike.
bool BuffersReady() {
    const GAMEBUFFERS& b = GameBuffers;
    return b.pBattleEnemies && b.pBattleBoxes && b.pBattleText && b.pBattleTitle &&
           b.pLevelEnemies && b.pLevelBoxes && b.pLevelText && b.pLevelTitle;
}

bool PlacesComplete(const SAVEDGAMEPLACES& p) {
    return p.pBattleQuest && p.pLevelQuest && p.pPlayerParty && p.pBattleParty && p.pSide &&
           p.pTurnNumber && p.pScrollX && p.pScrollY && p.pSelectedHero && p.pFlags &&
           p.pProgress && p.pGenie;
}

// The directory a save goes to ("." for a bare name): the new file is made
// beside the old one, so that moving it over the old one is a rename.
std::string DirectoryOf(const std::string& path) {
    // Both separators count: "saves/a.sav" gives "saves", "a.sav" gives ".", and "/a.sav" gives
    // "/", since cutting before a separator at position 0 would leave an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return ".";
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

bool WriteBlocks(HANDLE file, const SAVEDGAME& game) {
    for (const auto& block : SavedGameBlocks(game)) {
        const DWORD n = DWORD(block.size());
        DWORD written = 0;
        // WriteFile can succeed and still write fewer bytes than asked, so the count is compared
        // too.
        if (!WriteFile(file, block.data(), n, &written, nullptr) || written != n) return false;
    }
    return FlushFileBuffers(file) != FALSE;
}

// The whole game into the new file `temp`, on the disk before it returns.
bool WriteNewFile(const char* temp, const SAVEDGAME& game) {
    const HANDLE file =
        CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool whole = WriteBlocks(file, game);
    // CloseHandle stands first in the condition so that the file is closed even after a failed
    // write; an open handle, opened without sharing, would block the later delete.
    return CloseHandle(file) && whole;
}

} // namespace

SAVEDGAMEPLACES GamePlaces() {
    SAVEDGAMEPLACES p;
    p.pBattleQuest = Battle.GetQuest();
    p.pLevelQuest = &CurrentQuest;
    p.pPlayerParty = &PlayerParty;
    p.pBattleParty = Battle.GetParty();
    p.pSide = Battle.GetTurnState()->GetSidePtr();
    p.pTurnNumber = Battle.GetTurnState()->GetTurnNumberPtr();
    p.pScrollX = Battle.GetScrollXPtr();
    p.pScrollY = Battle.GetScrollYPtr();
    p.pSelectedHero = Battle.GetSelectedHeroPtr();
    p.pFlags = &GameFlags;
    p.pProgress = &QuestProgress;
    p.pGenie = &nChosenGenie;
    return p;
}

bool CaptureSavedGame(const SAVEDGAMEPLACES& p, SAVEDGAME* game) {
    // Each quest is captured only after the places are known to be complete. A failure in the
    // second leaves the first already copied.
    if (!PlacesComplete(p) || !CaptureQuest(*p.pBattleQuest, game->battle) ||
        !CaptureQuest(*p.pLevelQuest, game->level))
        return false;
    game->playerParty = *p.pPlayerParty;
    game->battleParty = *p.pBattleParty;
    game->wSide = std::uint16_t(*p.pSide);
    game->nTurnNumber = *p.pTurnNumber;
    game->nScrollX = *p.pScrollX;
    game->nScrollY = *p.pScrollY;
    game->nSelectedHero = *p.pSelectedHero;
    game->wFlags[0] = p.pFlags->GetWord(0);
    game->wFlags[1] = p.pFlags->GetWord(1);
    game->wBattleCounter = p.pProgress->GetBattle();
    game->wGenie = static_cast<std::uint16_t>(*p.pGenie);
    return true;
}

void RestoreSavedGame(const SAVEDGAME& g, const SAVEDGAMEPLACES& p) {
    const GAMEBUFFERS& b = GameBuffers;
    // The clearing has to come before RestoreQuest, or it would wipe what was just copied in.
    ClearQuestBuffers();
    RestoreQuest(g.battle, *p.pBattleQuest,
                 {b.pBattleEnemies, b.pBattleBoxes, b.pBattleText, b.pBattleTitle});
    RestoreQuest(g.level, *p.pLevelQuest,
                 {b.pLevelEnemies, b.pLevelBoxes, b.pLevelText, b.pLevelTitle});
    *p.pPlayerParty = g.playerParty;
    *p.pBattleParty = g.battleParty;
    *p.pSide = std::int16_t(g.wSide);
    *p.pTurnNumber = g.nTurnNumber;
    *p.pScrollX = g.nScrollX;
    *p.pScrollY = g.nScrollY;
    *p.pSelectedHero = g.nSelectedHero;
    p.pFlags->SetWord(0, g.wFlags[0]);
    p.pFlags->SetWord(1, g.wFlags[1]);
    p.pProgress->SetBattle(g.wBattleCounter);
    *p.pGenie = static_cast<std::int16_t>(g.wGenie);
}

int WriteSavedGameFile(const char* path, const SAVEDGAME& game) {
    const std::string dir = DirectoryOf(path);
    std::string temp(dir.size() + kTempNameRoom, '\0');
    // With 0 as its number, GetTempFileNameA picks an unused name and creates an empty file there.
    // WriteNewFile then reopens that file, and each later failure has to delete it.
    if (!GetTempFileNameA(dir.c_str(), "om2", 0, temp.data())) return 0;
    // The string was sized for the longest result; cutting it at the terminator leaves just the
    // name.
    temp.resize(std::strlen(temp.c_str()));
    if (WriteNewFile(temp.c_str(), game) &&
        MoveFileExA(temp.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 1;
    DeleteFileA(temp.c_str());
    return 0;
}

SavedGameFault ReadSavedGameFile(const char* path, SAVEDGAME* game) {
    const HFILE file = _lopen(path, OF_READ | OF_SHARE_DENY_WRITE);
    if (file == HFILE_ERROR) return SavedGameFault::CannotOpen;
    // One byte more than the longest saved game, to see the whole of it.
    std::vector<std::uint8_t> bytes(kMaxSavedGameBytes + 1);
    const UINT got = _lread(file, bytes.data(), UINT(bytes.size()));
    _lclose(file);
    // _lread reports failure as HFILE_ERROR, which must be caught before it is used as a length in
    // resize.
    if (got == UINT(HFILE_ERROR)) return SavedGameFault::CannotOpen;
    bytes.resize(got);
    return ParseSavedGame(bytes, game);
}

int SaveGame(const char* path) {
    SAVEDGAME game;
    const SAVEDGAMEPLACES places = GamePlaces();
    // Checking happens before any file is made, so a refused game leaves nothing on the disk.
    if (!CaptureSavedGame(places, &game) || CheckSavedGame(game) != SavedGameFault::None) return 0;
    return WriteSavedGameFile(path, game);
}

int LoadGame(const char* path) {
    // Tested first because RestoreSavedGame copies into these buffers without looking at them
    // again.
    if (!BuffersReady()) return 0;
    SAVEDGAME game;
    if (ReadSavedGameFile(path, &game) != SavedGameFault::None) return 0;
    RestoreSavedGame(game, GamePlaces());
    return 1;
}

// The dialog loop saves through the function InstallSavedGames has plugged in, so that must have
// run before.
int PromptSaveGame(HWND owner) {
    SetFileDialogTexts("Save Game", "sav", ".sav");
    return ChooseAndSaveGame(owner, kSaveFileFilter) ? 1 : 0;
}

void InstallSavedGames() {
    SetSavedGameFunctions(SaveGame, LoadGame);
}

// Reads the live flags, which RestoreSavedGame has replaced, so the answer concerns the loaded
// game only after LoadGame has returned 1.
bool LoadedGameResumesBattle() {
    return GameFlags.Get(flags::Phase) == flags::PhaseBattle;
}
