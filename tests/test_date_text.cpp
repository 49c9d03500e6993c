/*
 * Checks date display and parsing in four locales. Each shown row must match the locale's short
 * text with a four-digit year and read back as the same day. Each typed row must parse to the
 * expected date, or to an invalid QDate when the text is no date. Both test slots change the
 * process default locale, and cleanup puts it back to C so the next row starts from the same
 * state.
 */
#include <QtTest>

#include "core/DateText.h"
#include "core/TextRoutines.h"

// Shown and typed dates in the locales whose short formats differ most: day
// first, month first, dotted, and two-digit years.
class TestDateText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this after every data row, so a failing row cannot leave its locale as the
    // default for the rows that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void shownWithFourDigitYear_data();
    void shownWithFourDigitYear();
    void typed_data();
    void typed();
};

void TestDateText::shownWithFourDigitYear_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en_GB") << "en_GB"
                           << "03/04/2005";
    QTest::newRow("en_US") << "en_US"
                           << "4/3/2005";
    QTest::newRow("de_DE") << "de_DE"
                           << "03.04.2005";
    QTest::newRow("en_AU") << "en_AU"
                           << "3/4/2005";
}

void TestDateText::shownWithFourDigitYear() {
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));
    // The QDate and the stored eight-digit year-month-day text must give the same shown text.
    QCOMPARE(FormatDate(QDate(2005, 4, 3)), shown);
    QCOMPARE(FormatStoredDate("20050403"), shown);
    // What is shown reads back as the same day.
    QCOMPARE(ParseDate(shown), QDate(2005, 4, 3));
    // An invalid QDate formats to an empty string, not to a placeholder.
    QCOMPARE(FormatDate(QDate()), QString());
}

void TestDateText::typed_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    // A default QDate is invalid; rows that expect it are texts that must be rejected.
    const QDate none;
    struct Case {
        const char* locale;
        const char* typed;
        QDate date;
    };
    // Today is fixed at 13 December 2026 below: two-digit years run 1947-2046.
    const Case cases[] = {
        {"en_GB", "3/4/2005", {2005, 4, 3}},
        {"en_GB", "03/04/05", {2005, 4, 3}},
        {"en_GB", "3-4-47", {1947, 4, 3}},
        {"en_GB", "3.4.46", {2046, 4, 3}},
        {"en_GB", "31/2/2005", none},
        {"en_GB", "2005-04-03", {2005, 4, 3}},
        {"en_US", "4/3/2005", {2005, 4, 3}},
        {"en_US", "6/7/25", {2025, 6, 7}},
        {"en_US", "13/1/2005", none},
        {"en_US", "April 3, 2005", {2005, 4, 3}},
        {"de_DE", "3.4.2005", {2005, 4, 3}},
        {"de_DE", "03.04.05", {2005, 4, 3}},
        {"de_DE", "3. April 2005", {2005, 4, 3}},
        {"en_AU", "3/4/05", {2005, 4, 3}},
        {"en_AU", "3/4/205", none},
        {"en_GB", "", none},
        {"en_GB", "yesterday", none},
        {"en_GB", "3/4", none},
    };
    for (const Case& c : cases) {
        // The row name joins the locale and the typed text, so each case shows up separately in
        // the test output.
        QTest::addRow("%s %s", c.locale, c.typed) << c.locale << c.typed << c.date;
    }
}

void TestDateText::typed() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QLocale::setDefault(QLocale(locale));
    // The second argument fixes the reference day for the two-digit year window, so the 47 and 46
    // rows give 1947 and 2046 whatever the real clock says.
    QCOMPARE(ParseDate(typed, QDate(2026, 12, 13)), date);
}

QTEST_GUILESS_MAIN(TestDateText)
#include "test_date_text.moc"
