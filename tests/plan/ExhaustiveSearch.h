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

} // namespace plantest
