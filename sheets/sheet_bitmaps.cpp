/*
 * Keeps one set of sheet handles and returns it by reference.
 */
#include "sheets/sheet_bitmaps.h"

namespace {
SHEETBITMAPS boundSheets;
}

void BindSheetBitmaps(const SHEETBITMAPS& sheets) {
    boundSheets = sheets;
}

const SHEETBITMAPS& SheetBitmaps() {
    return boundSheets;
}
