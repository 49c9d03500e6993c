#pragma once

#include <QDate>
#include <QString>

// Dates as the user sees and types them: always with a four-digit year, in the
// order of the user's locale. A short format with a two-digit year would turn
// 2005 into 1905 on the way back, so no date is ever shown that way.

// The locale's short date format with its year widened to four digits
// (en_US "M/d/yyyy", de_DE "dd.MM.yyyy", en_GB "dd/MM/yyyy").
QString DateFormat();

// A date in that format; empty text for an invalid date.
QString FormatDate(const QDate& date);

// What the user typed: day, month and year in the locale's order with any
// separators, a two- or four-digit year (a two-digit year falls in the
// hundred years that end twenty years after today), an ISO date
// ("2005-04-03"), or the locale's long format. Invalid when it is none of these.
QDate ParseDate(const QString& text, const QDate& today = QDate::currentDate());
