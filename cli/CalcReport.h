#pragma once

#include "CalcCommand.h"
#include "PaperChoice.h"

#include <nlohmann/json.hpp>

#include <string>

namespace vendaro::cli {

// What the calculator prints for one outcome, and where.
struct Report {
    std::string Stdout;
    std::string Stderr;
    int ExitStatus = 0;
};

// Results: four "caption value" lines, status 0. A message: the message on standard
// error, status 1. With json, one object on standard output instead; a sheet given by its
// sides is named in it as "sheet": {"width": W, "height": H}, beside an empty "format".
Report MakeReport(const PaperChoice& paper, const CalcOutcome& outcome, bool json);

// The pieces of those answers, for the answers that add to them. (The rows of a job list
// have a JSON writer of their own, for speed: BatchAnswer.cpp.)
std::string ResultLines(const ResultLabelTexts& labels);                 // the four caption lines
void AddPaper(nlohmann::ordered_json& object, const PaperChoice& paper); // "format" (, "sheet")
nlohmann::ordered_json ResultsJson(const PaperChoice& paper, const CalcResults& results);
nlohmann::ordered_json MessageJson(const CalcMessage& message);

} // namespace vendaro::cli
