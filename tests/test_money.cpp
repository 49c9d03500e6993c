/*
 * Checks Money, a fixed-point amount counted in units of one ten-thousandth: 1 unit shows as
 * £0.0001, and 12345000 units as £1,234.50. Format and Parse follow the default locale's currency
 * symbol, separators and negative style, and every shown text must parse back to the same units.
 * Typed rows cover rounding to four places and the texts that must be rejected. Sums must stay
 * exact, and the stored form must come back unchanged through the database's currency columns.
 */
#include <QtTest>

#include "TestHome.h"
#include "core/AppState.h"
#include "core/Money.h"

// Lets Money be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Money)

namespace {
Money Units(qint64 units) {
    return Money::FromUnits(units);
}
// de_DE puts a no-break space, not a plain space, between the amount and the euro sign.
const QString kNbsp = QString(QChar(0x00A0));
}  // namespace

// Amounts as the user sees and types them in the three locales whose
// currency texts differ most, and sums that must not drift.
class TestMoney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Put the C locale back after each row so no row depends on the one before it.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void shown_data();
    void shown();
    void typed_data();
    void typed();
    void sumsAreExact();
    void storedAmountsComeBackExactly();
};

void TestMoney::shown_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Money>("amount");
    QTest::addColumn<QString>("shown");
    struct Case {
        const char* locale;
        qint64 units;
        QString shown;
    };
    // Amounts with digits past the second place show all four places (12345678 units show as
    // $1,234.5678), and other amounts show two places. Negatives are bracketed in en_GB and en_US
    // and carry a minus sign in de_DE.
    const Case cases[] = {
        {"en_GB", 12345000, QStringLiteral("£1,234.50")},
        {"en_GB", 1, QStringLiteral("£0.0001")},
        {"en_GB", 0, QStringLiteral("£0.00")},
        {"en_GB", -123000, QStringLiteral("(£12.30)")},
        {"en_US", 12345678, QStringLiteral("$1,234.5678")},
        {"en_US", 1000, QStringLiteral("$0.10")},
        {"en_US", -123000, QStringLiteral("($12.30)")},
        {"de_DE", 12345000, QStringLiteral("1.234,50") + kNbsp + QStringLiteral("€")},
        {"de_DE", 5, QStringLiteral("0,0005") + kNbsp + QStringLiteral("€")},
        {"de_DE", -123000, QStringLiteral("-12,30") + kNbsp + QStringLiteral("€")},
    };
    for (const Case& c : cases) {
        // %lld matches the qint64 units field.
        QTest::addRow("%s %lld", c.locale, c.units) << c.locale << Units(c.units) << c.shown;
    }
}

void TestMoney::shown() {
    QFETCH(QString, locale);
    QFETCH(Money, amount);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(amount.Format(), shown);
    // What is shown always reads back as the same amount.
    QCOMPARE(Money::Parse(shown), std::optional<Money>(amount));
}

void TestMoney::typed_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Money>("amount");
    struct Case {
        const char* locale;
        QString typed;
        qint64 units;  // -1 for text that is no amount
    };
    // Extra places round to the nearest unit: 12.34567 gives 123457 units and 12.34564 gives
    // 123456. Group separators must sit where the locale puts them, so 1,23 fails in en_GB. A
    // foreign currency symbol, a bare symbol, a doubled sign and a fifteen-digit whole amount are
    // all rejected.
    const Case cases[] = {
        {"en_GB", QStringLiteral("1234.56"), 12345600},
        {"en_GB", QStringLiteral(" £ 1,234.56 "), 12345600},
        {"en_GB", QStringLiteral(".5"), 5000},
        {"en_GB", QStringLiteral("(£5)"), -50000},
        {"en_GB", QStringLiteral("-5£"), -50000},
        {"en_GB", QStringLiteral("12.34567"), 123457},
        {"en_GB", QStringLiteral("12.34564"), 123456},
        {"en_GB", QStringLiteral("1,23"), -1},
        {"en_GB", QStringLiteral("1.2.3"), -1},
        {"en_GB", QStringLiteral("€5"), -1},
        {"en_GB", QStringLiteral("£"), -1},
        {"en_GB", QStringLiteral(""), -1},
        {"en_GB", QStringLiteral("abc"), -1},
        {"en_GB", QStringLiteral("--5"), -1},
        {"en_GB", QStringLiteral("123456789012345"), -1},
        {"en_US", QStringLiteral("$1,234,567.89"), 12345678900},
        {"en_US", QStringLiteral("1,5"), -1},
        {"en_US", QStringLiteral("0.1"), 1000},
        {"de_DE", QStringLiteral("1.234,56 €"), 12345600},
        {"de_DE", QStringLiteral("12,50"), 125000},
        {"de_DE", QStringLiteral("-3,5€"), -35000},
        {"de_DE", QStringLiteral("12.50"), -1},
        {"de_DE", QStringLiteral("12,5,0"), -1},
    };
    for (const Case& c : cases) {
        QTest::addRow("%s '%s'", c.locale, qPrintable(c.typed))
            << c.locale << c.typed << (c.units != -1) << Units(c.units == -1 ? 0 : c.units);
    }
}

void TestMoney::typed() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(Money, amount);
    QLocale::setDefault(QLocale(locale));
    const std::optional<Money> parsed = Money::Parse(typed);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        // Raw units are compared, so even a one-unit rounding difference fails the row.
        QCOMPARE(parsed->Units(), amount.Units());
    }
}

void TestMoney::sumsAreExact() {
    for (const char* locale : {"en_GB", "en_US", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const QLocale here;
        // The inputs come from QLocale::toString, so each locale gets its own decimal separator.
        // 0.1 is inexact as a double, yet three of them must equal 0.3 exactly.
        const Money tenPence = *Money::Parse(here.toString(0.1, 'f', 2));
        Money sum;
        for (int i = 0; i < 3; ++i) {
            sum += tenPence;
        }
        QCOMPARE(sum, *Money::Parse(here.toString(0.3, 'f', 2)));
        Money small;
        // least is one unit, £0.0001; adding it a thousand times must give exactly 1000 units.
        const Money least = *Money::Parse(here.toString(0.0001, 'f', 4));
        for (int i = 0; i < 1000; ++i) {
            small += least;
        }
        QCOMPARE(small.Units(), 1000);
        // ToPlainText uses a dot and two places in all three locales.
        QCOMPARE(small.ToPlainText(), QStringLiteral("0.10"));
    }
}

void TestMoney::storedAmountsComeBackExactly() {
    // Written and read through the database's currency columns, including
    // amounts whose binary form is inexact and sums made there.
    TestHome home;
    // The cases run from one unit on either side of zero up to a fifteen-digit count of units.
    const qint64 cases[] = {1000, 3000, 1, -1, 12345678901, 999999999999999, -70000};
    for (const qint64 units : cases) {
        App().Db().Execute("INSERT INTO CostSchedule (ChattelID, Budget) VALUES (1, ?)",
                           {Units(units).ToStored()});
        // The row just inserted is the one with the highest ID.
        const QVariant back = App().Db().Scalar(
            "SELECT Budget FROM CostSchedule WHERE ID = (SELECT MAX(ID) FROM CostSchedule)");
        QCOMPARE(Money::FromStored(back).Units(), units);
    }
    App().Db().Execute("DELETE FROM CostSchedule");
    for (int i = 0; i < 3; ++i) {
        App().Db().Execute("INSERT INTO CostSchedule (ChattelID, Budget) VALUES (1, ?)",
                           {Units(1000).ToStored()});
    }
    // The SUM is done by the database, and three budgets of 1000 units must come back as exactly
    // 3000 units.
    QCOMPARE(Money::FromStored(App().Db().Scalar("SELECT SUM(Budget) FROM CostSchedule")),
             Units(3000));
    // A NULL column value reads as a default Money.
    QCOMPARE(Money::FromStored(QVariant()), Money());
}

QTEST_GUILESS_MAIN(TestMoney)
#include "test_money.moc"
