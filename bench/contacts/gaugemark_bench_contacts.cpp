// Times the contacts grid with a large address book.
//
//   gaugemark-bench-contacts           10,000 contacts, one line per measure
//   gaugemark-bench-contacts --smoke   200 contacts and two runs, checking only
//                                      that the grid fills and sorts
//
// Each line reads NAME ms=<median> floor_ms=<median> ratio=<ms/floor>:
//   ContactsFill_10k  the grid filled with every contact; floor: the list's
//                     one query stepped to the end
//   ContactsSort_10k  a click on the E-mail heading, the selection kept;
//                     floor: sorting the bare e-mail texts

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "../BenchTiming.h"
#include "contacts/CContactDetails.h"
#include "contacts/ContactsModel.h"
#include "contacts/uscContacts.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/MessageService.h"
#include "core/Transaction.h"
#include "core/modDatabase.h"

namespace {
// Set by any failed Check and turned into exit code 1 at the end, after every measure has printed.
bool failed = false;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        failed = true;
    }
}

// The ratio is 0 when the floor took no measurable time, which avoids a division by zero. stdout
// is flushed so each line appears as soon as it is measured.
void Print(const char* name, double ms, double floorMs) {
    std::printf("%s ms=%.2f floor_ms=%.2f ratio=%.2f\n", name, ms, floorMs,
                floorMs > 0 ? ms / floorMs : 0.0);
    std::fflush(stdout);
}

void Generate(int contacts) {
    Connection& db = App().Db();
    Transaction transaction(db);
    // Twenty groups are created. Contacts take GroupID i % 21, so values 0 to 20 occur.
    for (int g = 1; g <= 20; ++g) {
        db.Execute(QStringLiteral("INSERT INTO ContactGroups (Name) VALUES (?)"),
                   {QStringLiteral("Group %1").arg(g)});
    }
    for (int i = 0; i < contacts; ++i) {
        // Names and addresses in a scattered order, as a real book has them.
        const int k = (i * 7919) % contacts;
        db.Execute(QStringLiteral("INSERT INTO ContactDetails (GroupID, Name, Address, TelHome, "
                                  "Mobile, Email, WebSite, Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {i % 21, QStringLiteral("Contact %1").arg(k, 6, 10, QLatin1Char('0')),
                    QStringLiteral("%1 Station Road\nCrewe").arg(k),
                    QStringLiteral("01270 %1").arg(k), QStringLiteral("07700 %1").arg(i),
                    QStringLiteral("c%1@example.org").arg((i * 104729) % contacts),
                    QStringLiteral("https://example.org/%1").arg(k),
                    QStringLiteral("Collects models of class %1").arg(i % 90)});
    }
    transaction.Commit();
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    const int runs = smoke ? 2 : 7;
    const int contacts = smoke ? 200 : 10000;

    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 2;
    }
    MessageService::Instance().SetScripted(true);
    App().HomeFolder = home.path();
    // The database is opened and filled before the view is created and shown.
    App().ChattelsConnection = OpenDatabaseFile(QDir(home.path()).filePath(kDatabaseFileName));
    Generate(contacts);

    uscContacts view;
    view.resize(1000, 700);
    view.show();
    // Found by object name; the sort timing below depends on it.
    auto* grid = view.findChild<QTableView*>(QStringLiteral("grdContacts"));

    std::vector<double> fill, fillFloor;
    for (int i = 0; i < runs; ++i) {
        // The view and the bare query both get group 0 and an empty text, and the check shows the
        // bare query sees every contact.
        fill.push_back(TimeMs([&] { view.LoadNames(0); }));
        fillFloor.push_back(TimeMs([&] {
            Recordset rs = CContactDetails::GridRows(0, QString());
            int rows = 0;
            for (; !rs.AtEnd(); rs.MoveNext()) {
                ++rows;
            }
            Check(rows == contacts, "the bare query sees every contact");
        }));
        Check(view.Model()->rowCount() == contacts, "the grid lists every contact");
    }
    Print("ContactsFill_10k", Median(fill), Median(fillFloor));

    std::vector<double> sort, sortFloor;
    // A middle row is selected so the sort has a selection to keep.
    grid->selectRow(contacts / 2);
    const qint32 chosen = view.SelectedID();
    QHeaderView* heads = grid->horizontalHeader();
    Qt::SortOrder order = Qt::AscendingOrder;
    for (int i = 0; i < runs; ++i) {
        // The order flips each run so every click truly reorders the rows. The last run's order is
        // the one the final check expects: ascending for 7 runs, descending for 2.
        order = i % 2 ? Qt::DescendingOrder : Qt::AscendingOrder;
        sort.push_back(TimeMs([&] { heads->setSortIndicator(ContactsModel::ColEmail, order); }));
        std::vector<QString> emails;
        // The e-mails are copied from the model outside the timer. The floor times only std::sort
        // on the plain strings.
        emails.reserve(static_cast<size_t>(contacts));
        for (int r = 0; r < contacts; ++r) {
            emails.push_back(view.Model()->At(r).email);
        }
        sortFloor.push_back(TimeMs([&] { std::sort(emails.begin(), emails.end()); }));
        Check(view.SelectedID() == chosen, "the chosen contact stays chosen");
    }
    // The first and last e-mails show the direction because all e-mails differ: 104729 is prime
    // and shares no factor with 10000 or 200.
    const bool ascending = view.Model()->At(0).email < view.Model()->At(contacts - 1).email;
    Check(ascending == (order == Qt::AscendingOrder), "the grid is in the order last asked");
    Print("ContactsSort_10k", Median(sort), Median(sortFloor));
    return failed ? 1 : 0;
}
