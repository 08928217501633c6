#pragma once

// The texts of the user interface that the window layouts do not hold.

#include "BuildSettings.h"

#include <QString>

namespace uitexts {

// The application title: product name, one space, version ("Vendaro 1.2").
inline QString Title() {
    return QStringLiteral("Vendaro ") + QLatin1String(vendaro::build::VersionShort);
}

inline QString ProgramName() {
    return QStringLiteral("Vendaro");
}
inline QString Version() {
    return QLatin1String(vendaro::build::VersionShort);
}

// The report of an error that carries no message of its own.
inline QString UnknownError() {
    return QStringLiteral("Неизвестная ошибка");
}

} // namespace uitexts
