/*
 * Works out what the main window should show for five input texts and a format by asking the core
 * calculation itself, then repacks its variant outcome in Qt types. A run that calculates fills
 * only the results; any other outcome fills only the message and the box to focus.
 */
#include "Expectations.h"

#include "CalcCommand.h"
#include "Unit1.h"

#include <cstdint>
#include <string>
#include <variant>

using namespace vendaro::qt;

namespace uitest {

Expected Calculate(int format, const QStringList& texts) {
    std::string utf8[5];
    // Five texts are read whatever the list holds, so a shorter list is out of range.
    for (int i = 0; i < 5; ++i)
        utf8[i] = texts[i].toStdString();
    const vendaro::CalcOutcome outcome = vendaro::CalcCommand(
        static_cast<std::int32_t>(format), {utf8[0], utf8[1], utf8[2], utf8[3], utf8[4]});
    Expected expected;
    if (const auto* results = std::get_if<vendaro::CalcResults>(&outcome)) {
        const vendaro::ResultLabelTexts& shown = results->Texts;
        expected.results = QStringList{QString::fromStdString(shown.lbOutNumForPrtret),
                                       QString::fromStdString(shown.lbOutNumForLndscpe),
                                       QString::fromStdString(shown.lbOutMakedPages),
                                       QString::fromStdString(shown.lbOutOstatok)};
        return expected;
    }
    const auto& message = std::get<vendaro::CalcMessage>(outcome);
    expected.message = FromCore(message.Text);
    // The one use of fmMain here: the main window must exist when the inputs give a message.
    expected.focus = fmMain->InputBoxControl(message.Focus);
    return expected;
}

} // namespace uitest
