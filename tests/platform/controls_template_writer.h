// Writes dialog templates in the in-memory layout, the way the game's table
// builder does, for the dialog manager's tests.
#pragma once

#include "w32/controls.h"

#include <cstring>
#include <string>
#include <vector>

namespace controls_test {

class TemplateWriter {
  public:
    TemplateWriter(w32::DWORD style, short x, short y, short cx, short cy,
                   const std::string& caption = "", bool font = false) {
        Dword(style);
        Dword(0);
        countAt_ = bytes_.size();
        Word(0);
        Short(x), Short(y), Short(cx), Short(cy);
        Word(0); // menu
        Word(0); // class
        String(caption);
        if (font) {
            Word(9);
            String("Arial");
        }
    }

    // A control with its class given by name (an atom when `atom` is set).
    TemplateWriter& Item(const std::string& cls, const std::string& text, w32::WORD id,
                         w32::DWORD style, short x, short y, short cx, short cy,
                         w32::WORD atom = 0) {
        while (bytes_.size() % 4)
            bytes_.push_back(0);
        Dword(style);
        Dword(0);
        Short(x), Short(y), Short(cx), Short(cy);
        Word(id);
        if (atom)
            Word(0xFFFF), Word(atom);
        else
            String(cls);
        String(text);
        Word(0);
        ++count_;
        bytes_[countAt_] = static_cast<unsigned char>(count_);
        bytes_[countAt_ + 1] = static_cast<unsigned char>(count_ >> 8);
        return *this;
    }

    const std::vector<unsigned char>& Bytes() const { return bytes_; }
    // The template in a DWORD-aligned block, as the game allocates it.
    const w32::DLGTEMPLATE* Template() {
        block_.assign((bytes_.size() + 3) / 4 + 1, 0);
        std::memcpy(block_.data(), bytes_.data(), bytes_.size());
        return reinterpret_cast<const w32::DLGTEMPLATE*>(block_.data());
    }

  private:
    void Word(w32::WORD v) {
        bytes_.push_back(static_cast<unsigned char>(v));
        bytes_.push_back(static_cast<unsigned char>(v >> 8));
    }
    void Short(short v) { Word(static_cast<w32::WORD>(v)); }
    void Dword(w32::DWORD v) {
        Word(static_cast<w32::WORD>(v)), Word(static_cast<w32::WORD>(v >> 16));
    }
    void String(const std::string& s) {
        for (char c : s)
            Word(static_cast<unsigned char>(c));
        Word(0);
    }

    std::vector<unsigned char> bytes_;
    std::vector<w32::DWORD> block_;
    std::size_t countAt_ = 0;
    int count_ = 0;
};

} // namespace controls_test
