// Setting up a battle: the map, the party's sprites and start cells.
#include "battle/screen/battle.h"
#include "battle/grid/start_cells.h"
#include "data/fatal.h"

using namespace w32;

void BATTLE::SetupLevel(const std::uint16_t* tileData, HDC dc, HBITMAP tileSheet,
                        std::uint16_t mapIndex) {
    nMapIndex = mapIndex;
    pTileData = tileData;
    mapBitmap.SetTiles(tileData);
    minimap.SetTiles(GetLevelTiles());
    mapBitmap.Create(tileSheet, mapIndex);
    minimap.CreateBitmap();
    mapBitmap.Render(dc);
    minimap.Render(dc);
}

void BATTLE::AllocHeroSprites() {
    FreeHeroSprites();
    nHeroSprites = party.MemberCount();
    pHeroSprites = new HEROSPRITE[std::size_t(nHeroSprites)];
    AssertPointer(pHeroSprites);
}

void BATTLE::CreateHeroSprite(std::int16_t i, HDC dc) {
    pHeroSprites[i].Create(&party.member[i], dc);
}

void BATTLE::ComposeHeroSprite(std::int16_t i, HDC dc) {
    pHeroSprites[i].Compose(dc);
}

int BATTLE::SetupHeroSprites(HDC dc) {
    AllocHeroSprites();
    for (std::int16_t i = 0; i < nHeroSprites; ++i) {
        CreateHeroSprite(i, dc);
        ComposeHeroSprite(i, dc);
    }
    return nHeroSprites;
}

int BATTLE::SetupParty(HDC dc) {
    int count = SetupHeroSprites(dc);
    PlaceAtStartCells();
    return count;
}

// A battle record whose quest or battle number lies outside the table (only
// a damaged file could give one) leaves the members where they were.
void BATTLE::PlaceAtStartCells() {
    for (int i = 0; i < party.MemberCount(); ++i) {
        STARTCELL at;
        if (FindHeroStart(quest.GetQuestNumber(), quest.GetBattleNumber(), i, &at))
            party.member[i].creature.SetLocation(PackLocation(at.x, at.y));
    }
}

void BATTLE::CopyPartyOut(PARTY* to) const {
    for (int i = 0; i < party.MemberCount(); ++i)
        to->member[i] = party.member[i];
    to->SetGold(party.GetGold());
}
