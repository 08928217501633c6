#include "SetupPictures.h"

#include "Banner.h"
#include "Glyphs.h"

#include <QPainter>

namespace vendaro::picturegen {

namespace {

// The welcome and finish pages' side picture: the icon over the name, a little below the
// middle, the way the page's text runs beside it.
constexpr QSize WelcomeSize(164, 314);
constexpr int WelcomeIconSize = 112;
constexpr QPoint WelcomeIconAt((WelcomeSize.width() - WelcomeIconSize) / 2, 72);
const QRectF WelcomeLetterBox(10.0, 212.0, 144.0, 30.0);

// The header picture: the icon at the left, the name beside it.
constexpr QSize HeaderSize(150, 57);
constexpr int HeaderIconSize = 41;
constexpr QPoint HeaderIconAt(6, (HeaderSize.height() - HeaderIconSize) / 2);
const QRectF HeaderLetterBox(52.0, 19.0, 90.0, 19.0);

constexpr int SetupIconSizes[] = {16, 32, 48, 256};

void PutIcon(QImage& picture, int size, QPoint topLeft) {
    QPainter painter(&picture);
    painter.drawImage(topLeft, DrawIcon(size));
}

} // namespace

QImage DrawSetupWelcome() {
    QImage picture = DrawStripedName(WelcomeSize, WelcomeLetterBox);
    PutIcon(picture, WelcomeIconSize, WelcomeIconAt);
    return picture;
}

QImage DrawSetupHeader() {
    QImage picture = DrawStripedName(HeaderSize, HeaderLetterBox);
    PutIcon(picture, HeaderIconSize, HeaderIconAt);
    return picture;
}

std::vector<QImage> SetupIconImages() {
    std::vector<QImage> images;
    for (int size : SetupIconSizes)
        images.push_back(DrawIcon(size));
    return images;
}

} // namespace vendaro::picturegen
