/*
 * Owns the interface's GDI fonts through one global object, from Create until Delete.
 */
#include "ui/ui_fonts.h"

#include "shell/global_order.h"
#include "w32/gdi.h"

#include <initializer_list>

using namespace w32;

UIFONTS UiFonts __attribute__((init_priority(globalorder::kUiFonts)));

namespace {

// A negative height asks for the character height, without internal leading.
HFONT MakeFont(int height, const char* face) {
    return CreateFontA(height, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, face);
}

} // namespace

UIFONTS::~UIFONTS() {
    Delete();
}

void UIFONTS::Create() {
    Delete();
    controlFont = MakeFont(-12, "Arial Bold");
    textFont = MakeFont(-13, "Arial");
    spareFont = MakeFont(-13, "Arial");
}

// Clearing each handle lets Create and the destructor both call this, even when no font exists.
void UIFONTS::Delete() {
    for (HFONT* f : {&controlFont, &textFont, &spareFont}) {
        if (*f) DeleteObject(*f);
        *f = nullptr;
    }
}
