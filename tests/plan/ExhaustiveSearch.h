#pragma once

// The planner's answer found the slow way, to check it against: every cut of every rectangle
// at every whole millimetre, written on its own and sharing no code with the planner.

#include <cstdint>

namespace plantest {

enum class Turns { Any, UprightOnly, TurnedOnly };

struct SmallJob {
    int across = 0; // usable area, mm
    int down = 0;
    int width = 0; // the copy
    int height = 0;
    int gapAcross = 0;
    int gapDown = 0;
    int bleed = 0;
    Turns turns = Turns::Any;
};

// The most copies any guillotine layout holds, in the usable area's own terms: a copy with its
// bleed fits a rectangle as large; a cut leaves a strip as wide as the gap between its two
// parts, which are each laid out the same way. For areas of a few thousand square millimetres.
int ExhaustiveBest(const SmallJob& job);

// The sheet a small job lies on: its sides in mm, and where its usable area starts on it, in
// tenths of a millimetre (half a margin can be half a millimetre).
struct SmallSheet {
    int width = 0;
    int height = 0;
    int left10 = 0;
    int top10 = 0;
};

struct FewestCuts {
    int copies = 0;
    int strokes = 0;
};

// The most copies, and of the layouts that hold them the fewest strokes a guillotine takes to
// cut the sheet into them along the layout's tree, trims included; found the slow way: every
// layout pushed up and to the left, built at every whole millimetre of its extent from every
// pair of parts and every single copy, its strokes added up part by part. For areas of a few
// thousand square millimetres.
FewestCuts ExhaustiveFewestCuts(const SmallJob& job, const SmallSheet& sheet);

} // namespace plantest
