/*
 * Drives a shown uscItemForm through the script of its web page: frame 0 holds the top page with
 * the links, frame 1 the item details. Helpers set values and fire blur, change and click events
 * as the page would, or type with the keyboard, then wait for the form to report it is idle before
 * checking the stored columns, signals and message history. Most tests open their own form on a
 * fresh home; the date and depth tables share one lazily built form and load a new item for each
 * row, with the default locale set per row. shownAfterSave_ carries what the input shows after a
 * save from TypeAndSave back to the date test.
 */
#include <QtTest>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "DateInputCases.h"
#include "ItemFormFixture.h"
#include "PageScript.h"
#include "TestHome.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "display/uscItemForm.h"
#include "media/CPhotograph.h"
#include "widgets/HtmlView.h"

namespace {
// The time limit given to every script evaluation and wait.
constexpr int kWait = 30000;

QVariant Eval(uscItemForm& form, const QString& script) {
    return Eval(form.ItemWB(), script, kWait);
}

// An expression on the details document.
QVariant Detail(uscItemForm& form, const QString& expression) {
    // Binds d to the details document in frame 1, so expressions can be written against it
    // directly.
    return Eval(form, QStringLiteral("(function(){var d=window.frames[1].document;return %1;})()")
                          .arg(expression));
}

// Types into a field the way the page reports it: a new value, then the
// field loses the focus (or, for a tick, is clicked).
void Type(uscItemForm& form, const QString& id, const QString& value) {
    // The value and id are quoted as JavaScript strings, so quotes or markup in them cannot break
    // the script.
    Detail(form, QStringLiteral("(function(e){e.value=%1;e.dispatchEvent(new "
                                "FocusEvent('blur'));return 1;})(d.getElementById(%2))")
                     .arg(HtmlView::JsString(value), HtmlView::JsString(id)));
}

void Click(uscItemForm& form, int frame, const QString& id) {
    // Focus comes before the click, as it would with a real click.
    Eval(form, QStringLiteral("(function(){var e=window.frames[%1].document.getElementById(%2);"
                              "e.focus();e.click();return 1;})()")
                   .arg(frame)
                   .arg(HtmlView::JsString(id)));
}

// Types with the keyboard into the details page (no text: passes through).
void KeyIn(uscItemForm& form, const QString& id, const QString& text = QString()) {
    // QVERIFY in a void helper only returns from the helper; the test goes on and fails later on
    // the missing result.
    QVERIFY(TypeInto(form.ItemWB(), uscItemForm::kDetailFrame, id, text));
}

// True once the form reports it is idle within the time limit, which the tests wait for before
// reading the page or saving.
bool Settled(uscItemForm& form) {
    return WaitUntil([&] { return form.IsIdle(); }, kWait);
}

QString WriteImage(const QTemporaryDir& dir, const QString& name, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor("#7a8f6a"));
    const QString path = dir.filePath(name);
    // Gives an empty path when the image cannot be written.
    return image.save(path) ? path : QString();
}

// Stores a photograph row for the item; a path to a file that is not there is stored as given.
void AddPhoto(qint32 item, const QString& title, const QString& path) {
    CPhotograph photo;
    photo.BeginEdit();
    photo.SetChattelID(item);
    photo.SetTitle(title);
    photo.SetNotes("(none)");
    photo.SetPhotoDescription("(none)");
    photo.SetPath(path);
    photo.ApplyEdit();
}

QString Stored(const QString& column, qint32 id) {
    // Test-only: the column comes from the test's own constants.
    return App()
        .Db()
        .Scalar(QStringLiteral("SELECT %1 FROM Items WHERE ID = ?").arg(column), {id})
        .toString();
}
}  // namespace

class TestUiItemForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void showsTheItem();
    void editsAreCheckedAndSaved();
    void duplicateInventoryNumberKeepsApply();
    void linksAskTheMainWindow();
    void topPageFollowsTheCollectionType();
    void dateAsTyped_data();
    void dateAsTyped();
    void dimensionAsTyped_data();
    void dimensionAsTyped();

private:
    // A shown form on the item, with the page files laid into the home.
    void Open(uscItemForm& form, const TestHome& home, qint32 item);
    // Types into one field of a stored item and saves through the page's
    // APPLY link; the stored column afterwards, or the refusal's text.
    QString TypeAndSave(const QString& locale, const QString& id, const QString& typed,
                        const QString& column, const QString& storedSql);
    // Set by TypeAndSave after a successful save; it keeps the last row's value when a save fails.
    QString shownAfterSave_;
    // The form the typing tables share, loaded once; rows differ by item.
    uscItemForm& SharedForm();
    // Created with the shared form; it must outlive the form and is released after it in
    // cleanupTestCase.
    std::unique_ptr<TestHome> sharedHome_;
    std::unique_ptr<uscItemForm> shared_;
};

void TestUiItemForm::Open(uscItemForm& form, const TestHome& home, qint32 item) {
    // The page files are laid into the home before the form loads anything.
    HomeFolder::LayResources(home.Path());
    App().ScreenWidthClass = 1024;
    form.resize(900, 700);
    form.show();
    // Initialise comes before LoadItem, and the load is only checked once the page has settled.
    form.Initialise();
    QVERIFY(form.LoadItem(item));
    QVERIFY(Settled(form));
}

void TestUiItemForm::showsTheItem() {
    TestHome home;
    UseCollection();
    QTemporaryDir pictures;
    // Markup in the title and lookup text checks that both are shown as text.
    const qint32 id = NewItem("<b>Duchess</b> & <script>x()</script>", "N1");
    const qint32 gauge = AddLookup("Category", "O <gauge>");
    App().Db().Execute("UPDATE Items SET Category = ? WHERE ID = ?", {gauge, id});
    AddPhoto(id, "A side", WriteImage(pictures, "a.png", QSize(350, 265)));
    // A photograph whose file does not exist, placed between two that do.
    AddPhoto(id, "B gone", pictures.filePath("missing.png"));
    AddPhoto(id, "C <front>", WriteImage(pictures, "c.png", QSize(100, 100)));
    uscItemForm form;
    Open(form, home, id);
    QVERIFY(form.ItemWB()->objectName() == "ItemWB");
    // A loaded item shows a filled form, not the blank one.
    QVERIFY(!form.BlankItemForm());

    QCOMPARE(Detail(form, "d.title").toString(), QString("VARNHOLTLEDGERSPRO"));
    // HTML in a title is text, wherever it shows.
    QCOMPARE(Detail(form, "d.getElementById('f_title').value").toString(),
             QString("<b>Duchess</b> & <script>x()</script>"));
    QCOMPARE(Detail(form, "d.getElementById('titlerow').textContent").toString(),
             QString("<b>Duchess</b> & <script>x()</script>"));
    // No child elements under the title row shows the markup was not parsed into the page.
    QCOMPARE(Detail(form, "d.getElementById('titlerow').children.length").toInt(), 0);
    QCOMPARE(Detail(form, "d.getElementById('f_ownership').value").toString(),
             QString::number(gauge));
    QCOMPARE(
        Detail(form, "d.getElementById('f_ownership').selectedOptions[0].textContent").toString(),
        QString("O <gauge>"));
    QCOMPARE(Detail(form, "d.getElementById('l_dimensionsdepth').textContent").toString(),
             QString("Depth:"));
    QCOMPARE(Detail(form, "d.getElementById('l_scategory').textContent").toString(),
             QString("Category:"));
    // The count covers all three photographs, including the one whose file is gone.
    QCOMPARE(Detail(form, "d.getElementById('i_images').textContent").toString(), QString("3"));
    QCOMPARE(Detail(form, "d.getElementById('f_statuslive').checked").toBool(), true);
    QCOMPARE(Detail(form, "d.getElementById('f_dimensionsunits').style.visibility").toString(),
             QString("visible"));
    // An unchanged item shows no APPLY link.
    QCOMPARE(Detail(form, "d.querySelectorAll('#section_general a').length").toInt(), 0);

    // The photograph whose file is gone is left out; the others keep their
    // places in the list.
    QCOMPARE(Detail(form,
                    "Array.from(d.querySelectorAll('#imagessection img')).map("
                    "function(i){return i.id+' '+i.width+'x'+i.height;}).join(',')")
                 .toString(),
             QString("image1 175x133,image3 100x100"));
    QCOMPARE(Detail(form, "d.getElementById('imagessection').textContent").toString(),
             QString("#1: A side#3: C <front>"));
}

void TestUiItemForm::editsAreCheckedAndSaved() {
    TestHome home;
    UseCollection();
    const qint32 id = NewItem("Loco");
    // Gives the item a depth and date to change away from.
    App().Db().Execute(
        "UPDATE Items SET DimensionsDepth = 4, OriginalDate = '20050403' "
        "WHERE ID = ?",
        {id});
    uscItemForm form;
    QSignalSpy state(&form, &uscItemForm::ApplyStateChanged);
    QSignalSpy saved(&form, &uscItemForm::ItemSaved);
    Open(form, home, id);

    // A refused depth still enables APPLY; the check happens on save.
    Type(form, "f_dimensionsdepth", "12a");
    QVERIFY(WaitUntil([&] { return form.ApplyEnabled(); }, kWait));
    QCOMPARE(state.constLast().first().toBool(), true);
    QVERIFY(form.CurrentItemChanged());
    // The APPLY links show while there are unsaved changes, and act.
    QVERIFY(WaitUntil(
        [&] {
            return Detail(form, "d.querySelectorAll('#section_general a').length").toInt() == 1;
        },
        kWait));
    QCOMPARE(Detail(form, "d.querySelectorAll('#section_images a').length").toInt(), 0);
    QVERIFY(Settled(form));
    // The save goes through the page's APPLY link, which reports back through the form.
    Click(form, 1, "mainapply1");
    // The refusal arrives as a message; the test waits for one to appear.
    QVERIFY(WaitUntil([&] { return !MessageService::Instance().History().isEmpty(); }, kWait));
    QCOMPARE(MessageService::Instance().History().constLast().title, QString("Input Error"));
    QCOMPARE(MessageService::Instance().History().constLast().text,
             QString("The Depth must be a numeric value. Save has been cancelled."));
    QVERIFY(form.ApplyEnabled());

    // An empty depth is 0; a cleared date is one blank.
    Type(form, "f_dimensionsdepth", "");
    Type(form, "f_originaldate", "");
    QVERIFY(Settled(form));
    QVERIFY(form.Apply());
    QCOMPARE(Stored("DimensionsDepth", id), QString("0"));
    QCOMPARE(Stored("OriginalDate", id), QString(" "));
    QCOMPARE(saved.count(), 1);
    QVERIFY(!form.ApplyEnabled());
    QVERIFY(!form.TitleOrGenreChanged());
    // The APPLY link goes away once the save turns APPLY off.
    QVERIFY(WaitUntil(
        [&] {
            return Detail(form, "d.querySelectorAll('#section_general a').length").toInt() == 0;
        },
        kWait));

    // A drop-down and the archived pair go in on click.
    const qint32 shed = AddLookup("Location", "Shed");
    // The lookup was added after loading, so the drop-down is rebuilt before a value is picked.
    form.PopulateLocation();
    QVERIFY(Settled(form));
    // A drop-down reports on change, not on blur, so the change event is sent.
    Detail(form, QString("(function(e){e.value='%1';e.dispatchEvent(new Event('change'));"
                         "return 1;})(d.getElementById('f_location'))")
                     .arg(shed));
    Click(form, 1, "f_statusarchive");
    // The archived tick goes into the item on click.
    QVERIFY(WaitUntil([&] { return form.GetCurrentChattel()->Archived(); }, kWait));
    QVERIFY(Settled(form));
    QCOMPARE(form.GetCurrentChattel()->Location(), shed);
    QSignalSpy applied(&form, &uscItemForm::ItemApplied);
    QVERIFY(form.Apply());
    QCOMPARE(applied.count(), 1);
    QCOMPARE(applied.first().first().toBool(), true);
    QCOMPARE(Stored("Archived", id), QString("1"));
}

void TestUiItemForm::duplicateInventoryNumberKeepsApply() {
    TestHome home;
    UseCollection();
    NewItem("First", "INV-1");
    const qint32 id = NewItem("Second");
    uscItemForm form;
    QSignalSpy state(&form, &uscItemForm::ApplyStateChanged);
    Open(form, home, id);
    Type(form, "f_inventorynumber", "INV-1");
    QVERIFY(WaitUntil([&] { return form.ApplyEnabled(); }, kWait));
    MessageService::Instance().QueueAnswer("No");
    // SaveCurrentItem with No queued returns false and keeps APPLY on.
    QVERIFY(!form.SaveCurrentItem());
    QCOMPARE(MessageService::Instance().History().constLast().title, QString("Warning"));
    QVERIFY(form.ApplyEnabled());
    QCOMPARE(state.constLast().first().toBool(), true);
    QCOMPARE(Stored("InventoryNumber", id), QString(""));

    // Leaving the item without saving puts the page back as stored.
    form.CancelCurrentItemChanges();
    form.RestartEditing();
    QVERIFY(Settled(form));
    QVERIFY(!form.CurrentItemChanged());
    QCOMPARE(Detail(form, "d.getElementById('f_inventorynumber').value").toString(), QString(""));
}

void TestUiItemForm::linksAskTheMainWindow() {
    TestHome home;
    UseCollection();
    QTemporaryDir pictures;
    const qint32 id = NewItem("Loco");
    AddPhoto(id, "Side", WriteImage(pictures, "a.png", QSize(50, 40)));
    // The newest photograph id is the one just added, which names its full-screen link.
    const qint32 photo = App().Db().Scalar("SELECT MAX(ID) FROM Photographs").toInt();
    uscItemForm form;
    QSignalSpy valuations(&form, &uscItemForm::ValuationsRequested);
    QSignalSpy media(&form, &uscItemForm::MediaRequested);
    QSignalSpy captions(&form, &uscItemForm::CaptionsRequested);
    QSignalSpy fullScreen(&form, &uscItemForm::FullScreenRequested);
    Open(form, home, id);

    // Clicks every link on the top page; the wait is on captions, the last signal the test waits
    // for.
    Eval(form,
         "(function(){var l=window.frames[0].document.querySelectorAll('a');"
         "for(var i=0;i<l.length;i++){l[i].click();}return l.length;})()");
    QVERIFY(WaitUntil([&] { return captions.count() == 1; }, kWait));
    QCOMPARE(valuations.count(), 1);
    // The valuations request carries the item's id.
    QCOMPARE(valuations.first().first().toInt(), id);
    QCOMPARE(media.count(), 1);
    // The full-screen link sits in the details frame and is named after the photograph's id.
    Click(form, 1, QString("fsc%1").arg(photo));
    QVERIFY(WaitUntil([&] { return fullScreen.count() == 1; }, kWait));
    QCOMPARE(fullScreen.first().first().toInt(), photo);

    // Not while busy, nor while the item page forces its selection. Reports
    // arrive in order, so a link clicked afterwards shows they were heard.
    App().IsBusy = true;
    Eval(form, "window.frames[0].document.querySelector(\"a[href='#val']\").click()");
    App().IsBusy = false;
    App().IsForcingSelection = true;
    Eval(form, "window.frames[0].document.querySelector(\"a[href='#val']\").click()");
    App().IsForcingSelection = false;
    // Clicks captions after the two suppressed clicks; once captions reaches 2, the earlier clicks
    // have been handled, so a valuations count still at 1 shows they were ignored.
    Eval(form, "window.frames[0].document.querySelector(\"a[href='#cap']\").click()");
    QVERIFY(WaitUntil([&] { return captions.count() == 2; }, kWait));
    QCOMPARE(valuations.count(), 1);
}

void TestUiItemForm::topPageFollowsTheCollectionType() {
    TestHome home;
    // Type 1 selects the layout top page.
    UseCollection(1);
    const qint32 id = NewItem("Garden line");
    uscItemForm form;
    Open(form, home, id);
    // The top page loads on its own, so the test waits for its title.
    QVERIFY(WaitUntil(
        [&] {
            return Eval(form, "window.frames[0].document.title").toString() == QString("Layout");
        },
        kWait));
    QCOMPARE(Eval(form, "document.getElementById('mainframeset').rows").toString(),
             QString("100,*"));
    QCOMPARE(Detail(form, "d.getElementById('f_originaldateannual').style.visibility").toString(),
             QString("hidden"));
    QCOMPARE(Detail(form, "d.getElementById('i_valuationcaption').textContent").toString(),
             QString("Items:"));
}

// Built on the first call and reused by every later table row; collection 15 and the home are set
// up once with it.
uscItemForm& TestUiItemForm::SharedForm() {
    if (!shared_) {
        sharedHome_ = std::make_unique<TestHome>();
        UseCollection();
        HomeFolder::LayResources(sharedHome_->Path());
        App().ScreenWidthClass = 1024;
        shared_ = std::make_unique<uscItemForm>();
        shared_->resize(900, 700);
        shared_->show();
        // Activated so the window can take the keyboard focus that KeyIn's typing needs.
        shared_->activateWindow();
        shared_->Initialise();
    }
    return *shared_;
}

void TestUiItemForm::cleanupTestCase() {
    // The form is released before the home it was built in.
    shared_.reset();
    sharedHome_.reset();
}

// Returns a marker string when the page does not show or APPLY never appears, so a failing row
// shows which step stopped it.
QString TestUiItemForm::TypeAndSave(const QString& locale, const QString& id, const QString& typed,
                                    const QString& column, const QString& storedSql) {
    // One form for every row, each row on an item of its own.
    uscItemForm& form = SharedForm();
    // Sets the locale for this row only; it applies to how the page reads and writes the value
    // typed below.
    QLocale::setDefault(QLocale(locale));
    const qint32 item = NewItem("Loco");
    // storedSql gives the new item its starting value, which a row that types nothing should keep.
    App().Db().Execute(QStringLiteral("UPDATE Items SET %1 WHERE ID = ?").arg(storedSql), {item});
    QSignalSpy saved(&form, &uscItemForm::ItemSaved);
    if (!form.LoadItem(item) || !Settled(form)) {
        return QStringLiteral("<not shown>");
    }
    KeyIn(form, id, typed);
    // A change of title, so that there is something to save either way.
    KeyIn(form, "f_title", "Loco renamed");
    if (!WaitUntil([&] {
            return Detail(form, "d.querySelectorAll('#section_general a').length").toInt() == 1;
        }) ||
        !Settled(form)) {
        return QStringLiteral("<no APPLY>");
    }
    // The history size before the click, so only a message raised by this save counts as a
    // refusal.
    const int messages = static_cast<int>(MessageService::Instance().History().size());
    Click(form, 1, "mainapply1");
    // Ends on whichever comes first, the save or a new message; the result is checked below.
    WaitUntil([&] {
        return saved.count() == 1 || MessageService::Instance().History().size() > messages;
    });
    // No save: the new message's text is the result, or a marker if nothing came.
    if (saved.isEmpty()) {
        return MessageService::Instance().History().size() > messages
                   ? MessageService::Instance().History().constLast().text
                   : QStringLiteral("<nothing>");
    }
    Settled(form);
    // After the save the page is rebuilt, so the input's value shows how the stored value is
    // written back.
    shownAfterSave_ =
        Detail(form, QStringLiteral("d.getElementById(%1).value").arg(HtmlView::JsString(id)))
            .toString();
    return Stored(column, item);
}

// The date input under each locale: passing through stores nothing new,
// two- and four-digit years are read in the user's order, and after the save
// the input shows the year in full.
void TestUiItemForm::dateAsTyped_data() {
    // Passes the stored date and the refusal text to the shared date rows, then adds two rows of
    // its own.
    AddDateInputRows("20050403", "The Original Date is not a valid date. Save has been cancelled.");
    AddDateInputRow("en_GB", "31/12/1999", "19991231");
    AddDateInputRow("de_DE", "3. April 2005", "20050403");
}

void TestUiItemForm::dateAsTyped() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(
        TypeAndSave(locale, "f_originaldate", typed, "OriginalDate", "OriginalDate = '20050403'"),
        stored);
    // Only an 8-digit stored date is checked against the shown text; refusals and blanks are
    // skipped.
    if (stored.size() == 8) {
        QCOMPARE(shownAfterSave_, FormatStoredDate(stored));
        // For 19991231 the shown text must contain 1999, so a two-digit year is not shown.
        QVERIFY2(shownAfterSave_.contains(stored.left(4)), qPrintable(shownAfterSave_));
    }
}

// The depth input: "nan" and "inf" are no measures, and a number passed
// through is not read again in a notation where the point groups digits.
void TestUiItemForm::dimensionAsTyped_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const QString refused = "The Depth must be a numeric value. Save has been cancelled.";
    QTest::newRow("en_GB nan") << "en_GB"
                               << "nan" << refused;
    QTest::newRow("en_US inf") << "en_US"
                               << "inf" << refused;
    QTest::newRow("en_AU -inf") << "en_AU"
                                << "-inf" << refused;
    QTest::newRow("de_DE NaN") << "de_DE"
                               << "NaN" << refused;
    QTest::newRow("en_GB 12a") << "en_GB"
                               << "12a" << refused;
    // The stored 1.234 is kept when nothing is typed; read under German grouping it would become
    // 1234.
    QTest::newRow("de_DE passed through") << "de_DE" << QString() << "1.234";
    // A comma decimal under de_DE is stored with a point.
    QTest::newRow("de_DE 2,5") << "de_DE"
                               << "2,5"
                               << "2.5";
    QTest::newRow("en_US 2.5") << "en_US"
                               << "2.5"
                               << "2.5";
}

void TestUiItemForm::dimensionAsTyped() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Each row starts from a stored depth of 1.234.
    QCOMPARE(TypeAndSave(locale, "f_dimensionsdepth", typed, "DimensionsDepth",
                         "DimensionsDepth = 1.234"),
             stored);
}

QTEST_MAIN(TestUiItemForm)
#include "test_ui_item_form.moc"
