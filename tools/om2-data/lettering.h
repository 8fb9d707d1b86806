// The characters of the game's bitmap lettering (dialog titles, the quest
// map's titles) and how wide a text comes out in it: titles must keep to
// letters, digits, space and . ? , ! & ( ) - ' (anything else is drawn as a
// hyphen) and fit where they are drawn.
#pragma once

#include <string>
#include <string_view>

namespace content {

enum class Lettering { Small, Large }; // "Font"/"Font18g", "Font24"/"Font24g"

// The first character the lettering lacks, or 0 when it has them all.
char MissingGlyph(std::string_view text);
// Width in pixels: each glyph's width, two pixels between glyphs.
int LetteringWidth(std::string_view text, Lettering size);

// The quest title is drawn from x 30 on the 600-pixel map.
constexpr int kQuestTitleWidth = 540;

} // namespace content
