#include "GangPlan.h"

#include "ColumnGeneration.h"
#include "ColumnPool.h"
#include "FewLayouts.h"
#include "GangTexts.h"
#include "Improvement.h"
#include "IntegerStep.h"
#include "LayoutMerging.h"
#include "PlanTexts.h"
#include "Rounding.h"
#include "SlotAssignment.h"

#include <set>

namespace vendaro::gang {

namespace {

std::optional<std::string_view> SheetFault(const GangSheet& sheet) {
    namespace planner = plan::texts;
    if (sheet.Across <= 0)
        return planner::AcrossNotPositive;
    if (sheet.Down <= 0)
        return planner::DownNotPositive;
    if (sheet.GapAcross < 0)
        return planner::NegativeGapAcross;
    if (sheet.GapDown < 0)
        return planner::NegativeGapDown;
    return std::nullopt;
}

// The search's plan over the jobs that go into the gang, numbered among themselves.
struct Search {
    ShapeSet shapes;
    ColumnPool pool;
    PrintPlan plan;
    double lowerBound = 0;
    bool boundSettled = false;
    bool costSettled = false;
};

Search Run(const GangRequest& request, const std::vector<GangJob>& jobs) {
    Search out;
    out.shapes = MakeShapes(request.Sheet, jobs);
    std::vector<std::int64_t> quantities;
    for (const GangJob& job : jobs)
        quantities.push_back(job.Quantity);
    const GangLimits& limits = request.Limits;
    std::uint64_t pricingWork = limits.PricingWork;

    Generation generated = GenerateColumns(out.shapes, quantities, limits, pricingWork);
    out.lowerBound = generated.LowerBound;
    out.boundSettled = generated.Settled;
    std::vector<std::size_t> columns;
    for (Column& column : generated.Columns)
        columns.push_back(out.pool.Add(std::move(column)));

    // Whole sheets: the master's rounded, then the plans of few layouts; the cheapest of them
    // starts the integer step.
    const PrintPlan rounded =
        Improve(out.shapes, out.pool,
                RoundWithRepair(out.shapes, out.pool, columns, generated.Sheets, quantities,
                                request.Cost, pricingWork),
                quantities);
    PrintPlan start = rounded;
    // The integer step chooses among the layouts found so far and those of the plans of few
    // layouts, not among every group that the packing tried.
    std::set<std::size_t> candidates;
    for (std::size_t j = 0; j < out.pool.Size(); ++j)
        candidates.insert(j);
    std::size_t tries = limits.PackingTries;
    for (PrintPlan& few :
         FewLayoutPlans(out.shapes, out.pool, quantities, request.Cost, tries)) {
        few = Improve(out.shapes, out.pool, few, quantities);
        for (const PrintRun& run : few)
            candidates.insert(run.Column);
        if (Better(few, start, request.Cost))
            start = few;
    }
    const IntegerAnswer chosen =
        ChooseWholeSheets(out.pool, {candidates.begin(), candidates.end()}, quantities,
                          request.Cost, start, limits.IntegerNodes);
    out.costSettled = chosen.Proved;
    // The last improvement, of the integer step's plan and of the rounded one: joining and
    // dropping layouts only ever makes fewer, so the rounded plan's many may end cheaper.
    out.plan =
        MergeLayouts(out.shapes, out.pool, Improve(out.shapes, out.pool, chosen.Plan, quantities),
                     quantities, request.Cost, tries);
    if (LayoutsCost(request.Cost)) {
        const PrintPlan joined =
            MergeLayouts(out.shapes, out.pool, rounded, quantities, request.Cost, tries);
        if (Better(joined, out.plan, request.Cost))
            out.plan = joined;
        // Where joining stops paying a move too early, the plans on the way to the fewest
        // layouts, from the plan so far and from the rounded one, weighed at the layout cost.
        for (const PrintPlan& from : {out.plan, rounded})
            for (const PrintPlan& fewer :
                 FewerLayouts(out.shapes, out.pool, from, quantities, tries))
                if (Better(fewer, out.plan, request.Cost))
                    out.plan = fewer;
    }
    std::vector<std::int64_t> oversAccepted;
    for (const GangJob& job : jobs)
        oversAccepted.push_back(job.OversAccepted);
    out.plan = TrimmedOvers(out.shapes, out.pool, out.plan, quantities, oversAccepted);
    return out;
}

} // namespace

double GapPercent(const GangPlan& plan) {
    if (plan.LowerBound <= 0)
        return 0;
    return 100.0 * static_cast<double>(plan.Sheets - plan.LowerBound) /
           static_cast<double>(plan.LowerBound);
}

std::variant<GangPlan, std::string_view> PlanGang(const GangRequest& request) {
    if (const auto fault = SheetFault(request.Sheet))
        return *fault;
    if (request.Jobs.size() > MaxGangJobs)
        return texts::TooManyJobs;

    GangPlan out;
    out.Jobs.resize(request.Jobs.size());
    std::vector<std::size_t> inGang; // request's index of each job of the search
    std::vector<GangJob> jobs;
    for (std::size_t i = 0; i < request.Jobs.size(); ++i) {
        out.Jobs[i].Fault = GangJobFault(request.Sheet, request.Jobs[i]);
        if (!out.Jobs[i].Fault) {
            inGang.push_back(i);
            jobs.push_back(request.Jobs[i]);
        }
    }
    out.Shapes.OfJob.resize(request.Jobs.size());
    if (jobs.empty()) {
        out.BoundSettled = out.CostSettled = true;
        return out;
    }

    Search search = Run(request, jobs);
    // Back to the request's numbering.
    out.Shapes.Across = search.shapes.Across;
    out.Shapes.Down = search.shapes.Down;
    out.Shapes.Shapes = search.shapes.Shapes;
    for (Shape& shape : out.Shapes.Shapes)
        for (ShapeUse& use : shape.Uses)
            use.Job = inGang[use.Job];
    for (std::size_t j = 0; j < jobs.size(); ++j)
        out.Shapes.OfJob[inGang[j]] = search.shapes.OfJob[j];

    for (const PrintRun& run : search.plan) {
        const Column& column = search.pool[run.Column];
        GangLayout layout;
        layout.Sheets = run.Sheets;
        layout.Copies.assign(request.Jobs.size(), 0);
        for (std::size_t j = 0; j < jobs.size(); ++j)
            layout.Copies[inGang[j]] = column.Copies[j];
        layout.Tree = GiveOutSlots(search.shapes, column.Geometry, column.Slots);
        for (LayoutNode& node : layout.Tree.Nodes)
            if (node.What == LayoutNode::Kind::Block && node.Job != NoJob)
                node.Job = inGang[node.Job];
        layout.SheetsToPrint = SheetsToPrint(request.Cost, run.Sheets);
        out.Sheets += run.Sheets;
        out.SheetsToPrint = AddCost(out.SheetsToPrint, layout.SheetsToPrint);
        out.Cost = AddCost(out.Cost, RunCost(request.Cost, run.Sheets));
        out.Layouts.push_back(std::move(layout));
    }
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        GangJobAnswer& answer = out.Jobs[inGang[j]];
        for (const GangLayout& layout : out.Layouts)
            answer.Printed += layout.Copies[inGang[j]] * layout.Sheets;
        answer.Overs = answer.Printed - jobs[j].Quantity;
        answer.OversBeyond = std::max<std::int64_t>(0, answer.Overs - jobs[j].OversAccepted);
    }
    out.LowerBound = WholeSheets(search.lowerBound);
    out.BoundSettled = search.boundSettled;
    out.CostSettled = search.costSettled;
    return out;
}

} // namespace vendaro::gang
