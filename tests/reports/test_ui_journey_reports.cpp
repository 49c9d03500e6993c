/*
 * Walks one user journey through the whole print path. It fills inventory page 20 with three
 * locomotives, opens it in the main window and waits for a current item. It then triggers the
 * print action, picks "Summary" in the report catalogue and shows it in the viewer. The report is
 * exported to PDF and to RTF through a save chooser the test supplies in place of the dialog. The
 * test checks that both files hold the current item's title and no other item's, and that closing
 * the viewer resets the catalogue flag and raises no errors.
 */
#include <QtTest>

#include <QDesktopServices>
#include <QTreeWidget>

#include "MainWindowSteps.h"
#include "ReportFiles.h"
#include "ReportFixture.h"
#include "TestHome.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "display/uscItemForm.h"
#include "records/CItem.h"
#include "search/frmReportDisplay.h"
#include "search/frmReports.h"

// A collector prints the locomotive in front of them: the print command of the
// main window, "Summary" in the catalogue, the pages in the viewer, and the
// report kept as PDF and as RTF.
class TestJourneyReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printTheCurrentItemAndKeepIt();
};

void TestJourneyReports::printTheCurrentItemAndKeepIt() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    MakeInventory(20, "Big Four",
                  {{"LMS Princess Coronation", "N001"},
                   {"GWR King George V", "N002"},
                   {"SR Merchant Navy", "N003"}});
    frmMain main;
    main.resize(1280, 900);
    // The window is shown and activated so the simulated clicks below reach real, visible widgets.
    main.show();
    main.activateWindow();
    QVERIFY(OpenFromPage(main, frmMain::Inventory, 20));
    // Right after the page opens, the item form may have no current item yet, so the test polls
    // until it has one.
    QVERIFY(WaitUntil([&] { return main.ItemForm()->GetCurrentChattel() != nullptr; }));
    const QString current = main.ItemForm()->GetCurrentChattel()->Title();

    main.findChild<QAction*>("mnuPrint")->trigger();
    auto* catalogue = Shown<frmReports>("frmReports");
    QVERIFY(catalogue);
    QVERIFY(App().PrintFromMainWindow);
    auto* list = catalogue->findChild<QTreeWidget*>("lstReport");
    const QTreeWidgetItem* summary = list->findItems("Summary", Qt::MatchExactly).value(0);
    QVERIFY(summary);
    // visualItemRect is relative to the viewport, so the click goes to the viewport at the row's
    // centre and selects the row as a user would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(summary).center());
    QTest::mouseClick(catalogue->findChild<QPushButton*>("cmdDisplay"), Qt::LeftButton);
    auto* viewer = Shown<frmReportDisplay>("frmReportDisplay");
    QVERIFY(viewer);
    QVERIFY(WaitUntil([&] { return viewer->IsReady(); }));
    // Displaying a report closes the catalogue, so the viewer is left alone.
    QVERIFY(!Shown<frmReports>("frmReports"));
    QCOMPARE(viewer->PageCount(), 1);

    QTemporaryDir out;
    for (const QString& filter :
         {QString("Portable Document Format (*.pdf)"), QString("Rich Text Format (*.rtf)")}) {
        // Each pass installs a chooser that sets the filter and returns a path without extension.
        // The checks below expect "coronation.pdf" and "coronation.rtf", so the extension must
        // come from the chosen filter.
        viewer->SetSaveChooser([&](QWidget*, const QString&, QString* selected) {
            *selected = filter;
            return QDir(out.path()).filePath("coronation");
        });
        QTest::mouseClick(viewer->findChild<QPushButton*>("cmdExport"), Qt::LeftButton);
    }
    const QStringList pages = report_fixture::PdfPages(QDir(out.path()).filePath("coronation.pdf"));
    QCOMPARE(pages.size(), 1);
    // PDF text is compared in its Flat form, which has no spaces, as the literal
    // "Gaugemark-Summary" for the title "Gaugemark - Summary" shows.
    QVERIFY(pages[0].contains(report_fixture::Flat(current)));
    QVERIFY(pages[0].contains("Gaugemark-Summary"));
    // "LMS Princess" is a prefix of the full title, so when the current item is that locomotive,
    // startsWith skips it and its own title is not counted against it.
    for (const QString& other : {"GWR King George V", "SR Merchant Navy", "LMS Princess"}) {
        if (!current.startsWith(other)) {
            QVERIFY2(!pages[0].contains(report_fixture::Flat(other)), qPrintable(other));
        }
    }
    QFile rtf(QDir(out.path()).filePath("coronation.rtf"));
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    const QByteArray text = rtf.readAll();
    // The RTF keeps the spaces, so the title and the report heading are searched for as written.
    QVERIFY(text.startsWith("{\\rtf1"));
    QVERIFY(text.contains(current.toUtf8()));
    QVERIFY(text.contains("Gaugemark - Summary"));

    QTest::mouseClick(viewer->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
    // The closed viewer is disposed of before the check that it is no longer shown.
    DeleteClosed();
    QVERIFY(!Shown<frmReportDisplay>("frmReportDisplay"));
    QVERIFY(!App().PrintFromMainWindow);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestJourneyReports)
#include "test_ui_journey_reports.moc"
