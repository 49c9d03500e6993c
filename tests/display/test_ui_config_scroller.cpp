/*
 * Tests the scroller settings dialog and the full-screen picture window. Each test builds a fresh
 * TestHome, adds a collection through the fixture and opens frmConfigScroller, which reads the
 * stored settings into its boxes. The tests drive child widgets found by object name, then check
 * the widget text and what ScrollerSettings::Load, HtmlItemPage and the System table read back.
 * The invalid-entry test is data-driven: each row gives a box, the text typed into it and the text
 * the box must show once its entry has been checked.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include "DisplayFixture.h"
#include "DisplayPictures.h"
#include "TestHome.h"
#include "core/MessageService.h"
#include "display/HtmlItemPage.h"
#include "display/ScrollerSettings.h"
#include "display/frmConfigScroller.h"
#include "display/frmShowChattel.h"

using namespace display_fixture;

namespace {
// Looks up a child widget of any type by object name. A missing name stops the whole test binary
// through qFatal instead of returning null, so callers can dereference the result without checking
// it.
template <class T>
T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(name);
    if (child == nullptr) {
        qFatal("no child %s", name);
    }
    return child;
}

void Enter(frmConfigScroller& window, const char* box, const QString& text) {
    auto* edit = Child<QLineEdit>(&window, box);
    edit->setText(text);
    // setText alone does not emit editingFinished, so without this line the dialog's check of the
    // entry would never run.
    Q_EMIT edit->editingFinished();  // as when the box loses the focus
}

// Returns the row texts in list order. With tickedOnly set, it keeps only rows whose check state
// is Checked, so the result also shows the order of the ticked fields.
QStringList Rows(QListWidget* list, bool tickedOnly) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        if (!tickedOnly || list->item(i)->checkState() == Qt::Checked) {
            rows << list->item(i)->text();
        }
    }
    return rows;
}
}  // namespace

class TestConfigScroller : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void invalidEntryRestoresStored_data();
    void invalidEntryRestoresStored();
    void coloursAreWhatThePageUses();
    void fieldsOrderAndSubTitle();
    void setDefaults();
    void fullScreenZoom();
};

// The rows show which entries are kept and which are refused. NoItems keeps 100 but brings back
// the stored 30 for 0, 101, -5 and letters. ThumbnailY 201 brings back 50, DefaultWidth 701 brings
// back 0, a valid colour is upper-cased and a non-hex colour brings back 000000.
void TestConfigScroller::invalidEntryRestoresStored_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::newRow("101 items") << "txtNoItems"
                               << "101"
                               << "30";
    QTest::newRow("0 items") << "txtNoItems"
                             << "0"
                             << "30";
    QTest::newRow("negative items") << "txtNoItems"
                                    << "-5"
                                    << "30";
    QTest::newRow("letters") << "txtNoItems"
                             << "ten"
                             << "30";
    QTest::newRow("100 items") << "txtNoItems"
                               << "100"
                               << "100";
    QTest::newRow("thumbnail 0") << "txtThumbnailX"
                                 << "0"
                                 << "0";
    QTest::newRow("thumbnail 201") << "txtThumbnailY"
                                   << "201"
                                   << "50";
    QTest::newRow("width 700") << "txtDefaultWidth"
                               << "700"
                               << "700";
    QTest::newRow("width 701") << "txtDefaultWidth"
                               << "701"
                               << "0";
    QTest::newRow("colour") << "txtTextColor"
                            << "a1b2c3"
                            << "A1B2C3";
    QTest::newRow("not a colour") << "txtBorderColor"
                                  << "12345g"
                                  << "000000";
}

void TestConfigScroller::invalidEntryRestoresStored() {
    QFETCH(QString, box);
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    TestHome home;
    const qint32 c = AddCollection("Engines", 3);
    // Stores 30 so that a refused entry shows a value that differs from the default of 25.
    App().Db().Execute("UPDATE System SET NoItems = 30 WHERE CollectionID = ?", {c});
    frmConfigScroller window;
    window.open();
    Enter(window, qPrintable(box), entry);
    QCOMPARE(Child<QLineEdit>(&window, qPrintable(box))->text(), shown);
}

void TestConfigScroller::coloursAreWhatThePageUses() {
    TestHome home;
    const qint32 c = AddCollection("Engines", 3);
    App().Db().Execute("UPDATE System SET S_ItemBackColor = 'abcdef' WHERE CollectionID = ?", {c});
    frmConfigScroller window;
    window.open();
    // The stored colour is lower case and the box shows it upper-cased.
    QCOMPARE(Child<QLineEdit>(&window, "txtItemBackColor")->text(), QString("ABCDEF"));
    auto* apply = Child<QPushButton>(&window, "cmdApply");
    // Apply stays disabled until a value changes.
    QVERIFY(!apply->isEnabled());
    // Each channel becomes two upper-case hex digits: 10, 20 and 30 give 0A, 14 and 1E.
    window.ApplyChosenColour(frmConfigScroller::TextColour, QColor(10, 20, 30));
    QCOMPARE(Child<QLineEdit>(&window, "txtTextColor")->text(), QString("0A141E"));
    QVERIFY(apply->isEnabled());
    // The spy is made before the click so it counts the single Applied emission.
    QSignalSpy applied(&window, &frmConfigScroller::Applied);
    apply->click();
    QCOMPARE(applied.size(), 1);
    QVERIFY(window.ChangesMade());
    QVERIFY(!apply->isEnabled());

    const ScrollerSettings s = ScrollerSettings::Load();
    QCOMPARE(s.TextColor, QString("0A141E"));
    // The page header writes the stored value as a CSS colour, so the dialog and the page use the
    // same format.
    QVERIFY(HtmlItemPage::Header(s, "Engines", 1, false).contains("color:#0A141E"));
    // Other collections and the template keep theirs.
    QCOMPARE(App().Db().Scalar("SELECT S_TextColor FROM System WHERE CollectionID = 0").toString(),
             QString("000000"));
}

void TestConfigScroller::fieldsOrderAndSubTitle() {
    TestHome home;
    const qint32 c = AddCollection("Engines", 3);
    // Two fields are stored in OrderBy 0 and 1. The list shows fields by caption, so they come
    // back as the ticked rows checked below.
    App().Db().Execute(
        "INSERT INTO HTMLFields (FieldName, CollectionID, OrderBy) VALUES ('Medium', ?, 0), "
        "('Artist', ?, 1)",
        {c, c});
    frmConfigScroller window;
    window.open();
    auto* list = Child<QListWidget>(&window, "lstFields");
    QCOMPARE(Rows(list, true), (QStringList{"Livery", "Operator"}));
    // The ticked rows come first in their stored order. Skipping those two, the unticked rows
    // follow sorted by caption.
    QCOMPARE(Rows(list, false).mid(2, 3),
             (QStringList{"Allocation", "Archived", "Class"}));  // then by caption
    QVERIFY(!Rows(list, false).contains("Built"));               // dates are never offered

    // Row 4 is Class: Livery, Operator, Allocation, Archived, Class. Three moves up take it from 4
    // to 3, then 2, then 1, which puts it between Livery and Operator.
    list->item(4)->setCheckState(Qt::Checked);  // Class
    list->setCurrentRow(4);
    window.MoveSelected(-1);
    window.MoveSelected(-1);
    window.MoveSelected(-1);
    list->setCurrentRow(3);  // Archived: not ticked, does not move
    window.MoveSelected(-1);
    QCOMPARE(Rows(list, true), (QStringList{"Livery", "Class", "Operator"}));

    Child<QCheckBox>(&window, "chkSubTitle")->setChecked(true);
    auto* subTitle = Child<QComboBox>(&window, "cmbSubTitle");
    // The combo lists captions and the setting stores the field name, as the InventoryNumber check
    // below shows.
    subTitle->setCurrentText("Reference No");
    window.Apply();
    const QList<DisplayField> fields = HtmlItemPage::FetchHTMLLinks(c);
    QCOMPARE(fields.size(), 3);
    // FetchHTMLLinks returns fields in their stored order. The second one is the field shown as
    // Class.
    QCOMPARE(fields[1].FieldName, QString("Category"));
    QCOMPARE(ScrollerSettings::Load().SubTitleField, QString("InventoryNumber"));

    Child<QCheckBox>(&window, "chkSubTitle")->setChecked(false);
    // Unticking the subtitle box disables the combo, and Apply then stores an empty SubTitleField.
    QVERIFY(!subTitle->isEnabled());
    window.Apply();
    QCOMPARE(ScrollerSettings::Load().SubTitleField, QString());
}

void TestConfigScroller::setDefaults() {
    TestHome home;
    const qint32 c = AddCollection("Engines", 3);
    App().Db().Execute(
        "UPDATE System SET NoItems = 40, ThumbnailX = 120, BoldTitle = 0, S_TextColor = "
        "'112233', S_BackColor = '445566', SubTitleField = 'Medium' WHERE CollectionID = ?",
        {c});
    App().Db().Execute(
        "INSERT INTO HTMLFields (FieldName, CollectionID, OrderBy) VALUES ('Medium', ?, 0)", {c});
    frmConfigScroller window;
    window.open();
    auto* list = Child<QListWidget>(&window, "lstFields");

    // The queued answer is used for the next question MessageService asks. With No, every box and
    // tick stays as loaded.
    MessageService::Instance().QueueAnswer("No");
    window.SetDefaults();
    QCOMPARE(MessageService::Instance().History().last().text,
             QString("All current values will be reset to their default values.\n\n"
                     "Do you wish to continue?"));
    QCOMPARE(MessageService::Instance().History().last().title, QString("Warning"));
    QCOMPARE(Child<QLineEdit>(&window, "txtNoItems")->text(), QString("40"));
    QCOMPARE(Rows(list, true).size(), 1);

    MessageService::Instance().QueueAnswer("Yes");
    window.SetDefaults();
    // The defaults are 25 items, a ThumbnailX of 50 and a text colour of 000000. The back colour
    // keeps 445566, so SetDefaults leaves that box as it is despite the warning's wording.
    QCOMPARE(Child<QLineEdit>(&window, "txtNoItems")->text(), QString("25"));
    QCOMPARE(Child<QLineEdit>(&window, "txtThumbnailX")->text(), QString("50"));
    QCOMPARE(Child<QLineEdit>(&window, "txtTextColor")->text(), QString("000000"));
    QCOMPARE(Child<QLineEdit>(&window, "txtBackColor")->text(), QString("445566"));
    QVERIFY(Child<QCheckBox>(&window, "chkBoldTitle")->isChecked());
    QVERIFY(!Child<QCheckBox>(&window, "chkSubTitle")->isChecked());
    QCOMPARE(Rows(list, true).size(), 0);
    // Defaults count as a change, so Apply becomes enabled.
    QVERIFY(Child<QPushButton>(&window, "cmdApply")->isEnabled());
    // Nothing is stored until Apply.
    QCOMPARE(ScrollerSettings::Load().NoItems, 40);
}

void TestConfigScroller::fullScreenZoom() {
    TestHome home(false);
    // The picture is 1200 x 800, a 3:2 shape.
    const QString path = MakePicture(home.Path(), "wide.png", QSize(1200, 800), Qt::darkBlue);
    frmShowChattel window;
    window.resize(630, 500);
    window.show();
    QVERIFY(window.LoadPicture(path));
    const QRect fitted = window.PictureRect();
    // The fitted picture must fit inside the window width minus a frame on each side.
    QVERIFY(fitted.width() <= 630 - 2 * frmShowChattel::kFrame);
    QCOMPARE(fitted.width() * 2, fitted.height() * 3);  // the picture keeps its shape
    const QPoint centre = fitted.center();

    window.ZoomIn();
    // ZoomIn scales by 1.1 about the centre. For example, a fitted 600 x 400 would become 660 x
    // 440.
    QCOMPARE(window.PictureRect().size(),
             QSize(qRound(fitted.width() * 1.1), qRound(fitted.height() * 1.1)));
    // A tolerance of one pixel allows for rounding of the new size.
    QVERIFY((window.PictureRect().center() - centre).manhattanLength() <= 1);
    window.ZoomOut();
    // ZoomOut brings the size back to exactly the fitted one.
    QCOMPARE(window.PictureRect().size(), fitted.size());

    window.resize(800, 600);  // re-centred in the new window
    QVERIFY((window.PictureRect().center() - centre).manhattanLength() > 10);

    // A missing file makes LoadPicture return false without recording any error message.
    QVERIFY(!window.LoadPicture(home.Path() + "/missing.png"));
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestConfigScroller)
#include "test_ui_config_scroller.moc"
