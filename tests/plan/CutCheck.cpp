/*
 * Replays a cut program on a simulated sheet and collects a sentence for each fault. TrimBoxes
 * works out where the finished copies lie from the plan's blocks, and CutFaults takes those boxes
 * with the strokes. It starts from the whole sheet as a single piece, splits a piece at each
 * stroke, then compares what the stroke claims with the two parts and with the stroke before it.
 * The strokes must therefore come in cutting order, and sheet, copies and strokes must share one
 * unit, tenths of a millimetre.
 */
#include "CutCheck.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace plantest {

namespace {

using vendaro::plan::GaugeEdge;
using vendaro::plan::Removed;
using vendaro::plan::SheetRect;
using vendaro::plan::Stroke;
using vendaro::plan::Tenths;
using vendaro::plan::Turn;

Tenths Right(const SheetRect& r) {
    return r.X + r.Width;
}
Tenths Bottom(const SheetRect& r) {
    return r.Y + r.Height;
}
// Shared edges count as inside, so a piece cut exactly to its trim box still holds that copy.
bool Inside(const SheetRect& inner, const SheetRect& outer) {
    return inner.X >= outer.X && inner.Y >= outer.Y && Right(inner) <= Right(outer) &&
           Bottom(inner) <= Bottom(outer);
}
// Strict comparisons: rectangles that only share an edge do not overlap, so waste may lie right
// against a copy.
bool Overlap(const SheetRect& a, const SheetRect& b) {
    return a.X < Right(b) && b.X < Right(a) && a.Y < Bottom(b) && b.Y < Bottom(a);
}
std::string Text(const SheetRect& r) {
    std::ostringstream s;
    s << r.X << "," << r.Y << " " << r.Width << "x" << r.Height;
    return s.str();
}

// Counts whole copies only; one that reaches beyond the piece adds nothing.
std::int64_t CopiesIn(const SheetRect& piece, const std::vector<SheetRect>& copies) {
    return std::count_if(copies.begin(), copies.end(),
                         [&](const SheetRect& c) { return Inside(c, piece); });
}

} // namespace

std::vector<SheetRect> TrimBoxes(const vendaro::plan::SheetPlan& planned) {
    const auto& job = planned.Job;
    const Tenths bleed = job.Options.Bleed;
    std::vector<SheetRect> out;
    // Blocks are laid out in millimetres from the origin, which is already in tenths, hence the
    // factor of 10 on the block terms alone. With origin 0, block X 0, copies 50 wide, bleed 2 and
    // no gap, the columns step by 54 and their trim boxes start at 20 and 560.
    for (const auto& b : planned.Layout.Blocks) {
        const Tenths w = b.Turned ? job.Height : job.Width;
        const Tenths h = b.Turned ? job.Width : job.Height;
        for (Tenths r = 0; r < b.Rows; ++r)
            for (Tenths c = 0; c < b.Columns; ++c)
                out.push_back({planned.Origin.X +
                                   (b.X + c * (w + 2 * bleed + job.Options.GapAcross) + bleed) * 10,
                               planned.Origin.Y +
                                   (b.Y + r * (h + 2 * bleed + job.Options.GapDown) + bleed) * 10,
                               w * 10, h * 10});
    }
    return out;
}

// With no strokes the sheet stays one piece, which is right only if there are no copies or a copy
// fills the sheet exactly.
std::string CutFaults(const SheetRect& sheet, const std::vector<SheetRect>& copies,
                      const std::vector<Stroke>& strokes) {
    std::ostringstream why;
    std::vector<SheetRect> pieces{sheet};
    std::vector<int> takenUp(strokes.size(), 0);
    // Once about 2000 characters of faults have gathered, no further strokes are tried.
    for (std::size_t i = 0; i < strokes.size() && why.tellp() < 2000; ++i) {
        const Stroke& s = strokes[i];
        const bool down = s.From.X == s.To.X;
        if (!down && s.From.Y != s.To.Y) {
            why << "stroke " << i + 1 << " is not straight; ";
            continue;
        }
        // The stroke must run from edge to edge of the piece, top to bottom or left to right, and
        // lie strictly within it, so neither part is ever empty. Pieces never overlap, so no more
        // than one can match.
        const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const SheetRect& p) {
            return down ? p.X < s.From.X && s.From.X < Right(p) && s.From.Y == p.Y &&
                              s.To.Y == Bottom(p)
                        : p.Y < s.From.Y && s.From.Y < Bottom(p) && s.From.X == p.X &&
                              s.To.X == Right(p);
        });
        if (piece == pieces.end()) {
            why << "stroke " << i + 1 << " runs right across no piece; ";
            continue;
        }
        // A copy, not a reference: the piece's entry is overwritten below, and push_back may move
        // the vector's storage.
        const SheetRect p = *piece;
        // A stroke along a trim edge is allowed. A copy already cut through lies wholly inside no
        // piece, so later strokes do not report it again.
        for (const SheetRect& c : copies)
            if (Inside(c, p) && (down ? c.X < s.From.X && s.From.X < Right(c)
                                      : c.Y < s.From.Y && s.From.Y < Bottom(c)))
                why << "stroke " << i + 1 << " cuts through the copy at " << Text(c) << "; ";
        const SheetRect first = down ? SheetRect{p.X, p.Y, s.From.X - p.X, p.Height}
                                     : SheetRect{p.X, p.Y, p.Width, s.From.Y - p.Y};
        const SheetRect second = down ? SheetRect{s.From.X, p.Y, Right(p) - s.From.X, p.Height}
                                      : SheetRect{p.X, s.From.Y, p.Width, Bottom(p) - s.From.Y};
        *piece = first;
        pieces.push_back(second);

        // What the program says of it.
        if (s.Piece != p)
            why << "stroke " << i + 1 << " names the piece " << Text(s.Piece) << " for " << Text(p)
                << "; ";
        // The part against the gauge is the one kept. A stroke at 20 on a sheet 1200 wide with the
        // right edge at the gauge keeps the second part, 1180 wide, and that width is the gauge
        // setting.
        const bool keepsFirst = s.Edge == GaugeEdge::Left || s.Edge == GaugeEdge::Top;
        if ((s.Edge == GaugeEdge::Left || s.Edge == GaugeEdge::Right) != down)
            why << "stroke " << i + 1 << " has the gauge along the knife; ";
        if (s.Kept != (keepsFirst ? first : second) || s.Off != (keepsFirst ? second : first))
            why << "stroke " << i + 1 << " keeps the wrong part; ";
        if (s.Gauge != (down ? s.Kept.Width : s.Kept.Height))
            why << "stroke " << i + 1 << " at " << s.Gauge << " from the gauge; ";
        // A piece set aside must still need cutting: it holds at least one copy but is not itself
        // a trim box.
        const std::int64_t off = CopiesIn(s.Off, copies);
        const bool oneCopy = std::find(copies.begin(), copies.end(), s.Off) != copies.end();
        if ((s.What == Removed::Waste && off != 0) || (s.What == Removed::Copy && !oneCopy) ||
            (s.What == Removed::Piece && (oneCopy || off == 0)) || off != s.OffCopies)
            why << "stroke " << i + 1 << " says wrongly what comes off; ";

        // The piece in hand: what the stroke before kept, or one set aside and taken up once
        // the piece before is a finished copy.
        if (s.TakenUp) {
            // The test j >= i comes first, as it keeps the index in range and the piece set aside
            // earlier. The count goes up only when the other tests pass.
            const std::size_t j = *s.TakenUp;
            if (j >= i || strokes[j].What != Removed::Piece || strokes[j].Off != s.Piece ||
                takenUp[j]++ != 0)
                why << "stroke " << i + 1 << " takes up no piece set aside; ";
            if (i == 0 ||
                std::find(copies.begin(), copies.end(), strokes[i - 1].Kept) == copies.end())
                why << "stroke " << i + 1 << " takes up a piece with another in hand; ";
            if (s.Turning != Turn::None)
                why << "stroke " << i + 1 << " turns a piece just taken up; ";
        } else if (i > 0) {
            const Stroke& before = strokes[i - 1];
            if (s.Piece != before.Kept)
                why << "stroke " << i + 1 << " is not on the piece in hand; ";
            const auto along = [](GaugeEdge e) {
                return e == GaugeEdge::Left || e == GaugeEdge::Right;
            };
            // Left to right, or top to bottom, is a half turn; from either of one pair to either
            // of the other, as right to bottom, is a quarter.
            const Turn turn = s.Edge == before.Edge                 ? Turn::None
                              : along(s.Edge) == along(before.Edge) ? Turn::Half
                                                                    : Turn::Quarter;
            if (s.Turning != turn)
                why << "stroke " << i + 1 << " says the wrong turn; ";
        }
    }
    // Exactly one taking up is right: 0 leaves copies uncut, 2 uses the same piece twice.
    for (std::size_t j = 0; j < strokes.size(); ++j)
        if (strokes[j].What == Removed::Piece && takenUp[j] != 1)
            why << "the piece set aside at stroke " << j + 1 << " is never cut; ";

    // The end: each copy a piece of its own, nothing else holding a copy.
    for (const SheetRect& c : copies)
        if (std::find(pieces.begin(), pieces.end(), c) == pieces.end())
            why << "the copy at " << Text(c) << " is not cut free; ";
    // A piece that is no trim box must not even touch a copy's area, which also catches fragments
    // of a copy that was cut through.
    for (const SheetRect& p : pieces)
        if (std::find(copies.begin(), copies.end(), p) == copies.end())
            for (const SheetRect& c : copies)
                if (Overlap(p, c))
                    why << "waste " << Text(p) << " holds part of the copy at " << Text(c) << "; ";
    return why.str().substr(0, 2000);
}

} // namespace plantest
