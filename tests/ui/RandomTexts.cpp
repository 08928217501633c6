/*
 * Builds the strings for random typing and pasting, and works out in plain QString what a box
 * holds after an insertion or backspaces. RandomText picks between nothing, a number from
 * NumberText and a mix of the pieces below, while HugeText makes the very long ones. Every choice
 * is drawn from the Random passed in, so a draw added, dropped or moved changes all the texts that
 * follow from the same seed.
 */
#include "RandomTexts.h"

#include <QChar>

#include <algorithm>

namespace uitest {

namespace {

// Pieces of hostile texts: what TextToInt reads, what it must refuse, look-alikes of both.
// clang-format off
const std::vector<QString> TypedPieces{
    "0", "1", "2", "5", "7", "9", "-", "+", "$", "x", "X", "0x", " ", ".", ",", "e", "F", "a",
    QStringLiteral("Ж"), QStringLiteral("з"), QStringLiteral("О") /* Cyrillic O */, "O",
    QStringLiteral("٣") /* Arabic-Indic three */, QStringLiteral("０") /* full-width zero */,
    QStringLiteral("²"), QStringLiteral("\u00A0"), QStringLiteral("\u0301"),
    QStringLiteral("\u200F"), QStringLiteral("\u200B"), QStringLiteral("\uFEFF"),
    QStringLiteral("😀"), QStringLiteral("\uFFFD"), QStringLiteral("İ"), QStringLiteral("−")};
// clang-format on
const std::vector<QString> PastedOnlyPieces{"\t", "\n", "\r", QStringLiteral("\t90")};

} // namespace

// A long text is described by its first 8 units through one recursive call, whose own quotes mid
// and chopped strip: 41 letters a give <41 chars, starting "aaaaaaaa">.
QString Describe(const QString& text) {
    if (text.size() > 40)
        return QStringLiteral("<%1 chars, starting \"%2\">")
            .arg(text.size())
            .arg(Describe(text.left(8)).mid(1).chopped(1));
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0xA0 || c.category() == QChar::Other_Format ||
            c.category() == QChar::Mark_NonSpacing)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QString InsertAt(const QString& text, qsizetype position, const QString& s) {
    // Only the inserted text is cut, never what the box already holds. The clamp to zero matters
    // because QString::left returns the whole string for a negative count.
    const qsizetype room = InputCapacity - text.size();
    return text.left(position) + s.left(std::max<qsizetype>(0, room)) + text.mid(position);
}

QString BackspacesAtEnd(QString text, int presses) {
    for (int i = 0; i < presses && !text.isEmpty(); ++i) {
        const qsizetype n = text.size();
        // Both halves are checked, so a lone surrogate is removed as a single unit.
        const bool pair =
            n >= 2 && text.at(n - 1).isLowSurrogate() && text.at(n - 2).isHighSurrogate();
        text.chop(pair ? 2 : 1);
    }
    return text;
}

QString NumberText(Random& r) {
    qint64 value = 0;
    switch (r.Below(8)) {
    case 0:
        value = 0;
        break;
    case 1:
    case 2:
    case 3:
        value = 1 + r.Below(600);
        break;
    case 4:
        value = -(1 + r.Below(600));
        break;
    case 5:
        // Both signed 32-bit limits and the values just past them; 297 - 65536 is -65239, whose
        // low 16 bits read as 297 again.
        value = r.Pick<qint64>({2147483647LL, -2147483648LL, 2147483648LL, -2147483649LL,
                                297 - 65536, 420 - 65536, 300, 400, 4294967295LL});
        break;
    case 6:
        value = static_cast<qint32>(static_cast<quint32>(r.Raw()));
        break;
    default:
        value = r.Below(60);
        break;
    }
    QString body;
    // The sign is split off in 64 bits, where negating -2147483648 cannot overflow, and is put
    // before any prefix or zeros: -26 may become -$1a or -0026.
    const qint64 magnitude = value < 0 ? -value : value;
    if (r.Chance(15)) {
        QString digits = QString::number(magnitude, 16);
        if (r.Chance(50))
            digits = digits.toUpper();
        body = (value < 0 ? QStringLiteral("-") : QString()) +
               r.Pick<QString>({"$", "x", "X", "0x", "0X"}) + digits;
    } else {
        body =
            (value < 0 ? QStringLiteral("-") : (r.Chance(10) ? QStringLiteral("+") : QString())) +
            QString(r.Chance(10) ? 1 + r.Below(3) : 0, QLatin1Char('0')) +
            QString::number(magnitude);
    }
    if (r.Chance(10))
        body.prepend(QString(1 + r.Below(3), QLatin1Char(' ')));
    if (r.Chance(4))
        body.append(QLatin1Char(' '));
    return body;
}

QString RandomText(Random& r, bool pasted) {
    // Of 100 draws, 8 give an empty text, 57 a number and 35 a mix of one to ten pieces.
    const int kind = r.Below(100);
    if (kind < 8)
        return {};
    if (kind < 65)
        return NumberText(r);
    QString text;
    const int pieces = 1 + r.Below(10);
    for (int i = 0; i < pieces; ++i)
        text += pasted && r.Chance(15) ? r.Pick(PastedOnlyPieces) : r.Pick(TypedPieces);
    return text;
}

QString HugeText(Random& r) {
    switch (r.Below(9)) {
    case 0:
        return QString(Megabyte, QLatin1Char('9'));
    case 1:
        return QString(Megabyte, QLatin1Char(' '));
    case 2:
        return QString(Megabyte, QLatin1Char('0'));
    case 3:
        return QString(Megabyte, QChar(0x0416));
    case 4:
        return QLatin1Char('$') + QString(Megabyte - 1, QLatin1Char('F'));
    case 5:
        // The emoji takes two UTF-16 units, so each repeat is four units long and the total is
        // exactly MixedLength.
        return QStringLiteral("😀\t-").repeated(MixedLength / 4);
    case 6:
        return QString(Megabyte - 2, QLatin1Char(' ')) + QStringLiteral("90");
    case 7:
        return QString(32765, QLatin1Char(' ')) + QStringLiteral("90"); // past Qt's usual 32767
    default:
        return QString(32764, QLatin1Char('0')) + QString::number(1 + r.Below(900));
    }
}

} // namespace uitest
