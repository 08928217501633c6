/*
 * Rebuilds each layout's copies from the blocks of its tree and holds them against the request and
 * the plan's own figures, giving the first mismatch as text and an empty string where there is
 * none. PlanFaults takes the layouts one by one, placing, spacing and cutting their copies and
 * adding up what each job gets. Only then can it test the sums over the whole plan: quantities and
 * overs, sheets, cost and the lower bound. Nothing is kept between calls.
 */
#include "GangCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace gangtest {

using namespace vendaro::gang;
using vendaro::plan::GrainRule;

namespace {

std::string Where(std::size_t layout) {
    return "layout " + std::to_string(layout + 1) + ": ";
}

// A gap in one direction is enough. With a gap of 2, a box from 0 to 10 and one starting at 12 are
// apart whatever their heights.
bool Apart(const Box& a, const Box& b, long gapAcross, long gapDown) {
    return a.x + a.width + gapAcross <= b.x || b.x + b.width + gapAcross <= a.x ||
           a.y + a.height + gapDown <= b.y || b.y + b.height + gapDown <= a.y;
}

// The copies of the layout's tree, or a fault.
std::string Copies(const GangRequest& request, const GangPlan& plan, const GangLayout& layout,
                   std::vector<CheckedCopy>& out) {
    const GangSheet& sheet = request.Sheet;
    for (const LayoutNode& node : layout.Tree.Nodes) {
        if (node.What != LayoutNode::Kind::Block || node.Copies() == 0)
            continue;
        // Comes before the lookup below, since indexing a vector checks no range.
        if (node.Job >= request.Jobs.size())
            return "a block of no job";
        const GangJob& job = request.Jobs[node.Job];
        const Shape& shape = plan.Shapes.Shapes[node.Shape];
        const ShapeUse* use = UseOf(shape, node.Job);
        if (use == nullptr)
            return "a block of a shape its job does not take";
        const bool turned = use->Turned;
        if ((turned && job.Grain == GrainRule::Upright) ||
            (!turned && job.Grain == GrainRule::Turned))
            return "a copy turned against its grain";
        // The bleed lies on both sides and a turn swaps the sides: 90 x 50 with bleed 2 takes 94 x
        // 54 upright and 54 x 94 turned.
        const long across = (turned ? job.Height : job.Width) + 2L * job.Bleed;
        const long down = (turned ? job.Width : job.Height) + 2L * job.Bleed;
        // A shape's size includes one gap after the copy, so 94 across with a gap of 2 must be a
        // shape 96 across.
        if (shape.Across != across + sheet.GapAcross || shape.Down != down + sheet.GapDown)
            return "a block whose pitch is not its job's copy with bleed and gap";
        for (long row = 0; row < node.Rows; ++row)
            for (long column = 0; column < node.Columns; ++column) {
                // The step holds the gap but the box does not: three copies 94 wide with a gap of
                // 2 start at 0, 96 and 192 and end at 286, so no gap is needed at the sheet's
                // edge.
                const long x = node.X + column * (across + sheet.GapAcross);
                const long y = node.Y + row * (down + sheet.GapDown);
                // Row by row within a block, blocks in node order. PlanFaults compares this list
                // with PlaceCopies entry by entry, so the order counts.
                out.push_back(
                    {node.Job,
                     {x, y, across, down},
                     {x + job.Bleed, y + job.Bleed, across - 2L * job.Bleed, down - 2L * job.Bleed},
                     turned});
            }
    }
    return {};
}

} // namespace

std::vector<CheckedCopy> LayoutCopies(const GangRequest& request, const GangPlan& plan,
                                      const GangLayout& layout) {
    std::vector<CheckedCopy> copies;
    // A fault in a later block leaves the earlier blocks' copies in the list, so a partly filled
    // list is dropped.
    if (!Copies(request, plan, layout, copies).empty())
        return {};
    return copies;
}

// Cuts at the first gap found and never tries another. That loses nothing: strokes that take the
// whole set apart also take apart any part of it. The boxes come by value because each level sorts
// them.
bool Guillotine(std::vector<Box> boxes, long gapAcross, long gapDown) {
    if (boxes.size() <= 1)
        return true;
    for (const bool across : {true, false}) {
        const long gap = across ? gapAcross : gapDown;
        const auto start = [&](const Box& b) { return across ? b.x : b.y; };
        const auto end = [&](const Box& b) { return across ? b.x + b.width : b.y + b.height; };
        std::sort(boxes.begin(), boxes.end(),
                  [&](const Box& a, const Box& b) { return start(a) < start(b); });
        // The farthest end so far, not the previous box's end. With boxes at 0-50, 10-20 and
        // 30-40, the space from 20 to 30 is no cut, because the first box crosses it.
        long reach = end(boxes.front());
        for (std::size_t k = 1; k < boxes.size(); ++k) {
            if (reach + gap <= start(boxes[k])) {
                std::vector<Box> first(boxes.begin(), boxes.begin() + static_cast<long>(k));
                std::vector<Box> second(boxes.begin() + static_cast<long>(k), boxes.end());
                return Guillotine(first, gapAcross, gapDown) &&
                       Guillotine(second, gapAcross, gapDown);
            }
            reach = std::max(reach, end(boxes[k]));
        }
    }
    // No stroke in either direction, as with four boxes set like a pinwheel round a fifth.
    return false;
}

std::string Describe(const GangRequest& r) {
    std::ostringstream text;
    text << r.Sheet.Across << "x" << r.Sheet.Down << " gap " << r.Sheet.GapAcross << "x"
         << r.Sheet.GapDown << " cost " << r.Cost.Sheet << "/" << r.Cost.Layout << " spoilage "
         << r.Cost.Losses.Spoilage.Units << "e-" << r.Cost.Losses.Spoilage.Decimals
         << "% makeready " << r.Cost.Losses.Makeready << ":";
    for (const GangJob& j : r.Jobs)
        text << " " << j.Width << "x" << j.Height << "+" << j.Bleed << " q" << j.Quantity << " g"
             << static_cast<int>(j.Grain) << " o" << j.OversAccepted;
    return text.str();
}

double AreaBound(const GangRequest& request) {
    const GangSheet& sheet = request.Sheet;
    double area = 0;
    for (const GangJob& job : request.Jobs) {
        if (GangJobFault(sheet, job))
            continue;
        const double w = job.Width + 2.0 * job.Bleed, h = job.Height + 2.0 * job.Bleed;
        // A way round counts only if the grain allows it and the copy with its bleed fits, without
        // the gap after it.
        const bool upright = job.Grain != GrainRule::Turned && w <= sheet.Across && h <= sheet.Down;
        const bool turned = job.Grain != GrainRule::Upright && h <= sheet.Across && w <= sheet.Down;
        double smallest = 1e300;
        if (upright)
            smallest = std::min(smallest, (w + sheet.GapAcross) * (h + sheet.GapDown));
        if (turned)
            smallest = std::min(smallest, (h + sheet.GapAcross) * (w + sheet.GapDown));
        area += smallest * job.Quantity;
    }
    // The last copy's gap may hang over the edge, hence the added gap: 34 mm with a gap of 2 holds
    // (34 + 2) / (10 + 2) = 3 copies 10 wide. The result may be a fraction of a sheet.
    return area / ((sheet.Across + sheet.GapAcross) * double(sheet.Down + sheet.GapDown));
}

std::string PlanFaults(const GangRequest& request, const GangPlan& plan) {
    const GangSheet& sheet = request.Sheet;
    std::vector<long> printed(request.Jobs.size(), 0);
    long sheets = 0;
    for (std::size_t l = 0; l < plan.Layouts.size(); ++l) {
        const GangLayout& layout = plan.Layouts[l];
        if (layout.Sheets <= 0)
            return Where(l) + "no sheets";
        std::vector<CheckedCopy> copies;
        if (const std::string fault = Copies(request, plan, layout, copies); !fault.empty())
            return Where(l) + fault;
        std::vector<long> count(request.Jobs.size(), 0);
        std::vector<Box> boxes;
        for (const CheckedCopy& copy : copies) {
            const Box& b = copy.bleed;
            if (b.x < 0 || b.y < 0 || b.x + b.width > sheet.Across || b.y + b.height > sheet.Down)
                return Where(l) + "a copy with its bleed outside the usable area";
            ++count[copy.job];
            boxes.push_back(b);
        }
        // Tested before the guillotine, so that overlapping copies are reported as too close
        // rather than as impossible to cut.
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                if (!Apart(boxes[a], boxes[b], sheet.GapAcross, sheet.GapDown))
                    return Where(l) + "two copies closer than the gap";
        if (!Guillotine(boxes, sheet.GapAcross, sheet.GapDown))
            return Where(l) + "copies no guillotine takes apart";
        // The answer's own list of copies must be these.
        const std::vector<PlacedCopy> placed = PlaceCopies(request, plan, layout);
        // Equal sizes keep the index into the planner's list in range below.
        if (placed.size() != copies.size())
            return Where(l) + "PlaceCopies gives another number of copies";
        for (std::size_t k = 0; k < copies.size(); ++k) {
            const Box trim{placed[k].Trim.X, placed[k].Trim.Y, placed[k].Trim.Width,
                           placed[k].Trim.Height};
            if (placed[k].Job != copies[k].job || !(trim == copies[k].trim) ||
                placed[k].Turned != copies[k].turned)
                return Where(l) + "PlaceCopies puts a copy elsewhere";
        }
        for (std::size_t j = 0; j < request.Jobs.size(); ++j) {
            if (count[j] != layout.Copies[j])
                return Where(l) + "job " + std::to_string(j + 1) + " has " +
                       std::to_string(count[j]) + " copies, the plan says " +
                       std::to_string(layout.Copies[j]);
            printed[j] += count[j] * layout.Sheets;
        }
        sheets += layout.Sheets;
    }
    for (std::size_t j = 0; j < request.Jobs.size(); ++j) {
        const GangJob& job = request.Jobs[j];
        const GangJobAnswer& answer = plan.Jobs[j];
        // Only whether there is a fault must agree; its text is not compared.
        if (GangJobFault(sheet, job).has_value() != answer.Fault.has_value())
            return "job " + std::to_string(j + 1) + ": its fault is not the planner's";
        if (answer.Fault) {
            if (printed[j] != 0)
                return "job " + std::to_string(j + 1) + ": printed with a fault";
            continue;
        }
        if (printed[j] < job.Quantity)
            return "job " + std::to_string(j + 1) + ": " + std::to_string(printed[j]) +
                   " printed of " + std::to_string(job.Quantity);
        // 120 printed of 100 with 15 overs accepted is 20 overs, 5 of them beyond; with 30
        // accepted, none are beyond.
        if (answer.Printed != printed[j] || answer.Overs != printed[j] - job.Quantity ||
            answer.OversBeyond != std::max(0L, printed[j] - job.Quantity - job.OversAccepted))
            return "job " + std::to_string(j + 1) + ": printed or overs stated wrong";
    }
    if (plan.Sheets != sheets)
        return "the sheets stated are not the layouts' sheets";
    // Each layout a make-ready: its sheets, the spoilage of them rounded up, the make-ready.
    const GangCost& rates = request.Cost;
    // Spoilage is a percentage in whole units with decimals: 2.5 % is 25 units with one decimal,
    // over a scale of 1000.
    CostUnits scale = 100, toPrint = 0, cost = 0;
    for (int d = 0; d < rates.Losses.Spoilage.Decimals; ++d)
        scale *= 10;
    for (std::size_t l = 0; l < plan.Layouts.size(); ++l) {
        const CostUnits s = plan.Layouts[l].Sheets;
        // Rounds up in whole numbers, for each layout by itself: 10 % of 41 sheets is (410 + 99) /
        // 100 = 5, so two such layouts spoil 10, where 82 sheets in one would spoil 9.
        const CostUnits spoiled = (s * rates.Losses.Spoilage.Units + scale - 1) / scale;
        const CostUnits layoutToPrint = s + spoiled + rates.Losses.Makeready;
        if (plan.Layouts[l].SheetsToPrint != layoutToPrint)
            return Where(l) + "its sheets to print are not its sheets with spoilage and make-ready";
        toPrint += layoutToPrint;
        // Spoiled and make-ready sheets are paid for too: 47 sheets to print at 2 and a layout at
        // 3 cost 97.
        cost += layoutToPrint * rates.Sheet + rates.Layout;
    }
    if (plan.SheetsToPrint != toPrint)
        return "the sheets to print are not the layouts'";
    if (plan.Cost != cost)
        return "the cost is not the sheets to print and the layouts at their cost";
    // Held against the sheets before spoilage and make-ready.
    if (plan.LowerBound > sheets)
        return "the lower bound is above the sheets";
    const double area = AreaBound(request);
    // The small allowance, growing with the area, keeps a rounding error just above a whole number
    // from asking for one sheet more.
    if (static_cast<double>(plan.LowerBound) < std::ceil(area - 1e-9 * std::max(1.0, area)))
        return "the lower bound is below the area bound";
    return {};
}

} // namespace gangtest
