// A memory DC with its own bitmap, for drawing tests.
#pragma once

#include "w32/gdi.h"

#include <string>

struct TestCanvas {
    w32::HDC dc;
    w32::HBITMAP bitmap;
    w32::HGDIOBJ old;
    int width, height;

    TestCanvas(int w, int h, w32::COLORREF fill = 0xFFFFFF) : width(w), height(h) {
        dc = w32::CreateCompatibleDC(nullptr);
        bitmap = w32::CreateCompatibleBitmap(dc, w, h);
        old = w32::SelectObject(dc, bitmap);
        Fill(fill);
    }
    ~TestCanvas() {
        w32::SelectObject(dc, old);
        w32::DeleteDC(dc);
        w32::DeleteObject(bitmap);
    }
    void Fill(w32::COLORREF c) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                w32::SetPixel(dc, x, y, c);
    }
    w32::COLORREF At(int x, int y) const { return w32::GetPixel(dc, x, y); }
    // The canvas as rows of characters: '#' where the pixel is `ink`, '.' elsewhere.
    std::string Picture(w32::COLORREF ink) const {
        std::string s;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                s += At(x, y) == ink ? '#' : '.';
            s += '\n';
        }
        return s;
    }
};
