/*
 * Turns the planned sheet into a PDF, sends it out and records the result in the answer. Write
 * goes from the plan to ImposeSheet, then to the stream or the file, and touches the answer's
 * success entry only when the sheet has gone out. Each early return passes through one helper, so
 * a JSON answer has the "impose" key either way.
 */
#include "SheetImposer.h"

#include "CliTexts.h"
#include "ExitStatus.h"
#include "FileReplace.h"
#include "FileTarget.h"
#include "Imposer.h"
#include "ProgramName.h"
#include "SheetCopies.h"
#include "TerminalText.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace vendaro::cli {

namespace {

// Adds a key to the end of a JSON answer (one object on one line).
void AddAnswerKey(Report& report, const std::string& key, const nlohmann::ordered_json& value) {
    // The answer must already be one whole JSON object, as it is parsed and written anew;
    // ordered_json keeps its keys in their order and the new one last.
    nlohmann::ordered_json answer = nlohmann::ordered_json::parse(report.Stdout);
    answer[key] = value;
    report.Stdout = answer.dump() + "\n";
}

} // namespace

bool SheetImposer::OnStdout() const {
    return NamedDescriptor(request_.OutputPath) == 1;
}

int SheetImposer::Write(const plan::SheetPlan* drawn, bool json, int status, Report& report,
                        std::string& said, std::ostream& out) const {
    const std::string jobName = EscapeControls(request_.JobPath);
    const std::string outputName = EscapeControls(request_.OutputPath);
    const auto notWritten = [&](int result) {
        if (json)
            AddAnswerKey(report, "impose", nullptr);
        return result;
    };
    // The caller's status is passed on unchanged: having no plan adds no failure of its own here.
    if (drawn == nullptr || drawn->Layout.Count <= 0) {
        said.append(MessagePrefix).append(outputName).append(": not written: there is no plan to impose\n");
        return notWritten(status);
    }

    impose::ImposeOptions options;
    options.CropMarks = request_.CropMarks;
    options.Duplex = request_.Duplex;
    const auto imposed = impose::ImposeSheet(job_, plan::CopiesOnSheet(*drawn), drawn->Sheet, options);
    if (const auto* fault = std::get_if<impose::ImposeFault>(&imposed)) {
        said.append(MessagePrefix).append(jobName).append(": ").append(EscapeControls(fault->Text)).append("\n");
        return notWritten(ExitUsage);
    }
    const auto& sheet = std::get<impose::ImposedSheet>(imposed);
    for (const std::string& warning : sheet.Warnings)
        said.append(MessagePrefix).append(jobName).append(": ").append(EscapeControls(warning)).append("\n");
    // Only a remark: the sheet is still written, without marks on its front.
    if (request_.CropMarks && sheet.FrontMarks == 0)
        said.append(MessagePrefix)
            .append(outputName)
            .append(": no crop mark has room: they need margins or gaps of at least the mark's "
                    "offset and length\n");
    if (OnStdout()) {
        // The answer must not go to this stream as well, or its text would end up among the PDF's
        // bytes.
        if (!(out << sheet.Pdf))
            return notWritten(ExitWriteFailed);
    } else if (const int error = WriteFileReplacing(request_.OutputPath, sheet.Pdf)) {
        said.append(MessagePrefix)
            .append(outputName)
            .append(": cannot be written: ")
            .append(std::strerror(error))
            .append("\n");
        return notWritten(ExitWriteFailed);
    }
    // JSON takes the path as given, because dump() does the escaping; the text line takes the name
    // already escaped for a terminal.
    if (json)
        AddAnswerKey(report, "impose",
                     {{"output", request_.OutputPath},
                      {"sides", request_.Duplex ? 2 : 1},
                      {"marks", sheet.FrontMarks}});
    else
        report.Stdout.append(texts::CaptionImposed).append(" ").append(outputName).append("\n");
    return status;
}

} // namespace vendaro::cli
