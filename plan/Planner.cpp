#include "Planner.h"

#include "CopyPitch.h"
#include "CutProgram.h"
#include "CutTree.h"
#include "FewestStrokes.h"
#include "GuillotineSearch.h"
#include "Pattern.h"
#include "PlanTexts.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace vendaro::plan {

namespace {

constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

// The search's problem: the copy's pitches, upright and turned as the grain allows, in the
// usable area as the search fills it (CopyPitch.h).
struct Shapes {
    search::Problem problem;
    std::vector<bool> turned; // of each of problem.Pieces
};

std::variant<Shapes, NoPlan> ShapesOf(const CopyJob& job) {
    const PlanOptions& o = job.Options;
    if (job.Across <= 0)
        return NoPlan{texts::AcrossNotPositive};
    if (job.Down <= 0)
        return NoPlan{texts::DownNotPositive};
    if (job.Width <= 0)
        return NoPlan{texts::WidthNotPositive};
    if (job.Height <= 0)
        return NoPlan{texts::HeightNotPositive};
    if (o.GapAcross < 0)
        return NoPlan{texts::NegativeGapAcross};
    if (o.GapDown < 0)
        return NoPlan{texts::NegativeGapDown};
    if (o.Bleed < 0)
        return NoPlan{texts::NegativeBleed};
    const Lengths grown = WithBleed({job.Width, job.Height}, o.Bleed);
    if (grown.Across > Int32Max || grown.Down > Int32Max)
        return NoPlan{texts::GrownCopyOutOfRange};

    Shapes shapes;
    const Lengths area = PackedArea(job.Across, job.Down, o.GapAcross, o.GapDown);
    shapes.problem.Across = area.Across;
    shapes.problem.Down = area.Down;
    const auto add = [&](bool turned) {
        const Lengths pitch =
            Pitch(Lying(job.Width, job.Height, turned), o.Bleed, o.GapAcross, o.GapDown);
        shapes.problem.Pieces.push_back({pitch.Across, pitch.Down});
        shapes.turned.push_back(turned);
    };
    if (o.Grain != GrainRule::Turned)
        add(false);
    // A square copy turned is the same shape; it stays upright unless the grain says turned.
    if (o.Grain == GrainRule::Turned || (o.Grain == GrainRule::Any && job.Width != job.Height))
        add(true);
    return shapes;
}

// The pattern in the usable area's own millimetres, its tree in depth-first order.
Plan ToPlan(const pattern::Pattern& found, const Shapes& shapes, const CopyJob& job) {
    Plan plan;
    plan.Count = static_cast<std::int32_t>(found.Count);
    if (found.Nodes.empty())
        return plan;
    const auto i32 = [](std::int64_t v) { return static_cast<std::int32_t>(v); };
    const std::int64_t gapAcross = job.Options.GapAcross;
    const std::int64_t gapDown = job.Options.GapDown;

    // Each node's rectangle less the gap after it; a block from its top-left corner. Only
    // the nodes reached from the root count.
    constexpr std::size_t Unreached = static_cast<std::size_t>(-1);
    std::vector<std::size_t> open{0};
    std::vector<std::size_t> placed(found.Nodes.size(), Unreached);
    while (!open.empty()) {
        const std::size_t at = open.back();
        open.pop_back();
        const pattern::Node& node = found.Nodes[at];
        placed[at] = plan.Nodes.size();
        PlanNode& out = plan.Nodes.emplace_back();
        out.Area = {i32(node.X), i32(node.Y), i32(node.Across - gapAcross),
                    i32(node.Down - gapDown)};
        switch (node.What) {
        case pattern::Node::Kind::Block:
            out.What = PlanNode::Kind::Block;
            out.BlockIndex = plan.Blocks.size();
            plan.Blocks.push_back({i32(node.X), i32(node.Y), i32(node.Columns), i32(node.Rows),
                                   shapes.turned[node.Piece]});
            break;
        case pattern::Node::Kind::LeftRight:
        case pattern::Node::Kind::TopBottom:
            out.What = node.What == pattern::Node::Kind::LeftRight ? PlanNode::Kind::LeftRight
                                                                   : PlanNode::Kind::TopBottom;
            open.push_back(node.Second);
            open.push_back(node.First);
            break;
        }
    }
    for (std::size_t at = 0; at < found.Nodes.size(); ++at) {
        if (placed[at] == Unreached)
            continue;
        PlanNode& out = plan.Nodes[placed[at]];
        if (out.What != PlanNode::Kind::Block) {
            out.First = placed[found.Nodes[at].First];
            out.Second = placed[found.Nodes[at].Second];
        }
    }
    return plan;
}

// What the strokes cost between copies and at the sheet's edges, in the search's lengths.
strokes::CutCosts CostsOn(const SheetFrame& frame, const CopyJob& job) {
    const PlanOptions& o = job.Options;
    const std::int64_t bleed = o.Bleed;
    strokes::CutCosts costs;
    const Lengths between = Pitch({}, o.Bleed, o.GapAcross, o.GapDown); // a pitch less its copy
    costs.StripAcross = between.Across > 0;
    costs.StripDown = between.Down > 0;
    costs.FixedTrims =
        (frame.Left + bleed * TenthsPerMm > 0) + (frame.Top + bleed * TenthsPerMm > 0);
    // The copies of an extent x (copies, bleeds and gaps) end x - gap - bleed into the area.
    const auto full = [bleed](std::int64_t room, std::int64_t gap) {
        return room % TenthsPerMm == 0 ? room / TenthsPerMm + gap + bleed : std::int64_t{-1};
    };
    costs.FullAcross = full(frame.Width - frame.Left, o.GapAcross);
    costs.FullDown = full(frame.Height - frame.Top, o.GapDown);
    return costs;
}

// Of the plans with plan.Count copies (proved the most), one that the sheet's cut program cuts
// with the fewest strokes, proved, where the budget and the memory allow.
Plan FewestCuts(Plan plan, const Shapes& shapes, const CopyJob& job, const SheetFrame& frame,
                std::optional<search::Solution> table, const SearchLimits& limits,
                WorkBudget& budget) {
    const std::size_t memory = limits.MemoryBytes;
    const SheetRect sheet{0, 0, frame.Width, frame.Height};
    const SheetPoint origin{frame.Left, frame.Top};
    const CutTree tree = CutTreeOf(sheet, origin, job, plan);
    if (!OnPaper(tree))
        return plan;
    if (!table) { // the plan met the area bound without the search
        auto solved = search::Solve(shapes.problem, {memory}, budget);
        if (!std::holds_alternative<search::Solution>(solved))
            return plan;
        table = std::get<search::Solution>(std::move(solved));
    }
    WorkBudget cuts(std::min(budget.Left(), limits.CutWork));
    const auto found = strokes::FewestStrokes(shapes.problem, *table, CostsOn(frame, job),
                                              StrokeCount(tree), memory, cuts);
    budget.Spend(cuts.Spent());
    if (std::holds_alternative<strokes::NoFewer>(found)) {
        plan.FewestCuts = true;
    } else if (const auto* fewer = std::get_if<strokes::Fewer>(&found)) {
        Plan better = ToPlan(fewer->Tree, shapes, job);
        better.OneWayBest = plan.OneWayBest;
        better.Gain = plan.Gain;
        better.Proved = plan.Proved;
        better.FewestCuts = fewer->Proved;
        return better;
    }
    return plan;
}

} // namespace

std::variant<Plan, NoPlan> PlanCopies(const CopyJob& job, const SearchLimits& limits,
                                      const SheetFrame* cutOn) {
    auto checked = ShapesOf(job);
    if (const auto* no = std::get_if<NoPlan>(&checked))
        return *no;
    const Shapes& shapes = std::get<Shapes>(checked);
    const search::Problem& problem = shapes.problem;

    // The grids first, in wide arithmetic: more copies than 32 bits count is no plan.
    std::int64_t oneWay = 0;
    for (const search::Piece& piece : problem.Pieces) {
        const std::int64_t columns = problem.Across / piece.Across;
        const std::int64_t rows = problem.Down / piece.Down;
        if (columns > 0 && rows > Int32Max / columns)
            return NoPlan{texts::TooManyCopies};
        oneWay = std::max(oneWay, columns * rows);
    }
    WorkBudget budget(limits.Answer != nullptr ? std::min(limits.Work, limits.Answer->Left())
                                               : limits.Work);
    pattern::Pattern found = pattern::QuickPattern(problem, budget);
    const std::int64_t bound = search::AreaBound(problem, problem.Across, problem.Down);
    bool proved = found.Count == bound;
    std::optional<search::Solution> table;
    if (!proved && bound <= Int32Max && found.Count <= Int32Max) {
        auto solved = search::Solve(problem, {limits.MemoryBytes}, budget);
        if (auto* solution = std::get_if<search::Solution>(&solved)) {
            found = pattern::FromSolution(problem, *solution);
            table = std::move(*solution);
            proved = true;
        }
    }
    if (found.Count > Int32Max) {
        if (limits.Answer != nullptr)
            limits.Answer->Spend(budget.Spent());
        return NoPlan{texts::TooManyCopies};
    }

    Plan plan = ToPlan(found, shapes, job);
    plan.OneWayBest = static_cast<std::int32_t>(oneWay);
    plan.Gain = plan.Count - plan.OneWayBest;
    plan.Proved = proved;
    if (cutOn != nullptr && proved && plan.Count > 0)
        plan = FewestCuts(std::move(plan), shapes, job, *cutOn, std::move(table), limits, budget);
    if (limits.Answer != nullptr)
        limits.Answer->Spend(budget.Spent());
    return plan;
}

} // namespace vendaro::plan
