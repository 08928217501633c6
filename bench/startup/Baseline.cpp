// The yardstick for the start-up benchmark: a bare Qt Widgets window of the main window's
// size with the same kinds and number of controls, in the same places, and nothing else
// (default style, default font, no resources, no image decoding).

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

namespace {

struct Place {
    int x, y, w, h;
};

QLabel* Label(QWidget* parent, const char* text, Place at) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(at.x, at.y, at.w, at.h);
    return label;
}

QLabel* Picture(QWidget* parent, QColor colour, Place at) {
    QPixmap pixmap(at.w, at.h);
    pixmap.fill(colour);
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setGeometry(at.x, at.y, at.w, at.h);
    return label;
}

void Edit(QWidget* parent, const char* text, Place at) {
    auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
    edit->setGeometry(at.x, at.y, at.w, at.h);
}

void Button(QWidget* parent, const char* text, QColor colour, Place at) {
    QPixmap glyph(32, 32);
    glyph.fill(colour);
    auto* button = new QPushButton(QIcon(glyph), QString::fromUtf8(text), parent);
    button->setIconSize(QSize(32, 32));
    button->setGeometry(at.x, at.y, at.w, at.h);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setFixedSize(639, 279);

    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setGeometry(5, 5, 356, 268);
    Picture(panel, QColor(200, 220, 240), {37, 38, 290, 210});
    Label(panel, "Формат бумаги:", {112, 16, 99, 13});
    auto* combo = new QComboBox(panel);
    combo->addItems({QStringLiteral("A3 (420, 297)"), QStringLiteral("A4 (210, 297)")});
    combo->setGeometry(216, 12, 121, 21);
    Edit(panel, "4", {66, 12, 31, 19});
    Edit(panel, "4", {9, 68, 32, 19});
    Edit(panel, "90", {138, 193, 41, 19});
    Edit(panel, "50", {251, 121, 41, 19});

    Picture(&window, QColor(240, 220, 200), {367, 5, 265, 43});

    auto* group = new QGroupBox(QStringLiteral(" Макет "), &window);
    group->setGeometry(368, 48, 265, 129);
    Label(group, "Тираж, шт", {76, 16, 52, 13});
    Edit(group, "100", {136, 12, 121, 21});
    Label(group, "Макет:", {96, 40, 35, 13});
    Label(group, "A3 (420, 297)", {136, 40, 80, 13});
    Label(group, "Всего для портрета:", {28, 56, 103, 13});
    Label(group, "не рассчитано", {136, 56, 80, 13});
    Label(group, "Всего для ландшафта:", {17, 72, 114, 13});
    Label(group, "не рассчитано", {136, 72, 80, 13});
    Label(group, "Полных листов:", {51, 88, 80, 13});
    Label(group, "не рассчитано", {136, 88, 80, 13});
    Label(group, "Осталось:", {79, 104, 52, 13});
    Label(group, "не рассчитано", {136, 104, 80, 13});

    Button(&window, "Считать макет", Qt::darkGreen, {368, 184, 129, 41});
    Button(&window, "Сброс", Qt::darkYellow, {504, 184, 129, 41});
    Button(&window, "О программе ", Qt::darkBlue, {368, 232, 129, 41});
    Button(&window, "Выход", Qt::darkRed, {504, 232, 129, 41});

    window.show();
    return app.exec();
}
