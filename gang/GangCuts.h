#pragma once

// The cut program of a gang's layout: its tree as the cut program takes a tree (plan/CutTree.h),
// on the sheet, each block a grid of one job's copies with that job's own size, bleed and
// pitch, so that every copy is cut out with its own trim strokes where it has bleed or a gap.
// The layout's tree is taken as it is: the strokes follow its cuts, not the fewest strokes of
// any tree of the same copies.

#include "CutTree.h"
#include "GangPlan.h"

namespace vendaro::gang {

// The layout's tree on `sheet` (in tenths of a millimetre, the frame of plan.copies), its
// usable area from `origin`. Empty blocks are left out: a cut with an empty part is its other
// part. A layout of no copies has no node.
plan::CutTree LayoutCutTree(const GangRequest& request, const GangPlan& plan,
                            const GangLayout& layout, const plan::SheetRect& sheet,
                            const plan::SheetPoint& origin);

} // namespace vendaro::gang
