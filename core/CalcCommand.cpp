/*
 * Runs one calculation from five input texts, stopping at the first failed check with a message
 * and the box to focus. CalcNumbers does the conversions, the checks and the call to CalcLayout.
 * The sheet overload of CalcCommand adds the label texts to its numbers, and the index overload
 * finds the sheet and calls that one. Nothing is kept between runs.
 */
#include "CalcCommand.h"

#include "TextToInt.h"
#include "Texts.h"

namespace vendaro {

std::string_view InputBoxName(InputBox box) {
    // With no default case, a compiler can warn when a new box is left out.
    switch (box) {
    case InputBox::edInWidth:
        return "edInWidth";
    case InputBox::edInHeigth:
        return "edInHeigth";
    case InputBox::edInHorizField:
        return "edInHorizField";
    case InputBox::edInVertField:
        return "edInVertField";
    case InputBox::edInTiraj:
        return "edInTiraj";
    case InputBox::None:
        break;
    }
    return {};
}

namespace {
std::string Count(std::int32_t value, std::string_view suffix) {
    return std::to_string(value).append(suffix);
}
} // namespace

ResultLabelTexts ResultTexts(const LayoutResult& result) {
    // The values are matched to the labels by position, so their order must follow the fields of
    // ResultLabelTexts. The third joins two numbers: full sheets, then the copies on them.
    return {
        Count(result.NumForPrtret, texts::Pieces),
        Count(result.NumForLndscpe, texts::Pieces),
        std::to_string(result.MakedPages)
            .append(texts::PiecesOpen)
            .append(Count(result.PiecesOnPages, texts::PiecesClose)),
        Count(result.Ostatok, texts::Pieces),
    };
}

// The checks of the calculate command, then the arithmetic on this sheet.
CalcNumbersOutcome CalcNumbers(const SheetSize& sheet, const CalcInputTexts& inputs) {
    LayoutInput input;
    struct Conversion {
        std::string_view text;
        std::int32_t* target;
        CalcMessage failure;
    };
    // Row order is check order: with several bad texts, the earliest row's message is given. Each
    // target points into input, which the loop fills in.
    const Conversion sizes[] = {
        {inputs.Width, &input.Width, {texts::BadWidth, InputBox::edInWidth}},
        {inputs.Height, &input.Height, {texts::BadHeight, InputBox::edInHeigth}},
        {inputs.HorizField, &input.HorizField, {texts::BadHorizField, InputBox::edInHorizField}},
        {inputs.VertField, &input.VertField, {texts::BadVertField, InputBox::edInVertField}},
    };
    for (const Conversion& conversion : sizes) {
        const auto value = TextToInt(conversion.text);
        if (!value)
            return conversion.failure;
        *conversion.target = *value;
    }

    // CalcLayout divides by both sizes, so 0 must not reach it. Negative sizes pass. Since the
    // loop has finished, an unreadable VertField is reported ahead of a Width of "0".
    if (input.Width == 0)
        return CalcMessage{texts::ZeroWidth, InputBox::edInWidth};
    if (input.Height == 0)
        return CalcMessage{texts::ZeroHeight, InputBox::edInHeigth};

    // Read only now, so a zero width or height is reported ahead of an unreadable print run.
    const auto tiraj = TextToInt(inputs.Tiraj);
    if (!tiraj)
        return CalcMessage{texts::BadTiraj, InputBox::edInTiraj};
    input.Tiraj = *tiraj;

    const LayoutOutcome outcome = CalcLayout(sheet, input);
    // The counts held in NoCopyPerSheet are dropped here; the caller gets just the message.
    if (std::holds_alternative<NoCopyPerSheet>(outcome))
        return CalcMessage{texts::NoCopyPerSheet, InputBox::None}; // the focus stays put

    return CalcValues{std::get<LayoutResult>(outcome), input};
}

CalcOutcome CalcCommand(std::int32_t formatIndex, const CalcInputTexts& inputs) {
    // Any index; one outside the table means a sheet of 0 by 0.
    CalcOutcome outcome = CalcCommand(SetSheetSize(formatIndex), inputs);
    // The sheet overload leaves FormatIndex at 0, so the index is filled in afterwards. A
    // CalcMessage carries no inputs and passes through unchanged.
    if (auto* results = std::get_if<CalcResults>(&outcome))
        results->Inputs.FormatIndex = formatIndex;
    return outcome;
}

CalcOutcome CalcCommand(const SheetSize& sheet, const CalcInputTexts& inputs) {
    CalcNumbersOutcome numbers = CalcNumbers(sheet, inputs);
    if (const auto* message = std::get_if<CalcMessage>(&numbers))
        return *message;
    const auto& [values, read] = std::get<CalcValues>(numbers);
    return CalcResults{ResultTexts(values), values, read};
}

} // namespace vendaro
