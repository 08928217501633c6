/*
 * Builds the SVG text of a sheet picture in one string. The view is sized first, from the sheet,
 * the usable area and the caption; then the parts are appended in painting order, since in SVG a
 * later element covers an earlier one: sheet, copies, strokes or cut lines, caption. Coordinates
 * go through Write, while the title, labels and caption pass through Escaped and are appended
 * directly.
 */
#include "SheetPicture.h"

#include "SvgDrawing.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace vendaro::plan {

namespace {

using namespace svg;

// Fills and their outlines for the copies of one colour, in turn; the bleed's red is not
// among them.
constexpr std::string_view Fills[][2] = {
    {"#cfe2f3", "#3d6fb4"}, {"#d9ead3", "#4f8a3c"}, {"#fce5cd", "#b8722c"}, {"#d9d2e9", "#6a559e"},
    {"#fff2cc", "#a88a1f"}, {"#d0e0e3", "#3f7a84"}, {"#ead1dc", "#a34f76"}, {"#e6dccf", "#7d6346"},
    {"#dde8bf", "#6b7f26"}, {"#cfd8f3", "#4659a8"}, {"#f3dfd0", "#a0593a"}, {"#d5eee8", "#2f8570"}};

// Works on one character at a time, so the '&' of an entity just written is not escaped again.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

std::string SheetPictureSvg(const SheetPicture& picture) {
    const Tenths sheetWidth = picture.Sheet.ShortSide * Mm;
    const Tenths sheetHeight = picture.Sheet.LongSide * Mm;
    const SheetRect& usable = picture.Usable;
    // Line width, padding and text size follow the longer side, so that small and large sheets
    // look alike: 10000 tenths give a line of 10, a pad of 40 and text of 200. The lower limits
    // keep them above 0 on a tiny sheet.
    const Tenths line = std::max<Tenths>(1, std::max(sheetWidth, sheetHeight) / 1000);
    const Tenths pad = 4 * line;
    const Tenths textSize = std::max<Tenths>(10, std::max(sheetWidth, sheetHeight) / 50);
    // The view also takes in a usable area that reaches past the sheet's edges.
    const Tenths minX = std::min<Tenths>(0, usable.X) - pad;
    const Tenths minY = std::min<Tenths>(0, usable.Y) - pad;
    const Tenths bottom = std::max(sheetHeight, usable.Y + usable.Height);
    // A caption line takes one and a half text sizes, with half a size left below: two lines at
    // 200 need 600 + 100 = 700.
    const Tenths captionHeight =
        static_cast<Tenths>(picture.Caption.size()) * textSize * 3 / 2 + textSize / 2;
    const Tenths viewWidth = std::max(sheetWidth, usable.X + usable.Width) + pad - minX;
    const Tenths viewHeight = bottom + captionHeight + pad - minY;

    std::string out;
    Begin(out, {minX, minY, viewWidth, viewHeight});
    out += "\n<title>" + Escaped(picture.Title) + "</title>\n";
    SheetAndUsableArea(out, sheetWidth, sheetHeight,
                       {usable.X, usable.Y, usable.Width, usable.Height}, line);
    out += "\n<g class=\"copies\">\n";
    for (const PictureCopy& copy : picture.Copies) {
        out += R"(<g class="copy">)";
        // The bleed box goes under the trim box, so just its rim stays visible; equal boxes mean
        // no bleed.
        if (copy.Bleed != copy.Trim) {
            const Box b = Drawn(copy.Bleed);
            Write(out, R"(<rect x="@" y="@" width="@" height="@" fill=")",
                  {b.x, b.y, b.width, b.height});
            out += std::string(BleedFill) + "\"/>";
        }
        const Box c = Drawn(copy.Trim);
        // Colours past the table start again: with 12 pairs, colour 12 gets the first one.
        const auto& fill = Fills[copy.Colour % std::size(Fills)];
        Write(out, R"(<rect x="@" y="@" width="@" height="@" fill=")",
              {c.x, c.y, c.width, c.height});
        out += std::string(fill[0]) + "\" stroke=\"" + std::string(fill[1]) + "\"";
        Write(out, R"( stroke-width="@"/>)", {line});
        // Mark writes the label as it is given, so it has to be escaped here.
        Mark(out, CopyFrame(c, copy.Turned), Escaped(copy.Label));
        out += "</g>\n";
    }
    out += "</g>\n";
    if (!picture.Strokes.empty()) {
        // Starts from the sheet's longer side, which holds where there are no copies to measure.
        Tenths smallest = std::max(sheetWidth, sheetHeight);
        for (const PictureCopy& copy : picture.Copies)
            smallest = std::min({smallest, copy.Trim.Width, copy.Trim.Height});
        DrawStrokes(out, picture.Strokes, StrokeLabelSize(smallest, sheetWidth, sheetHeight, line),
                    line);
    } else {
        Write(out, "<g class=\"cuts\" stroke=\"#cc0000\" stroke-width=\"@\">\n", {line * 2});
        for (const PictureCut& cut : picture.Cuts) {
            Write(out, R"(<line x1="@" y1="@" x2="@" y2="@"/>)",
                  {cut.From.X, cut.From.Y, cut.To.X, cut.To.Y});
            out += "\n";
        }
        out += "</g>\n";
    }
    out += "<g class=\"caption\" text-anchor=\"start\">\n";
    // The y of a text is its baseline, so the first line starts a full line height below the
    // drawing.
    Tenths y = bottom + textSize * 3 / 2;
    for (const std::string& text : picture.Caption) {
        Write(out, R"(<text x="0" y="@" font-size="@">)", {y, textSize});
        out += Escaped(text) + "</text>\n";
        y += textSize * 3 / 2;
    }
    out += "</g>\n</svg>\n";
    return out;
}

} // namespace vendaro::plan
