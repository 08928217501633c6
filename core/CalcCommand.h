#pragma once

#include "CalcLayout.h"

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

// The texts of the four result labels, each named after the label that shows it.
struct ResultLabelTexts {
    std::string lbOutNumForPrtret;  // copies per sheet, layout upright
    std::string lbOutNumForLndscpe; // copies per sheet, layout turned
    std::string lbOutMakedPages;    // full sheets, with the copies on them in brackets
    std::string lbOutOstatok;       // copies left over

    friend bool operator==(const ResultLabelTexts&, const ResultLabelTexts&) = default;
};

// A successful run: the texts of the four result labels, the numbers they were made from,
// and the inputs as read (FormatIndex 0 where the sheet was given by its sides), so that
// nothing reads the texts again.
struct CalcResults {
    ResultLabelTexts Texts;
    LayoutResult Values;
    LayoutInput Inputs;
};

// A run that stopped at a check: the one message and the box to focus after it.
struct CalcMessage {
    std::string_view Text;
    InputBox Focus = InputBox::None;
};

using CalcOutcome = std::variant<CalcResults, CalcMessage>;

// The numbers of a successful run alone: what a job list needs, without the result texts
// that only the window shows.
struct CalcValues {
    LayoutResult Values;
    LayoutInput Inputs; // as read; FormatIndex 0
};

using CalcNumbersOutcome = std::variant<CalcValues, CalcMessage>;

// The four result texts for a calculated layout.
ResultLabelTexts ResultTexts(const LayoutResult& result);

// Converts and checks the inputs in their fixed order and calculates. The first failed
// check ends the run with its message; all four size texts are read before width and
// height are tested for zero, and the print run only after those tests.
CalcOutcome CalcCommand(std::int32_t formatIndex, const CalcInputTexts& inputs);

// The same checks and arithmetic on a sheet given by its sides instead of a format row.
CalcOutcome CalcCommand(const SheetSize& sheet, const CalcInputTexts& inputs);

// The checks and the arithmetic of CalcCommand, giving the numbers instead of the texts.
CalcNumbersOutcome CalcNumbers(const SheetSize& sheet, const CalcInputTexts& inputs);

} // namespace vendaro
