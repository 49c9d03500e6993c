/*
 * Follows one item of collection 30 through its valuation, cost and media windows in the running
 * main window, then checks that everything survives a restart. MakeInventory writes the
 * collection, its settings and captions copied from collection 0, and one item. OpenInventory
 * reaches the item through the collections page. FollowLink clicks a top-frame link on the item
 * form and waits for the window of the requested type. Summary reads a detail-frame element, Print
 * reads the report viewer's PDF back as text, and CloseAndWait closes a dialog and waits until it
 * is destroyed. The test closes the database, starts again and compares the summaries and windows.
 */
#include <QtTest>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "ControlInput.h"
#include "PageScript.h"
#include "TestHome.h"
#include "collections/uscCollections.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "display/uscItemForm.h"
#include "media/frmMedia.h"
#include "records/CItem.h"
#include "reports/ReportFiles.h"
#include "search/frmReportDisplay.h"
#include "ui/StartupSequence.h"
#include "ui/frmMain.h"
#include "valuations/frmChattelCostSchedule.h"
#include "valuations/frmValuationHistory.h"

namespace {
// The collection id used for the seeded rows and for the link the collections page shows.
constexpr qint32 kCollection = 30;

// An inventory of one locomotive, made as the collections page would.
qint32 MakeInventory() {
    Connection& db = App().Db();
    db.Execute(
        "INSERT INTO Collections (ID, CollectionName, CollectionType, DateAdded) "
        "VALUES (?, 'Museum pieces', 0, '20240302')",
        {kCollection});
    db.Execute(
        "INSERT INTO System (CollectionID, HTMLScroller, NoItems, ShowThumbnails, "
        "ThumbnailX, ThumbnailY, BoldTitle, S_BackColor, S_ItemBackColor, S_TextColor, "
        "S_BorderColor) SELECT ?, HTMLScroller, NoItems, ShowThumbnails, ThumbnailX, "
        "ThumbnailY, BoldTitle, S_BackColor, S_ItemBackColor, S_TextColor, S_BorderColor "
        "FROM System WHERE CollectionID = 0",
        {kCollection});
    db.Execute(
        "INSERT INTO Captions (CollectionID, FieldName, Caption) "
        "SELECT ?, FieldName, Caption FROM Captions WHERE CollectionID = 0",
        {kCollection});
    // Only the title is set; every other column of the item keeps its default.
    db.Execute("INSERT INTO Items (CollectionID, Title) VALUES (?, 'GWR 4073 Caerphilly Castle')",
               {kCollection});
    return static_cast<qint32>(db.LastInsertId());
}

// The Inventory button, then the collection's name; the item form once it
// shows the item.
uscItemForm* OpenInventory(frmMain* main, qint32 item) {
    QSignalSpy populated(main->CollectionsPage(), &uscCollections::Populated);
    QTest::mouseClick(main->findChild<QPushButton*>("cmdButton0"), Qt::LeftButton);
    if (!populated.wait(30000)) {
        return nullptr;
    }
    // The id is padded to six digits, so 30 becomes "000030" and the selector is
    // a[href='C000030'].
    Eval(main->CollectionsPage()->Browser(),
         QString("window.frames[2].document.querySelector(\"a[href='C%1']\").click()")
             .arg(kCollection, 6, 10, QChar('0')));
    uscItemForm* form = main->ItemForm();
    const bool shown = WaitUntil([&] {
        return form->GetCurrentChattel() && form->GetCurrentChattel()->ID() == item &&
               form->IsIdle();
    });
    return shown ? form : nullptr;
}

// Follows one of the form's top links and returns the window it opened.
template <class W>
W* FollowLink(frmMain* main, uscItemForm* form, const char* href) {
    // href is an in-page anchor such as "#val". The link is clicked in the frame numbered
    // uscItemForm::kTopFrame.
    Eval(form->ItemWB(), QString("window.frames[%1].document.querySelector(\"a[href='%2']\")"
                                 ".click()")
                             .arg(uscItemForm::kTopFrame)
                             .arg(href));
    W* window = nullptr;
    // findChild returns the first child of type W. If the wait times out, the last lookup is
    // returned, which may be null.
    WaitUntil([&] {
        window = main->findChild<W*>();
        return window && window->isVisible();
    });
    return window;
}

// Reads the textContent of the element with the given id inside the frame numbered
// uscItemForm::kDetailFrame.
QString Summary(uscItemForm* form, const char* id) {
    return Eval(form->ItemWB(), QString("window.frames[%1].document.getElementById('%2')"
                                        ".textContent")
                                    .arg(uscItemForm::kDetailFrame)
                                    .arg(id))
        .toString();
}

void CloseAndWait(QDialog* window) {
    // The QPointer becomes null when the dialog is destroyed, so the wait ends on deletion rather
    // than on merely being hidden.
    QPointer<QDialog> guard = window;
    Click(window, "cmdClose");
    WaitUntil([&] { return guard.isNull(); });
}

// The window's Print button; the viewer's pages as read back, once it closed.
QString Print(QDialog* window) {
    // The viewer is looked up as a child of the window after the click. If there is none, or it
    // never becomes ready, the result is an empty string.
    Click(window, "cmdPrint");
    QPointer<frmReportDisplay> viewer = window->findChild<frmReportDisplay*>();
    if (!viewer || !WaitUntil([&] { return viewer->IsReady(); })) {
        return {};
    }
    // The pages are joined with no separator, and the expected snippets below are matched against
    // that single string.
    const QString text = report_fixture::PdfPages(viewer->PdfFile()).join(QString());
    // Closing the viewer and waiting until it is destroyed means a later Print on the same window
    // cannot find this viewer again.
    viewer->close();
    WaitUntil([&] { return viewer.isNull(); });
    return text;
}

// Writes the four bytes "data" so the chosen file exists and is not empty. Returns its full path;
// the file is closed when QFile goes out of scope.
QString Touch(const QTemporaryDir& dir, const QString& name) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write("data");
    return file.fileName();
}
}  // namespace

// A collector values a locomotive twice, records two costs, attaches a
// document and a clip, and finds it all again after a restart.
class TestJourneyItemMoney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valueCostAndAttach();
};

void TestJourneyItemMoney::valueCostAndAttach() {
    TestHome home(false);
    QTemporaryDir files;
    qint32 item = 0;
    {
        StartupSequence startup;
        startup.SetScreenWidth(1024);
        QCOMPARE(startup.Main({}), StartupSequence::Result::Started);
        item = MakeInventory();
        frmMain* main = startup.MainWindow();
        main->resize(1024, 768);
        uscItemForm* form = OpenInventory(main, item);
        QVERIFY(form);
        // Before any valuation has been made, the summary shows this placeholder.
        QCOMPARE(Summary(form, "i_valuation"), QString("(no present valuation)"));

        // Valued twice: a fixed amount, then a range made present.
        auto* history = FollowLink<frmValuationHistory>(main, form, "#val");
        QVERIFY(history);
        Click(history, "cmdValuationNew");
        // The fixed amount is typed with a currency sign and a thousands separator, as a user
        // might enter it.
        Type(history->ValuationDialog(), "dtValuationDate", "01/03/2020");
        Type(history->ValuationDialog(), "txtAmount", "£9,500");
        Click(history->ValuationDialog(), "cmdApply");
        Click(history, "cmdValuationNew");
        // The second valuation is a range, lower 12000 and upper 14500.50, ticked as present.
        Click(history->ValuationDialog(), "optRange");
        Type(history->ValuationDialog(), "txtAmountLower", "12000");
        Type(history->ValuationDialog(), "txtAmountUpper", "14500.50");
        Click(history->ValuationDialog(), "chkPresent");
        Click(history->ValuationDialog(), "cmdApply");
        QCOMPARE(history->findChild<QTreeWidget*>("lstHistory")->topLevelItemCount(), 2);
        const QString printed = Print(history);
        // The fixed valuation prints "(none)" as its upper bound and "No" as present. The total is
        // £12,000.00, the lower bound of the present range, not the sum of both valuations (9,500
        // + 12,000 = 21,500).
        for (const char* text : {"Gaugemark-ValuationHistory", "GWR4073CaerphillyCastle",
                                 "01/03/2020(none)£9,500.00No", "£12,000.00-£14,500.50Yes",
                                 "TotalValuation:£12,000.00"}) {
            QVERIFY2(printed.contains(text), text);
        }
        CloseAndWait(history);
        // The form's summary is refreshed only after the history window closes, so the test waits
        // for the new range text.
        QVERIFY(WaitUntil([&] { return Summary(form, "i_valuation") == "£12,000.00-£14,500.50"; }));
        QCOMPARE(Summary(form, "i_valuations"), QString("2"));

        // Two costs.
        auto* costs = FollowLink<frmChattelCostSchedule>(main, form, "#cos");
        QVERIFY(costs);
        // The budgets are 4000 + 1500 = 5500 and the actuals 4250.75 + 0 = 4250.75, so the balance
        // is 5500 − 4250.75 = 1249.25.
        for (const auto& [details, budget, actual] :
             {std::tuple{"Boiler ticket", "4000", "4250.75"}, std::tuple{"Repaint", "1500", "0"}}) {
            Click(costs->View(), "cmdAdd");
            Type(costs->View()->EntryDialog(), "txtDetails", details);
            Type(costs->View()->EntryDialog(), "txtBudget", budget);
            Type(costs->View()->EntryDialog(), "txtActual", actual);
            Click(costs->View()->EntryDialog(), "cmdApply");
            // Each entry is applied, then the entry dialog is cancelled before the next Add.
            Click(costs->View()->EntryDialog(), "cmdCancel");
        }
        QCOMPARE(costs->findChild<QLabel*>("lblBalance")->text(), QString("£1,249.25"));
        const QString costsPrinted = Print(costs);
        for (const char* text : {"Gaugemark-CostSchedule", "Boilerticket£4,000.00£4,250.75",
                                 "TotalBudget:£5,500.00", "Balance:£1,249.25"}) {
            QVERIFY2(costsPrinted.contains(text), text);
        }
        CloseAndWait(costs);
        QVERIFY(WaitUntil([&] { return Summary(form, "i_costbalance") == "£1,249.25"; }));

        // A document and a clip.
        auto* media = FollowLink<frmMedia>(main, form, "#mul");
        QVERIFY(media);
        QString chosen;
        // Browse calls this chooser instead of a desktop dialog and gets `chosen`. It is captured
        // by reference, so each attach sets it just before clicking.
        media->SetFileChooser(
            [&chosen](QWidget*, const QString&, const QString&) { return chosen; });
        const auto attach = [&](int tab, const char* add, const QString& title,
                                const QString& file) {
            // The tab is switched first so that the add button acts on that tab's list.
            media->findChild<QTabWidget*>("tabMedia")->setCurrentIndex(tab);
            chosen = Touch(files, file);
            Click(media, add);
            // Picks the tab page whose add dialog the button opened.
            MediaFilesTab* page =
                tab == frmMedia::DocumentsTab ? media->Documents() : media->Clips();
            Type(page->AddDialog(), "txtTitle", title);
            Click(page->AddDialog(), "cmdBrowse");
            Click(page->AddDialog(), "cmdApply");
        };
        attach(frmMedia::DocumentsTab, "cmdAddDoc", "Boiler certificate", "boiler.pdf");
        attach(frmMedia::ClipsTab, "cmdAddClip", "Whistle", "whistle.ogg");
        CloseAndWait(media);
        // Waits for idle and the clip count first; the document count is read only once the form
        // has refreshed.
        QVERIFY(WaitUntil([&] { return form->IsIdle() && Summary(form, "i_clips") == "1"; }));
        QCOMPARE(Summary(form, "i_documents"), QString("1"));
        // Ends the session. The database must be closed before the restart below.
        QTest::mouseClick(main->findChild<QPushButton*>("cmdButton7"), Qt::LeftButton);
        QVERIFY(!App().HasDb());
    }

    StartupSequence again;
    again.SetScreenWidth(1024);
    QCOMPARE(again.Main({}), StartupSequence::Result::Started);
    frmMain* main = again.MainWindow();
    // After the restart the item is reached again through the collections page, so OpenInventory
    // is called anew.
    uscItemForm* form = OpenInventory(main, item);
    QVERIFY(form);
    QCOMPARE(Summary(form, "i_valuation"), QString("£12,000.00-£14,500.50"));
    QCOMPARE(Summary(form, "i_documents"), QString("1"));
    QCOMPARE(Summary(form, "i_clips"), QString("1"));
    auto* costs = FollowLink<frmChattelCostSchedule>(main, form, "#cos");
    QVERIFY(costs);
    // The totals reloaded from the database must match 4000 + 1500 and 4250.75 + 0.
    QCOMPARE(costs->findChild<QLabel*>("lblTotBudget")->text(), QString("£5,500.00"));
    QCOMPARE(costs->findChild<QLabel*>("lblTotActual")->text(), QString("£4,250.75"));
    CloseAndWait(costs);
    auto* media = FollowLink<frmMedia>(main, form, "#mul");
    QVERIFY(media);
    // The clip's row sits one level below the first top-level row of the clip list.
    QCOMPARE(media->findChild<QTreeWidget*>("lstClips")->topLevelItem(0)->child(0)->text(0),
             QString("Whistle"));
    CloseAndWait(media);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestJourneyItemMoney)
#include "test_ui_journey_item_money.moc"
