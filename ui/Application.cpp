#include "Application.h"

#include "Form.h"
#include "MessageDialog.h"

#include <QTimer>

#include <optional>

namespace vendaro::qt {

namespace {
vendaro::app::WindowFacts FactsOf(const QWidget& window) {
    return {window.isVisible(), window.isEnabled(), window.isMinimized()};
}
} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The main window's close ends the run, whatever other window is still shown.
    setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    DestroyForms();
}

TApplication* App() {
    return static_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::Adopt(TForm* form) {
    forms_.emplace_back(form);
    connect(form, &TForm::WindowActivated, this, [this, form] { FormActivated(form); });
    connect(form, &TForm::Closed, this, [this, form] { FormClosed(form); });
    if (!mainForm_) {
        mainForm_ = form;
        form->winId(); // the main window's platform window exists from its creation on
    }
}

void TApplication::Release(TForm* form) {
    for (auto it = forms_.begin(); it != forms_.end(); ++it) {
        if (it->get() == form) {
            it->release(); // the caller still owns it
            forms_.erase(it);
            break;
        }
    }
    if (mainForm_ == form)
        mainForm_ = nullptr;
    activation_.Forget(form);
}

void TApplication::DestroyForms() {
    mainForm_ = nullptr;
    activation_ = {};
    while (!forms_.empty())
        forms_.pop_back(); // the newest first
}

void TApplication::FormActivated(TForm* form) {
    // A disabled window takes no activation: as the desktop does for a window disabled under
    // one of its own, the activation goes on to the program's topmost enabled window (the
    // About window over the main window), once the event in hand is done.
    if (!form->isEnabled()) {
        QTimer::singleShot(0, this, &TApplication::PassActivationOn);
        return;
    }
    // Coming back from a message box or from another program leaves the record as it
    // was, so only a change between the program's own windows runs the handler.
    if (!activation_.Activated(form))
        return;
    form->FormActivate();
    emit form->Activated();
}

void TApplication::WindowHiding() {
    // When the program hides one of its windows (a form or a message box) and that leaves
    // it with no focused window, the focus goes, once the event in hand is done, to its
    // topmost visible and enabled window, as the desktop hands it to the owner.
    QTimer::singleShot(0, this, &TApplication::PassActivationOn);
}

void TApplication::PassActivationOn() {
    std::optional<vendaro::app::WindowFacts> active;
    if (const QWidget* window = QApplication::activeWindow())
        active = FactsOf(*window);
    if (const auto heir = vendaro::app::ActivationHeir(active, FormFacts())) {
        TForm* form = forms_[*heir].get();
        form->raise();
        form->activateWindow();
    }
}

void TApplication::FormClosed(TForm* form) {
    if (form == mainForm_)
        quit();
}

std::vector<vendaro::app::WindowFacts> TApplication::FormFacts() const {
    std::vector<vendaro::app::WindowFacts> windows;
    for (const auto& form : forms_)
        windows.push_back(FactsOf(*form));
    return windows;
}

QWidget* TApplication::MessageOwner() const {
    std::optional<std::size_t> focused;
    for (std::size_t i = 0; i < forms_.size(); ++i)
        if (forms_[i].get() == activation_.Active())
            focused = i;
    const auto owner = vendaro::app::MessageBoxOwner(focused, FormFacts());
    return owner ? forms_[*owner].get() : nullptr;
}

void TApplication::ShowMessage(const QString& text) {
    qt::ShowMessage(title_, text, MessageOwner());
}

void TApplication::ReportError(std::string_view text) {
    ShowErrorReport(title_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    MessageOwner());
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Hide && !event->spontaneous() && receiver->isWidgetType() &&
        static_cast<QWidget*>(receiver)->isWindow())
        WindowHiding();

    // The last net: an error that escapes a handler is reported and the loop goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        vendaro::app::ReportCurrentError(*this);
    }
    return false;
}

} // namespace vendaro::qt
