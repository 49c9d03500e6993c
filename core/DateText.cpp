/*
 * Converts dates to and from text in the user's locale. FieldOrder reads the order of day, month
 * and year from the short format, and ParseDate uses it for purely numeric input. Input whose
 * first part has four digits is read in ISO order. Anything not numeric is tried against the long
 * format, first with its weekday and then without it. DateFormat and FormatDate widen the year so
 * that text shown to the user parses back to the same date.
 */
#include "core/DateText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {
// The order of day, month and year in the locale's short format, as the
// letters 'd', 'M' and 'y'.
QString FieldOrder() {
    // Keeps the first occurrence of each letter, so "dd.MM.yy" gives "dMy" and "M/d/yy" gives
    // "Mdy". Any other result falls back to "dMy".
    QString order;
    for (const QChar c : QLocale().dateFormat(QLocale::ShortFormat)) {
        if ((c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) &&
            !order.contains(c)) {
            order += c;
        }
    }
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

int FullYear(const QString& digits, const QDate& today) {
    const int value = digits.toInt();
    if (digits.size() == 4) {
        return value;
    }
    if (digits.size() > 2) {
        return 0;
    }
    // The window ends 20 years after today. If today is in 2024, the last year is 2044, so "05"
    // gives 2005 and "50" gives 2050, which is past 2044 and becomes 1950. Three digits give 0,
    // which makes the date invalid.
    const int last = today.year() + 20;
    int year = last - (last % 100) + value;
    if (year > last) {
        year -= 100;
    }
    return year;
}
}  // namespace

QString DateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    static const QRegularExpression years(QStringLiteral("y+"));
    format.replace(years, QStringLiteral("yyyy"));
    return format;
}

QString FormatDate(const QDate& date) {
    return date.isValid() ? QLocale().toString(date, DateFormat()) : QString();
}

QDate ParseDate(const QString& text, const QDate& today) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    // Matches three runs of digits split by any non-digits, with optional trailing non-digits.
    static const QRegularExpression numeric(QStringLiteral("^(\\d+)\\D+(\\d+)\\D+(\\d+)\\D*$"));
    const QRegularExpressionMatch match = numeric.match(trimmed);
    if (match.hasMatch()) {
        const QStringList parts = {match.captured(1), match.captured(2), match.captured(3)};
        if (parts[0].size() == 4) {
            // Year first is read as ISO order whatever the locale.
            return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
        }
        const QString order = FieldOrder();
        int day = 0, month = 0, year = 0;
        for (int i = 0; i < 3; ++i) {
            const QString& part = parts[i];
            switch (order[i].toLatin1()) {
                case 'd':
                    // A day or month of more than two digits becomes 0, which QDate rejects.
                    day = part.size() <= 2 ? part.toInt() : 0;
                    break;
                case 'M':
                    month = part.size() <= 2 ? part.toInt() : 0;
                    break;
                default:
                    year = FullYear(part, today);
                    break;
            }
        }
        return year > 0 ? QDate(year, month, day) : QDate();
    }
    // The long format, with or without its weekday ("April 3, 2005").
    const QString longFormat = QLocale().dateFormat(QLocale::LongFormat);
    // Removes "dddd" and what follows it, so "dddd, MMMM d, yyyy" becomes "MMMM d, yyyy".
    static const QRegularExpression weekday(QStringLiteral("d{4}\\W*"));
    for (const QString& format : {longFormat, QString(longFormat).remove(weekday)}) {
        const QDate date = QLocale().toDate(trimmed, format);
        if (date.isValid()) {
            return date;
        }
    }
    return {};
}
