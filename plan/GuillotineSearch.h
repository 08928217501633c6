#pragma once

// The exact search: the most copies that any guillotine layout of a rectangle holds, with
// copies of one or two shapes, in whole millimetres. Where the two shapes are the pitches of
// an upright and a turned copy (CopyPitch.h), the turned shape need not be the upright one
// rotated: with different gaps across and down it is not.
//
// Why the search is exact
//
// 1. First cuts. A guillotine layout of a rectangle is nothing, a single copy, or a cut
//    straight across the rectangle into two rectangles that each hold a guillotine layout
//    of their own. So F(x, y), the most copies in x by y, is the largest of: 1 if a copy
//    fits; F(x1, y) + F(x - x1, y) over the cuts down the rectangle at x1; F(x, y1) +
//    F(x, y - y1) over the cuts across it at y1. Every guillotine layout is counted by this
//    recursion (by induction over its tree of cuts), and every value it gives is a layout
//    (the two parts' layouts side by side), so it gives the optimum. The cuts at x1 and at
//    x - x1 give the same pair, so x1 <= x/2 is enough.
//
// 2. Normal lengths (Herz; Christofides and Whitlock). A length is normal if it is a sum of
//    the shapes' widths (any number of each, none included); P is their set and [z] is the
//    largest normal length <= z. Push every copy of a layout left as far as it goes, part by
//    part down its tree: a block starts at its part's left edge, the right part of a cut
//    starts where the left part's copies end. The tree and the count stay the same, and now
//    every copy ends at a normal length, so a layout that fits x wide fits [x] wide:
//    F(x, y) = F([x], y), and the same down. Only normal sizes need a value.
//
// 3. Raster points (Terno, Lindemann and Scheithauer). Fewer still are needed: for a
//    rectangle L across, the raster lengths are R = {[L - r] : r in P}, all normal.
//    (a) If x is in R and p in P with p <= x, then [x - p] is in R. For x = [L - r]:
//        [[L - r] - p] = [L - r - p], because a normal q <= L - r - p gives the normal
//        q + p <= L - r, and r + p is in P.
//    (b) So a best first cut of an x in R can be taken at a raster length, with the other
//        part of a raster length too. From any cut x1, let p2 = [x - x1], what the right part
//        uses, and q = [x - p2]: q is in R by (a) and q >= [x1], so a left part q wide holds
//        as much as before; the right part, x - q >= p2 wide, holds as much as before, and
//        [x - q] is in R by (a). If [x - q] < q, the same step from the cut at [x - q]
//        swaps the parts, so the smaller part can be taken first: at most x/2.
//    The search keeps F at raster sizes only and reads F of any length z as F of the
//    largest raster size <= z: never more than the truth (it is a smaller rectangle), and
//    exact for every pair of parts that (b) needs, whose right part [x - q] lies in R.
//
// 4. Bounds. A rectangle holds at most x * y / (the smallest copy's area) copies; a size
//    whose value reaches that bound is settled without trying its remaining cuts. F only
//    grows with x and with y, so each size starts from its two smaller neighbours' values
//    and from the plain grid of each shape.
//
// Two ways to run the same recursion over the raster sizes (Solve picks the cheaper one that
// fits the memory allowed): where raster lengths lie close together (small copies, sides
// nearly coprime), F of each raster row and column is kept at every whole millimetre, so that
// trying the cuts at every millimetre up to x/2 is one straight pass over two arrays that the
// compiler vectorises; where they are sparse (large copies, or a huge sheet), F is kept at
// raster sizes only and the cuts walk the raster lengths.

#include "WorkBudget.h"

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace vendaro::plan::search {

// One shape of copy: what it takes across and down.
struct Piece {
    std::int64_t Across = 0;
    std::int64_t Down = 0;
};

// A rectangle to fill with copies of one or two shapes. All lengths are above 0.
struct Problem {
    std::int64_t Across = 0;
    std::int64_t Down = 0;
    std::vector<Piece> Pieces;
};

// The raster lengths of one side, ascending; the first is 0, the last [the side's length].
class Axis {
public:
    explicit Axis(std::vector<std::int64_t> points) : points_(std::move(points)) {}
    const std::vector<std::int64_t>& Points() const { return points_; }
    std::size_t Size() const { return points_.size(); }
    std::int64_t operator[](std::size_t i) const { return points_[i]; }
    // The index of the largest raster length <= length (which must be >= 0).
    std::size_t Floor(std::int64_t length) const;

private:
    std::vector<std::int64_t> points_;
};

// F at every pair of raster sizes.
class Solution {
public:
    Solution(Axis across, Axis down, std::vector<std::int32_t> best);
    const Axis& Across() const { return across_; }
    const Axis& Down() const { return down_; }
    // The most copies in Across()[ix] by Down()[iy].
    std::int32_t Best(std::size_t ix, std::size_t iy) const {
        return best_[ix * down_.Size() + iy];
    }

private:
    Axis across_;
    Axis down_;
    std::vector<std::int32_t> best_;
};

// The two ways of running the search (see above); tests hold them against each other.
enum class Method { Cheaper, Dense, Sparse };

struct Limits {
    std::size_t MemoryBytes = 0; // for the tables of the search
    Method Way = Method::Cheaper;
};

enum class Stop {
    OutOfWork, // the work budget was spent before the search ended
    TooLarge,  // the tables would not fit the memory allowed, or the sizes are too many
};

// The normal lengths <= length of the given sides (one or two), ascending, a step spent for
// each sum; none where there are more than maxSums sums, or the budget is spent first.
std::variant<std::vector<std::int64_t>, Stop> NormalLengths(std::int64_t length,
                                                            std::vector<std::int64_t> sides,
                                                            std::size_t maxSums,
                                                            WorkBudget& budget);

// The whole table of F, or why there is none, spending the search's steps from `budget`: a
// step is one length summed, one cut tried the raster way, or the cuts that one vectorised
// step tries the way over every millimetre (eight, or four where counts need 32 bits), with
// one more for each size. The caller makes sure
// that the area bound of the whole rectangle fits 32 bits, so that no value of F overflows.
std::variant<Solution, Stop> Solve(const Problem& problem, const Limits& limits,
                                   WorkBudget& budget);

// The most copies over the whole rectangle, at most: its area over the smallest copy's area.
std::int64_t AreaBound(const Problem& problem, std::int64_t across, std::int64_t down);

} // namespace vendaro::plan::search
