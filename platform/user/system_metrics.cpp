// GetSystemMetrics: the values the window manager's own geometry uses.
#include "user/screen.h"
#include "w32/user.h"

namespace w32 {

// Answers size queries from fixed values: the screen size comes from the constants the composed
// screen is built with, the rest are literals, and an index not listed gives 0. CaptionHeight
// reads SM_CYCAPTION from here, so changing that 20 moves captioned windows' client areas.
int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return plat::kScreenWidth;
    case SM_CYSCREEN:
        return plat::kScreenHeight;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CYCAPTION:
        return 20;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 16;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    default:
        return 0;
    }
}

} // namespace w32
