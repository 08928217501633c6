/*
 * Turns the outcome of a calculation into finished output text and an exit status, without writing
 * anything itself. MakeReport looks at which type the outcome holds and hands it to one of two
 * builders, one for results and one for messages. Both builders end every line with its own
 * newline and leave the stream they don't use empty, so a caller can print the two strings as they
 * are.
 */
#include "CalcReport.h"

#include "PaperFormat.h"
#include "Texts.h"

#include <nlohmann/json.hpp>

namespace vendaro::cli {

namespace {

Report ResultsReport(const PaperChoice& paper, const CalcResults& results, bool json) {
    const ResultLabelTexts& texts = results.Texts;
    if (json) {
        const LayoutResult& v = results.Values;
        nlohmann::ordered_json object;
        if (const auto* row = std::get_if<FormatRow>(&paper)) {
            object["format"] = std::string(FormatListText(row->Index));
        } else {
            const SheetSize& sheet = std::get<SheetSize>(paper);
            object["format"] = ""; // as the format display shows a sheet that is no list row
            object["sheet"] = {{"width", sheet.ShortSide}, {"height", sheet.LongSide}};
        }
        // An array, so order carries the meaning: portrait, landscape, full sheets, left over, the
        // same order as the text lines below. The keys that follow give plain values from the
        // calculation instead of label texts.
        object["texts"] =
            nlohmann::ordered_json::array({texts.lbOutNumForPrtret, texts.lbOutNumForLndscpe,
                                           texts.lbOutMakedPages, texts.lbOutOstatok});
        object["portrait"] = v.NumForPrtret;
        object["landscape"] = v.NumForLndscpe;
        object["per_sheet"] = v.NumPerSheet;
        object["full_sheets"] = v.MakedPages;
        object["on_full_sheets"] = v.PiecesOnPages;
        object["left_over"] = v.Ostatok;
        // ordered_json prints keys in the order they were added, so moving an assignment changes
        // the output. dump() throws if a string is not valid UTF-8.
        return {object.dump() + "\n", {}, 0};
    }
    std::string out;
    const auto line = [&out](std::string_view caption, const std::string& value) {
        out.append(caption).append(" ").append(value).append("\n");
    };
    line(texts::CaptionPortrait, texts.lbOutNumForPrtret);
    line(texts::CaptionLandscape, texts.lbOutNumForLndscpe);
    line(texts::CaptionFullSheets, texts.lbOutMakedPages);
    line(texts::CaptionLeftOver, texts.lbOutOstatok);
    return {out, {}, 0};
}

Report MessageReport(const CalcMessage& message, bool json) {
    if (json) {
        nlohmann::ordered_json object;
        object["message"] = std::string(message.Text);
        // The key is written even when no input box is concerned, as null, so the object has the
        // same keys for every message.
        if (message.Focus == InputBox::None)
            object["focus"] = nullptr;
        else
            object["focus"] = std::string(InputBoxName(message.Focus));
        return {object.dump() + "\n", {}, 1};
    }
    return {{}, std::string(message.Text) + "\n", 1};
}

} // namespace

Report MakeReport(const PaperChoice& paper, const CalcOutcome& outcome, bool json) {
    if (const auto* results = std::get_if<CalcResults>(&outcome))
        return ResultsReport(paper, *results, json);
    return MessageReport(std::get<CalcMessage>(outcome), json);
}

} // namespace vendaro::cli
