#include "CalcReport.h"

#include "PaperFormat.h"
#include "Texts.h"

#include <nlohmann/json.hpp>

namespace vendaro::cli {

namespace {

Report ResultsReport(std::int32_t formatIndex, const CalcResults& results, bool json) {
    if (json) {
        const LayoutResult& v = results.Values;
        nlohmann::ordered_json object;
        object["format"] = std::string(FormatListText(formatIndex));
        object["texts"] = results.Texts;
        object["portrait"] = v.NumForPrtret;
        object["landscape"] = v.NumForLndscpe;
        object["per_sheet"] = v.NumPerSheet;
        object["full_sheets"] = v.MakedPages;
        object["on_full_sheets"] = v.PiecesOnPages;
        object["left_over"] = v.Ostatok;
        return {object.dump() + "\n", {}, 0};
    }
    const std::string_view captions[] = {texts::CaptionPortrait, texts::CaptionLandscape,
                                         texts::CaptionFullSheets, texts::CaptionLeftOver};
    std::string out;
    for (std::size_t i = 0; i < results.Texts.size(); ++i)
        out.append(captions[i]).append(" ").append(results.Texts[i]).append("\n");
    return {out, {}, 0};
}

Report MessageReport(const CalcMessage& message, bool json) {
    if (json) {
        nlohmann::ordered_json object;
        object["message"] = std::string(message.Text);
        if (message.Focus == InputBox::None)
            object["focus"] = nullptr;
        else
            object["focus"] = std::string(InputBoxName(message.Focus));
        return {object.dump() + "\n", {}, 1};
    }
    return {{}, std::string(message.Text) + "\n", 1};
}

} // namespace

Report MakeReport(std::int32_t formatIndex, const CalcOutcome& outcome, bool json) {
    if (const auto* results = std::get_if<CalcResults>(&outcome))
        return ResultsReport(formatIndex, *results, json);
    return MessageReport(std::get<CalcMessage>(outcome), json);
}

} // namespace vendaro::cli
