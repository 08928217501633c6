#pragma once

// The answer of a gang run on one sheet: the totals with the press's figures, each layout with
// its sheets, each job's copies on it, its cut program (--cuts) and its press sheet
// (--impose), and each job with its copies printed and its overs (or its message).

#include "CalcReport.h"
#include "GangOutcome.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vendaro::cli {

// What became of a layout's press sheet: the file written (as named), or why none was.
struct LayoutSheet {
    std::string Output;
    std::size_t Sides = 0;
    std::size_t Marks = 0;
    std::string Message;
};

// The parts an answer adds besides the plan: each layout's cut program, and where the sheets
// were imposed each layout's press sheet and why a job's PDF cannot be imposed (one a job of
// the list, empty where it can).
struct GangParts {
    bool Cuts = false;
    const std::vector<LayoutSheet>* Sheets = nullptr;
    const std::vector<std::string>* PdfFaults = nullptr;
};

// The gang's object: "layouts" (each {"sheets", "sheets_to_print" with the press's losses,
// "per_sheet": [{"job", "copies"}], "copies": [{"job", "x", "y", "width", "height",
// "turned"}], with --cuts "cuts", "cut_count" and "cuts_proved", with --impose "impose"
// ({"output", "sides", "marks"} or null) and "impose_message"}), "jobs" (each {"job", "line",
// "width", "height", "quantity", "printed", "overs", "overs_accepted", "overs_beyond",
// "message", with --impose "pdf_message", "columns"}), "sheets", "sheets_to_print" (with losses),
// "layout_count", "cost" (in sheets, or with a price in money), with a stock "stock" and "price",
// with a parent "parent" ({"width", "height", "per_parent", "parent_sheets", "turned"}),
// "lower_bound", "gap", "bound_settled", "integer_settled", and "message" where a figure cannot be
// given. Jobs are numbered from 1 in the list's order; copies and cuts are in mm from the sheet's
// top-left corner. As compact JSON text.
std::string GangJson(const GangOutcome& outcome, const GangParts& parts);

// The totals alone, as lines: the sheets, the sheets to print, the layouts, the cost and the
// parent's figures.
std::string GangTotalLines(const GangOutcome& outcome);

// The whole answer as text.
std::string GangText(const GangOutcome& outcome, const GangParts& parts);

// The answer to out: {"gang": {...}} or the text; status 1 where a job has a message or a
// figure cannot be given, else 0.
Report MakeGangReport(const GangOutcome& outcome, bool json, const GangParts& parts);

// A cost as the answer gives it: in sheets, with at most two decimals, or in money; as text
// and as a JSON number's text.
std::string CostText(const GangOutcome& outcome);
std::string CostJson(const GangOutcome& outcome);

} // namespace vendaro::cli
