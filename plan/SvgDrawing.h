#pragma once

// The pieces that the pictures of a sheet are drawn with (PlanSvg.h, SheetPicture.h): numbers
// in tenths of a millimetre as SVG writes them, a copy's mark and label turned with it, and
// the cut program's strokes numbered in their order.

#include "CutProgram.h"
#include "SheetCopies.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::plan::svg {

// Every length of a picture in tenths of a millimetre, the sheet's own frame: margins are
// halved, and text sizes are fractions of a copy, so whole millimetres are not enough.
inline constexpr Tenths Mm = TenthsPerMm;

inline constexpr std::string_view BleedFill = "#f4cccc";

// A number as the picture writes it: millimetres with their tenth.
void Put(std::string& out, Tenths value);

// Writes `text`, in which each '@' stands for the next number of `numbers`.
void Write(std::string& out, std::string_view text, std::initializer_list<Tenths> numbers);

struct Box {
    Tenths x, y, width, height;
};

Box Drawn(const SheetRect& r);

// The document's start: the XML declaration, SVG 1.1's doctype and the <svg> element, as
// large in mm as `view` (in the sheet's frame), with the pictures' font.
void Begin(std::string& out, Box view);

// The sheet grey and the usable area white over it, dashed: what stays grey is the margin.
void SheetAndUsableArea(std::string& out, Tenths sheetWidth, Tenths sheetHeight, Box usable,
                        Tenths line);

// A copy's mark and label in its own frame (u along its width, v down from its top edge),
// placed on the sheet upright or a quarter turn clockwise.
class CopyFrame {
public:
    CopyFrame(Box onSheet, bool turned) : box_(onSheet), turned_(turned) {}
    bool Turned() const { return turned_; }
    Tenths OwnWidth() const { return turned_ ? box_.height : box_.width; }
    Tenths OwnHeight() const { return turned_ ? box_.width : box_.height; }
    Tenths X(Tenths u, Tenths v) const { return turned_ ? box_.x + box_.width - v : box_.x + u; }
    Tenths Y(Tenths u, Tenths v) const { return turned_ ? box_.y + u : box_.y + v; }

private:
    Box box_;
    bool turned_;
};

// A triangle at the copy's top edge, pointing out of it, and `label` across its middle.
void Mark(std::string& out, const CopyFrame& f, const std::string& label);

// The size of the strokes' numbers: a sixth of the smallest copy's shorter side, within what
// a sheet of these sides can show.
Tenths StrokeLabelSize(Tenths smallestSide, Tenths sheetWidth, Tenths sheetHeight, Tenths line);

// The cut program: each stroke a line across the piece it divides, numbered in its order in a
// label on it. The labels are staggered along their lines, so that the two strokes either
// side of a strip do not hide each other's number.
void DrawStrokes(std::string& out, const std::vector<Stroke>& strokes, Tenths size, Tenths line);

} // namespace vendaro::plan::svg
