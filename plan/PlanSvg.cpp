#include "PlanSvg.h"

#include "CutProgram.h"
#include "CutTexts.h"
#include "CutTree.h"
#include "PlanTexts.h"
#include "SheetCopies.h"
#include "Texts.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace vendaro::plan {

namespace {

// Every length of the picture in tenths of a millimetre, the sheet's own frame: margins are
// halved, and text sizes are fractions of a copy, so whole millimetres are not enough.
constexpr Tenths Mm = TenthsPerMm;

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
    auto next = numbers.begin();
    for (char c : text) {
        if (c == '@')
            Put(out, *next++);
        else
            out.push_back(c);
    }
}

struct Box {
    Tenths x, y, width, height;
};

Box Drawn(const SheetRect& r) {
    return {r.X, r.Y, r.Width, r.Height};
}

constexpr std::string_view UprightFill = "#cfe2f3";
constexpr std::string_view UprightStroke = "#3d6fb4";
constexpr std::string_view TurnedFill = "#d9ead3";
constexpr std::string_view TurnedStroke = "#4f8a3c";
constexpr std::string_view BleedFill = "#f4cccc";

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
void Mark(std::string& out, const CopyFrame& f, const std::string& label) {
    const Tenths side = std::max<Tenths>(1, std::min(f.OwnWidth(), f.OwnHeight()) / 5);
    const Tenths gap = std::max<Tenths>(1, side / 3);
    const Tenths u = f.OwnWidth() / 2;
    Write(out, R"(<path d="M@ @L@ @L@ @Z" fill="#404040"/>)",
          {f.X(u, gap), f.Y(u, gap), f.X(u + side / 2, gap + side), f.Y(u + side / 2, gap + side),
           f.X(u - side / 2, gap + side), f.Y(u - side / 2, gap + side)});
    // Digits are about 0.6 of the size wide: the label takes at most 0.9 of the copy's width
    // and 0.3 of its height.
    const auto characters = static_cast<Tenths>(label.size());
    const Tenths size =
        std::max<Tenths>(1, std::min(f.OwnHeight() * 3 / 10, f.OwnWidth() * 9 / (characters * 6)));
    const Tenths cx = f.X(u, f.OwnHeight() / 2);
    const Tenths cy = f.Y(u, f.OwnHeight() / 2);
    Write(out, R"(<text x="@" y="@" font-size="@")", {cx, cy + size * 7 / 20, size});
    if (f.Turned()) // the label turns with the copy
        Write(out, R"svg( transform="rotate(90 @ @)")svg", {cx, cy});
    out += ">" + label + "</text>";
}

void CopyRect(std::string& out, const Box& box, bool turned, Tenths line) {
    Write(out, R"(<rect x="@" y="@" width="@" height="@" fill=")",
          {box.x, box.y, box.width, box.height});
    out += std::string(turned ? TurnedFill : UprightFill) + "\" stroke=\"" +
           std::string(turned ? TurnedStroke : UprightStroke) + "\"";
    Write(out, R"( stroke-width="@"/>)", {line});
}

// Each copy where CopiesOnSheet puts it, or above MaxDrawnCopies each block as one rectangle
// from its first copy's bleed box to its last one's.
void DrawCopies(std::string& out, const SheetPlan& planned, Tenths line) {
    const Plan& plan = planned.Layout;
    if (plan.Count > MaxDrawnCopies) {
        for (const Block& block : plan.Blocks) {
            const Box a = Drawn(OnSheet(planned, PlaceCopy(planned.Job, block, 0, 0).Bleed));
            const Box b = Drawn(OnSheet(
                planned, PlaceCopy(planned.Job, block, block.Columns - 1, block.Rows - 1).Bleed));
            const Box all{a.x, a.y, b.x + b.width - a.x, b.y + b.height - a.y};
            out += R"(<g class="block">)";
            CopyRect(out, all, block.Turned, line);
            Mark(out, CopyFrame(all, block.Turned),
                 std::to_string(block.Columns) + " × " + std::to_string(block.Rows));
            out += "</g>\n";
        }
        return;
    }
    const bool bleed = planned.Job.Options.Bleed > 0;
    std::int64_t number = 0;
    for (const SheetCopy& copy : CopiesOnSheet(planned)) {
        out += R"(<g class="copy">)";
        if (bleed) {
            const Box b = Drawn(copy.Bleed);
            Write(out, R"(<rect x="@" y="@" width="@" height="@" fill=")",
                  {b.x, b.y, b.width, b.height});
            out += std::string(BleedFill) + "\"/>";
        }
        const Box c = Drawn(copy.Trim);
        CopyRect(out, c, copy.Turned, line);
        Mark(out, CopyFrame(c, copy.Turned), std::to_string(++number));
        out += "</g>\n";
    }
}

// Each cut across the whole of the node it cuts, in the middle of the gap between its parts.
void DrawCuts(std::string& out, const SheetPlan& planned) {
    const Plan& plan = planned.Layout;
    for (const PlanNode& node : plan.Nodes) {
        if (node.What == PlanNode::Kind::Block)
            continue;
        const Box area = Drawn(OnSheet(planned, node.Area));
        const Box first = Drawn(OnSheet(planned, plan.Nodes[node.First].Area));
        const Box second = Drawn(OnSheet(planned, plan.Nodes[node.Second].Area));
        if (node.What == PlanNode::Kind::LeftRight) {
            const Tenths x = (first.x + first.width + second.x) / 2;
            Write(out, R"(<line x1="@" y1="@" x2="@" y2="@"/>)",
                  {x, area.y, x, area.y + area.height});
        } else {
            const Tenths y = (first.y + first.height + second.y) / 2;
            Write(out, R"(<line x1="@" y1="@" x2="@" y2="@"/>)",
                  {area.x, y, area.x + area.width, y});
        }
        out += "\n";
    }
}

// The cut program: each stroke a line across the piece it divides, numbered in its order in a
// label on it. The labels are staggered along their lines, so that the two strokes either
// side of a strip do not hide each other's number.
void DrawStrokes(std::string& out, const std::vector<Stroke>& strokes, Tenths size, Tenths line) {
    Write(out, "<g class=\"strokes\" stroke=\"#cc0000\" stroke-width=\"@\" font-size=\"@\">\n",
          {line * 2, size});
    for (std::size_t n = 0; n < strokes.size(); ++n) {
        const Stroke& s = strokes[n];
        Write(out, R"(<g class="stroke"><line x1="@" y1="@" x2="@" y2="@"/>)",
              {s.From.X, s.From.Y, s.To.X, s.To.Y});
        const bool down = s.From.X == s.To.X;
        const Tenths length = down ? s.To.Y - s.From.Y : s.To.X - s.From.X;
        const std::string number = std::to_string(n + 1);
        const Tenths w = size * (static_cast<Tenths>(number.size()) * 6 + 4) / 10;
        const Tenths h = size * 12 / 10;
        // Along the line: the middle, or a label's length before or after it.
        const Tenths shift = (static_cast<Tenths>(n % 3) - 1) * (down ? h : w) * 3 / 2;
        const Tenths along = std::clamp<Tenths>(length / 2 + shift, 0, length);
        const Tenths cx = down ? s.From.X : s.From.X + along;
        const Tenths cy = down ? s.From.Y + along : s.From.Y;
        Write(out,
              R"(<rect x="@" y="@" width="@" height="@" rx="@" fill="#ffffff" stroke-width="@"/>)",
              {cx - w / 2, cy - h / 2, w, h, h / 4, line});
        Write(out, R"(<text x="@" y="@" fill="#cc0000" stroke="none">)", {cx, cy + size * 7 / 20});
        out += number + "</text></g>\n";
    }
    out += "</g>\n";
}

// "Лист: W × H мм; макет: w × h мм;" and "на листе: N шт.; резов: S." under the sheet.
void DrawCaption(std::string& out, const SheetPlan& planned, std::int64_t strokes, Tenths x,
                 Tenths y, Tenths size) {
    const auto mm = [](std::int64_t v) { return std::to_string(v); };
    const std::string first =
        std::string(texts::CaptionSheet) + " " + mm(planned.Sheet.ShortSide) + " × " +
        mm(planned.Sheet.LongSide) + " " + std::string(texts::Millimetres) + "; " +
        std::string(texts::CaptionCopy) + " " + mm(planned.Job.Width) + " × " +
        mm(planned.Job.Height) + " " + std::string(texts::Millimetres) + ";";
    const std::string second = std::string(texts::CaptionCount) + " " + mm(planned.Layout.Count) +
                               std::string(vendaro::texts::Pieces) + "; " +
                               std::string(texts::CaptionStrokes) + " " + mm(strokes) + ".";
    Write(out, R"(<g class="caption" font-size="@" text-anchor="start" fill="#000000">)", {size});
    Write(out, R"(<text x="@" y="@">)", {x, y + size});
    out += first + "</text>";
    Write(out, R"(<text x="@" y="@">)", {x, y + size * 23 / 10});
    out += second + "</text></g>\n";
}

} // namespace

std::string PlanSvg(const SheetPlan& planned) {
    const Tenths sheetWidth = planned.Sheet.ShortSide * Mm;
    const Tenths sheetHeight = planned.Sheet.LongSide * Mm;
    // The usable area lies where its margins put it; with a margin below 0 it is the larger.
    const Tenths left = planned.Origin.X;
    const Tenths top = planned.Origin.Y;
    const Tenths across = planned.Job.Across * Mm;
    const Tenths down = planned.Job.Down * Mm;
    const Tenths line = std::max<Tenths>(1, std::max(sheetWidth, sheetHeight) / 1000);
    const Tenths pad = 4 * line;
    const Tenths minX = std::min<Tenths>(0, left) - pad;
    const Tenths minY = std::min<Tenths>(0, top) - pad;
    // Room for the caption's two lines under the sheet.
    const Tenths captionSize = std::max<Tenths>(line * 6, sheetWidth / 28);
    const Tenths captionTop = std::max(sheetHeight, top + down) + pad;
    const Tenths viewWidth = std::max(sheetWidth, left + across) + pad - minX;
    const Tenths viewHeight = captionTop + captionSize * 28 / 10 + pad - minY;

    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
           "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n";
    Write(out,
          R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="@mm" height="@mm" )"
          R"(viewBox="@ @ @ @" font-family="DejaVu Sans, Arial, sans-serif" )"
          R"(text-anchor="middle">)",
          {viewWidth, viewHeight, minX, minY, viewWidth, viewHeight});
    out += "\n<title>" + std::to_string(planned.Layout.Count) + std::string(texts::PictureTitle) +
           "</title>\n";
    if (!planned.Layout.Proved)
        out += "<desc>" + std::string(texts::NotProved) + "</desc>\n";
    // The sheet grey, the usable area white over it: what stays grey is the margin.
    Write(out,
          R"(<rect x="0" y="0" width="@" height="@" fill="#d9d9d9" stroke="#000000" )"
          R"(stroke-width="@"/>)",
          {sheetWidth, sheetHeight, line * 2});
    Write(out,
          "\n<rect x=\"@\" y=\"@\" width=\"@\" height=\"@\" fill=\"#ffffff\" stroke=\"#808080\" "
          "stroke-width=\"@\" stroke-dasharray=\"@ @\"/>",
          {left, top, across, down, line, line * 6, line * 3});
    out += "\n<g class=\"copies\">\n";
    DrawCopies(out, planned, line);
    out += "</g>\n";
    // The cut program stroke by stroke where every copy is drawn and the copies lie on the
    // sheet; else the cuts of the plan's tree, each in the middle of its gap.
    const CutTree tree = CutTreeOf(planned);
    const bool program = OnPaper(tree);
    const std::int64_t strokes = program ? StrokeCount(tree) : 0;
    if (program && planned.Layout.Count <= MaxDrawnCopies) {
        Tenths smallest = std::max(sheetWidth, sheetHeight);
        for (const Block& block : planned.Layout.Blocks) {
            const Rect copy = PlaceCopy(planned.Job, block, 0, 0).Copy;
            smallest = std::min<Tenths>(smallest, std::min(copy.Width, copy.Height) * Mm);
        }
        const Tenths size =
            std::clamp<Tenths>(smallest / 6, line * 4, std::max(sheetWidth, sheetHeight) / 80);
        DrawStrokes(out, CutStrokes(tree), size, line);
    } else {
        Write(out, "<g class=\"cuts\" stroke=\"#cc0000\" stroke-width=\"@\">\n", {line * 2});
        DrawCuts(out, planned);
        out += "</g>\n";
    }
    DrawCaption(out, planned, strokes, std::max<Tenths>(0, minX + pad), captionTop, captionSize);
    out += "</svg>\n";
    return out;
}

} // namespace vendaro::plan

namespace vendaro::plan {

namespace {

// Fills and their outlines for the copies of one colour, in turn; the bleed's red is not
// among them.
constexpr std::string_view Fills[][2] = {
    {"#cfe2f3", "#3d6fb4"}, {"#d9ead3", "#4f8a3c"}, {"#fce5cd", "#b8722c"}, {"#d9d2e9", "#6a559e"},
    {"#fff2cc", "#a88a1f"}, {"#d0e0e3", "#3f7a84"}, {"#ead1dc", "#a34f76"}, {"#e6dccf", "#7d6346"},
    {"#dde8bf", "#6b7f26"}, {"#cfd8f3", "#4659a8"}, {"#f3dfd0", "#a0593a"}, {"#d5eee8", "#2f8570"}};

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
    const Tenths line = std::max<Tenths>(1, std::max(sheetWidth, sheetHeight) / 1000);
    const Tenths pad = 4 * line;
    const Tenths textSize = std::max<Tenths>(10, std::max(sheetWidth, sheetHeight) / 50);
    const Tenths minX = std::min<Tenths>(0, usable.X) - pad;
    const Tenths minY = std::min<Tenths>(0, usable.Y) - pad;
    const Tenths bottom = std::max(sheetHeight, usable.Y + usable.Height);
    const Tenths captionHeight =
        static_cast<Tenths>(picture.Caption.size()) * textSize * 3 / 2 + textSize / 2;
    const Tenths viewWidth = std::max(sheetWidth, usable.X + usable.Width) + pad - minX;
    const Tenths viewHeight = bottom + captionHeight + pad - minY;

    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
           "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n";
    Write(out,
          R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="@mm" height="@mm" )"
          R"(viewBox="@ @ @ @" font-family="DejaVu Sans, Arial, sans-serif" )"
          R"(text-anchor="middle">)",
          {viewWidth, viewHeight, minX, minY, viewWidth, viewHeight});
    out += "\n<title>" + Escaped(picture.Title) + "</title>\n";
    Write(out,
          R"(<rect x="0" y="0" width="@" height="@" fill="#d9d9d9" stroke="#000000" )"
          R"(stroke-width="@"/>)",
          {sheetWidth, sheetHeight, line * 2});
    Write(out,
          "\n<rect x=\"@\" y=\"@\" width=\"@\" height=\"@\" fill=\"#ffffff\" stroke=\"#808080\" "
          "stroke-width=\"@\" stroke-dasharray=\"@ @\"/>",
          {usable.X, usable.Y, usable.Width, usable.Height, line, line * 6, line * 3});
    out += "\n<g class=\"copies\">\n";
    for (const PictureCopy& copy : picture.Copies) {
        out += R"(<g class="copy">)";
        if (copy.Bleed != copy.Trim) {
            const Box b = Drawn(copy.Bleed);
            Write(out, R"(<rect x="@" y="@" width="@" height="@" fill=")",
                  {b.x, b.y, b.width, b.height});
            out += std::string(BleedFill) + "\"/>";
        }
        const Box c = Drawn(copy.Trim);
        const auto& fill = Fills[copy.Colour % std::size(Fills)];
        Write(out, R"(<rect x="@" y="@" width="@" height="@" fill=")",
              {c.x, c.y, c.width, c.height});
        out += std::string(fill[0]) + "\" stroke=\"" + std::string(fill[1]) + "\"";
        Write(out, R"( stroke-width="@"/>)", {line});
        Mark(out, CopyFrame(c, copy.Turned), Escaped(copy.Label));
        out += "</g>\n";
    }
    Write(out, "</g>\n<g class=\"cuts\" stroke=\"#cc0000\" stroke-width=\"@\">\n", {line * 2});
    for (const PictureCut& cut : picture.Cuts) {
        Write(out, R"(<line x1="@" y1="@" x2="@" y2="@"/>)",
              {cut.From.X, cut.From.Y, cut.To.X, cut.To.Y});
        out += "\n";
    }
    out += "</g>\n<g class=\"caption\" text-anchor=\"start\">\n";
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
