/*
 * Stateless helpers for row values. They read and write "yyyyMMdd" date keys, replace nulls with
 * empty text or zero, turn apostrophes into back-quotes and swap colour byte order.
 */
#include "core/TextRoutines.h"

#include <QDate>

#include "core/DateText.h"

QString ReplaceQuotes(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('\''), QLatin1Char('`'));
    return result;
}

QDate DateFromKey(const QString& key) {
    // Only keys of exactly eight characters are read as dates.
    if (key.size() != 8) {
        return {};
    }
    bool yearOk = false, monthOk = false, dayOk = false;
    const int year = key.mid(0, 4).toInt(&yearOk);
    const int monthPart = key.mid(4, 2).toInt(&monthOk);
    const int dayPart = key.mid(6, 2).toInt(&dayOk);
    if (!yearOk || !monthOk || !dayOk) {
        return {};
    }
    // Older rows hold the day where the month belongs; that test comes first.
    if (monthPart > 12 && dayPart >= 1 && dayPart <= 12) {
        return QDate(year, dayPart, monthPart);
    }
    if (monthPart >= 1 && monthPart <= 12) {
        // A day that does not exist in its month gives an invalid QDate, because QDate checks the
        // date.
        return QDate(year, monthPart, dayPart);
    }
    return {};
}

QString FormatStoredDate(const QString& text) {
    const QDate date = DateFromKey(text);
    // Text that is not a valid key comes back unchanged.
    return date.isValid() ? FormatDate(date) : text;
}

QString ToDateKey(const QDate& date) {
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QVariant NullToEmpty(const QVariant& value) {
    return value.isNull() ? QVariant(QString()) : value;
}

QVariant NullToZero(const QVariant& value) {
    return value.isNull() ? QVariant(0) : value;
}

QString SwapColourOrder(const QString& colour) {
    if (colour.size() != 6) {
        return QString();
    }
    // For example, "AABBCC" becomes "CCBBAA", and swapping again gives back the original.
    return colour.mid(4, 2) + colour.mid(2, 2) + colour.mid(0, 2);
}
