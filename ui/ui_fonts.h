// UIFONTS: the interface's two GDI fonts. The control font ("Arial Bold",
// 12-pixel characters) goes to every table-dialog control, the message box's
// controls and the side-panel buttons; the text font ("Arial", 13 pixels) to
// the longer texts. A third font like the text font is made and never handed out.
#pragma once

#include "w32/base.h"

class UIFONTS {
  public:
    UIFONTS() = default;
    ~UIFONTS();
    UIFONTS(const UIFONTS&) = delete;
    UIFONTS& operator=(const UIFONTS&) = delete;

    // Makes the three fonts (the main window calls it at WM_CREATE); fonts
    // made earlier are deleted first.
    void Create();
    w32::HFONT GetControlFont() const { return controlFont; }
    w32::HFONT GetTextFont() const { return textFont; }

  private:
    void Delete();

    w32::HFONT controlFont = nullptr;
    w32::HFONT textFont = nullptr;
    w32::HFONT spareFont = nullptr;
};

extern UIFONTS UiFonts;
