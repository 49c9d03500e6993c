#include "layouts/SpotTime.h"

namespace {
// Digits only, one or two of them once blanks are trimmed; -1 otherwise.
int Number(const QString& part) {
    const QString digits = part.trimmed();
    if (digits.isEmpty() || digits.size() > 2) {
        return -1;
    }
    for (const QChar c : digits) {
        if (!c.isDigit() || c.unicode() > '9') {
            return -1;
        }
    }
    return digits.toInt();
}
}  // namespace

namespace SpotTime {

bool IsAcceptable(const QString& field) {
    const QString padded = field.leftJustified(kEmptyField.size(), QLatin1Char(' '));
    if (padded == kEmptyField || padded.at(2) != QLatin1Char(':')) {
        return false;
    }
    const int hour = Number(padded.left(2));
    if (hour < 0 || hour > 24) {
        return false;
    }
    const QString minutesText = padded.mid(3, 2);
    if (minutesText.trimmed().isEmpty()) {
        return true;
    }
    // A half-typed "5 " is not a minute: both places must be digits.
    if (minutesText.contains(QLatin1Char(' '))) {
        return false;
    }
    const int minutes = Number(minutesText);
    return hour < 24 ? minutes >= 0 && minutes <= 59 : minutes == 0;
}

QString Shown(const QString& stored) {
    return stored.trimmed().isEmpty() ? QStringLiteral("00:00") : stored;
}

}  // namespace SpotTime
