/*
 * Runs the command-line report entry the way a script would. Run prefixes the "report" verb and
 * captures the exit code and everything written to the two streams. MakeInventory builds one
 * collection with two locomotives, only one of them with a default photograph, plus a collection
 * of another type. One test checks the files written on success. One checks how options set row
 * order and picture count. A data-driven test checks that each refusal exits with 2, prints its
 * message and writes no file.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "ReportFiles.h"
#include "ReportFixture.h"
#include "TestHome.h"
#include "search/ReportCommand.h"

using namespace report_fixture;

namespace {
// The exit code of one run and the text it wrote to standard output and to the error stream.
struct Outcome {
    int code;
    QString out;
    QString err;
};

Outcome Run(const QStringList& arguments) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // The verb is prefixed here, so callers pass only the options.
    const int code = ReportCommand::Run(QStringList{"report"} + arguments, outStream, errStream);
    return {code, out, err};
}

void MakeInventory(const QString& photoFolder) {
    const qint32 c = AddCollection("Heritage Locomotives", 0);
    // Mallard gets inventory number B-2 and Tornado A-1, so ordering by inventory number puts
    // Tornado first while ordering by title or entry puts Mallard first; the cases below rely on
    // this.
    const qint32 mallard = AddItem(c, "Mallard", {{"InventoryNumber", "B-2"}});
    AddItem(c, "Tornado", {{"InventoryNumber", "A-1"}});
    // Only Mallard has a photograph, so a report with pictures embeds exactly one.
    AddDefaultPhoto(mallard, MakePicture(photoFolder, "m.jpg", QSize(1200, 800)), "Side view");
    // A collection of type 1, which lets the refusal table ask for a report that this type does
    // not offer.
    AddCollection("Layouts of mine", 1);
}
}  // namespace

// The report command as a script meets it: files written on success, a clear
// error, a non-zero exit and nothing written otherwise.
class TestReportCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesPdfAndRtf();
    void orderAndPicturesFollowTheOptions();
    void refusesWithoutWriting_data();
    void refusesWithoutWriting();
};

void TestReportCommand::writesPdfAndRtf() {
    TestHome home;
    QTemporaryDir photos;
    MakeInventory(photos.path());
    QTemporaryDir out;
    const QString pdf = QDir(out.path()).filePath("summary.pdf");
    const QString rtf = QDir(out.path()).filePath("summary.rtf");
    // The collection name is given in lower case and is still found, so names are matched without
    // regard to case.
    const Outcome run = Run({"--collection", "heritage locomotives", "--report", "Summary", "--pdf",
                             pdf, "--rtf", rtf});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY(run.out.contains("summary.pdf") && run.out.contains("summary.rtf"));
    const QStringList pages = PdfPages(pdf);
    // The summary prints one item per page, hence two pages for the two locomotives.
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains("Gaugemark-Summary") && pages[0].contains("Mallard"));
    // "Sideview" is the photograph's caption in Flat form.
    QVERIFY(pages[0].contains("Sideview"));
    QFile file(rtf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("{\\rtf1"));
    QCOMPARE(bytes.count("\\pict\\jpegblip"), 1);
    // In the summary Mallard comes first, unlike the List report's default order by inventory
    // number in the first case below.
    QVERIFY(bytes.indexOf("Mallard") < bytes.indexOf("Tornado"));
    // Nothing but the two files.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestReportCommand::orderAndPicturesFollowTheOptions() {
    TestHome home;
    QTemporaryDir photos;
    MakeInventory(photos.path());
    QTemporaryDir out;
    const QString rtf = QDir(out.path()).filePath("x.rtf");
    struct Case {
        QStringList options;
        bool mallardFirst;
        int pictures;
    };
    // Each case gives the options, whether Mallard precedes Tornado in the RTF, and how many
    // pictures the RTF holds. "summary" in lower case keeps its one picture, so report names also
    // match without regard to case.
    const QList<Case> cases = {
        {{"--report", "List"}, false, 0},  // the inventory number, as the catalogue chooses
        {{"--report", "List", "--order", "Title"}, true, 0},
        {{"--report", "Detail", "--order", "entry"}, true, 0},
        {{"--report", "Summary", "--hide-pictures"}, true, 0},
        {{"--report", "Summary without pictures"}, true, 0},
        {{"--report", "Custom Inventory"}, true, 0},
        {{"--report", "summary"}, true, 1},
        {{"--report", "Costs"}, true, 0},
        {{"--report", "Valuation History"}, true, 1},  // the default photograph, always
        {{"--report", "Current Valuation", "--hide-pictures"}, true, 0},
    };
    // Every case writes the same x.rtf, so each run overwrites the previous file before it is
    // read.
    for (const Case& c : cases) {
        const Outcome run =
            Run(QStringList{"--collection", "Heritage Locomotives", "--rtf", rtf} + c.options);
        // The failing options are joined into the message, so a failure names its case.
        QVERIFY2(run.code == 0, qPrintable(c.options.join(' ') + ": " + run.err));
        QFile file(rtf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.indexOf("Mallard") < bytes.indexOf("Tornado"), c.mallardFirst);
        QCOMPARE(bytes.count("\\pict"), c.pictures);
    }
}

void TestReportCommand::refusesWithoutWriting_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("error");
    // The unknown-report error lists the reports offered for the collection. The next row shows
    // that a collection of another type lists different ones, and "List" is not among them.
    QTest::addRow("unknown report")
        << QStringList{"--collection", "Heritage Locomotives", "--report", "Everything"} << 2
        << "This collection has no report named \"Everything\". Reports: Summary, Custom "
           "Inventory, Detail, List, Costs, Library, Valuation History, Current Valuation.";
    QTest::addRow("report of another type")
        << QStringList{"--collection", "Layouts of mine", "--report", "List"} << 2
        << "This collection has no report named \"List\".";
    QTest::addRow("unknown collection")
        << QStringList{"--collection", "Nobody's", "--report", "Summary"} << 2
        << "There is no collection named \"Nobody's\".";
    QTest::addRow("unknown order")
        << QStringList{"--collection", "Heritage Locomotives", "--report", "List", "--order",
                       "Colour"}
        << 2 << "\"Colour\" is not a field to order by.";
    QTest::addRow("no output") << QStringList{"--collection", "Heritage Locomotives", "--report",
                                              "List", "--pdf"}
                               << 2 << "Missing value after '--pdf'.";
    QTest::addRow("unknown option")
        << QStringList{"--collection", "Heritage Locomotives", "--report", "List", "--colour"} << 2
        << "Unknown option 'colour'.";
}

void TestReportCommand::refusesWithoutWriting() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, error);
    TestHome home;
    QTemporaryDir photos;
    MakeInventory(photos.path());
    QTemporaryDir out;
    const QString pdf = QDir(out.path()).filePath("r.pdf");
    const QString rtf = QDir(out.path()).filePath("r.rtf");
    if (!arguments.contains("--pdf")) {
        arguments << "--pdf" << pdf << "--rtf" << rtf;
    }
    const Outcome run = Run(arguments);
    QCOMPARE(run.code, code);
    // Only the start of the message is compared, so a message that continues, such as one listing
    // the available reports, still matches.
    QVERIFY2(run.err.startsWith(error), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QVERIFY(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_MAIN(TestReportCommand)
#include "test_ui_report_command.moc"
