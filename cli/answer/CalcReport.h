#pragma once

#include "CalcCommand.h"
#include "PaperChoice.h"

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

// The pieces of those answers, for the answers that add to them: the four caption lines, and
// JSON objects as their compact text (the JSON library stays in the .cpp files; one that adds
// keys reads the text back). The rows of a job list have a writer of their own: JsonString.h.
std::string ResultLines(const ResultLabelTexts& labels);
std::string PaperJson(const PaperChoice& paper); // {"format"(, "sheet")}
std::string ResultsJson(const PaperChoice& paper, const CalcResults& results);
std::string MessageJson(const CalcMessage& message);

} // namespace vendaro::cli
