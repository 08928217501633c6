/*
 * Reads the labels and boxes of the main window afresh at each call, so fmMain must be set.
 * InputTexts takes its order from InputBoxes, which keeps the two lists in step, index by index.
 */
#include "WindowReadout.h"

#include "Unit1.h"

#include <QLabel>

using namespace vendaro::qt;

namespace uitest {

QStringList ResultTexts() {
    return {fmMain->lbOutNumForPrtret->text(), fmMain->lbOutNumForLndscpe->text(),
            fmMain->lbOutMakedPages->text(), fmMain->lbOutOstatok->text()};
}

std::vector<QLineEdit*> InputBoxes() {
    return {fmMain->edInWidth, fmMain->edInHeigth, fmMain->edInHorizField, fmMain->edInVertField,
            fmMain->edInTiraj};
}

QStringList InputTexts() {
    QStringList texts;
    for (const QLineEdit* box : InputBoxes())
        texts << box->text();
    return texts;
}

} // namespace uitest
