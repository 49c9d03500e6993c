/*
 * Checks small text helpers with Qt's data-driven tests: each _data slot fills named columns, and
 * the slot of the same name fetches one row at a time and compares the helper's result with the
 * expected value. initTestCase sets the default locale before any row runs, and the date rows
 * depend on it. The provider rows read their result back from the shared App() state, so each row
 * overwrites what the row before it left.
 */
#include <QtTest>

#include "core/AppState.h"
#include "core/HtmlText.h"
#include "core/TextRoutines.h"
#include "core/modDatabase.h"
#include "core/modGeneral.h"

class TestTextRoutines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before every other slot; the rows below expect the day/month/year order of this
    // locale, so a different locale changes the expected strings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void formatStoredDate_data();
    void formatStoredDate();
    void providerName_data();
    void providerName();
    void screenWidthClass_data();
    void screenWidthClass();
    void smallHelpers();
    void pageText();
};

// A stored date is four digits of year and then two two-digit parts; a formatted date is expected
// only when one part can be the month and the other makes a real day, and otherwise the input
// comes back unchanged.
void TestTextRoutines::formatStoredDate_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "20031225"
                           << "25/12/2003";
    // 25 cannot be a month but 12 can, so the parts are expected to be read the other way round,
    // still giving 25/12/2003.
    QTest::newRow("day and month swapped") << "20032512"
                                           << "25/12/2003";
    QTest::newRow("month zero") << "20030012"
                                << "20030012";
    QTest::newRow("neither part a month") << "20032530"
                                          << "20032530";
    // 02 is a real month, but 31 February is not a real day, so the input is expected back
    // unchanged.
    QTest::newRow("day that does not exist") << "20030231"
                                             << "20030231";
    QTest::newRow("too short") << "2003122"
                               << "2003122";
    QTest::newRow("not numeric") << "2003-1-2"
                                 << "2003-1-2";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextRoutines::formatStoredDate() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(FormatStoredDate(stored), shown);
}

// Only a lone 351, 35 or 35.0 picks an older provider name; an empty string, a word or two numbers
// together all fall back to the 4.0 name.
void TestTextRoutines::providerName_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("provider");
    QTest::newRow("351") << "351"
                         << "Microsoft.Jet.OLEDB.3.51";
    QTest::newRow("35") << "35"
                        << "Microsoft.Jet.OLEDB.3.5";
    QTest::newRow("35.0") << "35.0"
                          << "Microsoft.Jet.OLEDB.3.5";
    QTest::newRow("blanks around") << " 35 "
                                   << "Microsoft.Jet.OLEDB.3.5";
    QTest::newRow("4") << "4"
                       << "Microsoft.Jet.OLEDB.4.0";
    QTest::newRow("word") << "fast"
                          << "Microsoft.Jet.OLEDB.4.0";
    QTest::newRow("empty") << ""
                           << "Microsoft.Jet.OLEDB.4.0";
    QTest::newRow("two numbers") << "35 351"
                                 << "Microsoft.Jet.OLEDB.4.0";
}

// SetADOProvider returns nothing and writes into App(), so each row reads App().ProviderName after
// the call.
void TestTextRoutines::providerName() {
    QFETCH(QString, commandLine);
    QFETCH(QString, provider);
    SetADOProvider(commandLine);
    QCOMPARE(App().ProviderName, provider);
}

// Rows sit at and just below the 800, 1024 and 1280 boundaries: a width maps to the largest
// boundary not above it, below 800 gives 0, and 2560 still gives 1280.
void TestTextRoutines::screenWidthClass_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("widthClass");
    for (auto [w, c] : {std::pair{799, 0},
                        {800, 800},
                        {1023, 800},
                        {1024, 1024},
                        {1279, 1024},
                        {1280, 1280},
                        {2560, 1280}}) {
        QTest::addRow("%d", w) << w << c;
    }
}

void TestTextRoutines::screenWidthClass() {
    QFETCH(int, width);
    QFETCH(int, widthClass);
    QCOMPARE(ScreenWidthClassFor(width), widthClass);
}

void TestTextRoutines::smallHelpers() {
    QCOMPARE(ReplaceQuotes("Driver's mate's cab"), QString("Driver`s mate`s cab"));
    QCOMPARE(ReplaceQuotes("No quotes"), QString("No quotes"));
    // Pairs are reversed as pairs, so "11","22","33" become "332211"; five characters cannot split
    // into pairs and give an empty string.
    QCOMPARE(SwapColourOrder("112233"), QString("332211"));
    QCOMPARE(SwapColourOrder("12345"), QString());
    // A null value must become an empty string that is itself not null, which is why isNull is
    // checked as well as the text.
    QCOMPARE(NullToEmpty(QVariant()).toString(), QString(""));
    QVERIFY(!NullToEmpty(QVariant()).isNull());
    QCOMPARE(NullToZero(QVariant()).toInt(), 0);
    QCOMPARE(NullToZero(QVariant(7)).toInt(), 7);
    // Zero-padded year, month and day: 5 January 2024 gives "20240105", the eight-digit form that
    // FormatStoredDate reads.
    QCOMPARE(ToDateKey(QDate(2024, 1, 5)), QString("20240105"));
}

// What may reach a page: text that cannot end an attribute of either quote,
// file addresses that keep "#" and "?" in the name, and only real colours.
void TestTextRoutines::pageText() {
    // Single quotes become &#39; and double quotes &quot;, as well as &, < and >, so the escaped
    // text stays inside an attribute value whichever quote encloses it.
    QCOMPARE(HtmlEscaped(R"(x'onerror='a("b")'&<y>)"),
             QString("x&#39;onerror=&#39;a(&quot;b&quot;)&#39;&amp;&lt;y&gt;"));
    // "#", "?", space and "%" are percent-encoded so they stay in the file name instead of
    // starting a fragment or query; the apostrophe is left as it is.
    QCOMPARE(FileUrl("/pics/a#b?c d%e's.png"), QString("file:///pics/a%23b%3Fc%20d%25e's.png"));
    // Upper-cased with one leading "#" whether or not the input had one; any text after the six
    // digits gives no attribute at all.
    QCOMPARE(BackgroundAttribute("d8e4d6"), QString(" bgcolor=#D8E4D6"));
    QCOMPARE(BackgroundAttribute("#D8E4D6"), QString(" bgcolor=#D8E4D6"));
    QCOMPARE(BackgroundAttribute("D8E4D6 onmouseover=x()"), QString());
}

QTEST_GUILESS_MAIN(TestTextRoutines)
#include "test_text_routines.moc"
