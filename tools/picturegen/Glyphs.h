#pragma once

#include "PictureFiles.h"

#include <QImage>

#include <vector>

namespace vendaro::picturegen {

// The four button glyphs share one 32 x 32 yellow disc; only the symbol differs.
enum class GlyphSymbol { Calculator, ResetArrow, AboutLetter, ExitCross };

constexpr int GlyphSize = 32;

// Palette entries every glyph uses. White is the button's transparent colour,
// so it occurs only outside the disc; black is there for the icon's masked pixels.
constexpr std::uint8_t IndexBlack = 0;
constexpr std::uint8_t IndexWhite = 1;
constexpr std::uint8_t IndexInk = 2;

// A glyph: the disc with its symbol, pure white outside the disc. Scale 1 gives
// the 32 x 32 glyph; scale 2 the same glyph drawn at 64 x 64 for screens of
// 200 %, with the same palette, and edges as sharp as at 32.
IndexedPicture MakeGlyph(GlyphSymbol symbol, int scale = 1);

// Whether pixel (x, y) of a glyph lies outside the disc.
bool OutsideDisc(int x, int y);

// The application icon as a palette picture: the calculator glyph with the
// pixels outside the disc black (masked out), and that mask.
IndexedPicture MakeIconPicture();
std::vector<bool> IconMask();

// The application icon with alpha at `size` pixels. At 32 it is the glyph
// pixel for pixel; other sizes are drawn anew with the same proportions.
QImage DrawIcon(int size);

} // namespace vendaro::picturegen
