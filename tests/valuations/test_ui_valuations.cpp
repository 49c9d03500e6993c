/*
 * Drives the valuation history window and its valuation dialog through their controls. OpenNew
 * clicks New and returns the dialog the window now holds. Fill types an Entry's date, its fixed
 * amount or range, and ticks Present. Add applies, reports whether the dialog saved, and closes
 * the dialog if it stayed open. Rows, PresentIds and LastMessage read back the list, the present
 * valuations and the last message, while queued MessageService answers reply to the dialog's
 * prompts.
 */
#include <QtTest>

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTreeWidget>
#include <QValueAxis>

#include "ControlInput.h"
#include "TestHome.h"
#include "core/AppState.h"
#include "core/DateText.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "valuations/CValuations.h"
#include "valuations/ValuationChart.h"
#include "valuations/ValuationTypes.h"
#include "valuations/frmValuation.h"
#include "valuations/frmValuationHistory.h"

namespace {
// Every test values this one item.
constexpr qint32 kItem = 7;

// What a new valuation gets from the user: its date (null: left as shown),
// a fixed amount or a range, and the present box.
struct Entry {
    QString date;
    QString amount;  // fixed when upper is null
    QString upper;
    bool present = false;
};

frmValuation* OpenNew(frmValuationHistory& history) {
    Click(&history, "cmdValuationNew");
    return history.ValuationDialog();
}

void Fill(frmValuation* dialog, const Entry& e) {
    // The check is isNull rather than isEmpty: a null date skips typing, while an empty string
    // would be typed and clear the field.
    if (!e.date.isNull()) {
        Type(dialog, "dtValuationDate", e.date);
    }
    if (e.upper.isNull()) {
        Type(dialog, "txtAmount", e.amount);
    } else {
        // The range option is chosen before the lower and upper fields are typed.
        Click(dialog, "optRange");
        Type(dialog, "txtAmountLower", e.amount);
        Type(dialog, "txtAmountUpper", e.upper);
    }
    if (e.present) {
        // A click toggles the box, so Present ends up ticked only if it started clear.
        Click(dialog, "chkPresent");
    }
}

// Adds a valuation through the window; true when the dialog saved and closed.
bool Add(frmValuationHistory& history, const Entry& e) {
    // QPointer turns null if the dialog is deleted, so the visibility check below can tell whether
    // it still exists.
    QPointer<frmValuation> dialog = OpenNew(history);
    Fill(dialog, e);
    Click(dialog, "cmdApply");
    // Whether it saved is read from Changed right after Apply, before the dialog is closed.
    const bool saved = dialog->Changed();
    if (dialog && dialog->isVisible()) {
        // A refused dialog stays open, so it is rejected here before the next one is opened.
        dialog->reject();
    }
    // Runs pending deletes so the dialog is gone before the caller goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return saved;
}

QStringList Rows(frmValuationHistory& history) {
    QStringList rows;
    auto* list = Control<QTreeWidget>(&history, "lstHistory");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* e = list->topLevelItem(i);
        // Columns 1 to 4 are joined, with " (normal)" added when column 0 is not bold. Valuations
        // are bold and variance entries are not, for example "01/01/2022 | (none) | £0.00 | 5%
        // (normal)".
        rows.append(QStringList{e->text(1), e->text(2), e->text(3), e->text(4)}.join(" | ") +
                    (e->font(0).bold() ? "" : " (normal)"));
    }
    return rows;
}

QString LastMessage() {
    const auto& history = MessageService::Instance().History();
    return history.isEmpty() ? QString() : history.last().title + ": " + history.last().text;
}

QList<qint32> PresentIds() {
    CValuations present;
    // Loads only the item's present valuations; the tests expect exactly one.
    present.LoadPresent(kItem);
    QList<qint32> ids;
    for (const CValuation* v : present) {
        ids.append(v->ID());
    }
    return ids;
}

QString Shown(const QDate& date) {
    // Dates come out in the window's own form, so expected rows can be built for any date.
    return FormatDate(date);
}
}  // namespace

// The valuation history window and the valuation dialog, driven through their
// controls as the user drives them.
class TestUiValuations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void applyChecks_data();
    void applyChecks();
    void typedAmountsAreExact_data();
    void typedAmountsAreExact();
    void onePresentValuation();
    void historyListsAndRemoves();
    void valuationTypes();
    void chartOfValueOverTime();
};

void TestUiValuations::applyChecks_data() {
    // "0" means today and "1" tomorrow. Any non-numeric text is typed as it stands, and a null
    // string leaves the date alone.
    QTest::addColumn<QString>("date");  // days from today, or text
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("saved");
    // A null string means no date typed, no answer queued, or no message expected, depending on
    // the column.
    const QString none;
    const QString upperBelow =
        "Warning: The upper valuation value cannot be less than the lower valuation value.";
    const QString future = "Warning: The valuation date is in the future. Continue to save?";
    // Range rows: an upper below the lower is refused, while an equal upper is saved.
    QTest::newRow("upper below lower") << none << "100"
                                       << "50" << none << upperBelow << false;
    QTest::newRow("upper equals lower") << none << "100"
                                        << "100" << none << none << true;
    // An empty upper and a lower that is not an amount both give the same "must be supplied"
    // warning.
    QTest::newRow("upper empty") << none << "100"
                                 << "" << none
                                 << "Warning: Upper and lower valuations must be supplied."
                                 << false;
    QTest::newRow("lower not an amount")
        << none << "lots"
        << "100" << none << "Warning: Upper and lower valuations must be supplied." << false;
    QTest::newRow("today") << "0"
                           << "5" << QString() << none << none << true;
    // A future date prompts for confirmation; No stops the save and Yes lets it through.
    QTest::newRow("tomorrow, not confirmed") << "1"
                                             << "5" << QString() << "No" << future << false;
    QTest::newRow("tomorrow, confirmed") << "1"
                                         << "5" << QString() << "Yes" << future << true;
    QTest::newRow("impossible date")
        << "31/02/2005"
        << "5" << QString() << none << "Input Error: Valuation Date - Invalid date format."
        << false;
}

void TestUiValuations::applyChecks() {
    QFETCH(QString, date);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, saved);
    TestHome home;
    frmValuationHistory history;
    history.SetChattel(kItem);
    history.show();
    bool isOffset = false;
    // toInt separates an offset like "1" from typed text like "31/02/2005".
    const int offset = date.toInt(&isOffset);
    // Here "1" becomes tomorrow's date in shown form, "31/02/2005" passes through unchanged, and
    // null stays null.
    Entry e{date.isNull() ? QString()
            : isOffset    ? Shown(QDate::currentDate().addDays(offset))
                          : date,
            lower, upper};
    // Rows without an answer queue nothing.
    if (!answer.isNull()) {
        MessageService::Instance().QueueAnswer(answer);
    }
    QPointer<frmValuation> dialog = OpenNew(history);
    QCOMPARE(dialog->windowTitle(), QString("Add Valuation"));
    Fill(dialog, e);
    Click(dialog, "cmdApply");
    QCOMPARE(LastMessage(), message);
    QCOMPARE(App().Db().Scalar("SELECT Count(*) FROM ValuationHistory").toInt(), saved ? 1 : 0);
    // A saved dialog is closed or deleted; a refused one stays visible.
    QCOMPARE(dialog.isNull() || !dialog->isVisible(), saved);
    if (!saved) {
        // Refused: the dialog stays open with Apply still enabled.
        QVERIFY(Control<QPushButton>(dialog, "cmdApply")->isEnabled());
        dialog->reject();
    } else {
        QCOMPARE(Rows(history).size(), 1);
    }
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

void TestUiValuations::typedAmountsAreExact_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    // units is Money at ten thousand per currency unit, so 1234.5678 is 12345678.
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en_GB") << "en_GB"
                           << "£1,234.5678" << qint64(12345678) << "£1,234.5678";
    QTest::newRow("en_US") << "en_US"
                           << "0.1" << qint64(1000) << "$0.10";
    QTest::newRow("de_DE") << "de_DE"
                           << "1.234,50 €" << qint64(12345000)
                           << QString("1.234,50") + QChar(0x00A0) + "€";
}

void TestUiValuations::typedAmountsAreExact() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(qint64, units);
    QFETCH(QString, shown);
    TestHome home;
    QLocale::setDefault(QLocale(locale));
    frmValuationHistory history;
    history.SetChattel(kItem);
    history.show();
    QVERIFY(Add(history, {QString(), typed, QString(), true}));
    CValuations saved;
    saved.LoadForChattel(kItem);
    // Item is indexed from 1; with a single saved valuation it is that one.
    QCOMPARE(saved.Item(1)->Amount().Units(), units);
    // A valuation left on its default date is saved under today's date key.
    QCOMPARE(saved.Item(1)->ValuationDate(), ToDateKey(QDate::currentDate()));
    QCOMPARE(Control<QLabel>(&history, "lblPresentValuation")->text(), shown);
    // Opened again, the amount is shown as the locale shows money.
    Control<QTreeWidget>(&history, "lstHistory")
        ->setCurrentItem(Control<QTreeWidget>(&history, "lstHistory")->topLevelItem(0));
    Click(&history, "cmdValuationEdit");
    frmValuation* dialog = history.ValuationDialog();
    QCOMPARE(dialog->windowTitle(), QString("Edit Valuation"));
    QCOMPARE(Control<QLineEdit>(dialog, "txtAmount")->text(), shown);
    QCOMPARE(Control<QLineEdit>(dialog, "dtValuationDate")->text(), Shown(QDate::currentDate()));
    // Opened for editing with nothing changed, Apply starts disabled.
    QVERIFY(!Control<QPushButton>(dialog, "cmdApply")->isEnabled());
    dialog->reject();
}

void TestUiValuations::onePresentValuation() {
    TestHome home;
    frmValuationHistory history;
    history.SetChattel(kItem);
    history.show();
    QVERIFY(Add(history, {QString(), "100", QString(), true}));
    const QList<qint32> first = PresentIds();
    QCOMPARE(first.size(), 1);
    // An older valuation made present needs confirmation; refused, nothing moves.
    const Entry older{"01/01/2020", "80", "120", true};
    MessageService::Instance().QueueAnswer("No");
    QPointer<frmValuation> dialog = OpenNew(history);
    Fill(dialog, older);
    Click(dialog, "cmdApply");
    QCOMPARE(LastMessage(), QString("Confirmation: Other valuations have a date more recent than "
                                    "the specified present valuation. Continue to save?"));
    // After the refusal the original is still the only present valuation.
    QCOMPARE(PresentIds(), first);
    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MessageService::Instance().QueueAnswer("Yes");
    // Once confirmed, the older range replaces the first as the single present valuation.
    QVERIFY(Add(history, older));
    const QList<qint32> now = PresentIds();
    QCOMPARE(now.size(), 1);
    QVERIFY(now != first);
    // The present label shows the range as "lower - upper".
    QCOMPARE(Control<QLabel>(&history, "lblPresentValuation")->text(), QString("£80.00 - £120.00"));
    // The newest date comes first; neither row has a type or a variance.
    QCOMPARE(Rows(history),
             QStringList({Shown(QDate::currentDate()) + " | (none) | £100.00 | (none)",
                          "01/01/2020 | (none) | £80.00 - £120.00 | (none)"}));
}

void TestUiValuations::historyListsAndRemoves() {
    TestHome home;
    frmValuationHistory history;
    history.SetChattel(kItem);
    history.show();
    QVERIFY(!Control<QPushButton>(&history, "cmdValuationEdit")->isEnabled());
    QVERIFY(!Control<QPushButton>(&history, "cmdValuationRemove")->isEnabled());
    QVERIFY(Control<QPushButton>(&history, "cmdPrint")->isEnabled());
    QVERIFY(Add(history, {"05/06/2021", "10", QString()}));
    QVERIFY(Add(history, {"05/06/2023", "30", QString()}));
    CValuations saved;
    saved.LoadForChattel(kItem);
    // Item(1) is the newest valuation, here the 2023 one, which the variance entry below
    // references.
    const qint32 newest = saved.Item(1)->ID();
    // A variance entry of the newest valuation, as older files hold them.
    App().Db().Execute(
        "INSERT INTO ValuationHistory (ChattelID, VarianceReference, ValuationDate, "
        "ValuationType, Variance, Percentage) VALUES (?, ?, '20220101', 9999, 5, 1)",
        {kItem, newest});
    // SetChattel is called again to reload the list after the direct insert.
    history.SetChattel(kItem);
    // The variance row sorts by its own date, between the two valuations, in normal weight with
    // its percentage.
    QCOMPARE(Rows(history), QStringList({"05/06/2023 | (none) | £30.00 | (none)",
                                         "01/01/2022 | (none) | £0.00 | 5% (normal)",
                                         "05/06/2021 | (none) | £10.00 | (none)"}));
    auto* list = Control<QTreeWidget>(&history, "lstHistory");
    // A variance entry cannot be edited.
    list->setCurrentItem(list->topLevelItem(1));
    // Edit on a variance row shows a warning and opens no dialog.
    Click(&history, "cmdValuationEdit");
    QCOMPARE(LastMessage(), QString("Warning: Choose the valuation in bold to modify.\n\n"
                                    "Valuation variances themselves cannot be modified."));
    QVERIFY(history.ValuationDialog() == nullptr);
    // Removing a valuation takes its variance entries with it; No keeps both.
    list->setCurrentItem(list->topLevelItem(0));
    // No at the confirmation keeps all three rows.
    MessageService::Instance().QueueAnswer("No");
    Click(&history, "cmdValuationRemove");
    QCOMPARE(Rows(history).size(), 3);
    MessageService::Instance().QueueAnswer("Yes");
    // The selection is set again before the second Remove.
    list->setCurrentItem(list->topLevelItem(0));
    Click(&history, "cmdValuationRemove");
    QCOMPARE(LastMessage(),
             QString("Confirmation: Are you sure you wish to remove this valuation?"));
    QCOMPARE(Rows(history), QStringList({"05/06/2021 | (none) | £10.00 | (none)"}));
    // The 2023 valuation and its variance row are deleted together, leaving one row in the table.
    QCOMPARE(App().Db().Scalar("SELECT Count(*) FROM ValuationHistory").toInt(), 1);
}

void TestUiValuations::valuationTypes() {
    TestHome home;
    frmValuationHistory history;
    history.SetChattel(kItem);
    history.show();
    auto* types = Control<QListWidget>(&history, "lstTypes");
    MessageService& m = MessageService::Instance();
    // Names reach the table as typed, apostrophes included; a name that
    // differs only in case, an empty answer and Cancel add nothing.
    for (const QString& answer : {QString("Owner's estimate"), QString("OWNER'S ESTIMATE "),
                                  QString(""), MessageService::kCancelled, QString("Auction")}) {
        m.QueueAnswer(answer);
        Click(&history, "cmdTypeAdd");
    }
    QCOMPARE(types->count(), 2);
    QCOMPARE(types->item(0)->text(), QString("Owner's estimate"));
    // The duplicate refusal is counted across the whole message history, because later prompts
    // replace the last message.
    const int refused = static_cast<int>(
        std::count_if(m.History().begin(), m.History().end(), [](const MessageService::Entry& e) {
            return e.title == "Information" && e.text == "This valuation type already exists";
        }));
    QCOMPARE(refused, 1);

    // A valuation of the first type, then the type removed.
    QPointer<frmValuation> dialog = OpenNew(history);
    auto* typeList = Control<QComboBox>(dialog, "cmbValuationType");
    // Index 0 is "(not specified)", so index 1 is the first real type.
    QCOMPARE(typeList->itemText(0), QString("(not specified)"));
    typeList->setCurrentIndex(1);
    Fill(dialog, {QString(), "5", QString()});
    Click(dialog, "cmdApply");
    QCOMPARE(Rows(history),
             QStringList({Shown(QDate::currentDate()) + " | Owner's estimate | £5.00 | (none)"}));
    types->setCurrentRow(0);
    // Yes confirms removing the type. The valuation that used it stays, and its type then shows as
    // "(none)".
    m.QueueAnswer("Yes");
    Click(&history, "cmdTypeRemove");
    QCOMPARE(types->count(), 1);
    QCOMPARE(Rows(history),
             QStringList({Shown(QDate::currentDate()) + " | (none) | £5.00 | (none)"}));
    Click(&history, "cmdValuationEdit");
    // Edit opens on the valuation whose type was removed, and its type box falls back to "(not
    // specified)".
    QCOMPARE(Control<QComboBox>(history.ValuationDialog(), "cmbValuationType")->currentText(),
             QString("(not specified)"));
    history.ValuationDialog()->reject();
    QVERIFY(m.Errors().isEmpty());
}

// A series of the chart by its name; null when there is none.
template <class S>
S* Series(ValuationChart* view, const char* name) {
    // Looks the series up by objectName; qobject_cast returns null if the series found is not of
    // type S.
    for (QAbstractSeries* series : view->chart()->series()) {
        if (series->objectName() == QLatin1String(name)) {
            return qobject_cast<S*>(series);
        }
    }
    return nullptr;
}

void TestUiValuations::chartOfValueOverTime() {
    TestHome home;
    frmValuationHistory history;
    history.SetChattel(kItem);
    history.show();
    auto* view = Control<ValuationChart>(&history, "chtValuations");
    // With an empty history the chart has only a title and no series.
    QCOMPARE(view->chart()->title(), QString("No valuations yet"));
    QVERIFY(view->chart()->series().isEmpty());

    // One valuation: a point with room around it on both axes.
    QVERIFY(Add(history, {"01/06/2022", "500", QString()}));
    // A fixed valuation is drawn as a single point in serFixed.
    QCOMPARE(Series<QScatterSeries>(view, "serFixed")->count(), 1);
    // These are the first horizontal and first vertical axes; value(0) gives null if there is
    // none.
    const auto* dates = qobject_cast<QDateTimeAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
    const auto* amounts = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).value(0));
    // Both axes are padded so the single point does not sit on an edge.
    QVERIFY(dates->min() < QDate(2022, 6, 1).startOfDay());
    QVERIFY(dates->max() > QDate(2022, 6, 1).startOfDay());
    QVERIFY(amounts->min() < 500 && amounts->max() > 500);

    // A range made present: a bar from lower to upper, marked as present.
    QVERIFY(Add(history, {"01/06/2023", "800", "1200", true}));
    // A range is drawn as a two-point line from lower to upper at one date.
    const auto* bar = Series<QLineSeries>(view, "serRange");
    QVERIFY(bar);
    QCOMPARE(bar->points().size(), 2);
    QCOMPARE(bar->at(0).y(), 800.0);
    QCOMPARE(bar->at(1).y(), 1200.0);
    const auto* present = Series<QScatterSeries>(view, "serPresent");
    QCOMPARE(present->count(), 1);
    // The present marker sits at the same date as the range bar.
    QCOMPARE(present->at(0).x(), bar->at(0).x());
    // The vertical axis extends past the new upper value of 1200.
    QVERIFY(qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).value(0))->max() > 1200);
}

QTEST_MAIN(TestUiValuations)
#include "test_ui_valuations.moc"
