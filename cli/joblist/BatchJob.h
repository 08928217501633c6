#pragma once

// One job of a list: its texts, with the request's values for the columns it leaves out, and
// the answers worked out from them.

#include "BatchAnswer.h"
#include "BatchPress.h"
#include "CalcOptions.h"
#include "JobListHeader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vendaro::cli {

// The job's texts; the plain form of those that are a spreadsheet's whole number; and its
// sheet, or the message that stops it before the calculation.
struct Job {
    JobTexts Texts;
    std::array<std::string, JobColumns.size()> Plain;
    std::uint32_t InPlain = 0; // a bit for each column read in its plain form
    PaperChoice Paper;
    std::optional<CalcMessage> PaperFault;

    // The text the calculation reads for a column.
    std::string_view Value(std::size_t column) const {
        return (InPlain >> column & 1u) != 0 ? std::string_view(Plain[column]) : Texts[column];
    }

    // Those of the window's five numbers. Nearly always the texts as they stand, copied whole:
    // a view put together from its two halves and read back whole at once stalls the
    // processor, a cost a row that shows in a list of a million.
    CalcInputTexts WindowTexts() const {
        if ((InPlain & WindowBits) == 0)
            return {Texts[WidthColumn], Texts[HeightColumn], Texts[HorizFieldColumn],
                    Texts[VertFieldColumn], Texts[TirajColumn]};
        return {Value(WidthColumn), Value(HeightColumn), Value(HorizFieldColumn),
                Value(VertFieldColumn), Value(TirajColumn)};
    }
    static constexpr std::uint32_t WindowBits = (2u << TirajColumn) - (1u << WidthColumn);
};

// The job of one row, on the request's values.
class JobMaker {
public:
    JobMaker(const CalcRequest& request, const ListColumns& columns);

    // The job of a row; it stays until the next.
    Job& Make(const std::vector<std::string_view>& cells);

    // Reads the job's cells of the window's numbers that are a spreadsheet's whole numbers in
    // their plain form; false when none is. Asked only of a job that got a message as its
    // cells stand: one that did not has none (each such cell is one the window refuses).
    bool ReadSpreadsheetNumbers(Job& job) const;

private:
    void PlanOptions(Job& job, const std::vector<std::string_view>& cells) const;

    const CalcRequest& request_;
    std::array<std::size_t, JobColumns.size()> columns_;
    JobTexts defaults_;
    Job job_;
};

// The plan's options of a job: its own gap, bleed and grain, or the message of the first cell
// of them that does not read.
std::variant<plan::PlanOptions, std::string_view> OptionsOfJob(const Job& job);

// The window's answer of a job, of its cells as they stand; where that is a message and some of
// them are spreadsheets' numbers (50,00), of those numbers read plain.
CalcNumbersOutcome WindowAnswer(const JobMaker& jobs, Job& job);

// One job's answer in a planned list: the window's and the plan's (with the press's figures
// where they are asked for; on the cheapest press sheet of a stock, whose sides then are the
// job's sheet).
struct PlannedAnswer {
    CalcNumbersOutcome Outcome;
    PlanCells Plan;
};
PlannedAnswer AnswerPlanned(const JobMaker& jobs, Job& job, const BatchPress& press);

} // namespace vendaro::cli
