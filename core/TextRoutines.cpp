#include "core/TextRoutines.h"

#include <QDate>

#include "core/DateText.h"

QString ReplaceQuotes(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('\''), QLatin1Char('`'));
    return result;
}

QString FormatStoredDate(const QString& text) {
    if (text.size() != 8) {
        return text;
    }
    bool yearOk = false, monthOk = false, dayOk = false;
    const int year = text.mid(0, 4).toInt(&yearOk);
    const int monthPart = text.mid(4, 2).toInt(&monthOk);
    const int dayPart = text.mid(6, 2).toInt(&dayOk);
    if (!yearOk || !monthOk || !dayOk) {
        return text;
    }
    QDate date;
    // Older rows hold the day where the month belongs; that test comes first.
    if (monthPart > 12 && dayPart >= 1 && dayPart <= 12) {
        date = QDate(year, dayPart, monthPart);
    } else if (monthPart >= 1 && monthPart <= 12) {
        date = QDate(year, monthPart, dayPart);
    }
    if (!date.isValid()) {
        return text;
    }
    return FormatDate(date);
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
    return colour.mid(4, 2) + colour.mid(2, 2) + colour.mid(0, 2);
}
