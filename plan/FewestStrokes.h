#pragma once

// The fewest strokes: of all guillotine layouts with the most copies, one whose cut program
// (CutProgram.h) takes the fewest strokes. Lengths are the search's (GuillotineSearch.h): each
// copy's pitch (CopyPitch.h).
//
// Why the choice is exact
//
// 1. The strokes of a layout. Push every copy of a layout up and to the left as far as it
//    goes, part by part down its tree, as in the search's step 2: the tree and the count stay,
//    and no stroke is added, since the program cuts every part out of the box of its copies'
//    trim edges and pushing only closes up the waste between parts. A pushed part fills a box
//    of its own, its extent: its copies start at the box's top left corner, and some end at
//    its right edge and some at its bottom edge. The program's strokes for a part then follow
//    from the extents of its two parts alone: a cut into left and right takes one stroke
//    where the copies meet and two where bleed or a gap lies between them, and one more for
//    each part that is not as tall as the taller; the other way alike; a grid of a by b
//    copies takes the fewer of cutting its columns first or its rows first; the sheet one
//    stroke a side where the extent leaves waste (its margins, the bleed, what is left over).
//
// 2. The recursion. A layout of the most copies holds the most copies that fit each of its
//    parts too (F of the parts adds up to F of the whole, and neither part holds more than its
//    own F). So E(w, h), the fewest strokes of a pushed layout of extent exactly w by h with
//    F(w, h) copies, is the least of: a grid of one shape exactly w by h holding F(w, h); a
//    cut into w1 + w2 = w with F(w1, h) + F(w2, h) = F(w, h), one part exactly h tall, the
//    other exactly h or shorter with the same count (then E at its own height, and the trim);
//    the same across. Every pushed layout is one of these, by induction over its tree, and
//    every value is a layout, so E is exact; the sheet's fewest strokes are the least of
//    E(w, h) and the sheet's trims over the extents that hold the most copies.
//
// 3. Normal lengths. Extents are sums of the copies' sides, normal lengths; not raster
//    lengths alone, for layouts that the count cannot tell apart differ in strokes. F at a
//    normal size comes from the search's table (NormalCounts.h).
//
// 4. Bounds. Each of the k - 1 cuts that part k copies takes at least the fewer strokes of
//    the two ways; a line across a layout h tall meets on average k times the least copy
//    height over h copies, and the cuts down must part all of them, so there are at least that
//    many less one cuts down (the same the other way); and a layout with more area than its
//    copies has waste to trim. A size is only searched for fewer strokes than the best found
//    so far: each keeps the least it is known to need (a bound proved by a failed search, or
//    its exact value), and a layout that meets a size's bound ends the search of that size.

#include "GuillotineSearch.h"
#include "Pattern.h"
#include "WorkBudget.h"

#include <cstddef>
#include <cstdint>
#include <variant>

namespace vendaro::plan::strokes {

// What the program takes between neighbours and at the sheet's edges, in the search's lengths.
struct CutCosts {
    bool StripAcross = false;     // bleed or a gap lies between copies side by side
    bool StripDown = false;       // between copies one above the other
    int FixedTrims = 0;           // the sheet's left and top edge: 1 each with waste beyond
    std::int64_t FullAcross = -1; // the extent whose copies reach the sheet's right edge; -1: none
    std::int64_t FullDown = -1;   // the same for the bottom edge
};

// A layout with fewer strokes than the one known: the tree pushed up and to the left, its
// root the whole rectangle, each cut's first part exactly its copies' extent. Proved: the
// fewest of all; else the fewest found before the budget ran out.
struct Fewer {
    pattern::Pattern Tree;
    std::int64_t Strokes = 0;
    bool Proved = true;
};
// No layout with the most copies takes fewer strokes than the one known.
struct NoFewer {};

// Of the layouts of `problem` with the most copies (the table's), one with fewer strokes than
// `known` (those of a layout of the most copies), or that there is none; Stop where the
// budget or the memory allowed runs out before any such layout is found.
std::variant<Fewer, NoFewer, search::Stop>
FewestStrokes(const search::Problem& problem, const search::Solution& table, const CutCosts& costs,
              std::int64_t known, std::size_t memoryBytes, WorkBudget& budget);

} // namespace vendaro::plan::strokes
