/*
 * Appends the pieces of an SVG drawing to a string that the caller owns. Lengths are whole tenths
 * of a millimetre and become decimal millimetres in Put, which Write calls for each '@' of its
 * text. Begin comes first and leaves the svg element open for the caller to close. The order of
 * the other calls decides what covers what.
 */
#include "SvgDrawing.h"

#include <algorithm>

namespace vendaro::plan::svg {

// The sign is written apart because the division would lose it for small values: -5 gives 0 whole
// and has to come out as -0.5. A whole value gets no decimal, so 30 is written as 3.
void Put(std::string& out, Tenths value) {
    if (value < 0) {
        out.push_back('-');
        value = -value;
    }
    out += std::to_string(value / 10);
    if (value % 10 != 0) {
        out.push_back('.');
        out.push_back(static_cast<char>('0' + value % 10));
    }
}

// Writes `text`, in which each '@' stands for the next number of `numbers`.
void Write(std::string& out, std::string_view text, std::initializer_list<Tenths> numbers) {
    // There must be a number for every '@', as the end of the list is not checked. Text that may
    // itself hold an '@', such as a label, is therefore appended directly and not passed through
    // here.
    auto next = numbers.begin();
    for (char c : text) {
        if (c == '@')
            Put(out, *next++);
        else
            out.push_back(c);
    }
}

void Begin(std::string& out, Box view) {
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
           "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n";
    // The size in mm and the viewBox get the same figures, so one unit of the drawing is one
    // millimetre on paper.
    Write(out,
          R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="@mm" height="@mm" )"
          R"(viewBox="@ @ @ @" font-family="DejaVu Sans, Arial, sans-serif" )"
          R"(text-anchor="middle">)",
          {view.width, view.height, view.x, view.y, view.width, view.height});
}

void SheetAndUsableArea(std::string& out, Tenths sheetWidth, Tenths sheetHeight, Box usable,
                        Tenths line) {
    Write(out,
          R"(<rect x="0" y="0" width="@" height="@" fill="#d9d9d9" stroke="#000000" )"
          R"(stroke-width="@"/>)",
          {sheetWidth, sheetHeight, line * 2});
    // Painted over the grey sheet, so the margins remain as a grey border.
    Write(out,
          "\n<rect x=\"@\" y=\"@\" width=\"@\" height=\"@\" fill=\"#ffffff\" stroke=\"#808080\" "
          "stroke-width=\"@\" stroke-dasharray=\"@ @\"/>",
          {usable.x, usable.y, usable.width, usable.height, line, line * 6, line * 3});
}

Box Drawn(const SheetRect& r) {
    return {r.X, r.Y, r.Width, r.Height};
}

// A triangle at the copy's top edge, pointing out of it, and `label` across its middle.
void Mark(std::string& out, const CopyFrame& f, const std::string& label) {
    // For a copy of 900 by 500 tenths, side is 100 and gap 33: the tip lies 33 below the top edge
    // and the base 133 below it.
    const Tenths side = std::max<Tenths>(1, std::min(f.OwnWidth(), f.OwnHeight()) / 5);
    const Tenths gap = std::max<Tenths>(1, side / 3);
    const Tenths u = f.OwnWidth() / 2;
    Write(out, R"(<path d="M@ @L@ @L@ @Z" fill="#404040"/>)",
          {f.X(u, gap), f.Y(u, gap), f.X(u + side / 2, gap + side), f.Y(u + side / 2, gap + side),
           f.X(u - side / 2, gap + side), f.Y(u - side / 2, gap + side)});
    // Digits are about 0.6 of the size wide: the label takes at most 0.9 of the copy's width
    // and 0.3 of its height.
    const auto characters = static_cast<Tenths>(label.size());
    // For 6 characters on a copy 300 wide and 500 high, the height allows 150 and the width 2700 /
    // 36 = 75, so 75 is taken.
    const Tenths size =
        std::max<Tenths>(1, std::min(f.OwnHeight() * 3 / 10, f.OwnWidth() * 9 / (characters * 6)));
    const Tenths cx = f.X(u, f.OwnHeight() / 2);
    const Tenths cy = f.Y(u, f.OwnHeight() / 2);
    // The baseline goes 0.35 of the size below the centre, which puts the digits about midway.
    Write(out, R"(<text x="@" y="@" font-size="@")", {cx, cy + size * 7 / 20, size});
    if (f.Turned()) // the label turns with the copy
        Write(out, R"svg( transform="rotate(90 @ @)")svg", {cx, cy});
    out += ">" + label + "</text>";
}

// With a smallest side of 500, a longer sheet side of 10000 and a line of 10, the limits are 40
// and 125 and the size is 83; a smallest side of 200 would give 33 and is raised to 40.
Tenths StrokeLabelSize(Tenths smallestSide, Tenths sheetWidth, Tenths sheetHeight, Tenths line) {
    return std::clamp<Tenths>(smallestSide / 6, line * 4, std::max(sheetWidth, sheetHeight) / 80);
}

namespace {

struct LabelBox {
    Tenths X0, Y0, X1, Y1;
    bool Overlaps(const LabelBox& o) const {
        // The strict comparisons let two labels share an edge without counting as overlapping.
        return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1;
    }
};

} // namespace

void DrawStrokes(std::string& out, const std::vector<Stroke>& strokes, Tenths size, Tenths line) {
    Write(out, "<g class=\"strokes\" stroke=\"#cc0000\" stroke-width=\"@\" font-size=\"@\">\n",
          {line * 2, size});
    std::vector<LabelBox> placed;
    for (std::size_t n = 0; n < strokes.size(); ++n) {
        const Stroke& s = strokes[n];
        Write(out, R"(<g class="stroke"><line x1="@" y1="@" x2="@" y2="@"/>)",
              {s.From.X, s.From.Y, s.To.X, s.To.Y});
        // A stroke of one X runs down, any other is taken to run across. From must be the upper or
        // left end, since the clamp below needs a length of 0 or more.
        const bool down = s.From.X == s.To.X;
        const Tenths length = down ? s.To.Y - s.From.Y : s.To.X - s.From.X;
        const std::string number = std::to_string(n + 1);
        // Each digit takes 0.6 of the size, with 0.4 more as padding: at size 100 the number 12
        // gets a box 160 wide and 120 high.
        const Tenths w = size * (static_cast<Tenths>(number.size()) * 6 + 4) / 10;
        const Tenths h = size * 12 / 10;
        // Along the line: the middle, or a label's length before or after it; where that
        // label would lie on one drawn before (the strokes each side of a narrow gap), the
        // nearest place along the line that is clear, a label's length at a time.
        const Tenths step = (down ? h : w) * 3 / 2;
        // n % 3 puts the first stroke's label before the middle, the second's on it and the
        // third's after it, so labels of neighbouring strokes start out staggered.
        const Tenths first = length / 2 + (static_cast<Tenths>(n % 3) - 1) * step;
        const auto boxAt = [&](Tenths along) {
            const Tenths cx = down ? s.From.X : s.From.X + along;
            const Tenths cy = down ? s.From.Y + along : s.From.Y;
            return LabelBox{cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h};
        };
        const auto clear = [&](const LabelBox& box) {
            return std::none_of(placed.begin(), placed.end(),
                                [&](const LabelBox& o) { return o.Overlaps(box); });
        };
        // On a short line the staggered place can fall beyond an end; the clamp brings it back.
        Tenths along = std::clamp<Tenths>(first, 0, length);
        // k tries one step after `first`, one before, two after, two before, up to four each way,
        // and skips places off the line. Where none is clear the label stays at its clamped place
        // and overlaps.
        for (Tenths k = 1; k <= 8 && !clear(boxAt(along)); ++k) {
            const Tenths later = first + (k + 1) / 2 * step * (k % 2 == 1 ? 1 : -1);
            if (later >= 0 && later <= length && clear(boxAt(later))) {
                along = later;
                break;
            }
        }
        const LabelBox box = boxAt(along);
        // Kept for the strokes that follow, so the places depend on the order of the strokes.
        placed.push_back(box);
        Write(out,
              R"(<rect x="@" y="@" width="@" height="@" rx="@" fill="#ffffff" stroke-width="@"/>)",
              {box.X0, box.Y0, w, h, h / 4, line});
        // Without stroke="none" the digits would inherit the group's red outline and look bold.
        Write(out, R"(<text x="@" y="@" fill="#cc0000" stroke="none">)",
              {box.X0 + w / 2, box.Y0 + h / 2 + size * 7 / 20});
        out += number + "</text></g>\n";
    }
    out += "</g>\n";
}

} // namespace vendaro::plan::svg
