/*
 * Exercises frmArtistLibrary, the editor for the makers (Artists rows) of the current collection,
 * mostly by calling its click handlers directly and reading its controls and the Artists table.
 * Each test sets App().CurrentCollectionID and adds makers with AddMaker. It then calls
 * PopulateArtists, which fills cmbArtists with that collection's makers in name order, selects
 * one, and leaves it in an edit so later Apply clicks write to it. Prompts and confirmations are
 * answered ahead of time through MessageService, and the file picker is replaced with a lambda.
 * Printing is checked by reading the text back from the report's PDF, and date entry is checked
 * under several locales.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "DateInputCases.h"
#include "TestHome.h"
#include "Wait.h"
#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/DateText.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "records/frmArtistLibrary.h"
#include "search/frmReportDisplay.h"

namespace {
// By default the dates are stored as "19010301" and "19391231", which several tests expect back as
// 01/03/1901 - 31/12/1939.
qint32 AddMaker(qint32 collection, const QString& name, const QString& from = "19010301",
                const QString& to = "19391231") {
    CArtist a;
    a.BeginEdit();
    a.SetCollectionID(collection);
    a.SetName(name);
    a.SetDOB(from);
    a.SetDOD(to);
    a.ApplyEdit();
    return a.ID();
}

QVariant Stored(const QString& column, qint32 id) {
    // Test fixture only: column names are the test's own constants.
    return App().Db().Scalar(QString("SELECT %1 FROM Artists WHERE ID = ?").arg(column), {id});
}

// A missing control ends the run through qFatal with its name, instead of failing later on a null
// pointer.
template <class T>
T* Control(const frmArtistLibrary& form, const char* name) {
    T* control = form.findChild<T*>(name);
    if (control == nullptr) {
        qFatal("control %s is missing", name);
    }
    return control;
}

// The text of every cmbArtists entry in order, so comparisons check both content and sorting.
QStringList Listed(const frmArtistLibrary& form) {
    QStringList names;
    auto* combo = Control<QComboBox>(form, "cmbArtists");
    for (int i = 0; i < combo->count(); ++i) {
        names << combo->itemText(i);
    }
    return names;
}

QString Short(const QDate& date) {
    return FormatDate(date);
}
}  // namespace

class TestArtistLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheRightMaker_data();
    void opensOnTheRightMaker();
    void newMakerGetsTodayAsBothDates();
    void applyRefusesInvalidDates_data();
    void applyRefusesInvalidDates();
    void applyWritesEveryInput();
    void removeAsksAndLeavesItemsDangling();
    void pictureComesFromThePicker();
    void emptyLibraryAndFailures();
    void fromDateAsTyped_data();
    void fromDateAsTyped();
    void printShowsTheShownMaker_data();
    void printShowsTheShownMaker();
};

// Rows pick the maker the form opens on. A given ChattelSelectedID wins, then the main item's
// maker, then the first listed. A key from another collection is not listed, so the form falls
// back to the first.
void TestArtistLibrary::opensOnTheRightMaker_data() {
    QTest::addColumn<QString>("given");      // maker named for ChattelSelectedID, or none
    QTest::addColumn<QString>("itemMaker");  // maker of the main window's item, or none
    QTest::addColumn<QString>("expected");
    QTest::newRow("given maker") << "Moorside"
                                 << "Zetland"
                                 << "Moorside";
    QTest::newRow("item's maker when none given") << ""
                                                  << "Zetland"
                                                  << "Zetland";
    QTest::newRow("first when neither") << ""
                                        << ""
                                        << "Alderley";
    QTest::newRow("another collection's key") << "Foreign"
                                              << ""
                                              << "Alderley";
}

void TestArtistLibrary::opensOnTheRightMaker() {
    QFETCH(QString, given);
    QFETCH(QString, itemMaker);
    QFETCH(QString, expected);
    TestHome home;
    // Only collection 1 makers are listed, so Foreign, in collection 2, must never appear.
    App().CurrentCollectionID = 1;
    QHash<QString, qint32> ids;
    ids["Zetland"] = AddMaker(1, "Zetland");
    ids["Foreign"] = AddMaker(2, "Foreign");
    ids["Alderley"] = AddMaker(1, "Alderley", "19010301", "19391231");
    ids["Moorside"] = AddMaker(1, "Moorside");

    frmArtistLibrary form;
    // A new form starts with no maker requested.
    QCOMPARE(form.ChattelSelectedID(), frmArtistLibrary::kNoneSelected);
    if (!given.isEmpty()) {
        form.SetChattelSelectedID(ids[given]);
    }
    // 0 means the main window's item has no maker.
    form.SetCurrentItemArtist(itemMaker.isEmpty() ? 0 : ids[itemMaker]);
    form.PopulateArtists();

    QCOMPARE(Listed(form), QStringList({"Alderley", "Moorside", "Zetland"}));
    QCOMPARE(form.SelectedArtist(), ids[expected]);
    QCOMPARE(Control<QLineEdit>(form, "txtName")->text(), expected);
    QVERIFY(form.Artist()->IsEditing());
    QCOMPARE(Control<QLabel>(form, "lblDates")->text(), QString("01/03/1901 - 31/12/1939"));
    QCOMPARE(Control<QLineEdit>(form, "dtFromDate")->text(), QString("01/03/1901"));
    // Apply stays disabled until an input changes.
    QVERIFY(!Control<QPushButton>(form, "cmdApply")->isEnabled());
}

void TestArtistLibrary::newMakerGetsTodayAsBothDates() {
    TestHome home;
    App().CurrentCollectionID = 6;
    AddMaker(6, "Existing Works");
    frmArtistLibrary form;
    form.PopulateArtists();
    QSignalSpy changed(&AppEvents::Instance(), &AppEvents::LookupListChanged);
    MessageService& messages = MessageService::Instance();

    // The queued text answers the name prompt that cmdNew_Click shows.
    messages.QueueAnswer("Carter & Sons");
    form.cmdNew_Click();
    QCOMPARE(messages.History().last().title, QString("New Library"));
    QCOMPARE(messages.History().last().text, QString("Please enter a name -"));
    const qint32 id = form.SelectedArtist();
    // Today in the stored key form that DOB and DOD hold: year, month and day, as in "19010301".
    const QString today = ToDateKey(QDate::currentDate());
    QCOMPARE(Stored("Name", id).toString(), QString("Carter & Sons"));
    QCOMPARE(Stored("CollectionID", id).toInt(), 6);
    QCOMPARE(Stored("DOB", id).toString(), today);
    QCOMPARE(Stored("DOD", id).toString(), today);
    // The new maker is listed in name order, before Existing Works, and becomes the selection.
    QCOMPARE(Listed(form), QStringList({"Carter & Sons", "Existing Works"}));
    QCOMPARE(Control<QLabel>(form, "lblDates")->text(),
             Short(QDate::currentDate()) + " - " + Short(QDate::currentDate()));
    // The list-changed event fires once, naming the "Artists" list.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QString("Artists"));

    // Cancelled or empty: nothing added. The prompt takes at most 50 characters.
    messages.QueueAnswer(MessageService::kCancelled);
    form.cmdNew_Click();
    messages.QueueAnswer("");
    form.cmdNew_Click();
    QCOMPARE(Listed(form).size(), 2);
    messages.QueueAnswer(QString(60, 'w'));
    form.cmdNew_Click();
    // 60 characters are answered, and only the first 50 are stored.
    QCOMPARE(Stored("Name", form.SelectedArtist()).toString(), QString(50, 'w'));
    QVERIFY(messages.Errors().isEmpty());
}

// "31/02/1950" fails as a day that does not exist, and "1960" fails as incomplete. With both dates
// wrong only the From message is shown, so From is checked first.
void TestArtistLibrary::applyRefusesInvalidDates_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("from not a date") << "31/02/1950"
                                     << "01/01/1960"
                                     << "From Date - Invalid date format.";
    QTest::newRow("from empty") << ""
                                << "01/01/1960"
                                << "From Date - Invalid date format.";
    QTest::newRow("to not a date") << "01/01/1950"
                                   << "1960"
                                   << "To Date - Invalid date format.";
    QTest::newRow("both wrong: from first") << "x"
                                            << "y"
                                            << "From Date - Invalid date format.";
}

void TestArtistLibrary::applyRefusesInvalidDates() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    TestHome home;
    App().CurrentCollectionID = 1;
    const qint32 id = AddMaker(1, "Kept As It Was");
    frmArtistLibrary form;
    form.PopulateArtists();

    // The name is changed too, so the refusal is shown to block the whole Apply and not just the
    // dates.
    Control<QLineEdit>(form, "txtName")->setText("Changed Name");
    Control<QLineEdit>(form, "dtFromDate")->setText(from);
    Control<QLineEdit>(form, "dtToDate")->setText(to);
    QVERIFY(Control<QPushButton>(form, "cmdApply")->isEnabled());
    form.cmdApply_Click();

    const auto& last = MessageService::Instance().History().last();
    QCOMPARE(last.title, QString("Input Error"));
    QCOMPARE(last.text, message);
    QCOMPARE(Stored("Name", id).toString(), QString("Kept As It Was"));
    QCOMPARE(Stored("DOB", id).toString(), QString("19010301"));
    QCOMPARE(Stored("DOD", id).toString(), QString("19391231"));
    // Apply stays enabled after the refusal, so the user can correct the dates and try again.
    QVERIFY(Control<QPushButton>(form, "cmdApply")->isEnabled());
}

void TestArtistLibrary::applyWritesEveryInput() {
    TestHome home;
    App().CurrentCollectionID = 1;
    const qint32 id = AddMaker(1, "Old Name");
    frmArtistLibrary form;
    form.PopulateArtists();

    Control<QLineEdit>(form, "txtName")->setText("New Name");
    // Written without leading zeros, "2/3/1905" is read as day 2, month 3, giving the key
    // "19050302".
    Control<QLineEdit>(form, "dtFromDate")->setText("2/3/1905");
    Control<QLineEdit>(form, "dtToDate")->setText("28/02/1948");
    Control<QPlainTextEdit>(form, "txtDescription")->setPlainText("Wagon builders");
    Control<QPlainTextEdit>(form, "txtOtherWorks")->setPlainText("Signal boxes");
    Control<QLineEdit>(form, "txtRelatedWebSite")->setText("http://example.org");
    QVERIFY(form.FromDateValid() && form.ToDateValid());
    form.cmdApply_Click();

    QCOMPARE(Stored("Name", id).toString(), QString("New Name"));
    QCOMPARE(Stored("DOB", id).toString(), QString("19050302"));
    QCOMPARE(Stored("DOD", id).toString(), QString("19480228"));
    QCOMPARE(Stored("Description", id).toString(), QString("Wagon builders"));
    QCOMPARE(Stored("OtherWorks", id).toString(), QString("Signal boxes"));
    QCOMPARE(Stored("RelatedWebSite", id).toString(), QString("http://example.org"));
    // lblDates is rebuilt from the new keys; for example, "19050302" shows as 02/03/1905.
    QCOMPARE(Control<QLabel>(form, "lblDates")->text(), QString("02/03/1905 - 28/02/1948"));
    QCOMPARE(Listed(form), QStringList({"New Name"}));
    QVERIFY(!Control<QPushButton>(form, "cmdApply")->isEnabled());
    // Still open for the next change.
    QVERIFY(form.Artist()->IsEditing());
    Control<QLineEdit>(form, "txtName")->setText("Newer Name");
    form.cmdApply_Click();
    QCOMPARE(Stored("Name", id).toString(), QString("Newer Name"));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestArtistLibrary::removeAsksAndLeavesItemsDangling() {
    TestHome home;
    App().CurrentCollectionID = 1;
    const qint32 gone = AddMaker(1, "Closed Foundry");
    const qint32 kept = AddMaker(1, "Open Foundry");
    // An item that refers to the maker about to be removed; it must keep that key.
    App().Db().Execute("INSERT INTO Items (CollectionID, Title, Artist) VALUES (1, 'Tender', ?)",
                       {gone});
    frmArtistLibrary form;
    form.SetChattelSelectedID(gone);
    form.PopulateArtists();
    MessageService& messages = MessageService::Instance();

    messages.QueueAnswer("No");
    form.cmdRemove_Click();
    QCOMPARE(messages.History().last().title, QString("Confirmation"));
    QCOMPARE(messages.History().last().text,
             QString("Are you sure you wish to delete this library record?"));
    QCOMPARE(Listed(form).size(), 2);

    messages.QueueAnswer("Yes");
    form.cmdRemove_Click();
    // Scalar gives an empty QVariant when no row matches, so this checks that the row is gone.
    QCOMPARE(Stored("ID", gone), QVariant());
    QCOMPARE(Listed(form), QStringList({"Open Foundry"}));
    // The remaining maker becomes the selection.
    QCOMPARE(form.SelectedArtist(), kept);
    QCOMPARE(App().Db().Scalar("SELECT Artist FROM Items WHERE Title = 'Tender'").toInt(), gone);
}

void TestArtistLibrary::pictureComesFromThePicker() {
    TestHome home;
    App().CurrentCollectionID = 1;
    const qint32 id = AddMaker(1, "Portrait Works");
    QTemporaryDir dir;
    const QString path = dir.filePath("works.bmp");
    // A small image saved as BMP, so the form has a real picture file to load and show.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(path, "BMP"));

    frmArtistLibrary form;
    form.PopulateArtists();
    QString title, filter, answer;
    // The picker is a lambda that records the title and filter passed in and returns answer. While
    // answer is empty, a click changes nothing, as the first click shows.
    form.SetFilePicker([&](QWidget*, const QString& t, const QString& f) {
        title = t;
        filter = f;
        return answer;
    });

    form.cmdBrowsePicture_Click();  // cancelled
    QCOMPARE(title, QString("Open Image File"));
    QVERIFY(filter.startsWith("Image Files ("));
    for (const char* pattern : {"*.gif", "*.jpg", "*.bmp"}) {
        QVERIFY(filter.contains(pattern));
    }
    QVERIFY(!Control<QPushButton>(form, "cmdApply")->isEnabled());

    answer = path;
    form.cmdBrowsePicture_Click();
    // The chosen file is shown at once, but only its path goes into the record; its bytes are read
    // at the next Apply.
    QVERIFY(!Control<QLabel>(form, "picArtist")->pixmap().isNull());
    QCOMPARE(form.Artist()->PicturePath(), path);
    QVERIFY(Stored("Image", id).isNull());  // stored at the next apply
    form.cmdApply_Click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(Stored("Image", id).toByteArray(), file.readAll());

    // Shown again from the stored bytes when the library is reopened.
    frmArtistLibrary again;
    again.PopulateArtists();
    QVERIFY(!Control<QLabel>(again, "picArtist")->pixmap().isNull());
}

void TestArtistLibrary::emptyLibraryAndFailures() {
    TestHome home;
    App().CurrentCollectionID = 1;
    // The only maker belongs to another collection, so collection 1 lists nothing.
    AddMaker(2, "Elsewhere");
    frmArtistLibrary form;
    form.PopulateArtists();
    QVERIFY(Listed(form).isEmpty());
    QCOMPARE(form.SelectedArtist(), 0);
    QVERIFY(!Control<QLineEdit>(form, "txtName")->isEnabled());
    QVERIFY(!Control<QPushButton>(form, "cmdRemove")->isEnabled());
    // With no maker shown, each handler does nothing; the empty History shows that none of them
    // asked or reported anything.
    form.cmdApply_Click();
    form.cmdRemove_Click();
    form.cmdBrowsePicture_Click();
    QVERIFY(MessageService::Instance().History().isEmpty());

    // Nothing shown, nothing to print.
    auto* print = Control<QPushButton>(form, "cmdPrint");
    QVERIFY(!print->isEnabled());
    // Only looks each button up; the local Control stops the run if one is missing.
    for (const char* name : {"cmdNew", "cmdApply", "cmdRemove", "cmdBrowsePicture"}) {
        Control<QPushButton>(form, name);
    }

    // Failures are reported under the form's name.
    App().ChattelsConnection.reset();
    MessageService::Instance().QueueAnswer("Nobody");
    form.cmdNew_Click();
    const auto errors = MessageService::Instance().Errors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().title, QString("frmArtists"));
    QVERIFY(errors.first().text.startsWith("cmdNew_Click: "));
}

// The from date under each locale, typed with the keyboard: passing through
// stores nothing new, two- and four-digit years are read in the user's order,
// and after Apply the input shows the year in full.
void TestArtistLibrary::fromDateAsTyped_data() {
    // Shared rows for the stored key "20050403" and the message a refused entry must show. The
    // en_AU row adds a two-digit year read day first: "3/4/05" is day 3, month 4, year 2005.
    AddDateInputRows("20050403", "From Date - Invalid date format.");
    AddDateInputRow("en_AU", "3/4/05", "20050403");
}

void TestArtistLibrary::fromDateAsTyped() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TestHome home;
    QLocale::setDefault(QLocale(locale));
    App().CurrentCollectionID = 1;
    const qint32 id = AddMaker(1, "Beyer", "20050403", "20100101");
    frmArtistLibrary form;
    form.show();
    form.activateWindow();
    // The window must be active for the mouse and key clicks to reach the field.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* from = Control<QLineEdit>(form, "dtFromDate");
    QCOMPARE(from->text(), FormatDate(QDate(2005, 4, 3)));

    QTest::mouseClick(from, Qt::LeftButton);
    // Only a null typed value skips the select-all and typing, so the field is just tabbed through
    // with its text as shown.
    if (!typed.isNull()) {
        QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(from, typed);
    }
    QTest::keyClick(from, Qt::Key_Tab);
    // Something else changed too, so that Apply has work either way.
    QTest::keyClicks(Control<QLineEdit>(form, "txtName"), " & Co");
    QTest::mouseClick(Control<QPushButton>(form, "cmdApply"), Qt::LeftButton);

    // stored holds either an eight-character date key or, for refused rows, the expected message;
    // its length tells the two apart.
    if (stored.size() != 8) {
        QCOMPARE(MessageService::Instance().History().last().text, stored);
        QCOMPARE(Stored("DOB", id).toString(), QString("20050403"));
        return;
    }
    QVERIFY(MessageService::Instance().History().isEmpty());
    QCOMPARE(Stored("DOB", id).toString(), stored);
    QCOMPARE(Stored("DOD", id).toString(), QString("20100101"));
    // After Apply the field is rewritten from the stored key, so a two-digit year shows in full.
    QCOMPARE(from->text(), FormatStoredDate(stored));
    QCOMPARE(Control<QLabel>(form, "lblDates")->text(),
             FormatStoredDate(stored) + " - " + FormatDate(QDate(2010, 1, 1)));
}

void TestArtistLibrary::printShowsTheShownMaker_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
}

// The shown maker, as stored, with its dates as the user reads them; the
// other makers of the collection and of other collections stay out.
void TestArtistLibrary::printShowsTheShownMaker() {
    QFETCH(QString, locale);
    TestHome home;
    QLocale::setDefault(QLocale(locale));
    App().CurrentCollectionID = 1;
    AddMaker(1, "Bassett-Lowke");
    // The angle brackets and the ampersand check that the name reaches the report exactly as
    // stored.
    const qint32 shown = AddMaker(1, "Hornby <Dublo> & Co", "19380601", "19641231");
    AddMaker(2, "Elsewhere");
    App().Db().Execute("UPDATE Artists SET Description = 'Three-rail, then two-rail' WHERE ID = ?",
                       {shown});
    frmArtistLibrary form;
    form.SetChattelSelectedID(shown);
    form.PopulateArtists();
    form.show();
    QTest::mouseClick(Control<QPushButton>(form, "cmdPrint"), Qt::LeftButton);
    // The report window is a child of the form, named frmReportDisplay.
    auto* viewer = form.findChild<frmReportDisplay*>("frmReportDisplay");
    QVERIFY(viewer && viewer->isVisible());
    // The PDF is read only once the viewer reports it is ready.
    QVERIFY(WaitUntil([&] { return viewer->IsReady(); }));
    QPdfDocument pdf;
    QCOMPARE(pdf.load(viewer->PdfFile()), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 1);
    QString text = pdf.getAllText(0).text();
    // All whitespace, including no-break spaces, is stripped from the page text, and has strips it
    // from the expected text too, so line breaks and spacing in the PDF cannot spoil a match.
    text.remove(QRegularExpression("[\\s\\x{00A0}]"));
    const auto has = [&](QString expected) {
        return text.contains(expected.remove(QRegularExpression("\\s")));
    };
    QVERIFY(has("Gaugemark - Library"));
    QVERIFY(has("Hornby <Dublo> & Co"));
    QVERIFY(has(Short(QDate(1938, 6, 1)) + " - " + Short(QDate(1964, 12, 31))));
    QVERIFY(has("Three-rail, then two-rail"));
    // Another maker of the same collection and a maker of another collection must both stay out of
    // the report.
    QVERIFY(!has("Bassett-Lowke"));
    QVERIFY(!has("Elsewhere"));
    viewer->close();
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestArtistLibrary)
#include "test_ui_artist_library.moc"
