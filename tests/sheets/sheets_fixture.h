// What the sheet tests share: the game's picture sheets loaded from the
// embedded resources and bound once, a small item table with pictures, heroes
// dressed from it, and canvases whose pixels the tests read.
#pragma once

#include "sheets/sheet_bitmaps.h"

#include "data/hero.h"
#include "data/item_table.h"

#include "gdi/objects.h"
#include "gdi/picture.h"
#include "gdi/surface.h"

#include "w32.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace sheetstest {

// Loads the sheets into the start-up's handles once per process (again
// after a test has cleared them).
inline const SHEETBITMAPS& LoadGameSheets() {
    static const SHEETBITMAPS sheets = [] {
        auto load = [](const char* name) {
            w32::HBITMAP b = w32::LoadBitmapA(nullptr, name);
            EXPECT_NE(b, nullptr) << name;
            return b;
        };
        SHEETBITMAPS s;
        s.hTown = load("Town");
        s.hArmor = load("Armor");
        s.hArmorMsk = load("ArmorMsk");
        s.hHelmsF = load("HelmsF");
        s.hHelmsFMsk = load("HelmsFMsk");
        s.hHelmsM = load("HelmsM");
        s.hHelmsMMsk = load("HelmsMMsk");
        s.hWeapon = load("Weapon");
        s.hWeaponMsk = load("WeaponMsk");
        s.hEnemies = load("Enemies");
        s.hEnemiesMk = load("EnemiesMk");
        return s;
    }();
    StartupBitmaps = sheets;
    return sheets;
}

// Item ids of the test table and the sheet rows or columns they show.
enum TestItem : std::uint16_t {
    STEEL_HELM = 10,  // helmet row 3
    PLATE = 11,       // armour row 11
    SWORD = 12,       // weapon column 5
    KITE_SHIELD = 13, // shield column 7
    WIZARD_HAT = 14,  // helmet row 12
    ROBE = 15,        // armour row 16
    STAFF = 16,       // weapon column 20
    BUCKLER = 17,     // shield column 28, the last
};

struct PictureOf {
    TestItem id;
    std::int16_t picture;
};
constexpr PictureOf kTestPictures[] = {{STEEL_HELM, 3},  {PLATE, 11}, {SWORD, 5},  {KITE_SHIELD, 7},
                                       {WIZARD_HAT, 12}, {ROBE, 16},  {STAFF, 20}, {BUCKLER, 28}};

// Binds the table for the test; the nothing items (ids 0 to 4) show picture
// 0, no armour and no helmet.
class SheetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadGameSheets();
        for (const PictureOf& p : kTestPictures)
            items[p.id].picture = p.picture;
        BindItemTable(items.data());
    }
    void TearDown() override { BindItemTable(nullptr); }

    std::array<ITEM, kItemCount> items{};
};

// A hero with a picture and gender wearing the given items (0: the slot's
// nothing item) from pack positions 5 to 8, without any bonus rules.
struct Outfit {
    std::uint16_t helmet = 0, armour = 0, weapon = 0, shield = 0;
};
inline HERO Dressed(std::int16_t picture, std::int16_t gender, Outfit o = {}) {
    HERO h;
    h.creature.picture = picture;
    h.gender = gender;
    const std::uint16_t worn[] = {o.helmet, o.armour, o.weapon, o.shield};
    const EquipSlot slots[] = {SLOT_HELMET, SLOT_ARMOR, SLOT_WEAPON, SLOT_SHIELD};
    for (int i = 0; i < 4; ++i)
        if (worn[i]) {
            h.inventory[kFirstPackPosition + i] = worn[i];
            h.equipped[slots[i]] = std::int16_t(kFirstPackPosition + i);
        }
    return h;
}

// A memory DC on its own bitmap; its pixels are read as 0x00RRGGBB.
struct Canvas {
    w32::HDC dc;
    w32::HBITMAP bitmap;
    w32::HGDIOBJ old;

    Canvas(int w, int h, std::uint32_t fill = 0xFFFFFF) {
        dc = w32::CreateCompatibleDC(nullptr);
        bitmap = w32::CreateCompatibleBitmap(dc, w, h);
        old = w32::SelectObject(dc, bitmap);
        Fill(fill);
    }
    ~Canvas() {
        w32::SelectObject(dc, old);
        w32::DeleteDC(dc);
        w32::DeleteObject(bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    w32::plat::Surface& Pixels() const { return *w32::plat::BitmapSurface(bitmap); }
    std::uint32_t At(int x, int y) const { return Pixels().Row(y)[x]; }
    void Fill(std::uint32_t p) { std::fill(Pixels().pixels.begin(), Pixels().pixels.end(), p); }
    // A pattern of many colours, so that every copied pixel shows.
    void FillPattern() {
        auto& s = Pixels();
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                s.Row(y)[x] =
                    std::uint32_t((x * 37 + y * 11) & 0xFF) << 16 | (y * 5 & 0xFF) << 8 | 0x40;
    }
    // The w x h block at (x, y) equals the same block of other at (ox, oy).
    ::testing::AssertionResult SameBlock(int x, int y, const Canvas& other, int ox, int oy, int w,
                                         int h) const {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (At(x + i, y + j) != other.At(ox + i, oy + j))
                    return ::testing::AssertionFailure()
                           << "pixel (" << i << ", " << j << "): " << std::hex << At(x + i, y + j)
                           << " against " << other.At(ox + i, oy + j);
        return ::testing::AssertionSuccess();
    }
    // Writes BUILD/tests/shots/NAME.png to look at.
    void Save(const std::string& name) const {
        std::filesystem::create_directories("shots");
        w32::plat::WritePng("shots/" + name + ".png", Pixels());
    }
};

// Runs draw(dc) on a 32x32 cell that holds the canvas's pixels at (x, y),
// then puts the cell back: for routines that draw at (0, 0).
template <class Draw> void DrawAtCell(Canvas& canvas, int x, int y, Draw draw) {
    Canvas cell(32, 32);
    w32::BitBlt(cell.dc, 0, 0, 32, 32, canvas.dc, x, y, w32::SRCCOPY);
    draw(cell.dc);
    w32::BitBlt(canvas.dc, x, y, 32, 32, cell.dc, 0, 0, w32::SRCCOPY);
}

// The pixels of a loaded sheet.
inline const w32::plat::Surface& SheetPixels(w32::HBITMAP sheet) {
    return *w32::plat::BitmapSurface(sheet);
}

} // namespace sheetstest
