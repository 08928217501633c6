#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace vendaro::qt {

// The program's simple modal message box: the caption (the application title), the text,
// one "OK" button that is both the default and the escape button, an icon only where asked
// for, no sound. Sized to its text (wrapped at half the screen's width), centred on the
// screen.
class TMessageDialog : public QDialog {
    Q_OBJECT
public:
    enum class Icon { None, Stop };

    TMessageDialog(const QString& caption, const QString& text, Icon icon, QWidget* owner);

    QString Text() const;
    QPushButton* OkButton() const { return ok_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Shows a message of the calculate command over its owner window (none: over the screen)
// and waits until it is closed.
void ShowMessage(const QString& caption, const QString& text, QWidget* owner);

// Shows the report of an error that escaped a handler, with a stop icon.
void ShowErrorReport(const QString& caption, const QString& text, QWidget* owner);

} // namespace vendaro::qt
