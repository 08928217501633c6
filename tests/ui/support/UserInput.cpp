/*
 * Sends mouse, key and clipboard input through Qt's test functions. Keys and pastes name no target
 * and go wherever the focus is, so a click must come first, as PasteOver does: click, select all,
 * paste, settle.
 */
#include "UserInput.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace uitest {

void SilenceOffscreenNoise() {
    // Static because a message handler is a plain function pointer, so the lambda cannot capture
    // it.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg &&
                message.startsWith(QLatin1String("This plugin does not support")))
                return;
            previous(type, context, message);
        });
}

void Settle() {
    // Handling one event may post another, so a single pass could leave work behind.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ClickAt(QWidget* widget, QPoint pos) {
    // QPoint(0, 0) is null too, so asking for the top-left corner clicks the centre.
    if (pos.isNull())
        pos = widget->rect().center();
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget->mapToGlobal(pos)));
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

void TypeText(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        // An emoji takes two units and goes as one key; a lone high surrogate at the end goes
        // alone.
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, units);
        const char32_t code = character.toUcs4().value(0);
        // Qt's letter keys have the codes of capitals: "a" is sent as Key_A with the text "a".
        const auto key = static_cast<Qt::Key>(QChar::toUpper(code));
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, character,
                            Qt::NoModifier);
        i += units;
    }
}

void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    PressKey(Qt::Key_V, Qt::ControlModifier);
}

void PasteOver(QLineEdit* edit, const QString& text) {
    ClickAt(edit);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    Paste(text);
    Settle();
}

} // namespace uitest
