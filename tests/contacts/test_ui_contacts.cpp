/*
 * Drives the contacts view and its details dialog through their named controls, as a user would,
 * and checks what results in the grid, the buttons, the message history and the database rows.
 * Each test makes a fresh TestHome and seeds groups and contacts with the fixture helpers before
 * building a View, so the view's first fill already sees that data. Answers to prompts are queued
 * on the MessageService before the click that raises them. The latest message is read back through
 * Last. DeleteClosed runs after each dialog a test closes, and cleanup runs it again after every
 * test.
 */
#include <QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "ContactsFixture.h"
#include "ControlInput.h"
#include "TestHome.h"
#include "Wait.h"
#include "contacts/CGroups.h"
#include "contacts/ContactsModel.h"
#include "contacts/VCard.h"
#include "contacts/frmContactDetails.h"
#include "contacts/uscContacts.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/MessageService.h"
#include "search/frmReportDisplay.h"

namespace {
// Owns one uscContacts widget, shown and filled at construction; its helpers reach child controls
// by object name through Control.
struct View {
    uscContacts view;
    View() {
        // A fixed size gives the grid room, so rows and headings have visible rectangles for the
        // simulated clicks to land in.
        view.resize(1000, 600);
        view.show();
        view.activateWindow();
        // Filled after showing, so the grid holds every contact before any test reads Rows.
        view.ShowAll();
    }
    QTableView* Grid() { return Control<QTableView>(&view, "grdContacts"); }
    QPushButton* Button(const char* name) { return Control<QPushButton>(&view, name); }
    // The grid's rows as "name/group", top to bottom.
    QStringList Rows() {
        QStringList rows;
        QAbstractItemModel* m = Grid()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            // A contact with no group has an empty group cell, so it reads as "Eve/" with nothing
            // after the slash.
            rows << m->index(r, ContactsModel::ColName).data().toString() + "/" +
                        m->index(r, ContactsModel::ColGroup).data().toString();
        }
        return rows;
    }
    // A click on the row showing that name.
    void ClickRow(const QString& name) {
        QAbstractItemModel* m = Grid()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex index = m->index(r, ContactsModel::ColName);
            if (index.data().toString() == name) {
                // Scrolled into view first, because visualRect of a row outside the viewport gives
                // no point inside it to click.
                Grid()->scrollTo(index);
                QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                                  Grid()->visualRect(index).center());
                return;
            }
        }
        // Reached only when no row shows the name; QFAIL records the failure and returns from this
        // helper, not from the calling test.
        QFAIL(qPrintable("no row " + name));
    }
    QString SelectedName() {
        const QModelIndexList rows = Grid()->selectionModel()->selectedRows(ContactsModel::ColName);
        // Empty unless exactly one row is selected, so a lost or doubled selection shows up as a
        // mismatch.
        return rows.size() == 1 ? rows.first().data().toString() : QString();
    }
    void ClickHeading(int column) {
        QHeaderView* heads = Grid()->horizontalHeader();
        // The middle of the section; sectionViewportPosition allows for horizontal scrolling and
        // moved sections.
        const int x = heads->sectionViewportPosition(column) + heads->sectionSize(column) / 2;
        QTest::mouseClick(heads->viewport(), Qt::LeftButton, {}, QPoint(x, heads->height() / 2));
    }
    // Chooses a group in the filter as the user does, by its text.
    void ChooseGroup(const QString& name) {
        auto* groups = Control<QComboBox>(&view, "cmbGroups");
        const int index = groups->findText(name);
        QVERIFY(index >= 0);
        groups->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it
        // is raised by hand for the view's handler to refilter.
        Q_EMIT groups->activated(index);
    }
    frmContactDetails* OpenNew() {
        Click(&view, "btnNew");
        // The dialog the view holds after btnNew is clicked; callers check its visibility where
        // that matters.
        return view.DetailsDialog();
    }
};

// Types multi-line text key by key, pressing Return between lines rather than typing a newline
// character; "2 Quay St\nBristol" becomes the keys for "2 Quay St", then Return, then "Bristol".
void TypeBlock(QWidget* window, const char* name, const QString& text) {
    auto* edit = Control<QPlainTextEdit>(window, name);
    edit->setFocus();
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QTest::keyClicks(edit, lines[i]);
    }
}

QString Last() {
    const auto& history = MessageService::Instance().History();
    // Reads as "title: text", for example "Confirmation: Are you sure you wish to delete this
    // item?", or an empty string before any message has been shown.
    return history.isEmpty() ? QString() : history.last().title + ": " + history.last().text;
}

// Sets only the dialog combo's current index, with no activated signal, unlike View::ChooseGroup.
void ChooseInDialog(frmContactDetails* dialog, const QString& group) {
    auto* combo = Control<QComboBox>(dialog, "cmbGroup");
    const int index = combo->findText(group);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
}
}  // namespace

// The contacts view and its dialog, driven through their controls.
class TestUiContacts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function, so a test that stops early at a failed check still has
    // DeleteClosed run.
    void cleanup() { DeleteClosed(); }
    void addContactWithoutGroup();
    void groupsAddedAndRefused();
    void groupDeletionRefusedWhileAllocated();
    void selectionDrivesButtonsAndPanel();
    void filterAndSearch();
    void sortingKeepsTheSelection();
    void editAndRemove();
    void printsTheGroupShown();
    void exportAndImportVCards();
};

void TestUiContacts::addContactWithoutGroup() {
    TestHome home;
    View v;
    // With nothing selected, Edit starts disabled.
    QVERIFY(!v.Button("btnEdit")->isEnabled());
    frmContactDetails* d = v.OpenNew();
    QVERIFY(d && d->isVisible());
    QCOMPARE(d->windowTitle(), QString("Add Contact"));
    QCOMPARE(Control<QComboBox>(d, "cmbGroup")->currentText(), QString("(not specified)"));
    auto* save = Control<QPushButton>(d, "cmdSave");
    // Save stays disabled while the name is empty, and spaces alone count as empty.
    QVERIFY(!save->isEnabled());
    Type(d, "txtName", "   ");
    QVERIFY2(!save->isEnabled(), "a blank name must not be saved");
    // The spaces around the name test trimming; the database query below expects "Ada O'Neill"
    // exactly.
    Type(d, "txtName", "  Ada O'Neill ");
    QVERIFY(save->isEnabled());
    TypeBlock(d, "txtAddress", "2 Quay St\nBristol");
    Type(d, "txtEmail", "ada@example.org");
    Click(d, "cmdSave");
    QVERIFY(d->Cancelled() == false);
    DeleteClosed();

    // No group was chosen, so the row has nothing after the slash.
    QCOMPARE(v.Rows(), QStringList({"Ada O'Neill/"}));
    Connection& db = App().Db();
    // No group is stored as GroupID 0.
    QCOMPARE(db.Scalar("SELECT GroupID FROM ContactDetails").toInt(), 0);
    QCOMPARE(db.Scalar("SELECT Name FROM ContactDetails").toString(), QString("Ada O'Neill"));
    // The Return typed between the lines is stored as a plain \n.
    QCOMPARE(db.Scalar("SELECT Address FROM ContactDetails").toString(),
             QString("2 Quay St\nBristol"));
    QVERIFY(v.Button("btnReports")->isVisible());

    // Cancel leaves nothing behind.
    d = v.OpenNew();
    Type(d, "txtName", "Not kept");
    Click(d, "cmdCancel");
    DeleteClosed();
    // Still one row, so the cancelled dialog wrote nothing.
    QCOMPARE(db.Scalar("SELECT COUNT(*) FROM ContactDetails").toInt(), 1);
}

void TestUiContacts::groupsAddedAndRefused() {
    TestHome home;
    // A group named All sits beside the filter's own "(all)" entry, and the view is set to show
    // it.
    AddGroup("All");
    View v;
    v.ChooseGroup("All");
    frmContactDetails* d = v.OpenNew();
    auto* combo = Control<QComboBox>(d, "cmbGroup");
    QCOMPARE(combo->count(), 1);  // "All" is never offered in the dialog

    MessageService& messages = MessageService::Instance();
    // The queued text is what the add-group prompt returns; its spaces test that the name is
    // trimmed before use.
    messages.QueueAnswer("  O'Brien's Club ");
    Click(d, "cmdAddGroup");
    QCOMPARE(combo->currentText(), QString("O'Brien's Club"));
    // The view's filter has it at once, still showing the group it showed.
    auto* filter = Control<QComboBox>(&v.view, "cmbGroups");
    QVERIFY(filter->findText("O'Brien's Club") > 0);
    // Adding a group refills the filter but keeps its current choice.
    QCOMPARE(filter->currentText(), QString("All"));

    // The same name after trimming is refused; a cancelled or blank answer,
    // or the no-group entry, changes nothing and tells nothing.
    messages.QueueAnswer("O'Brien's Club  ");
    // Two answers: the name for the prompt, then OK for the refusal message that follows it.
    messages.QueueAnswer("OK");
    Click(d, "cmdAddGroup");
    QCOMPARE(Last(), QString("Group Add Failed: Group name already exists."));
    // The history size before the loop; each of the three answers should add only its own prompt.
    const auto told = messages.History().size();
    for (const QString& answer :
         {MessageService::kCancelled, QString("  "), QString("(not specified)")}) {
        messages.QueueAnswer(answer);
        Click(d, "cmdAddGroup");
    }
    QCOMPARE(messages.PendingAnswers(), 0);
    QCOMPARE(messages.History().size(), told + 3);  // the three prompts only
    // Two groups, All and O'Brien's Club, so none of the refused answers made one.
    QCOMPARE(App().Db().Scalar("SELECT COUNT(*) FROM ContactGroups").toInt(), 2);

    Type(d, "txtName", "Member");
    Click(d, "cmdSave");
    DeleteClosed();
    // The dialog saved Member into O'Brien's Club, the group it had just added, while the view
    // still shows All, so the grid is empty.
    QCOMPARE(v.Rows(), QStringList());  // not in the group shown
    v.ChooseGroup("O'Brien's Club");
    QCOMPARE(v.Rows(), QStringList({"Member/O'Brien's Club"}));
}

void TestUiContacts::groupDeletionRefusedWhileAllocated() {
    TestHome home;
    const qint32 used = AddGroup("Used");
    AddGroup("Other");
    const qint32 member = AddContact("Member", used);
    View v;
    v.ClickRow("Member");
    Click(&v.view, "btnEdit");
    frmContactDetails* d = v.view.DetailsDialog();
    QCOMPARE(d->windowTitle(), QString("Edit Contact"));
    QCOMPARE(Control<QComboBox>(d, "cmbGroup")->currentText(), QString("Used"));

    MessageService& messages = MessageService::Instance();
    // Yes confirms the deletion prompt; the refusal follows because Member still holds the group.
    messages.QueueAnswer("Yes");
    Click(d, "cmdDeleteGroup");
    QCOMPARE(Last(), QString("Group Delete Failed: Cannot delete group. Group has been allocated "
                             "to exisitng contact details."));
    // GetGroupID still finds the group, so nothing was deleted.
    QCOMPARE(CGroups::GetGroupID("Used"), used);

    // Moved to another group, the contact no longer holds it.
    ChooseInDialog(d, "Other");
    Click(d, "cmdSave");
    DeleteClosed();
    v.ClickRow("Member");
    Click(&v.view, "btnEdit");
    d = v.view.DetailsDialog();
    // Used is picked only so that cmdDeleteGroup targets it; the dialog is cancelled later, so
    // Member keeps Other.
    ChooseInDialog(d, "Used");
    messages.QueueAnswer("No");
    // No at the confirmation leaves the group in place.
    Click(d, "cmdDeleteGroup");
    QCOMPARE(CGroups::GetGroupID("Used"), used);
    messages.QueueAnswer("Yes");
    Click(d, "cmdDeleteGroup");
    // GetGroupID gives 0 once no group has that name.
    QCOMPARE(CGroups::GetGroupID("Used"), 0);
    auto* combo = Control<QComboBox>(d, "cmbGroup");
    QCOMPARE(combo->currentText(), QString("(not specified)"));
    // With the no-group entry chosen there is nothing to delete, so the button is disabled.
    QVERIFY(!Control<QPushButton>(d, "cmdDeleteGroup")->isEnabled());
    QVERIFY(Control<QComboBox>(&v.view, "cmbGroups")->findText("Used") < 0);
    Click(d, "cmdCancel");
    CContactDetail c;
    // Reloading from the database shows that the cancel kept the saved group, Other, and not the
    // dialog's last choice.
    c.Load(member);
    QCOMPARE(c.GroupName(), QString("Other"));
}

void TestUiContacts::selectionDrivesButtonsAndPanel() {
    TestHome home;
    const qint32 g = AddGroup("Shed");
    // The arguments after the group are e-mail, website, telephone and address, as the panel text
    // below shows, with mobile and notes added for Full.
    AddContact("No Mail", g, "", "", "0161 1", "");
    AddContact("Full", g, "full@example.org", "example.org/full", "0161 2", "3 Mill Lane", "077",
               "Bring tea");
    View v;
    QVERIFY(v.Button("btnReports")->isVisible());
    // Nothing in this window listens for Exit, so it is not offered.
    QVERIFY(!v.Button("btnExit")->isEnabled());
    auto* details = Control<QPlainTextEdit>(&v.view, "txtDetails");
    // The details panel stays hidden until a row is picked.
    QVERIFY(details->isHidden());

    v.ClickRow("No Mail");
    QVERIFY(v.Button("btnEdit")->isEnabled());
    QVERIFY(v.Button("btnRemove")->isEnabled());
    QVERIFY(!v.Button("btnEmail")->isEnabled());
    QVERIFY(!v.Button("btnWebSite")->isEnabled());
    QCOMPARE(Control<QLabel>(&v.view, "lblName")->text(), QString("Name : No Mail"));
    QCOMPARE(Control<QLabel>(&v.view, "lblGroup")->text(), QString("Group : Shed"));
    // Only the first two lines are compared; with an empty address the first line is the "Address
    // : " label alone, while Full below shows a filled address with no label.
    QCOMPARE(details->toPlainText().section('\n', 0, 1), QString("Address : \nTel : \t\t0161 1"));
    QSignalSpy mails(&v.view, &uscContacts::EmailClicked);
    Click(&v.view, "btnEmail");
    // No Mail has no e-mail, so a click on the disabled button emits nothing.
    QCOMPARE(mails.count(), 0);

    v.ClickRow("Full");
    QVERIFY(v.Button("btnEmail")->isEnabled());
    QVERIFY(v.Button("btnWebSite")->isEnabled());
    QCOMPARE(details->toPlainText(),
             QString("3 Mill Lane\nTel : \t\t0161 2\nMobile : \t077\nE-mail : \tfull@example.org\n"
                     "Web-Site : \texample.org/full\nNotes : \t\tBring tea"));
    QSignalSpy webs(&v.view, &uscContacts::WebSiteClicked);
    Click(&v.view, "btnEmail");
    Click(&v.view, "btnWebSite");
    // Each spy's first emission carries the address as its only argument.
    QCOMPARE(mails.value(0).value(0).toString(), QString("full@example.org"));
    QCOMPARE(webs.value(0).value(0).toString(), QString("example.org/full"));

    // Refilling the grid clears the selection and the panel.
    v.view.RefreshLists();
    QVERIFY(details->isHidden());
    QVERIFY(!v.Button("btnEmail")->isEnabled());
}

void TestUiContacts::filterAndSearch() {
    TestHome home;
    const qint32 a = AddGroup("Bob's Friends");
    const qint32 b = AddGroup("Club");
    AddContact("Carol", a);
    AddContact("Dan O'Dea", b);
    // Group 0 means no group.
    AddContact("Eve", 0);
    View v;
    QCOMPARE(v.Rows(), QStringList({"Carol/Bob's Friends", "Dan O'Dea/Club", "Eve/"}));
    v.ChooseGroup("Bob's Friends");
    QCOMPARE(v.Rows(), QStringList({"Carol/Bob's Friends"}));
    v.ChooseGroup("(all)");
    QCOMPARE(v.Rows().size(), 3);

    auto* search = Control<QComboBox>(&v.view, "cmbSearch");
    search->lineEdit()->setFocus();
    // Lower-case "o'd" finds "Dan O'Dea", so the search ignores case and treats the apostrophe as
    // an ordinary character.
    QTest::keyClicks(search->lineEdit(), "o'd");
    Click(&v.view, "btnGo");
    QCOMPARE(v.Rows(), QStringList({"Dan O'Dea/Club"}));
    QCOMPARE(search->findText("o'd"), 0);  // kept in the drop-down
    // The search holds within a group too, and an empty search shows all.
    v.ChooseGroup("Bob's Friends");
    // Dan is not in Bob's Friends, so the search and the group together match no row, and Reports
    // is disabled with nothing to print.
    QCOMPARE(v.Rows(), QStringList());
    QVERIFY(!v.Button("btnReports")->isEnabled());
    search->lineEdit()->clear();
    Click(&v.view, "btnGo");
    QCOMPARE(v.Rows(), QStringList({"Carol/Bob's Friends"}));
    // Still one entry, because the empty search was not added to the drop-down.
    QCOMPARE(search->count(), 1);
}

void TestUiContacts::sortingKeepsTheSelection() {
    TestHome home;
    const qint32 g = AddGroup("G");
    AddContact("Anne", g, "z@example.org");
    AddContact("Bert", 0, "a@example.org");
    AddContact("Cleo", g, "m@example.org");
    View v;
    v.ClickRow("Cleo");
    QHeaderView* heads = v.Grid()->horizontalHeader();

    v.ClickHeading(ContactsModel::ColEmail);
    // Ascending by e-mail: a@, m@, z@ gives Bert, Cleo, Anne.
    QCOMPARE(v.Rows(), QStringList({"Bert/", "Cleo/G", "Anne/G"}));
    QCOMPARE(heads->sortIndicatorSection(), int(ContactsModel::ColEmail));
    QCOMPARE(v.SelectedName(), QString("Cleo"));
    // A second click on the same heading reverses the order.
    v.ClickHeading(ContactsModel::ColEmail);
    QCOMPARE(v.Rows(), QStringList({"Anne/G", "Cleo/G", "Bert/"}));
    QCOMPARE(heads->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(v.SelectedName(), QString("Cleo"));
    // After the reverse sort Cleo is in row 1, and SelectedID matches column 0 of that row.
    QCOMPARE(v.view.SelectedID(), v.Grid()->model()->index(1, 0).data().toInt());

    // A different column starts in ascending order.
    v.ClickHeading(ContactsModel::ColName);
    QCOMPARE(heads->sortIndicatorSection(), int(ContactsModel::ColName));
    QCOMPARE(heads->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(v.Rows(), QStringList({"Anne/G", "Bert/", "Cleo/G"}));
    QCOMPARE(v.SelectedName(), QString("Cleo"));
    // The selected e-mail follows Cleo, not the row position.
    QCOMPARE(v.view.SelectedEmail(), QString("m@example.org"));
}

void TestUiContacts::editAndRemove() {
    TestHome home;
    AddContact("Old Name", 0, "old@example.org");
    AddContact("Stays", 0);
    View v;
    v.ClickRow("Old Name");
    Click(&v.view, "btnEdit");
    frmContactDetails* d = v.view.DetailsDialog();
    QCOMPARE(Control<QLineEdit>(d, "txtEmail")->text(), QString("old@example.org"));
    Type(d, "txtName", "New Name");
    // An emptied field is saved empty, not left as it was.
    Type(d, "txtEmail", "");
    Click(d, "cmdSave");
    DeleteClosed();
    QCOMPARE(v.Rows(), QStringList({"New Name/", "Stays/"}));
    // The edited contact stays selected after the save refills the grid; its e-mail is now empty,
    // so Email is disabled.
    QCOMPARE(v.SelectedName(), QString("New Name"));
    QVERIFY(!v.Button("btnEmail")->isEnabled());

    MessageService& messages = MessageService::Instance();
    messages.QueueAnswer("No");
    Click(&v.view, "btnRemove");
    QCOMPARE(Last(), QString("Confirmation: Are you sure you wish to delete this item?"));
    // No at the confirmation keeps both rows.
    QCOMPARE(v.Rows().size(), 2);
    v.ClickRow("New Name");
    messages.QueueAnswer("Yes");
    Click(&v.view, "btnRemove");
    QCOMPARE(v.Rows(), QStringList({"Stays/"}));
    // The selected row is gone, so nothing is selected and Remove is disabled.
    QVERIFY(!v.Button("btnRemove")->isEnabled());
}

void TestUiContacts::printsTheGroupShown() {
    TestHome home;
    const qint32 g = AddGroup("Bob's Friends");
    AddContact("Carol", g);
    AddContact("Eve", 0);
    View v;
    v.ChooseGroup("Bob's Friends");
    QVERIFY(v.Button("btnReports")->isEnabled());
    Click(&v.view, "btnReports");
    frmReportDisplay* viewer = nullptr;
    // The viewer is found among the top-level widgets; if several are visible, the last one found
    // is used.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<frmReportDisplay*>(w); d && d->isVisible()) {
            viewer = d;
        }
    }
    // On failure this shows the latest message, which can tell why no viewer opened.
    QVERIFY2(viewer, qPrintable(Last()));
    // The report fills in after its window appears, so the test waits for IsReady before it reads
    // the title and the page count.
    QVERIFY(WaitUntil([&] { return viewer->IsReady(); }));
    QCOMPARE(viewer->windowTitle().contains("Gaugemark - Contacts (Bob's Friends)"), true);
    QVERIFY(viewer->PageCount() >= 1);
    viewer->close();
}

void TestUiContacts::exportAndImportVCards() {
    TestHome home;
    const qint32 g = AddGroup("Shed");
    // The non-ASCII name and the two-line address check that export and import keep both.
    AddContact("Øystein Ærø", g, "oy@example.no", "", "", "Gate 1\nOslo");
    AddContact("Not Exported", 0);
    // Given without an extension; the export writes file + ".vcf", the file opened below.
    const QString file = home.Path() + "/shed";
    {
        View v;
        // The chooser is replaced so no file dialog opens; it always returns the path above.
        v.view.SetSaveChooser([&](QWidget*, const QString&, const QString&) { return file; });
        v.ChooseGroup("Shed");
        Click(&v.view, "btnExport");
        // Only Shed is shown, so one of the two contacts is exported.
        QVERIFY(Last().startsWith("Information: 1 contact(s) written"));
    }
    QFile written(file + ".vcf");
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<ContactCard> cards = VCard::Read(written.readAll());
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards[0].name, QString("Øystein Ærø"));
    QCOMPARE(cards[0].group, QString("Shed"));

    // Into an emptied book: the question names what comes, and Yes adds it.
    App().Db().Execute("DELETE FROM ContactDetails");
    App().Db().Execute("DELETE FROM ContactGroups");
    View v;
    QString chosen = file + ".vcf";
    v.view.SetOpenChooser([&](QWidget*, const QString&, const QString&) { return chosen; });
    MessageService& messages = MessageService::Instance();
    // No at the prompt adds nothing; the prompt names the file and lists the contacts to come.
    messages.QueueAnswer("No");
    Click(&v.view, "btnImport");
    QCOMPARE(Last(), QString("Import Contacts: Add 1 contact(s) from shed.vcf?\n\nØystein Ærø"));
    QCOMPARE(v.Rows(), QStringList());
    messages.QueueAnswer("Yes");
    Click(&v.view, "btnImport");
    QCOMPARE(v.Rows(), QStringList({"Øystein Ærø/Shed"}));
    // The import created the missing Shed group, and the filter now offers it.
    QVERIFY(Control<QComboBox>(&v.view, "cmbGroups")->findText("Shed") > 0);
    // Again: all there already, nothing asked or added.
    Click(&v.view, "btnImport");
    QVERIFY(Last().startsWith("Information: Every contact in this file is already"));
    QCOMPARE(v.Rows().size(), 1);

    // A file that is not a vCard file says so and adds nothing.
    chosen = home.Path() + "/list.csv";
    QFile csv(chosen);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Name,Email\nAda,ada@example.org\n");
    csv.close();
    // OK answers the failure message.
    messages.QueueAnswer("OK");
    Click(&v.view, "btnImport");
    QVERIFY2(Last().startsWith("Import Failed: This is not a vCard file") &&
                 Last().endsWith("No contacts were added."),
             qPrintable(Last()));
    QCOMPARE(v.Rows().size(), 1);
}

QTEST_MAIN(TestUiContacts)
#include "test_ui_contacts.moc"
