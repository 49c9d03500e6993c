#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// Small text helpers shared by every piece that reads rows or builds pages.

// Each apostrophe becomes a back-quote (the collection and media windows store
// names this way).
QString ReplaceQuotes(const QString& text);

// "YYYYMMDD" to the user's date with a four-digit year (FormatDate); a day and month stored the
// wrong way round are recognised; anything that is not a stored date comes back as is.
QString FormatStoredDate(const QString& text);

// The day a stored "YYYYMMDD" names, read as FormatStoredDate reads it;
// invalid for anything else.
QDate DateFromKey(const QString& key);

// A calendar date as the eight-character key that queries compare as text.
QString ToDateKey(const QDate& date);

QVariant NullToEmpty(const QVariant& value);
QVariant NullToZero(const QVariant& value);

// "RRGGBB" <-> "BBGGRR"; any other length gives empty text.
QString SwapColourOrder(const QString& colour);
