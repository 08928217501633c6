/*
 * Turns the outcome of one calculation into what the program prints and the status it ends with.
 * MakeReport chooses by the alternative that the outcome holds and by the json flag, and takes its
 * text from the functions above it. The JSON texts come from ordered objects, so their keys appear
 * in the order in which the code sets them. They carry no line end of their own; MakeReport adds
 * it.
 */
#include "CalcReport.h"

#include "NumberColumns.h"
#include "PaperFormat.h"
#include "Texts.h"

#include <nlohmann/json.hpp>

namespace vendaro::cli {

std::string ResultLines(const ResultLabelTexts& labels) {
    std::string out;
    const auto line = [&out](std::string_view caption, const std::string& value) {
        out.append(caption).append(" ").append(value).append("\n");
    };
    line(texts::CaptionPortrait, labels.lbOutNumForPrtret);
    line(texts::CaptionLandscape, labels.lbOutNumForLndscpe);
    line(texts::CaptionFullSheets, labels.lbOutMakedPages);
    line(texts::CaptionLeftOver, labels.lbOutOstatok);
    return out;
}

namespace {

// Sets keys in the caller's object instead of returning one, so that PaperJson and ResultsObject
// name the sheet alike and ahead of their other keys.
void AddPaper(nlohmann::ordered_json& object, const PaperChoice& paper) {
    if (const auto* row = std::get_if<FormatRow>(&paper)) {
        object["format"] = std::string(FormatListText(row->Index));
    } else {
        const SheetSize& sheet = std::get<SheetSize>(paper);
        object["format"] = ""; // as the format display shows a sheet that is no list row
        object["sheet"] = {{"width", sheet.ShortSide}, {"height", sheet.LongSide}};
    }
}

nlohmann::ordered_json ResultsObject(const PaperChoice& paper, const CalcResults& results) {
    const ResultLabelTexts& labels = results.Texts;
    nlohmann::ordered_json object;
    AddPaper(object, paper);
    object["texts"] =
        nlohmann::ordered_json::array({labels.lbOutNumForPrtret, labels.lbOutNumForLndscpe,
                                       labels.lbOutMakedPages, labels.lbOutOstatok});
    // Field is a pointer to member, so the NumberColumns table alone sets which numbers appear,
    // under which key and in what order.
    for (const NumberColumn& column : NumberColumns)
        object[std::string(column.Name)] = results.Values.*column.Field;
    return object;
}

nlohmann::ordered_json MessageObject(const CalcMessage& message) {
    nlohmann::ordered_json object;
    object["message"] = std::string(message.Text);
    // The key is there either way; null stands for no input box.
    if (message.Focus == InputBox::None)
        object["focus"] = nullptr;
    else
        object["focus"] = std::string(InputBoxName(message.Focus));
    return object;
}

} // namespace

std::string PaperJson(const PaperChoice& paper) {
    nlohmann::ordered_json object;
    AddPaper(object, paper);
    return object.dump();
}

std::string ResultsJson(const PaperChoice& paper, const CalcResults& results) {
    return ResultsObject(paper, results).dump();
}

std::string MessageJson(const CalcMessage& message) {
    return MessageObject(message).dump();
}

Report MakeReport(const PaperChoice& paper, const CalcOutcome& outcome, bool json) {
    if (const auto* results = std::get_if<CalcResults>(&outcome)) {
        if (json)
            return {ResultsJson(paper, *results) + "\n", {}, 0};
        return {ResultLines(results->Texts), {}, 0};
    }
    const CalcMessage& message = std::get<CalcMessage>(outcome);
    // The status stays 1 although the object goes to standard output, so a script can tell a
    // message from results without parsing.
    if (json)
        return {MessageJson(message) + "\n", {}, 1};
    return {{}, std::string(message.Text) + "\n", 1};
}

} // namespace vendaro::cli
