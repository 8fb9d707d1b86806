/*
 * Both routines walk the layers from first to last, reading the sheets through one temporary
 * context that is deleted at the end.
 */
#include "sheets/figure_layers.h"

#include "w32/gdi.h"

using namespace w32;

void LayFigure(HDC dc, const FIGURE& figure) {
    HDC sheetDC = CreateCompatibleDC(dc);
    for (int i = 0; i < figure.count; ++i) {
        const FIGURELAYER& l = figure.layers[i];
        BlitMasked(dc, l.x, l.y, sheetDC, FigureMaskSheet(l.sheet), FigurePictureSheet(l.sheet),
                   l.from);
    }
    DeleteDC(sheetDC);
}

void ComposeFigure(HDC maskDC, HDC imageDC, const FIGURE& figure) {
    HDC sheetDC = CreateCompatibleDC(maskDC);
    for (int i = 0; i < figure.count; ++i) {
        const FIGURELAYER& l = figure.layers[i];
        HBITMAP mask = FigureMaskSheet(l.sheet);
        BlitSheet(maskDC, l.x, l.y, sheetDC, mask, l.from, SRCAND);
        // Where the mask is black the AND leaves 0, and 0 XOR a picture pixel is that pixel;
        // without this step the picture would mix with the layers below.
        BlitSheet(imageDC, l.x, l.y, sheetDC, mask, l.from, SRCAND);
        BlitSheet(imageDC, l.x, l.y, sheetDC, FigurePictureSheet(l.sheet), l.from, SRCINVERT);
    }
    DeleteDC(sheetDC);
}
