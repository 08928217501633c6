#include "DisplayStart.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

namespace vendaro::qt {

namespace {

// The variables through which Qt finds a display, in the order it tries them.
constexpr const char* DisplayVariables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};

// A value from the environment, with control characters shown as \xNN, so that it cannot
// move the cursor or change the colours of the terminal it is printed on.
std::string Escaped(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // C1 controls are the two bytes C2 80 to C2 9F in UTF-8.
        const bool c1 = byte == 0xc2 && i + 1 < text.size() &&
                        (static_cast<unsigned char>(text[i + 1]) & 0xe0u) == 0x80u;
        if (byte >= 0x20 && byte != 0x7f && !c1) {
            out += static_cast<char>(byte);
            continue;
        }
        const unsigned char shown = c1 ? static_cast<unsigned char>(text[++i]) : byte;
        if (c1)
            out += "\\xc2";
        out += "\\x";
        out += Hex[shown >> 4];
        out += Hex[shown & 0xfu];
    }
    return out;
}

// argv[0] as the user can type it again: a path of letters, digits and "/._+-".
std::string HintCommand(const char* program) {
    constexpr std::string_view Plain =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._+-";
    const std::string_view name = program ? program : "";
    const bool plain = !name.empty() && name.find_first_not_of(Plain) == std::string_view::npos;
    return plain ? std::string(name) : std::string("vendaro");
}

struct HeldMessage {
    QtMsgType Type;
    QByteArray File;
    int Line;
    QByteArray Function;
    QByteArray Category;
    QString Text;
};

// What the message handler, a plain function, works with while a guard lives.
std::mutex heldMutex;
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;
std::string noDisplayLine;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldMutex);
    if (type == QtFatalMsg) {
        // Nothing is open yet that needs closing, and the half-made application object
        // must not be torn down; Qt's own messages about it go unsaid.
        std::fputs(noDisplayLine.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, QByteArray(context.file), context.line,
                            QByteArray(context.function), QByteArray(context.category), text});
}

} // namespace

std::string NoDisplayMessage(const char* program) {
    std::string named;
    for (const char* variable : DisplayVariables) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        named += named.empty() ? "" : ", ";
        named += variable;
        named += '=';
        named += Escaped(value);
    }
    const std::string what =
        named.empty()
            ? "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
            : "cannot open the display (" + named + ")";
    return "vendaro: " + what + "; run it under a virtual one: xvfb-run -a " +
           HintCommand(program) + "\n";
}

TDisplayStartGuard::TDisplayStartGuard(const char* program) {
    const std::lock_guard lock(heldMutex);
    noDisplayLine = NoDisplayMessage(program);
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(HoldMessage);
}

TDisplayStartGuard::~TDisplayStartGuard() {
    Finish();
}

void TDisplayStartGuard::Finish() {
    if (finished_)
        return;
    finished_ = true;
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(heldMutex);
        qInstallMessageHandler(previousHandler);
        held.swap(heldMessages);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.File.constData(), message.Line,
                                         message.Function.constData(),
                                         message.Category.constData());
        previousHandler(message.Type, context, message.Text);
    }
}

} // namespace vendaro::qt
