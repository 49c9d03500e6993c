/*
 * Drives the spotting windows through their controls. frmSpottingItems lists the sightings of one
 * occasion, frmSpottedItems lists the occasions one item was seen on, and frmSpot is the form
 * either window opens to add or edit one sighting's time and note. Tests create inventories and
 * occasions with MakeInventory and AddItem, point a window at one with SetOwner, and add sightings
 * as a user does: pick a candidate row, press cmdAdd, type a time, apply. The time rule is checked
 * row by row, and the member lists are checked for order by time, or by date then time, and for
 * what Remove all leaves in SpottingItems.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "ControlInput.h"
#include "LinkedFixture.h"
#include "MainWindowSteps.h"
#include "TestHome.h"
#include "Wait.h"
#include "Windows.h"
#include "core/MessageService.h"
#include "layouts/frmSpot.h"
#include "layouts/frmSpottedItems.h"
#include "layouts/frmSpottingItems.h"

namespace {
constexpr qint32 kFleet = 40;  // spotting inventories
constexpr qint32 kHeritage = 41;
constexpr qint32 kTrips = 50;  // spotting groups
constexpr qint32 kGalas = 51;

// The sighting window opened by a button of w, once it shows.
frmSpot* OpenSpot(SightingsWindow& w, const char* button) {
    Click(&w, button);
    // Returns nullptr unless the form exists and is visible, so QVERIFY(spot) also checks that the
    // form showed.
    frmSpot* spot = w.SpotDialog();
    return spot && spot->isVisible() ? spot : nullptr;
}

// Types the time into the sighting window as the user does, from its start.
void TypeTime(frmSpot* spot, const QString& keys) {
    auto* time = Control<QLineEdit>(spot, "txtSpotTime");
    time->setFocus();
    // Selecting all and deleting clears any earlier time, such as the "00:00" of an edit. The
    // cursor then goes back to 0 so the keys fill the hour digits first; "0915" reads as 09:15.
    time->selectAll();
    QTest::keyClick(time, Qt::Key_Delete);
    time->setCursorPosition(0);
    QTest::keyClicks(time, keys);
}

// Adds a sighting of the candidate with that entry text, at the time typed.
bool AddSighting(SightingsWindow& w, const QString& candidate, const QString& keys,
                 const QString& note = QString()) {
    // Returns false at the first step that fails, so a single QVERIFY catches a missing row, a
    // form that did not open, or a form that did not close.
    if (!ClickRow(Control<QTableView>(&w, "lstNotAdded"), candidate)) {
        return false;
    }
    // A QPointer becomes null if the form is deleted, so the check after DeleteClosed never
    // touches a deleted form.
    QPointer<frmSpot> spot = OpenSpot(w, "cmdAdd");
    if (!spot) {
        return false;
    }
    TypeTime(spot, keys);
    if (!note.isEmpty()) {
        QTest::keyClicks(Control<QPlainTextEdit>(spot, "txtNotes"), note);
    }
    Click(spot, "cmdApply");
    // Counts as added once the form is gone or hidden, which happens only after Apply accepted the
    // time.
    DeleteClosed();
    return spot.isNull() || !spot->isVisible();
}

// The raw SpotTime text of one sighting, so tests can tell an empty "" from the "00:00" the edit
// form shows.
QString StoredTime(qint32 sighting) {
    return App()
        .Db()
        .Scalar("SELECT SpotTime FROM SpottingItems WHERE ID = ?", {sighting})
        .toString();
}
}  // namespace

// The two sighting windows and the sighting form, driven through their
// controls.
class TestUiSpotting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {
        DeleteTopLevelWindows();
        QLocale::setDefault(QLocale::c());
    }
    void timeRule_data();
    void timeRule();
    void occasionSightingsByTime();
    void addAllThenEditShowsMidnight();
    void spottedDatesAcrossGroups_data();
    void spottedDatesAcrossGroups();
};

// Each row types keys into an empty time field. accepted says whether Apply turns on, and stored
// is the SpotTime written. Hours run from 00 to 24, with 24 allowed only as 24:00, and minutes
// from 00 to 59. An hour alone is accepted and stored with blank minutes ("09:  "), but one minute
// digit is refused.
void TestUiSpotting::timeRule_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("quarter past nine") << "0915" << true << "09:15";
    QTest::newRow("midnight at the end of the day") << "2400" << true << "24:00";
    QTest::newRow("past hour 24") << "2405" << false << "";
    QTest::newRow("minute 60") << "2360" << false << "";
    QTest::newRow("hour 25") << "2500" << false << "";
    QTest::newRow("hour only") << "09" << true << "09:  ";
    QTest::newRow("one minute digit") << "093" << false << "";
    QTest::newRow("nothing typed") << "" << false << "";
    QTest::newRow("letters are not taken") << "ab" << false << "";
    QTest::newRow("last minute of the day") << "2359" << true << "23:59";
}

void TestUiSpotting::timeRule() {
    QFETCH(QString, keys);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    TestHome home;
    MakeInventory(kFleet, "Fleet list", {}, 3);
    MakeInventory(kTrips, "Trips", {}, 2);
    const qint32 occasion = AddItem(kTrips, " ", "20240518");
    AddItem(kFleet, "Class 37 37025");

    frmSpottingItems w;
    w.SetOwner(occasion);
    w.show();
    QVERIFY(ClickRow(Control<QTableView>(&w, "lstNotAdded"), "Class 37 37025"));
    frmSpot* spot = OpenSpot(w, "cmdAdd");
    QVERIFY(spot);
    QCOMPARE(spot->windowTitle(), QString("Add Spot"));
    // An empty time shows as "  :  ", and Apply starts disabled until a valid time is typed.
    QCOMPARE(Control<QLineEdit>(spot, "txtSpotTime")->displayText(), QString("  :  "));
    QCOMPARE(Control<QLabel>(spot, "lblItemTitle")->text(), QString("Class 37 37025"));
    // The occasion's stored date "20240518" is shown here as 18/05/2024.
    QCOMPARE(Control<QLabel>(spot, "lblSpotDate")->text(), QString("18/05/2024"));
    auto* apply = Control<QPushButton>(spot, "cmdApply");
    QVERIFY(!apply->isEnabled());
    TypeTime(spot, keys);
    QCOMPARE(apply->isEnabled(), accepted);
    // A note changes nothing about the time.
    QTest::keyClicks(Control<QPlainTextEdit>(spot, "txtNotes"), "x");
    QCOMPARE(apply->isEnabled(), accepted);
    // For refused rows Apply is disabled, and the count of 0 below shows that the click wrote
    // nothing.
    Click(spot, "cmdApply");
    QCOMPARE(Count("SELECT COUNT(*) FROM SpottingItems"), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(App().Db().Scalar("SELECT SpotTime FROM SpottingItems").toString(), stored);
        QCOMPARE(App().Db().Scalar("SELECT Notes FROM SpottingItems").toString(), QString("x"));
    }
}

void TestUiSpotting::occasionSightingsByTime() {
    TestHome home;
    MakeInventory(kFleet, "Fleet list", {}, 3);
    MakeInventory(kTrips, "Trips", {}, 2);
    const qint32 occasion = AddItem(kTrips, " ", "20240518");
    // A second occasion with its own 12:00 sighting of deltic. It must not appear in this
    // occasion's list, and Remove all must not delete it.
    const qint32 other = AddItem(kTrips, " ", "20240519");
    AddItem(kFleet, "Class 37 37025");
    const qint32 deltic = AddItem(kFleet, "Class 55 55022");
    App().Db().Execute(
        "INSERT INTO SpottingItems (SpottingID, ItemID, SpotTime) VALUES (?, ?, "
        "'12:00')",
        {other, deltic});

    frmSpottingItems w;
    w.SetOwner(occasion);
    w.show();
    QCOMPARE(w.windowTitle(), QString("Spotting Items"));
    // The evening sighting first, then the morning one of the same engine.
    QVERIFY(AddSighting(w, "Class 55 55022", "1740"));
    // The padded note must be stored trimmed, as "on the up express".
    QVERIFY(AddSighting(w, "Class 55 55022", "0915", "  on the up express  "));
    QVERIFY(AddSighting(w, "Class 37 37025", "09"));
    // Members read as "time - title", ordered by time whatever the order added. The hour-only "09:
    // " sorts before "09:15".
    QCOMPARE(Column(w.Members()), QStringList({"09:   - Class 37 37025", "09:15 - Class 55 55022",
                                               "17:40 - Class 55 55022"}));
    // Seen items stay candidates: an engine may pass twice.
    QCOMPARE(Column(w.Candidates()), QStringList({"Class 37 37025", "Class 55 55022"}));
    QCOMPARE(
        App().Db().Scalar("SELECT Notes FROM SpottingItems WHERE SpotTime = '09:15'").toString(),
        QString("on the up express"));

    auto* added = Control<QTableView>(&w, "lstAdded");
    // Member rows are found by their full displayed text.
    QVERIFY(ClickRow(added, "17:40 - Class 55 55022"));
    Click(&w, "cmdRemove");
    QCOMPARE(Column(w.Members()),
             QStringList({"09:   - Class 37 37025", "09:15 - Class 55 55022"}));

    MessageService::Instance().QueueAnswer("Yes");
    Click(&w, "cmdRemoveAll");
    QVERIFY(Column(w.Members()).isEmpty());
    // Another occasion's sighting is not this occasion's to remove.
    QCOMPARE(Count("SELECT COUNT(*) FROM SpottingItems"), 1);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestUiSpotting::addAllThenEditShowsMidnight() {
    TestHome home;
    MakeInventory(kFleet, "Fleet list", {}, 3);
    MakeInventory(kTrips, "Trips", {}, 2);
    const qint32 occasion = AddItem(kTrips, " ", "20240518");
    for (const char* title : {"Class 20 20001", "Class 20 20002", "Class 20 20003"}) {
        AddItem(kFleet, title);
    }
    frmSpottingItems w;
    w.SetOwner(occasion);
    w.show();
    // Add all writes one sighting per candidate, with an empty time and empty notes. Each shows as
    // " - title" because the time part is blank.
    Click(&w, "cmdAddAll");
    QCOMPARE(Column(w.Members()),
             QStringList({" - Class 20 20001", " - Class 20 20002", " - Class 20 20003"}));
    QCOMPARE(Count("SELECT COUNT(*) FROM SpottingItems WHERE SpotTime = '' AND Notes = ''"), 3);
    // Every candidate stays one: all three can be seen again.
    QVERIFY(Control<QPushButton>(&w, "cmdAddAll")->isEnabled());

    // Edit stays disabled until a member row is chosen.
    QVERIFY(!Control<QPushButton>(&w, "cmdEdit")->isEnabled());
    QVERIFY(ClickRow(Control<QTableView>(&w, "lstAdded"), " - Class 20 20002"));
    // Row 1 is the one just clicked, since the three rows are in the order checked above.
    const qint32 sighting = w.Members()->Key(1);
    QPointer<frmSpot> spot = OpenSpot(w, "cmdEdit");
    QVERIFY(spot);
    QCOMPARE(spot->windowTitle(), QString("Edit Spot"));
    // An empty stored time is shown as "00:00" in the edit form, while SpotTime itself stays ""
    // until Apply.
    QCOMPARE(Control<QLineEdit>(spot, "txtSpotTime")->displayText(), QString("00:00"));
    QCOMPARE(Control<QLabel>(spot, "lblItemTitle")->text(), QString("Class 20 20002"));
    // Closing without applying writes nothing.
    Click(spot, "cmdClose");
    DeleteClosed();
    QCOMPARE(StoredTime(sighting), QString(""));

    QVERIFY(ClickRow(Control<QTableView>(&w, "lstAdded"), " - Class 20 20002"));
    spot = OpenSpot(w, "cmdEdit");
    TypeTime(spot, "1405");
    Click(spot, "cmdApply");
    QCOMPARE(StoredTime(sighting), QString("14:05"));
    // After Apply the edited sighting moves to the end, because 14:05 sorts after the two blank
    // times.
    QCOMPARE(Column(w.Members()).last(), QString("14:05 - Class 20 20002"));
}

// The text each locale must show for the stored occasion dates "20230302" and "20240518".
void TestUiSpotting::spottedDatesAcrossGroups_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("march");
    QTest::addColumn<QString>("may");
    QTest::newRow("en_GB") << "en_GB"
                           << "02/03/2023"
                           << "18/05/2024";
    QTest::newRow("en_US") << "en_US"
                           << "3/2/2023"
                           << "5/18/2024";
    QTest::newRow("de_DE") << "de_DE"
                           << "02.03.2023"
                           << "18.05.2024";
}

void TestUiSpotting::spottedDatesAcrossGroups() {
    QFETCH(QString, locale);
    QFETCH(QString, march);
    QFETCH(QString, may);
    TestHome home;
    QLocale::setDefault(QLocale(locale));
    MakeInventory(kFleet, "Fleet list", {}, 3);
    MakeInventory(kHeritage, "Heritage", {}, 3);
    MakeInventory(kGalas, "Galas", {}, 2);
    MakeInventory(kTrips, "Trips", {}, 2);
    const qint32 mayTrip = AddItem(kTrips, " ", "20240518");
    const qint32 marchTrip = AddItem(kTrips, " ", "20230302");
    const qint32 gala = AddItem(kGalas, " ", "20240518");
    const qint32 deltic = AddItem(kFleet, "Class 55 55022");
    const qint32 other = AddItem(kHeritage, "Class 40 D200");
    Connection& db = App().Db();
    // Three sightings of deltic: on the May trip at 16:05, on the March trip at "11:  " (hour
    // only), and at the gala with no time. One more of the other item on the May trip must stay
    // out of the list and survive Remove all.
    db.Execute(
        "INSERT INTO SpottingItems (SpottingID, ItemID, SpotTime) VALUES (?, ?, '16:05'), "
        "(?, ?, '11:  '), (?, ?, ''), (?, ?, '12:00')",
        {mayTrip, deltic, marchTrip, deltic, gala, deltic, mayTrip, other});

    frmSpottedItems w;
    w.SetOwner(deltic);
    w.show();
    QCOMPARE(w.windowTitle(), QString("Spotted Dates"));
    auto* combo = Control<QComboBox>(&w, "cmbCollections");
    // Galas is current first because it sorts before Trips; Down switches to Trips, whose
    // occasions become the candidates.
    QCOMPARE(combo->currentText(), QString("Galas"));
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QString("Trips"));
    // The group's occasions by date, as dates.
    QCOMPARE(Column(w.Candidates()), QStringList({march, may}));

    // The candidate row is found by its date text. The gala shares the May date, so its blank-time
    // sighting sorts ahead of 08:30 and 16:05.
    QVERIFY(AddSighting(w, may, "0830"));
    // Every group's sightings of the item, by date, then time; the hour-only
    // time trimmed.
    QCOMPARE(Column(w.Members()),
             QStringList({march + " - 11:", may + " - ", may + " - 08:30", may + " - 16:05"}));

    MessageService::Instance().QueueAnswer("Yes");
    Click(&w, "cmdRemoveAll");
    QVERIFY(Column(w.Members()).isEmpty());
    // Remove all clears every sighting of deltic across both groups, including the gala's, not
    // only those of the chosen group. The count of 1 is the other item's sighting.
    QCOMPARE(db.Scalar("SELECT COUNT(*) FROM SpottingItems WHERE ItemID = ?", {deltic}).toInt(), 0);
    QCOMPARE(Count("SELECT COUNT(*) FROM SpottingItems"), 1);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestUiSpotting)
#include "test_ui_spotting.moc"
