/*
 * Works out which press sheets a gang may run on and plans the job list on one of them. GangSheets
 * yields the setups, and PlanGangOn takes each in turn: it finds the usable area, copies the
 * readable jobs into a planner request, plans that once for each way the sheet may lie on its
 * parent, adds the press's figures and keeps the better outcome. A sheet that cannot be used comes
 * back as a message instead of an outcome. The outcome points at the list rather than copying it,
 * so the list must outlive it.
 */
#include "GangSheets.h"

#include "GangList.h"
#include "PlanTexts.h"
#include "PlannedJob.h"
#include "PressRun.h"
#include "TextToInt.h"
#include "Texts.h"

#include <algorithm>
#include <limits>

namespace vendaro::cli {

namespace {

// A sheet's millionths: the unit of a cost in sheets, in which --layout-cost is exact.
constexpr std::int64_t SheetUnits = 1'000'000;

// The usable area of the sheet and where it starts, or why there is none.
struct Usable {
    gang::GangSheet Sheet;
    plan::SheetPoint Origin;
};

// Margins, where given, win over the two field texts, which are then not read at all. The first
// step that fails supplies the message, so a bad horizontal field hides a bad vertical one.
std::variant<Usable, std::string_view> UsableArea(const SheetSize& sheet,
                                                  const CalcRequest& request) {
    const plan::PlanOptions& options = request.Plan->Options;
    // Only the margins of the layout are read: the copy is the gang's jobs'.
    LayoutInput layout{0, 1, 1, 0, 0, 0};
    plan::SheetPoint origin;
    if (request.Margins) {
        const auto sides = plan::WithMargins(sheet, *request.Margins, layout);
        if (const auto* none = std::get_if<plan::NoPlan>(&sides))
            return none->Message;
        layout = std::get<plan::MarginSides>(sides).Layout;
        origin = std::get<plan::MarginSides>(sides).Origin;
    } else {
        const auto horizField = TextToInt(request.HorizField);
        const auto vertField = TextToInt(request.VertField);
        if (!horizField)
            return vendaro::texts::BadHorizField;
        if (!vertField)
            return vendaro::texts::BadVertField;
        layout.HorizField = *horizField;
        layout.VertField = *vertField;
        origin = plan::CentredOrigin(*horizField, *vertField);
    }
    const auto usable = plan::CopyJobOnSheet(sheet, layout, options);
    if (const auto* none = std::get_if<plan::NoPlan>(&usable))
        return none->Message;
    const plan::CopyJob& area = std::get<plan::CopyJob>(usable);
    return Usable{{area.Across, area.Down, options.GapAcross, options.GapDown}, origin};
}

// A cell of only spaces and tabs counts as empty. The test for an absent column has to come first,
// as Absent is no index into the job's cells.
bool GrainCellEmpty(const GangList& list, const GangListJob& job) {
    const std::size_t cell = list.Cell[GrainCell];
    return cell == GangList::Absent || job.Cells[cell].find_first_not_of(" \t") == std::string::npos;
}

// A job's rule on press sheets that lie turned on their parent: upright and turned swap.
plan::GrainRule TurnedWithTheSheet(plan::GrainRule rule) {
    if (rule == plan::GrainRule::Upright)
        return plan::GrainRule::Turned;
    if (rule == plan::GrainRule::Turned)
        return plan::GrainRule::Upright;
    return rule;
}

// The press's figures of a planned outcome: the sheets to print, the parent sheets, the cost.
void AddFigures(GangOutcome& o) {
    constexpr auto Most = static_cast<gang::CostUnits>(std::numeric_limits<std::int64_t>::max());
    // The limit itself is refused too, so the cast below keeps its value. Returning here leaves
    // the parent sheets and the money cost unset as well.
    if (o.Plan.SheetsToPrint >= Most) {
        o.PressMessage = plan::texts::SheetsToPrintOutOfRange;
        return;
    }
    o.SheetsToPrint = static_cast<std::int64_t>(o.Plan.SheetsToPrint);
    // Where the parent yields no press sheet, only ParentSheets stays unset: the cost is still
    // worked out below.
    if (o.Cut) {
        if (o.Cut->PerParent > 0)
            o.ParentSheets = plan::ParentSheets(*o.SheetsToPrint, o.Cut->PerParent);
        else
            o.PressMessage = plan::texts::NoPressSheetOnParent;
    }
    if (!o.Price)
        return;
    // An earlier message is kept, so the answer names the first figure that failed.
    if (o.Plan.Cost >= Most) {
        if (o.PressMessage.empty())
            o.PressMessage = plan::texts::CostOutOfRange;
        return;
    }
    // The finer of the two amounts sets the decimals: a price with 2 and a layout cost with 1 give
    // a cost with 2.
    o.Cost = plan::Money{static_cast<std::int64_t>(o.Plan.Cost),
                         std::max(o.Price->Decimals, o.LayoutCost.Decimals)};
}

// Whether the first outcome is the better: the one that takes every job, then the lower cost,
// then fewer parent sheets.
bool Cheaper(const GangOutcome& a, const GangOutcome& b) {
    if (TakesEveryJob(a) != TakesEveryJob(b))
        return TakesEveryJob(a);
    // The planner's own cost is compared, not the money cost, so the order also holds where there
    // is no price or the money cost is out of range.
    if (a.Plan.Cost != b.Plan.Cost)
        return a.Plan.Cost < b.Plan.Cost;
    if (a.ParentSheets && b.ParentSheets)
        return *a.ParentSheets < *b.ParentSheets;
    // An outcome with parent sheets beats one without. Equal outcomes give false both ways, which
    // lets the caller keep the earlier one.
    return a.ParentSheets.has_value() && !b.ParentSheets;
}

} // namespace

// The request's own parent counts only without a stock; each stock entry brings its own. The order
// matters, as outcomes are matched to these setups by index.
std::vector<GangSheetSetup> GangSheets(const CalcRequest& request) {
    const PressRequest& press = request.Plan->Press;
    if (press.Stock.empty())
        return {{SheetOf(request.Paper), std::nullopt, std::nullopt, press.Parent, std::nullopt}};
    std::vector<GangSheetSetup> sheets;
    for (const StockEntry& entry : press.Stock)
        sheets.push_back({entry.Sheet, entry.Name, entry.Price, entry.Parent, entry.Grain});
    return sheets;
}

std::variant<GangOutcome, std::string_view> PlanGangOn(const GangSheetSetup& setup,
                                                       const GangList& list,
                                                       const CalcRequest& request) {
    const auto usable = UsableArea(setup.Sheet, request);
    if (const auto* message = std::get_if<std::string_view>(&usable))
        return *message;
    const PressRequest& press = request.Plan->Press;
    GangOutcome o;
    o.List = &list;
    o.Sheet = setup.Sheet;
    o.Origin = std::get<Usable>(usable).Origin;
    o.Request.Sheet = std::get<Usable>(usable).Sheet;
    o.Losses = press.Losses.Makeready > 0 || press.Losses.Spoilage.Units > 0;
    o.Stock = setup.Stock;
    o.Price = setup.Price;
    o.LayoutCost = request.Gang->LayoutCost;
    // Both rates are in millionths of the same unit. Without a price, a sheet is 1000000 and a
    // layout cost of 0.5 is 500000, so 100 sheets to print on 2 layouts cost 101000000, that is
    // 101 sheets.
    o.Request.Cost = {setup.Price ? setup.Price->Millionths : SheetUnits, o.LayoutCost.Millionths,
                      press.Losses};
    bool grainSet = false;
    for (const GangListJob& job : list.Jobs) {
        // A job whose cells do not read gets an empty slot, so InRequest keeps the list's
        // positions while the request holds the other jobs without holes: with the second of three
        // at fault, the slots are 0, none and 1.
        if (job.Fault) {
            o.InRequest.emplace_back();
            continue;
        }
        o.InRequest.push_back(o.Request.Jobs.size());
        // The rule is changed on a copy, as the same list is planned again on the stock's other
        // sheets, each with its own rule.
        gang::GangJob own = job.Job;
        if (setup.Grain && GrainCellEmpty(list, job))
            own.Grain = *setup.Grain;
        // Taken after the stock's rule is filled in, so a stock with a rule fixes the sheet's way
        // round even where no job names one.
        grainSet = grainSet || own.Grain != plan::GrainRule::Any;
        o.Request.Jobs.push_back(own);
    }

    // The single empty entry makes the loop below run once for a sheet with no parent. The loop
    // needs at least one entry, or there would be no best to return.
    std::vector<std::optional<plan::ParentCut>> cuts = {std::nullopt};
    if (setup.Parent) {
        const auto parentCuts = plan::ParentCuts(
            *setup.Parent, setup.Sheet, grainSet ? plan::GrainRule::Upright : plan::GrainRule::Any);
        if (const auto* none = std::get_if<plan::NoPlan>(&parentCuts))
            return none->Message;
        cuts.assign(std::get<std::vector<plan::ParentCut>>(parentCuts).begin(),
                    std::get<std::vector<plan::ParentCut>>(parentCuts).end());
    }
    std::optional<GangOutcome> best;
    for (const std::optional<plan::ParentCut>& cut : cuts) {
        // Each cut starts from the untouched outcome, so rules turned for one cut do not carry
        // over to the next.
        GangOutcome planned = o;
        planned.Cut = cut;
        if (cut && cut->Lie == plan::GrainRule::Turned)
            for (gang::GangJob& job : planned.Request.Jobs)
                job.Grain = TurnedWithTheSheet(job.Grain);
        auto gang = gang::PlanGang(planned.Request);
        if (const auto* message = std::get_if<std::string_view>(&gang))
            return *message; // the sheet's or the list's, the same either way round
        planned.Plan = std::move(std::get<gang::GangPlan>(gang));
        AddFigures(planned);
        // Only a strictly better outcome replaces the best, so a full tie goes to the cut that
        // comes first.
        if (!best || Cheaper(planned, *best))
            best = std::move(planned);
    }
    return std::move(*best);
}

} // namespace vendaro::cli
