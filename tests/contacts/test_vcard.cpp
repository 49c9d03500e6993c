/*
 * Tests the vCard writer and reader, and the import planning built on them. A round trip through
 * VCard::Write and VCard::Read must give back equal cards, with CRLF line ends, lines of at most
 * 75 octets and no split UTF-8. The reader must accept common exports that have folded lines,
 * grouped properties, TYPE lists and quoted-printable values. Bad input must throw AppError with a
 * description that names the fault. PlanImport must count duplicates both against the database and
 * within the file, and Add must create any missing groups.
 */
#include <QtTest>

#include "ContactsFixture.h"
#include "TestHome.h"
#include "contacts/CContactDetails.h"
#include "contacts/CGroups.h"
#include "contacts/ContactExchange.h"
#include "contacts/VCard.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/Connection.h"

// Registers ContactCard with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(ContactCard)

namespace {
// Every field is filled, with text the format must escape or fold: commas, semicolons, a
// backslash, line breaks and multi-byte UTF-8, in a note long enough to need more than one fold.
const ContactCard kFull = {"Zoë Ångström-Müller",
                           "Société d'Histoire, Nord; Est",
                           "Flat 2\n14 Rue de la Gare\n59000 Lille",
                           "+33 3 20 00 00 00",
                           "+33 6 00 00 00 00",
                           "zoe@example.fr",
                           "https://example.fr/zoë?a=1;b=2",
                           "Back\\slash, comma; semicolon.\nSecond line of a note that is long "
                           "enough to be folded more than once when it is written out: "
                           "ŁÓDŹ ŻÓŁW 東京 — ☃"};

// An export as common address books and phones write it: folded lines, a
// grouped property, TYPE lists and bare types, CHARSET, a quoted-printable
// value from an older card, LF line ends on one card.
const QByteArray kFromAnAddressBook =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "PRODID:-//Example//Address Book 1.0//EN\r\n"
    "N;CHARSET=UTF-8:Dvořák;Antonín;;Mr;\r\n"
    "FN;CHARSET=UTF-8:Antonín Dvořák\r\n"
    "ORG:Prague Locomotive Society\r\n"
    "item1.EMAIL;type=INTERNET;type=pref:antonin@example.cz\r\n"
    "TEL;TYPE=CELL:+420 600 000 000\r\n"
    "TEL;TYPE=WORK,VOICE:+420 200 000 000\r\n"
    "TEL;TYPE=HOME,VOICE:+420 220 000 000\r\n"
    "ADR;TYPE=HOME;CHARSET=UTF-8:;;Nádražní 1;Praha;;110 00;Czech Rep\r\n"
    " ublic\r\n"
    "NOTE:Collects 4-6-2 models\\, mainly\\nin O gauge and very much likes \r\n"
    "\tsteam\r\n"
    "CATEGORIES:Composers,Friends\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\n"
    "VERSION:2.1\n"
    "N;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:Fran=E7ois;Ren=E9\n"
    "TEL;CELL:07700 900000\n"
    "URL:http://example.org/rene\n"
    "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Caf=C3=A9 =\n"
    "au lait\n"
    "END:VCARD\n";
}  // namespace

// The address book's exchange with other programs' vCard files.
class TestVCard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip();
    void readsCommonExports();
    void badFilesSayWhy_data();
    void badFilesSayWhy();
    void importSkipsDuplicatesAndMakesGroups();
};

void TestVCard::roundTrip() {
    const ContactCard bare = {"Bare", "", "", "", "", "", "", ""};
    const QByteArray written = VCard::Write({kFull, bare});
    // Lines end in CRLF and none is longer than 75 octets, folds included.
    for (const QByteArray& line : written.split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        QVERIFY2(line.endsWith('\r'), line.constData());
        // size() - 1 leaves out the CR, so 75 octets of content is the limit.
        QVERIFY2(line.size() - 1 <= 75, line.constData());
        // Decoding and re-encoding gives the same bytes only when no fold has cut a multi-byte
        // sequence.
        QVERIFY(QString::fromUtf8(line).toUtf8() == line);  // no sequence cut
    }
    QVERIFY(written.contains("VERSION:3.0\r\n"));
    // The group is written as CATEGORIES, with its comma and semicolon escaped by a backslash so
    // they are not read as separators.
    QVERIFY(written.contains("CATEGORIES:Société d'Histoire\\, Nord\\; Est\r\n"));
    const QList<ContactCard> back = VCard::Read(written);
    QCOMPARE(back.size(), 2);
    // The field checks come first, so a failure names the field before the whole-card comparison.
    QCOMPARE(back[0].name, kFull.name);
    QCOMPARE(back[0].address, kFull.address);
    QCOMPARE(back[0].notes, kFull.notes);
    QCOMPARE(back[0].webSite, kFull.webSite);
    QVERIFY(back[0] == kFull);
    // A card with only a name comes back equal, its empty fields included.
    QVERIFY(back[1] == bare);
}

void TestVCard::readsCommonExports() {
    const QList<ContactCard> cards = VCard::Read(kFromAnAddressBook);
    QCOMPARE(cards.size(), 2);
    const ContactCard& a = cards[0];
    QCOMPARE(a.name, QString("Antonín Dvořák"));
    QCOMPARE(a.email, QString("antonin@example.cz"));
    QCOMPARE(a.mobile, QString("+420 600 000 000"));
    QCOMPARE(a.telHome, QString("+420 200 000 000"));  // the first other number
    // The ADR parts are joined with line breaks and the empty parts dropped; the folded line "
    // ublic" joins "Czech Rep" to give "Czech Republic".
    QCOMPARE(a.address, QString("Nádražní 1\nPraha\n110 00\nCzech Republic"));
    // The \, and \n escapes are undone, and the tab-started fold joins "likes " to "steam".
    QCOMPARE(a.notes,
             QString("Collects 4-6-2 models, mainly\nin O gauge and very much likes steam"));
    // Only the first CATEGORIES entry becomes the group.
    QCOMPARE(a.group, QString("Composers"));
    const ContactCard& b = cards[1];
    // This card has no FN, so the name is built from N, given name first, with the
    // quoted-printable bytes read in the card's CHARSET.
    QCOMPARE(b.name, QString("René François"));
    QCOMPARE(b.mobile, QString("07700 900000"));
    QCOMPARE(b.webSite, QString("http://example.org/rene"));
    // The trailing = is a soft break that joins the next line to the value.
    QCOMPARE(b.notes, QString("Café au lait"));
}

void TestVCard::badFilesSayWhy_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("says");
    QTest::addRow("empty") << QByteArray() << "holds no cards";
    QTest::addRow("other text") << QByteArray("Name,Email\nAda,ada@example.org\n")
                                << "does not begin with \"BEGIN:VCARD\"";
    // The card ends without END:VCARD.
    QTest::addRow("cut short") << QByteArray("BEGIN:VCARD\r\nFN:Ada\r\n")
                               << "ends in the middle of a card";
    QTest::addRow("nameless") << QByteArray("BEGIN:VCARD\r\nTEL:1\r\nEND:VCARD\r\n")
                              << "card 1 has no name";
    QTest::addRow("nested") << QByteArray("BEGIN:VCARD\r\nFN:A\r\nBEGIN:VCARD\r\n")
                            << "begins before the one above it ends";
    // "rubbish" is the third line of the file and is reported by that number.
    QTest::addRow("junk inside") << QByteArray("BEGIN:VCARD\r\nFN:A\r\nrubbish\r\nEND:VCARD\r\n")
                                 << "line 3 is not a property";
}

void TestVCard::badFilesSayWhy() {
    QFETCH(QByteArray, data);
    QFETCH(QString, says);
    try {
        VCard::Read(data);
        // Read must throw; if it returns at all, the row fails.
        QFAIL("a bad file was read");
    } catch (const AppError& e) {
        // Only part of the text is checked, and on a mismatch the whole description is shown.
        QVERIFY2(e.Description().contains(says), qPrintable(e.Description()));
    }
}

void TestVCard::importSkipsDuplicatesAndMakesGroups() {
    TestHome home;
    const qint32 club = AddGroup("Club");
    AddContact("Ada", club, "ada@example.org");
    const ContactCard ada = {"Ada", "Club", "", "", "", "ada@example.org", "", ""};
    ContactCard adaMoved = ada;
    // The changed address makes adaMoved a new contact rather than a duplicate of ada.
    adaMoved.address = "New address";
    // The name has spaces around it, and this card appears twice in the file.
    const ContactCard newcomer = {" O'Hara ", "Friends of 'Duchess'", "", "1", "", "", "", ""};

    const ContactExchange::Plan plan =
        ContactExchange::PlanImport(VCard::Read(VCard::Write({ada, adaMoved, newcomer, newcomer})));
    // Two duplicates: ada against the stored book, and the second newcomer against the first in
    // the same file.
    QCOMPARE(plan.duplicates, 2);
    QCOMPARE(plan.toAdd.size(), 2);
    // The second card to add is the newcomer, with its name trimmed.
    QCOMPARE(plan.toAdd[1].name, QString("O'Hara"));
    ContactExchange::Add(plan.toAdd);

    CContactDetails all;
    all.Load();
    QStringList rows;
    for (const CContactDetail* c : all) {
        rows << c->Name() + "/" + c->GroupName() + "/" + c->Address();
    }
    // Add created the Friends of 'Duchess' group for the newcomer, and the new Ada row joined
    // Club.
    QCOMPARE(rows,
             QStringList({"Ada/Club/", "Ada/Club/New address", "O'Hara/Friends of 'Duchess'/"}));
    // A second import of the same file adds nothing.
    QVERIFY(ContactExchange::PlanImport(plan.toAdd).toAdd.isEmpty());

    // What the book exports reads back as it is stored.
    QList<ContactCard> exported;
    for (const CContactDetail* c : all) {
        exported << ContactExchange::CardOf(*c);
    }
    // Every stored contact, exported and planned as an import, is found to be present already.
    QVERIFY(ContactExchange::PlanImport(VCard::Read(VCard::Write(exported))).toAdd.isEmpty());
}

QTEST_GUILESS_MAIN(TestVCard)
#include "test_vcard.moc"
