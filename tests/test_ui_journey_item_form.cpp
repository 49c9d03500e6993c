/*
 * Drives the real startup sequence and main window end to end to check the item form.
 * MakeInventory writes collection 20 straight into the database: display settings copied from
 * collection 0, captions from collection 4, three lookups, a maker, one item, a present valuation
 * range and three saved pictures. OpenInventory then reaches that item the way a user does, by
 * waiting for the collections page's Populated signal and for the form to be idle on the item.
 * formFitsTheWindow compares each frame's scroll width with its client width at two window sizes.
 * lookingChangesNothing edits the item under two locales, saves it, closes the database, starts
 * again and reads the stored row back.
 */
#include <QtTest>

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "PageScript.h"
#include "TestHome.h"
#include "collections/uscCollections.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/DateText.h"
#include "core/MessageService.h"
#include "core/Recordset.h"
#include "display/uscItemForm.h"
#include "media/PhotoAlbum.h"
#include "records/CItem.h"
#include "ui/StartupSequence.h"
#include "ui/frmMain.h"
#include "widgets/HtmlView.h"

namespace {
// A model inventory with one well-filled locomotive: long lookup names, a
// present value range and three photographs, one of them with a name that
// would break out of the page's markup.
qint32 MakeInventory(const QTemporaryDir& pictures) {
    // The database only exists once StartupSequence::Main has reported Started, so both tests call
    // this after that point.
    Connection& db = App().Db();
    db.Execute(
        "INSERT INTO Collections (ID, CollectionName, CollectionType, DateAdded) "
        "VALUES (20, 'Heritage Locomotives', 4, '20240302')");
    // Copies the settings row of collection 0 so that collection 20 gets the same scroller,
    // thumbnail and colour settings.
    db.Execute(
        "INSERT INTO System (CollectionID, HTMLScroller, NoItems, ShowThumbnails, ThumbnailX, "
        "ThumbnailY, BoldTitle, S_BackColor, S_ItemBackColor, S_TextColor, S_BorderColor) "
        "SELECT 20, HTMLScroller, NoItems, ShowThumbnails, ThumbnailX, ThumbnailY, BoldTitle, "
        "S_BackColor, S_ItemBackColor, S_TextColor, S_BorderColor FROM System "
        "WHERE CollectionID = 0");
    // The captions are the rows held under collection 4, which matches the CollectionType 4 given
    // to the new collection.
    db.Execute(
        "INSERT INTO Captions (CollectionID, FieldName, Caption) "
        "SELECT 20, FieldName, Caption FROM Captions WHERE CollectionID = 4");
    // Each lookup table has a column with the table's own name, so one name fills both places. For
    // example, "Category" becomes INSERT INTO Category (CollectionID, Category). The lambda
    // returns the new row's id so the item can point at it.
    const auto lookup = [&](const QString& table, const QString& text) {
        // Test-only: the table comes from the test's own constants.
        db.Execute(QString("INSERT INTO %1 (CollectionID, %1) VALUES (20, ?)").arg(table), {text});
        return db.LastInsertId();
    };
    const qint64 gauge = lookup("Category", "OO gauge 1:76.2 (16.5 mm track)");
    const qint64 livery = lookup("SubCategory", "BR lined green, late crest, weathered");
    const qint64 type = lookup("Medium", "Die-cast metal body with plastic detailing");
    db.Execute("INSERT INTO Artists (CollectionID, Name) VALUES (20, ?)",
               {"Manufacturer of Very Long Name Limited"});
    const qint64 maker = db.LastInsertId();
    // OriginalDate is stored as yyyymmdd text. The four lookup ids bind to the placeholders in
    // order: Category, SubCategory, Medium, Artist.
    db.Execute(
        "INSERT INTO Items (CollectionID, Title, InventoryNumber, Category, SubCategory, Medium, "
        "Artist, OriginalDate, DimensionsHeight, GeneralNotes, HistoryNotes) VALUES (20, "
        "'LNER A4 4468 Mallard', 'HL-001', ?, ?, ?, ?, '20050403', 1.234, "
        "'Boxed, with the certificate and the original packing.', "
        "'Bought at the Swindon swapmeet; serviced twice.')",
        {gauge, livery, type, maker});
    const qint32 item = static_cast<qint32>(db.LastInsertId());
    // IsRange and ValuationPresent are both 1, so 12500.5 to 14750.25 becomes the item's present
    // valuation range.
    db.Execute(
        "INSERT INTO ValuationHistory (ChattelID, Amount, AmountUpper, IsRange, "
        "ValuationPresent) VALUES (?, 12500.5, 14750.25, 1, 1)",
        {item});
    for (const QString& name : {QString("side.png"), QString("x'onerror='document.title=1'y.png"),
                                QString("cab#1.png")}) {
        // Each picture is drawn and saved into the temporary folder before PhotoAlbum::Add is
        // given its path, so the file exists when the album takes it in.
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(QColor("#5f7d4a"));
        const QString path = pictures.filePath(name);
        picture.save(path, "PNG");
        PhotoAlbum::Add(item, name, {}, {}, path);
    }
    return item;
}

// Every frame of the form's page: "scroll width/width".
QStringList FrameWidths(uscItemForm* form) {
    // Returns one "scrollWidth/clientWidth" string per frame, in frame order. A frame that
    // overflows sideways has the larger first number, for example "1100/1004".
    return Eval(form->ItemWB(),
                "(function(){var r=[];for(var i=0;i<window.frames.length;i++){"
                "var e=window.frames[i].document.documentElement;"
                "r.push(e.scrollWidth+'/'+e.clientWidth);}return r;})()")
        .toStringList();
}
}  // namespace

// The item form as a collector meets it in the real main window: it fits the
// screen, its pictures show, and looking at an item changes nothing.
class TestJourneyItemForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formFitsTheWindow_data();
    void formFitsTheWindow();
    void lookingChangesNothing_data();
    void lookingChangesNothing();

private:
    // Opens the inventory as a user does: the Inventory button, then its name.
    static uscItemForm* OpenInventory(frmMain* main, qint32 item);
};

// Each row gives the screen width passed to the startup sequence and the size the main window is
// resized to.
void TestJourneyItemForm::formFitsTheWindow_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QSize>("window");
    QTest::newRow("1024 x 768") << 1024 << QSize(1024, 768);
    QTest::newRow("maximised at 1280 x 1024") << 1280 << QSize(1280, 1024);
}

void TestJourneyItemForm::formFitsTheWindow() {
    QFETCH(int, screenWidth);
    QFETCH(QSize, window);
    TestHome home(false);
    QTemporaryDir pictures;
    StartupSequence startup;
    startup.SetScreenWidth(screenWidth);
    // Main with no arguments must report Started before any database call; MakeInventory relies on
    // this.
    QCOMPARE(startup.Main({}), StartupSequence::Result::Started);
    const qint32 item = MakeInventory(pictures);
    frmMain* main = startup.MainWindow();
    // The window is resized before the form opens, so the page lays itself out at this size.
    main->resize(window);

    uscItemForm* form = OpenInventory(main, item);
    QVERIFY(form);
    // Pictures and fonts take their place.
    QVERIFY(WaitUntil([&] {
        return Eval(form->ItemWB(),
                    "Array.from(window.frames[1].document.images).every(function(i){"
                    "return i.complete;})")
            .toBool();
    }));
    // The widths are taken before any screenshot, because the screenshot branch scrolls frame 1 to
    // its end.
    const QStringList widths = FrameWidths(form);
    // Screenshots are written only when GM_SCREENSHOT_DIR is set: one as opened, and one after
    // scrolling frame 1 by 1e6 pixels, which is past its bottom.
    if (qEnvironmentVariableIsSet("GM_SCREENSHOT_DIR")) {
        Pump(500);
        const QString name = qEnvironmentVariable("GM_SCREENSHOT_DIR") +
                             QString("/form-%1x%2").arg(window.width()).arg(window.height());
        main->grab().save(name + ".png");
        Eval(form->ItemWB(), "window.frames[1].scrollTo(0, 1e6)");
        Pump(300);
        main->grab().save(name + "-end.png");
    }
    // Exactly two frames must be measured. If any frame's scroll width exceeds its client width,
    // the failure message lists every frame's pair.
    QCOMPARE(widths.size(), 2);
    for (const QString& frame : widths) {
        const QStringList pair = frame.split('/');
        QVERIFY2(pair.at(0).toInt() <= pair.at(1).toInt(), qPrintable(widths.join(' ')));
    }
}

// The spy is created before the click so that a Populated signal emitted quickly is not missed.
// Returns nullptr if the page is not populated within 30 seconds or the form never settles idle on
// the item.
uscItemForm* TestJourneyItemForm::OpenInventory(frmMain* main, qint32 item) {
    QSignalSpy populated(main->CollectionsPage(), &uscCollections::Populated);
    QTest::mouseClick(main->findChild<QPushButton*>("cmdButton0"), Qt::LeftButton);
    if (!populated.wait(30000)) {
        return nullptr;
    }
    // The link's href is "C" followed by the collection id padded to six digits, so collection 20
    // becomes C000020; the link is looked up in frame 2 of the collections page.
    Eval(main->CollectionsPage()->Browser(),
         "window.frames[2].document.querySelector(\"a[href='C000020']\").click()");
    uscItemForm* form = main->ItemForm();
    const bool shown = WaitUntil([&] {
        return form->GetCurrentChattel() && form->GetCurrentChattel()->ID() == item &&
               form->IsIdle();
    });
    return shown ? form : nullptr;
}

// Under a locale whose short dates have two-digit years and whose point
// groups digits: passing through the date and a dimension, renaming the item
// and saving with the toolbar keeps the date and the measure, also after a
// restart.
void TestJourneyItemForm::lookingChangesNothing_data() {
    // Each row names the locale set as the default before startup, so dates and numbers follow it.
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
}

void TestJourneyItemForm::lookingChangesNothing() {
    QFETCH(QString, locale);
    TestHome home(false);
    // The default locale is set before StartupSequence runs, so the form's fields are formatted
    // under it from the start.
    QLocale::setDefault(QLocale(locale));
    QTemporaryDir pictures;
    // The item id is kept outside the block so the second startup can query that same row.
    qint32 item = 0;
    {
        // This startup sequence is destroyed at the end of the block, before the second one
        // starts.
        StartupSequence startup;
        startup.SetScreenWidth(1024);
        QCOMPARE(startup.Main({}), StartupSequence::Result::Started);
        item = MakeInventory(pictures);
        frmMain* main = startup.MainWindow();
        main->resize(1024, 768);
        uscItemForm* form = OpenInventory(main, item);
        QVERIFY(form);
        HtmlView* page = form->ItemWB();
        // The stored '20050403' must appear as the locale's own short date for 3 April 2005.
        QCOMPARE(Eval(page, "window.frames[1].document.getElementById('f_originaldate').value")
                     .toString(),
                 FormatDate(QDate(2005, 4, 3)));

        // Only the title is given new text. The date and height are merely entered, yet both must
        // come back unchanged after being shown and read under the locale.
        QVERIFY(TypeInto(page, uscItemForm::kDetailFrame, "f_originaldate"));
        QVERIFY(TypeInto(page, uscItemForm::kDetailFrame, "f_dimensionsheight"));
        QVERIFY(TypeInto(page, uscItemForm::kDetailFrame, "f_title", "Mallard, boxed"));
        QAction* apply = main->findChild<QAction*>("btnApply");
        // Apply becomes enabled once the edit registers. Waiting for idle as well keeps the
        // trigger from landing while the form is still busy.
        QVERIFY(WaitUntil([&] { return apply->isEnabled() && form->IsIdle(); }));
        apply->trigger();
        // Apply turning disabled again is taken as the sign that the save has finished.
        QVERIFY(WaitUntil([&] { return !apply->isEnabled(); }));
        // cmdButton7 ends the session; the database must be closed afterwards.
        QTest::mouseClick(main->findChild<QPushButton*>("cmdButton7"), Qt::LeftButton);
        QVERIFY(!App().HasDb());
    }

    // The second startup opens the same home, so the row saved above can be read back.
    StartupSequence again;
    again.SetScreenWidth(1024);
    QCOMPARE(again.Main({}), StartupSequence::Result::Started);
    Recordset stored = App().Db().OpenRecordset(
        "SELECT Title, OriginalDate, DimensionsHeight FROM Items WHERE ID = ?", {item});
    QCOMPARE(stored.Field(0).toString(), QString("Mallard, boxed"));
    // The date must still be '20050403', and the height must still be exactly 1.234. Under de_DE
    // the '.' groups thousands, so reading "1.234" back as a number there would give 1234.
    QCOMPARE(stored.Field(1).toString(), QString("20050403"));
    QCOMPARE(stored.Field(2).toDouble(), 1.234);
    // No error may have been reported through MessageService at any point in the journey.
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestJourneyItemForm)
#include "test_ui_journey_item_form.moc"
