/*
 * Exercises the contact and group record classes against a fresh database in each test. A contact
 * is written through a begin-edit, set, apply-edit cycle and read back with Load. Lists are filled
 * by group, by search text or both and compared as "name/group" strings. The static group checks
 * are queried with names containing apostrophes.
 */
#include <QtTest>

#include "ContactsFixture.h"
#include "TestHome.h"
#include "contacts/CContactDetails.h"
#include "contacts/CGroups.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/Connection.h"

namespace {
// A contact with no group gives "name/", with nothing after the slash.
QStringList Names(const CContactDetails& list) {
    QStringList names;
    for (const CContactDetail* c : list) {
        names << c->Name() + "/" + c->GroupName();
    }
    return names;
}
}  // namespace

// Contacts and groups as records: what is stored, what reads back, and the
// lists and group questions the windows rely on.
class TestContacts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contactKeepsEveryField();
    void groupNameFollowsTheGroup();
    void listsByGroupAndByName();
    void groupQuestionsWithApostrophes();
    void staleKeysFail();
};

void TestContacts::contactKeepsEveryField() {
    TestHome home;
    const qint32 club = AddGroup("Rail 'n' Steam");
    CContactDetail contact;
    contact.BeginEdit();
    contact.SetGroupID(club);
    // Leading and trailing spaces here are expected to be trimmed on read.
    contact.SetName("  Mrs O'Hara ");
    contact.SetAddress("1 Station Rd\nCrewe ");
    contact.SetTelHome("01270 123456");
    contact.SetMobile("07700 900123");
    contact.SetEmail("ohara@example.org");
    contact.SetWebSite("https://example.org/ohara");
    contact.SetFixed(true);
    contact.SetNotes("  Has the 'Duchess' nameplate  ");
    contact.ApplyEdit();
    QVERIFY(contact.ID() > 0);

    CContactDetail back;
    back.Load(contact.ID());
    QCOMPARE(back.GroupID(), club);
    QCOMPARE(back.GroupName(), QString("Rail 'n' Steam"));
    QCOMPARE(back.Name(), QString("Mrs O'Hara"));
    QCOMPARE(back.Address(), QString("1 Station Rd\nCrewe"));
    QCOMPARE(back.TelHome(), QString("01270 123456"));
    QCOMPARE(back.Mobile(), QString("07700 900123"));
    QCOMPARE(back.Email(), QString("ohara@example.org"));
    QCOMPARE(back.WebSite(), QString("https://example.org/ohara"));
    QVERIFY(back.Fixed());
    // Notes read as stored; the other texts trimmed.
    QCOMPARE(back.Notes(), QString("  Has the 'Duchess' nameplate  "));

    // Writing outside an edit is the lifecycle error.
    try {
        // back was only loaded, not put into an edit, so the setter must throw.
        back.SetName("x");
        QFAIL("a write outside an edit was accepted");
    } catch (const AppError& e) {
        QCOMPARE(e.Number(), 445);
    }

    back.DeleteObject();
    QVERIFY(App().Db().Scalar("SELECT COUNT(*) FROM ContactDetails").toInt() == 0);
}

void TestContacts::groupNameFollowsTheGroup() {
    TestHome home;
    const qint32 gone = AddGroup("Gone");
    const qint32 none = AddContact("Nobody's", 0);
    const qint32 orphan = AddContact("Orphan", gone);
    // The contact stays, so its group key now points at a deleted group.
    CGroups::Delete(gone);
    for (const qint32 id : {none, orphan}) {
        CContactDetail c;
        c.Load(id);
        // Both a contact made with no group and one whose group was deleted read back an empty
        // group name.
        QCOMPARE(c.GroupName(), QString());
    }
    CContactDetail c;
    c.Load(none);
    QCOMPARE(c.GroupID(), 0);
}

void TestContacts::listsByGroupAndByName() {
    TestHome home;
    const qint32 a = AddGroup("Alpha");
    const qint32 b = AddGroup("Beta");
    AddContact("Zena", a);
    AddContact("Adam", b);
    AddContact("Mike O'Neill", a);
    AddContact("Ungrouped", 0);

    CContactDetails list;
    list.Load();
    // The full list comes back ordered by contact name, whatever the group.
    QCOMPARE(Names(list),
             QStringList({"Adam/Beta", "Mike O'Neill/Alpha", "Ungrouped/", "Zena/Alpha"}));
    list.LoadForGroup(a);
    QCOMPARE(Names(list), QStringList({"Mike O'Neill/Alpha", "Zena/Alpha"}));
    list.LoadForGroup(0);
    QCOMPARE(Names(list), QStringList({"Ungrouped/"}));
    // Unlike LoadForGroup(0), a group of 0 here means no group filter, so all four contacts come
    // back.
    list.LoadListed(0, QString());
    QCOMPARE(list.Count(), 4);
    // The match ignores case and keeps the apostrophe, so "o'n" finds only Mike O'Neill.
    list.LoadSearch("o'n");
    QCOMPARE(Names(list), QStringList({"Mike O'Neill/Alpha"}));
    list.LoadListed(b, "a");
    QCOMPARE(Names(list), QStringList({"Adam/Beta"}));
    // A LIKE wildcard typed by the user is a wildcard, as in any name search;
    // a quote is only a quote.
    list.LoadSearch("'");
    QCOMPARE(list.Count(), 1);
}

void TestContacts::groupQuestionsWithApostrophes() {
    TestHome home;
    const qint32 club = AddGroup("O'Brien's Club");
    // Lookups use the whole name, so "O'Brien" alone matches nothing, and an unknown name gives ID
    // 0.
    QCOMPARE(CGroups::GetGroupID("O'Brien's Club"), club);
    QVERIFY(CGroups::GroupExists("O'Brien's Club"));
    QVERIFY(!CGroups::GroupExists("O'Brien"));
    QCOMPARE(CGroups::GetGroupID("nothing"), 0);
    // A group counts as allocated only once some contact belongs to it.
    QVERIFY(!CGroups::GroupAllocated("O'Brien's Club"));
    AddContact("Member", club);
    QVERIFY(CGroups::GroupAllocated("O'Brien's Club"));

    CGroups groups;
    groups.LoadForName("O'Brien's Club");
    QCOMPARE(groups.Count(), 1);
    // Items are numbered from 1.
    QCOMPARE(groups.Item(1)->Name(), QString("O'Brien's Club"));
    QVERIFY(!groups.Item(1)->Fixed());
}

void TestContacts::staleKeysFail() {
    TestHome home;
    CContactDetail contact;
    // Loading an ID with no row throws AppError instead of leaving an empty record.
    QVERIFY_THROWS_EXCEPTION(AppError, contact.Load(99));
    CGroup group;
    QVERIFY_THROWS_EXCEPTION(AppError, group.Load(99));
}

QTEST_GUILESS_MAIN(TestContacts)
#include "test_contacts.moc"
