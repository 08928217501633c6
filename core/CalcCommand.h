#pragma once

#include "CalcLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vendaro {

// The five input boxes of the main window, by the names of their controls.
enum class InputBox { None, edInWidth, edInHeigth, edInHorizField, edInVertField, edInTiraj };

// The control name of an input box ("edInWidth"), or the empty text for None.
std::string_view InputBoxName(InputBox box);

// The input texts exactly as the boxes hold them; nothing is trimmed.
struct CalcInputTexts {
    std::string_view Width;
    std::string_view Height;
    std::string_view HorizField;
    std::string_view VertField;
    std::string_view Tiraj;
};

// A successful run: the texts of the four result labels, in label order
// (lbOutNumForPrtret, lbOutNumForLndscpe, lbOutMakedPages, lbOutOstatok),
// and the numbers they were made from.
struct CalcResults {
    std::array<std::string, 4> Texts;
    LayoutResult Values;
};

// A run that stopped at a check: the one message and the box to focus after it.
struct CalcMessage {
    std::string_view Text;
    InputBox Focus = InputBox::None;
};

using CalcOutcome = std::variant<CalcResults, CalcMessage>;

// The four result texts for a calculated layout.
std::array<std::string, 4> ResultTexts(const LayoutResult& result);

// Converts and checks the inputs in their fixed order and calculates. The first failed
// check ends the run with its message; all four size texts are read before width and
// height are tested for zero, and the print run only after those tests.
CalcOutcome CalcCommand(std::int32_t formatIndex, const CalcInputTexts& inputs);

} // namespace vendaro
