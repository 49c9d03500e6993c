#pragma once

#include <QTest>

// Rows for a date input's case table: the locale, the text typed (null:
// the input is left as shown) and what is then stored, or the refusal.

inline void AddDateInputRow(const char* locale, const QString& typed, const QString& stored) {
    QTest::addRow("%s %s", locale, typed.isNull() ? "(left as shown)" : qPrintable(typed))
        << QString::fromLatin1(locale) << typed << stored;
}

// The cases every date input shares under the four locales: left as shown,
// a two-digit year, a full date in the user's order, and text that is no
// date. asShown is what the input holds before anything is typed.
inline void AddDateInputRows(const QString& asShown, const QString& refused) {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const struct {
        const char* locale;
        const char* twoDigitYear;
        const char* twoDigitStored;
        const char* full;
        const char* noDate;
    } locales[] = {
        {"en_GB", "6/7/25", "20250706", "3/4/2005", "31/2/2005"},
        {"en_US", "6/7/25", "20250607", "4/3/2005", "13/1/2005"},
        {"de_DE", "6.7.25", "20250706", "3.4.2005", "31.2.2005"},
        {"en_AU", "6/7/25", "20250706", "3/4/2005", "yesterday"},
    };
    for (const auto& l : locales) {
        AddDateInputRow(l.locale, QString(), asShown);
        AddDateInputRow(l.locale, l.twoDigitYear, l.twoDigitStored);
        AddDateInputRow(l.locale, l.full, "20050403");
        AddDateInputRow(l.locale, l.noDate, refused);
    }
}
