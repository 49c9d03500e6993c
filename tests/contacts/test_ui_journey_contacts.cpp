/*
 * Walks the address book through the main window. It adds a contact with a new group, filters to
 * that group with the keyboard, mails it through a caught mailto handler and follows its web link
 * into the web-links view. A second main window then checks that both contacts persisted and that
 * the filter is back on "(all)".
 */
#include <QtTest>

#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "ControlInput.h"
#include "MainWindowSteps.h"
#include "TestHome.h"
#include "Wait.h"
#include "contacts/ContactsModel.h"
#include "contacts/frmContactDetails.h"
#include "contacts/uscContacts.h"
#include "core/HomeFolder.h"

namespace {
// Replaces the desktop's mailto handler; QDesktopServices calls its open slot by name, so the
// slot's name and signature must stay as they are.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

// Clicks the row showing that name; unlike View::ClickRow it does not scroll, so the row must
// already be visible.
void ClickRow(QTableView* grid, const QString& name) {
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        const QModelIndex index = grid->model()->index(r, ContactsModel::ColName);
        if (index.data().toString() == name) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(index).center());
            return;
        }
    }
    QFAIL(qPrintable("no row " + name));
}
}  // namespace

// The address book through the main window: add a contact in a new group,
// find it by its group, mail it and visit its website, and find it again in
// the next run.
class TestJourneyContacts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addFilterMailAndVisit();
};

void TestJourneyContacts::addFilterMailAndVisit() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    // The scope guard unsets the handler on every exit from the test, including a failed check.
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("mailto"); });
    {
        frmMain main;
        ShowMain(main);
        ClickSection(main, frmMain::Contacts);
        QCOMPARE(main.windowTitle(), QString("Gaugemark - Contacts"));
        QCOMPARE(main.CurrentView(), frmMain::ContactsView);
        auto* view = main.findChild<uscContacts*>("uscContacts1");
        QVERIFY(view && view->isVisible());
        auto* grid = Control<QTableView>(view, "grdContacts");

        Click(view, "btnNew");
        frmContactDetails* dialog = view->DetailsDialog();
        QVERIFY(dialog && dialog->isVisible());
        Type(dialog, "txtName", "Signalman's Lodge");
        // Queued before cmdAddGroup, so the group prompt answers with the new group's name.
        MessageService::Instance().QueueAnswer("Friends of the Line");
        Click(dialog, "cmdAddGroup");
        Type(dialog, "txtEmail", "lodge@example.org");
        Type(dialog, "txtWebSite", "file:///nowhere/lodge.html");
        Click(dialog, "cmdSave");
        DeleteClosed();
        Click(view, "btnNew");
        Type(view->DetailsDialog(), "txtName", "Another");
        // A second contact with no group gives the filter one contact to hide.
        Click(view->DetailsDialog(), "cmdSave");
        DeleteClosed();
        QCOMPARE(grid->model()->rowCount(), 2);

        auto* groups = Control<QComboBox>(view, "cmbGroups");
        groups->setFocus();
        // End picks the combo's last entry, which is the newest group here.
        QTest::keyClick(groups, Qt::Key_End);  // the last group, the new one
        QCOMPARE(groups->currentText(), QString("Friends of the Line"));
        QCOMPARE(grid->model()->rowCount(), 1);

        ClickRow(grid, "Signalman's Lodge");
        Click(view, "btnEmail");
        // The catcher got the address as a mailto URL, so no mail program was opened.
        QCOMPARE(catcher.urls.value(0), QUrl("mailto:lodge@example.org"));
        Click(view, "btnWebSite");
        // The website click moves the main window to its WWW section, carrying the contact's
        // address.
        QCOMPARE(main.CurrentSection(), int(frmMain::WWW));
        QCOMPARE(main.CurrentView(), frmMain::WebLinksView);
        QCOMPARE(main.WebLinksAddress(), QString("file:///nowhere/lodge.html"));
    }
    // The next run shows every contact again, the filter back on "(all)".
    frmMain main;
    ShowMain(main);
    ClickSection(main, frmMain::Contacts);
    auto* view = main.findChild<uscContacts*>("uscContacts1");
    QCOMPARE(Control<QComboBox>(view, "cmbGroups")->currentText(), QString("(all)"));
    QCOMPARE(Control<QTableView>(view, "grdContacts")->model()->rowCount(), 2);
}

QTEST_MAIN(TestJourneyContacts)
#include "test_ui_journey_contacts.moc"
