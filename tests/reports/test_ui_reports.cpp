/*
 * Drives the report catalogue, the report viewer and the custom inventory dialog through mouse and
 * keyboard events, and checks what reaches the screen, the generated PDF or RTF, the printer and
 * the mail launcher. Each test builds a fresh collection with Make inside a TestHome, opens
 * frmReports, picks a report with Choose, then presses Display through DisplayReport.
 * DisplayReport copies what the chosen CReport was given into the shared Handed record and waits
 * until the viewer has its pages. The viewer's file chooser, printer chooser and launcher are
 * replaced with lambdas, so the tests see their results without real dialogs. cleanup closes every
 * dialog and clears App().PrintFromMainWindow, so no test depends on the one before.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "ReportFiles.h"
#include "ReportFixture.h"
#include "TestHome.h"
#include "Wait.h"
#include "core/MessageService.h"
#include "search/CReport.h"
#include "search/frmCustomInventory.h"
#include "search/frmReportDisplay.h"
#include "search/frmReports.h"

using namespace report_fixture;

namespace {
// Finds a child control by object name. A missing name calls qFatal, which stops the whole run
// rather than failing one test, because every later step would use the null pointer.
template <class T>
T* Control(QWidget* form, const char* name) {
    T* control = form->findChild<T*>(name);
    if (!control) {
        qFatal("control %s is missing", name);
    }
    return control;
}

// A check box or option clicked on its box, where a user clicks.
void Click(QAbstractButton* button) {
    // x = 6 lands on the indicator at the left edge, and y is half the height, so a 20-pixel-high
    // box is clicked at (6, 10). The click goes through the normal press and release handling, so
    // the toggled signal and any warning it raises fire as they would for a user.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Returns column 0 of each top-level row in the tree's order. With enabledOnly set, rows without
// Qt::ItemIsEnabled are left out, so comparing both lists shows which rows are greyed.
QStringList Rows(frmReports* form, bool enabledOnly) {
    QStringList names;
    auto* list = Control<QTreeWidget>(form, "lstReport");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (!enabledOnly || (row->flags() & Qt::ItemIsEnabled)) {
            names << row->text(0);
        }
    }
    return names;
}

// A report chosen with the mouse, as the user chooses it.
void Choose(frmReports* form, const QString& name) {
    auto* list = Control<QTreeWidget>(form, "lstReport");
    // If the name is absent, QVERIFY2 records the failure and returns from Choose only; the
    // calling test keeps running.
    const QList<QTreeWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    const QRect rect = list->visualItemRect(found.first());
    // Clicking the centre of the row's visual rectangle on the viewport makes the selection change
    // go through the tree's mouse handling.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Returns the first visible top-level widget with that object name. It is null when none is
// visible or when qobject_cast finds it is not a T.
template <class T>
T* Shown(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) {
            return qobject_cast<T*>(w);
        }
    }
    return nullptr;
}

// The needle goes through Flat before the search, so text such as a currency amount can be matched
// against page text that the tests compare without spaces, as in "EveningStar".
bool Has(const QString& flatPage, const QString& text) {
    return flatPage.contains(Flat(text));
}

// Returns the first visible report viewer among the top-level widgets, or null when none is open.
frmReportDisplay* Displayed() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<frmReportDisplay*>(w); viewer && viewer->isVisible()) {
            return viewer;
        }
    }
    return nullptr;
}

// What "Display Report" handed over, read before the catalogue goes.
struct Handed {
    // Report name as the CReport gave it, such as "Summary without pictures".
    QString name;
    // Generated query text; selectedSearchResultsBecomeKeyTests checks its WHERE clause.
    QString sql;
    // Values bound to the query's placeholders, in placeholder order.
    QVariantList params;
    // True only when the layout has a member named txtValue and that member is Visible.
    bool valueShown = false;
} handed;

// Display pressed; the viewer that opens, once its pages are there.
frmReportDisplay* DisplayReport(frmReports* form) {
    // The click runs the form's display handler. The report is read straight after it, while the
    // form still holds it.
    QTest::mouseClick(Control<QPushButton>(form, "cmdDisplay"), Qt::LeftButton);
    // If LastReport() is null, handed keeps the values from the previous call.
    if (const CReport* report = form->LastReport()) {
        const ReportLayout::Member* value = report->Report().Find("txtValue");
        handed = {report->Name(), report->SQL(), report->SQLParameters(), value && value->Visible};
    }
    frmReportDisplay* viewer = Displayed();
    // The viewer builds its pages after it appears, so the test waits on IsReady. A missing viewer
    // or a failed wait returns null, and each caller's QVERIFY(viewer) then fails.
    if (!viewer || !WaitUntil([&] { return viewer->IsReady(); })) {
        return nullptr;
    }
    return viewer;
}

// Rejects every visible top-level QDialog, then calls DeleteClosed, so that Displayed and Shown
// cannot find a window left over from an earlier step.
void CloseViewers() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) {
            dialog->reject();
        }
    }
    DeleteClosed();
}

// The collection id and the item ids in the order Make adds them.
struct Inventory {
    qint32 collection;
    QList<qint32> items;
};

// Titles and inventory numbers are in different orders: by title the items run Evening Star,
// Flying Scotsman, Mallard, Tornado; by number they run Flying Scotsman (HL-001), Evening Star
// (HL-002), Mallard (HL-003), Tornado (HL-004). The tests use this to tell a title sort from a
// number sort.
Inventory Make(int type = 0) {
    Inventory inv;
    inv.collection = AddCollection("Heritage", type);
    inv.items << AddItem(inv.collection, "Mallard", {{"InventoryNumber", "HL-003"}})
              << AddItem(inv.collection, "Flying Scotsman", {{"InventoryNumber", "HL-001"}})
              << AddItem(inv.collection, "Evening Star", {{"InventoryNumber", "HL-002"}})
              << AddItem(inv.collection, "Tornado", {{"InventoryNumber", "HL-004"}});
    // Only items[0] (Mallard) has a valuation, 1500, so that amount is the only currency value any
    // report can show.
    AddValuation(inv.items[0], 1500, "20230101", true);
    return inv;
}
}  // namespace

class TestReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function. The flag is cleared because several tests set
    // it to open the catalogue from the main window.
    void cleanup() {
        CloseViewers();
        App().PrintFromMainWindow = false;
    }
    void catalogueOffersTheReportsOfTheType_data();
    void catalogueOffersTheReportsOfTheType();
    void choosingAReportSetsItsOptions_data();
    void choosingAReportSetsItsOptions();
    void noReportChosenShowsTheSummaryWithoutPictures();
    void selectedSearchResultsBecomeKeyTests();
    void captionsTitleAndHiddenValuationsReachThePages();
    void untickingPicturesWarns();
    void exportAsksBeforeOverwriting_data();
    void exportAsksBeforeOverwriting();
    void mailHandsTheRtfToTheComposer();
    void printingSendsEveryPage();
    void customInventoryPrintsTheChosenFieldsInOrder();
    void aLongReportCanBeCancelled();
};

// Each row gives a collection type, whether the catalogue is opened from search, the rows offered,
// the rows enabled and the caption of the hide-valuations box. Offered and enabled are the same in
// every row, so no row is expected to carry "(not available yet)".
void TestReports::catalogueOffersTheReportsOfTheType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fromSearch");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("valuationsCaption");
    QTest::addRow("inventory")
        << 0 << false
        << QStringList{"Summary", "Custom Inventory",  "Detail",           "List", "Costs",
                       "Library", "Valuation History", "Current Valuation"}
        << QStringList{"Summary", "Custom Inventory",  "Detail",           "List", "Costs",
                       "Library", "Valuation History", "Current Valuation"}
        << "Hide Valuation Information";
    // Opened from search, this type offers no "Custom Inventory" row.
    QTest::addRow("inventory from search")
        << 4 << true
        << QStringList{"Summary",           "Detail",           "List", "Costs", "Library",
                       "Valuation History", "Current Valuation"}
        << QStringList{"Summary",           "Detail",           "List", "Costs", "Library",
                       "Valuation History", "Current Valuation"}
        << "Hide Valuation Information";
    QTest::addRow("layouts") << 1 << false
                             << QStringList{"Layout Summary", "Custom Inventory", "Costs",
                                            "Library"}
                             << QStringList{"Layout Summary", "Custom Inventory", "Costs",
                                            "Library"}
                             << "Hide Item List";
    QTest::addRow("spotting groups")
        << 2 << false << QStringList{"Spotting Summary", "Custom Inventory", "Costs", "Library"}
        << QStringList{"Spotting Summary", "Custom Inventory", "Costs", "Library"}
        << "Hide Spotted Items";
    QTest::addRow("spotting inventory")
        << 3 << false
        << QStringList{"Spotted Summary", "Custom Inventory", "Detail", "List", "Costs", "Library"}
        << QStringList{"Spotted Summary", "Custom Inventory", "Detail", "List", "Costs", "Library"}
        << "Hide Spotted List";
}

void TestReports::catalogueOffersTheReportsOfTheType() {
    QFETCH(int, type);
    QFETCH(bool, fromSearch);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, enabled);
    QFETCH(QString, valuationsCaption);
    TestHome home;
    Make(type);
    // Opened from search with an empty selection, or from the main window with 0.
    frmReports* form =
        fromSearch ? frmReports::OpenFromSearch(nullptr, {}) : frmReports::Open(nullptr, 0);
    QCOMPARE(form->windowTitle(), QString("Reports"));
    QCOMPARE(Rows(form, false), offered);
    QCOMPARE(Rows(form, true), enabled);
    auto* list = Control<QTreeWidget>(form, "lstReport");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        // Each row keeps its key in Qt::UserRole as "K" followed by the shown name, for example
        // "KDetail" for the row "Detail".
        QCOMPARE(row->data(0, Qt::UserRole).toString(), "K" + row->text(0));
        // Column 1 ends with "(not available yet)" exactly when the row is missing from the
        // enabled list.
        QCOMPARE(row->text(1).endsWith("(not available yet)"), !enabled.contains(row->text(0)));
    }
    QCOMPARE(Control<QCheckBox>(form, "chkHideValuations")->text(), valuationsCaption);
    // Before any report is chosen, the title field holds the default Summary title, and both boxes
    // below start ticked.
    QCOMPARE(Control<QLineEdit>(form, "txtReportTitle")->text(), QString("Gaugemark - Summary"));
    QVERIFY(Control<QCheckBox>(form, "chkNewPage")->isChecked());
    QVERIFY(Control<QCheckBox>(form, "chkHidePics")->isChecked());
    // Nothing selected in the search window: the selection cannot be used.
    if (fromSearch) {
        QCOMPARE(Control<QGroupBox>(form, "fraSearch")->title(), QString("Search Selection:"));
        QVERIFY(!Control<QRadioButton>(form, "optSelection")->isEnabled());
        QVERIFY(Control<QRadioButton>(form, "optUseAll")->isChecked());
    }
    form->close();
}

// orderIndex -1 means the report leaves the order combo at index 2, which the test sets first. The
// last three columns give the hide-valuations state and whether the box and the scope group can be
// used.
void TestReports::choosingAReportSetsItsOptions_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("newPage");
    QTest::addColumn<bool>("newPageEnabled");
    QTest::addColumn<bool>("picsEnabled");
    QTest::addColumn<bool>("orderEnabled");
    QTest::addColumn<int>("orderIndex");  // -1: left as it was
    QTest::addColumn<bool>("hideValuations");
    QTest::addColumn<bool>("hideValuationsEnabled");
    QTest::addColumn<bool>("scopeEnabled");
    QTest::addRow("Summary") << "Summary"
                             << "Gaugemark - Summary" << true << true << true << true << -1 << false
                             << true << true;
    QTest::addRow("Detail") << "Detail"
                            << "Gaugemark - Detail" << false << true << false << true << 8 << false
                            << true << true;
    QTest::addRow("List") << "List"
                          << "Gaugemark - List" << false << false << false << true << 8 << false
                          << true << true;
    QTest::addRow("Library") << "Library"
                             << "Gaugemark - Library" << false << true << true << false << -1
                             << true << false << false;
    QTest::addRow("Custom Inventory") << "Custom Inventory"
                                      << "Gaugemark - Custom Inventory" << false << false << false
                                      << false << -1 << false << false << false;
}

void TestReports::choosingAReportSetsItsOptions() {
    QFETCH(QString, report);
    QFETCH(QString, title);
    QFETCH(bool, newPage);
    QFETCH(bool, newPageEnabled);
    QFETCH(bool, picsEnabled);
    QFETCH(bool, orderEnabled);
    QFETCH(int, orderIndex);
    QFETCH(bool, hideValuations);
    QFETCH(bool, hideValuationsEnabled);
    QFETCH(bool, scopeEnabled);
    TestHome home;
    Make();
    // With this flag set, the scope group is titled "Report On:" and its selection option reads
    // "Current Item", as checked at the end of the test.
    App().PrintFromMainWindow = true;
    frmReports* form = frmReports::Open(nullptr, 1);
    auto* order = Control<QComboBox>(form, "cmbOrderBy");
    // All fourteen sortable captions: entry 8 is the inventory number.
    QCOMPARE(order->count(), 15);
    // The entry at index 8 carries 8 as its item data; Detail and List select that entry.
    QCOMPARE(order->itemData(8).toInt(), 8);
    // Index 2 and an unticked pictures box are set before choosing, so the checks show which
    // options the choice itself changed.
    order->setCurrentIndex(2);
    Control<QCheckBox>(form, "chkHidePics")->setChecked(false);
    Choose(form, report);
    auto* txtTitle = Control<QLineEdit>(form, "txtReportTitle");
    QCOMPARE(txtTitle->text(), title);
    // The title field can be edited for every report in this data set except Custom Inventory.
    QCOMPARE(txtTitle->isEnabled(), report != "Custom Inventory");
    QCOMPARE(Control<QCheckBox>(form, "chkNewPage")->isChecked(), newPage);
    QCOMPARE(Control<QCheckBox>(form, "chkNewPage")->isEnabled(), newPageEnabled);
    // Choosing any of these reports ticks pictures again, whether or not the box stays enabled.
    QVERIFY(Control<QCheckBox>(form, "chkHidePics")->isChecked());
    QCOMPARE(Control<QCheckBox>(form, "chkHidePics")->isEnabled(), picsEnabled);
    QCOMPARE(order->isEnabled(), orderEnabled);
    QCOMPARE(order->currentIndex(), orderIndex < 0 ? 2 : orderIndex);
    QCOMPARE(Control<QCheckBox>(form, "chkHideValuations")->isChecked(), hideValuations);
    QCOMPARE(Control<QCheckBox>(form, "chkHideValuations")->isEnabled(), hideValuationsEnabled);
    QCOMPARE(Control<QGroupBox>(form, "fraSearch")->isEnabled(), scopeEnabled);
    QCOMPARE(Control<QGroupBox>(form, "fraSearch")->title(), QString("Report On:"));
    QCOMPARE(Control<QRadioButton>(form, "optSelection")->text(), QString("Current Item"));
    form->close();
}

void TestReports::noReportChosenShowsTheSummaryWithoutPictures() {
    TestHome home;
    QTemporaryDir photos;
    const Inventory inv = Make();
    // Only Flying Scotsman has a photo. Its caption "Cab" must not reach that item's page, which
    // is page 1 in title order.
    AddDefaultPhoto(inv.items[1], MakePicture(photos.path(), "p.jpg", QSize(400, 300)), "Cab");
    frmReports* form = frmReports::OpenFromSearch(nullptr, {});
    // Display is pressed with no report chosen, so the handed name shows which report the form
    // falls back to.
    frmReportDisplay* viewer = DisplayReport(form);
    QVERIFY(viewer);
    QCOMPARE(handed.name, QString("Summary without pictures"));
    // The catalogue was opened from search, so the main-window flag stays clear.
    QVERIFY(!App().PrintFromMainWindow);
    // Every item of the collection, one page each, by title.
    const QStringList pages = PdfPages(viewer->PdfFile());
    QCOMPARE(pages.size(), 4);
    QCOMPARE(viewer->PageCount(), 4);
    QVERIFY(pages[0].contains("EveningStar"));
    QVERIFY(pages[3].contains("Tornado"));
    QVERIFY(!pages[1].contains("Cab"));
}

void TestReports::selectedSearchResultsBecomeKeyTests() {
    TestHome home;
    const Inventory inv = Make();
    // Mallard, Evening Star and Tornado; Flying Scotsman is left out and must not appear.
    const QList<qint32> chosen = {inv.items[0], inv.items[2], inv.items[3]};
    frmReports* form = frmReports::OpenFromSearch(nullptr, chosen);
    QVERIFY(Control<QRadioButton>(form, "optSelection")->isChecked());
    Choose(form, "List");
    frmReportDisplay* viewer = DisplayReport(form);
    QVERIFY(viewer);
    const QString sql = handed.sql;
    QVERIFY2(sql.contains(" WHERE Items.CollectionID = ? AND (Items.ID = ? OR Items.ID = ? OR "
                          "Items.ID = ?) ORDER BY"),
             qPrintable(sql));
    // The collection id binds first, then one item id for each "Items.ID = ?" in the order they
    // were chosen.
    QCOMPARE(handed.params, (QVariantList{inv.collection, chosen[0], chosen[1], chosen[2]}));
    const QString all = PdfPages(viewer->PdfFile()).join("");
    // By inventory number, as "List" chose.
    QVERIFY(all.indexOf("Mallard") > all.indexOf("EveningStar"));
    QVERIFY(all.indexOf("Tornado") > all.indexOf("Mallard"));
    QVERIFY(!all.contains("FlyingScotsman"));
}

void TestReports::captionsTitleAndHiddenValuationsReachThePages() {
    TestHome home;
    const Inventory inv = Make();
    // Renames the Title caption and deletes the Location caption row, so the page must show the
    // custom label in one place and the built-in label in the other.
    Db().Execute(
        "UPDATE Captions SET Caption = 'Locomotive' WHERE CollectionID = ? AND "
        "FieldName = 'Title'",
        {inv.collection});
    Db().Execute("DELETE FROM Captions WHERE CollectionID = ? AND FieldName = 'Location'",
                 {inv.collection});
    // Runs once with valuations shown and once hidden. Each pass opens a new catalogue, because
    // CloseViewers at the end of a pass closes the dialogs.
    for (bool hide : {false, true}) {
        App().PrintFromMainWindow = true;
        frmReports* form = frmReports::Open(nullptr, inv.items[0]);
        Choose(form, "List");
        auto* title = Control<QLineEdit>(form, "txtReportTitle");
        title->clear();
        // Typed with <, > and &, so the page must show these characters as they were typed.
        QTest::keyClicks(title, "Shed <3> & yard");
        if (hide) {
            Click(Control<QCheckBox>(form, "chkHideValuations"));
        }
        // "All Items", not the current one.
        Click(Control<QRadioButton>(form, "optUseAll"));
        frmReportDisplay* viewer = DisplayReport(form);
        QVERIFY(viewer);
        const QString page = PdfPages(viewer->PdfFile()).value(0);
        QVERIFY2(page.contains("Shed<3>&yard"), qPrintable(page));
        QVERIFY(page.contains("Locomotive:"));
        // No caption row: the label as designed.
        QVERIFY(page.contains("Location"));
        QVERIFY(page.contains("Tornado"));
        // The 1500 valuation and the total appear only when valuations are not hidden, and the
        // layout's txtValue member is visible only then too.
        QCOMPARE(page.contains(Flat(QLocale().toCurrencyString(1500.0))), !hide);
        QCOMPARE(page.contains("TotalValuation"), !hide);
        QCOMPARE(handed.valueShown, !hide);
        CloseViewers();
        // The flag set before Open is clear again by the time the viewer has been closed.
        QVERIFY(!App().PrintFromMainWindow);
    }
}

void TestReports::untickingPicturesWarns() {
    TestHome home;
    Make();
    frmReports* form = frmReports::Open(nullptr, 0);
    Choose(form, "Summary");
    // The answer is queued before the click, so the warning is answered instead of waiting for
    // input.
    MessageService::Instance().QueueAnswer("OK");
    Click(Control<QCheckBox>(form, "chkHidePics"));
    QVERIFY(!MessageService::Instance().History().isEmpty());
    const auto last = MessageService::Instance().History().last();
    QCOMPARE(last.title, QString("Warning"));
    QVERIFY(last.text.startsWith("Displaying images on reports requires a lot of system"));
    // Ticking the box again must not add to the history; only unticking warns.
    const int asked = static_cast<int>(MessageService::Instance().History().size());
    Click(Control<QCheckBox>(form, "chkHidePics"));
    QCOMPARE(MessageService::Instance().History().size(), asked);
    form->close();
}

// written is the file expected in the folder afterwards. "no extension" gives "out" with the RTF
// filter and expects out.rtf. "overwrite no" and "cancelled" expect nothing new. starts holds the
// first bytes of a PDF or RTF file.
void TestReports::exportAsksBeforeOverwriting_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");  // file, or empty when nothing is written
    QTest::addColumn<QByteArray>("starts");
    const QString pdf = "Portable Document Format (*.pdf)";
    const QString rtf = "Rich Text Format (*.rtf)";
    QTest::addRow("pdf") << "out.pdf" << pdf << false << ""
                         << "out.pdf" << QByteArray("%PDF");
    QTest::addRow("rtf") << "out.rtf" << rtf << false << ""
                         << "out.rtf" << QByteArray("{\\rtf1");
    QTest::addRow("no extension") << "out" << rtf << false << ""
                                  << "out.rtf" << QByteArray("{\\rtf1");
    QTest::addRow("overwrite yes") << "old.pdf" << pdf << true << "Yes"
                                   << "old.pdf" << QByteArray("%PDF");
    QTest::addRow("overwrite no") << "old.pdf" << pdf << true << "No"
                                  << "" << QByteArray();
    QTest::addRow("cancelled") << "" << pdf << false << ""
                               << "" << QByteArray();
}

void TestReports::exportAsksBeforeOverwriting() {
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(bool, exists);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(QByteArray, starts);
    TestHome home;
    Make();
    QTemporaryDir out;
    // An empty name leaves the path empty, and the save chooser then returns it as a cancelled
    // dialog would.
    const QString path = name.isEmpty() ? QString() : QDir(out.path()).filePath(name);
    if (exists) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    frmReports* form = frmReports::Open(nullptr, 0);
    Choose(form, "Detail");
    frmReportDisplay* viewer = DisplayReport(form);
    QVERIFY(viewer);
    QString offered;
    // Replaces the save dialog: it records the filter list offered, reports the row's filter as
    // chosen, and returns the row's path.
    viewer->SetSaveChooser([&](QWidget*, const QString& filters, QString* selected) {
        offered = filters;
        *selected = filter;
        return path;
    });
    // An answer is queued only for the rows where the file already exists, because only they are
    // asked about overwriting.
    if (!answer.isEmpty()) {
        MessageService::Instance().QueueAnswer(answer);
    }
    QTest::mouseClick(Control<QPushButton>(viewer, "cmdExport"), Qt::LeftButton);
    QCOMPARE(offered, QString("Portable Document Format (*.pdf);;Rich Text Format (*.rtf)"));
    if (exists) {
        const auto asked = MessageService::Instance().History().last();
        QCOMPARE(asked.title, QString("Warning."));
        QCOMPARE(asked.text, QString("File already exists. Overwrite existing file?"));
    }
    QDir dir(out.path());
    // When nothing should be written, the folder holds only the pre-made file, if there was one,
    // still holding the three bytes "old".
    if (written.isEmpty()) {
        QStringList left = dir.entryList(QDir::Files);
        QCOMPARE(left, exists ? QStringList{name} : QStringList{});
        if (exists) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old"));
        }
        return;
    }
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith(starts));
    // PDF text is read through PdfPages; RTF is searched as raw bytes for an item title and the
    // report title.
    if (starts == "%PDF") {
        QVERIFY(PdfPages(file.fileName()).join("").contains("Tornado"));
    } else {
        QVERIFY(bytes.contains("Tornado") && bytes.contains("Gaugemark - Detail"));
    }
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestReports::mailHandsTheRtfToTheComposer() {
    TestHome home;
    Make();
    frmReports* form = frmReports::Open(nullptr, 0);
    Choose(form, "List");
    frmReportDisplay* viewer = DisplayReport(form);
    QVERIFY(viewer);
    QString program;
    QStringList arguments;
    // The mail program path is only passed on; the launcher below takes the call, so no process is
    // started.
    viewer->SetMailProgram("/usr/bin/true-mail");
    viewer->SetLauncher([&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        return true;
    });
    QTest::mouseClick(Control<QPushButton>(viewer, "cmdMail"), Qt::LeftButton);
    const QString attached = QDir(home.Path()).filePath("reports/Report.rtf");
    QCOMPARE(program, QString("/usr/bin/true-mail"));
    // The launcher is given the report title as subject and the RTF written under the home's
    // reports folder as attachment.
    QCOMPARE(arguments, (QStringList{"--subject", "Gaugemark - List", "--attach", attached}));
    QFile rtf(attached);
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    QVERIFY(rtf.readAll().contains("Evening Star"));

    // Without a mail program the user is told where the file is.
    viewer->SetLauncher([](const QString&, const QStringList&) { return false; });
    MessageService::Instance().QueueAnswer("OK");
    QTest::mouseClick(Control<QPushButton>(viewer, "cmdMail"), Qt::LeftButton);
    const auto notice = MessageService::Instance().History().last();
    QVERIFY(notice.text.startsWith("No mail program could be opened."));
    QVERIFY(notice.text.contains(QDir::toNativeSeparators(attached)));
}

void TestReports::printingSendsEveryPage() {
    TestHome home;
    Make();
    frmReports* form = frmReports::Open(nullptr, 0);
    Choose(form, "Summary");
    frmReportDisplay* viewer = DisplayReport(form);
    QVERIFY(viewer);
    QTemporaryDir out;
    const QString printed = QDir(out.path()).filePath("printed.pdf");
    // Skips the print dialog and points the printer at a PDF file, so the printed pages can be
    // counted: four items give 4 pages.
    viewer->SetPrinterChooser([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    QTest::mouseClick(Control<QPushButton>(viewer, "cmdPrint"), Qt::LeftButton);
    QPdfDocument pdf;
    QCOMPARE(pdf.load(printed), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 4);
    // A cancelled print dialog prints nothing.
    QFile::remove(printed);
    // A chooser that returns false acts like a cancelled print dialog. The file was removed first,
    // so its absence shows nothing was printed.
    viewer->SetPrinterChooser([](QPrinter&, QWidget*) { return false; });
    QTest::mouseClick(Control<QPushButton>(viewer, "cmdPrint"), Qt::LeftButton);
    QVERIFY(!QFile::exists(printed));
}

void TestReports::customInventoryPrintsTheChosenFieldsInOrder() {
    TestHome home;
    const Inventory inv = Make();
    App().PrintFromMainWindow = true;
    frmReports* form = frmReports::Open(nullptr, inv.items[0]);
    Choose(form, "Custom Inventory");
    // For Custom Inventory, Display opens the frmCustomInventory dialog instead of the viewer, and
    // the main-window flag is cleared.
    QTest::mouseClick(Control<QPushButton>(form, "cmdDisplay"), Qt::LeftButton);
    QVERIFY(!App().PrintFromMainWindow);
    auto* inventory = qobject_cast<frmCustomInventory*>(Shown<QDialog>("frmCustomInventory"));
    QVERIFY(inventory);
    DeleteClosed();
    // The current item's row, in the chosen columns.
    auto* rows = Control<QTableWidget>(inventory, "grdRows");
    // The catalogue was opened for items[0] with the flag set, so the grid has one row, Mallard,
    // with Inventory No in column 0 and the title in column 1.
    QCOMPARE(rows->rowCount(), 1);
    QCOMPARE(rows->horizontalHeaderItem(0)->text(), QString("Inventory No"));
    QCOMPARE(rows->item(0, 1)->text(), QString("Mallard"));
    // Category out; Title first.
    auto* fields = Control<QListWidget>(inventory, "lstFields");
    fields->findItems("Category", Qt::MatchExactly).first()->setCheckState(Qt::Unchecked);
    // Row 1 is Title, below InventoryNumber; moving it up puts Title first. Unchecked Category
    // drops out of the chosen fields.
    fields->setCurrentRow(1);
    QTest::mouseClick(Control<QPushButton>(inventory, "cmdUp"), Qt::LeftButton);
    QCOMPARE(inventory->ChosenFields(),
             (QStringList{"Title", "InventoryNumber", "Artist", "Location", "TrueAmount"}));
    QTest::mouseClick(Control<QPushButton>(inventory, "cmdDisplay"), Qt::LeftButton);
    // The dialog's own Display opens the viewer, so the test waits on it here instead of using
    // DisplayReport.
    frmReportDisplay* viewer = Displayed();
    QVERIFY(viewer);
    QVERIFY(WaitUntil([&] { return viewer->IsReady(); }));
    const QString page = PdfPages(viewer->PdfFile()).value(0);
    QVERIFY2(page.contains("Gaugemark-CustomInventory"), qPrintable(page));
    QVERIFY(page.indexOf("Title") < page.indexOf("InventoryNo"));
    QVERIFY(page.contains("Mallard") && page.contains("HL-003"));
    // Only the current item is printed, so Tornado is absent, and the unchecked Category label is
    // missing too.
    QVERIFY(!page.contains("Category") && !page.contains("Tornado"));
    QVERIFY(Has(page, QLocale().toCurrencyString(1500.0)));
}

void TestReports::aLongReportCanBeCancelled() {
    TestHome home;
    const Inventory inv = Make();
    // 300 more items keep the List report reading rows long enough for the cancel click to arrive
    // first.
    for (int i = 0; i < 300; ++i) {
        AddItem(inv.collection, QString("Wagon %1").arg(i));
    }
    frmReports* form = frmReports::Open(nullptr, 0);
    Choose(form, "List");
    // Pressed while the rows are still being read.
    QTimer::singleShot(0, [] {
        if (frmReportDisplay* viewer = Displayed()) {
            auto* cancel = Control<QPushButton>(viewer, "cmdCancel");
            if (cancel->isVisible()) {
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        }
    });
    QTest::mouseClick(Control<QPushButton>(form, "cmdDisplay"), Qt::LeftButton);
    frmReportDisplay* viewer = Displayed();
    QVERIFY(viewer);
    // After the cancel the viewer has no pages, hides Cancel, disables Export and records no
    // error.
    QVERIFY(!viewer->IsReady());
    QCOMPARE(viewer->PageCount(), 0);
    QVERIFY(!Control<QPushButton>(viewer, "cmdCancel")->isVisible());
    QVERIFY(!Control<QPushButton>(viewer, "cmdExport")->isEnabled());
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestReports)
#include "test_ui_reports.moc"
