/*
 * Builds the printed contacts list through ContactsReport::Prepare and ReportBuilder::Build and
 * flattens each contact's block to "heading | label value" text. Empty fields drop out of the
 * flattened text. The test covers the report for all contacts, with group 0 and no name, and for
 * one named group.
 */
#include <QtTest>

#include "ContactsFixture.h"
#include "TestHome.h"
#include "contacts/ContactsReport.h"
#include "search/CReports.h"
#include "search/ReportBuilder.h"

namespace {
// Each contact's block as "heading | label value | ...".
QStringList Blocks(const ReportDocument& doc) {
    QStringList blocks;
    for (const ReportBlock& block : doc.blocks) {
        QStringList parts;
        for (const ReportElement& e : block.elements) {
            if (e.kind == ReportElement::Kind::Heading) {
                parts << e.text;
            } else if (e.kind == ReportElement::Kind::Field && !e.text.isEmpty()) {
                parts << e.label + " " + e.text;
            }
        }
        if (!parts.isEmpty()) {
            blocks << parts.join(" | ");
        }
    }
    return blocks;
}
}  // namespace

// The printed address book through the report engine.
class TestContactsReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void allOrOneGroupByName();
};

void TestContactsReport::allOrOneGroupByName() {
    TestHome home;
    const qint32 club = AddGroup("O'Brien's Club");
    AddContact("Zak", club, "zak@example.org");
    AddContact("Amy", 0, "", "", "0161 2", "1 Mill Lane\nBury");
    AddContact("Bob", club, "", "example.org/bob");

    CReports set;
    // A group of 0 with no name asks for every contact and gives the "(all)" title.
    CReport* report = ContactsReport::Prepare(set, 0, QString());
    QVERIFY(report && report->Available());
    ReportDocument doc = ReportBuilder::Build(*report);
    QCOMPARE(doc.title, QString("Gaugemark - Contacts (all)"));
    // Blocks come in name order, and the address keeps its line break.
    QCOMPARE(Blocks(doc), QStringList({"Amy | Address: 1 Mill Lane\nBury | Telephone: 0161 2",
                                       "Bob | Group: O'Brien's Club | Website: example.org/bob",
                                       "Zak | Group: O'Brien's Club | E-mail: zak@example.org"}));

    CReports again;
    // With a group key and name, the title carries the group name and only that group's two
    // contacts are listed.
    report = ContactsReport::Prepare(again, club, "O'Brien's Club");
    doc = ReportBuilder::Build(*report);
    QCOMPARE(doc.title, QString("Gaugemark - Contacts (O'Brien's Club)"));
    QCOMPARE(doc.rowCount, 2);
    QCOMPARE(Blocks(doc).value(0),
             QString("Bob | Group: O'Brien's Club | Website: example.org/bob"));
}

QTEST_GUILESS_MAIN(TestContactsReport)
#include "test_contacts_report.moc"
