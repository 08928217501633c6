#pragma once

#include "Money.h"
#include "PaperChoice.h"
#include "PlanInput.h"
#include "PressRequest.h"
#include "SheetPlan.h"
#include "SheetSides.h"
#include "TextEncoding.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vendaro::cli {

// How a job list is to be read: --batch and the options that go with it.
struct JobListRequest {
    std::string Path;              // "-" for standard input
    std::optional<char> Separator; // --delimiter; none: the list's own
    TextEncoding Encoding = TextEncoding::Detect;
    bool Strict = false; // --strict: a column of another name is a fault of the list
};

// One sheet of --sheets: the sheet and its text as given; or one of --stock, by its name.
struct SheetEntry {
    PaperChoice Paper;
    std::string Text;
    std::optional<std::string> Stock = std::nullopt;
};

// --plan and what goes with it. Any of --gap, --bleed, --grain, --sheets, --svg and --cuts
// (and the press's options) asks for the plan too.
struct PlanRequest {
    plan::PlanOptions Options; // --gap, --bleed, --grain
    // Their texts as given, or the defaults: what a job list's rows take where it has no
    // such column or an empty cell in it.
    std::string GapText = "0";
    std::string BleedText = "0";
    std::string GrainText = "any";
    std::optional<std::string> SvgPath; // --svg: where the picture goes
    std::vector<SheetEntry> Sheets;     // --sheets, in order; none: the request's one sheet
    PressRequest Press;                 // --spoilage, --makeready, --parent, --stock
    bool Cuts = false;                  // --cuts: the cut program in the answer
};

// --impose and what goes with it: the job PDF stepped across the planned sheet. It asks for
// the plan too. For a job list the two paths are the defaults of its pdf and output columns.
struct ImposeRequest {
    std::string JobPath;    // --impose
    std::string OutputPath; // --output
    bool CropMarks = true;  // --marks=crop|none
    std::optional<impose::TurnEdge> Duplex; // --duplex=long|short
    // Whether --width, --height and --bleed were given: what is not given is the job's own.
    bool WidthGiven = false;
    bool HeightGiven = false;
    bool BleedGiven = false;
};

// --gang: the job list of a gang run (read as --batch reads its list) and what one more
// layout costs: in sheets, or with --stock in money (Money's millionths either way).
struct GangListRequest {
    JobListRequest List;
    plan::Money LayoutCost;
};

// One calculation, or the defaults of a job list, as asked for on the command line. Every
// text starts at the main window's default and is later read exactly as that input box's
// text would be.
struct CalcRequest {
    PaperChoice Paper;     // A3 unless --format or --sheet says otherwise (a SheetSize: --sheet)
    std::string PaperText; // the --format or --sheet text, or the default format's name
    std::string Width;
    std::string Height;
    std::string HorizField;
    std::string VertField;
    std::string Tiraj;
    bool Json = false;
    std::optional<JobListRequest> JobList; // --batch
    std::optional<PlanRequest> Plan;       // --plan; with --gang, its gap, bleed, grain, svg
    // --margins: a margin at each edge. HorizField and VertField are then their sums across
    // and down, which is all that the window's calculation takes of them.
    std::optional<plan::SheetMargins> Margins;
    std::optional<ImposeRequest> Impose;   // --impose
    std::optional<GangListRequest> Gang; // --gang
};

// --help or --version: print Text and stop with status 0.
struct InfoRequest {
    std::string Text;
};

// The command line was wrong: Text says what, in one line.
struct UsageError {
    std::string Text;
};

using ParsedCommandLine = std::variant<CalcRequest, InfoRequest, UsageError>;

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

} // namespace vendaro::cli
