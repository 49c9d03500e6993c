// Times the item list, the searches and the filter against the bare queries
// they are built on.
//
//   gaugemark-bench           100,000 items, prints one line per measure
//   gaugemark-bench --smoke   a small database and two runs, checking only that
//                             the list and the bare queries agree
//
// Each line reads NAME ms=<median> floor_ms=<median> ratio=<ms/floor>, the
// medians taken over several runs in this one process, and goal<=<ratio>
// where a measure has one. The searches' floors:
//   FreeText_selective, FreeText_common   the twelve-field LIKE query
//   Search_criteria, Filter_rebuild       the same statement with LIKE in
//                                         place of the Unicode text test
//   ContainsText_title                    a title LIKE over the collection
// SearchIndex_build is the free-text index built for every item of a file
// from before it, with its share of the file. The report lines come last
// (see ReportMeasures.h).

#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BareQuery.h"
#include "BenchCheck.h"
#include "BenchDatabase.h"
#include "BenchTiming.h"
#include "ReportMeasures.h"
#include "SearchMeasures.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/MessageService.h"
#include "core/modDatabase.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "valuations/CollectionValue.h"

namespace {

Measure TimeOrganise(const QString& name, int orderBy, int runs) {
    App().CurrentFilter->SetOrderBy(orderBy);
    BareQuery bare(App().Db().Handle(), CItemList::ListStatement(orderBy, false, QString()));
    const auto bindCollection = [](sqlite3_stmt* s) {
        sqlite3_bind_int64(s, 1, App().CurrentCollectionID);
    };
    // Warm both up once so the first run does not pay for the page cache.
    const int rows = bare.Run(bindCollection);
    Check(ItemList().OrganiseItems(false), "OrganiseItems succeeds");
    Check(ItemList().Count() == rows, "OrganiseItems lists every row of its query");
    std::vector<double> ours, floor;
    for (int i = 0; i < runs; ++i) {
        floor.push_back(TimeMs([&] { bare.Run(bindCollection); }));
        ours.push_back(TimeMs([&] { ItemList().OrganiseItems(false); }));
    }
    return {name, Median(ours), Median(floor)};
}

Measure TimeFetch(int runs) {
    App().CurrentFilter->SetOrderBy(CFilter::Title);
    Check(ItemList().OrganiseItems(true), "OrganiseItems succeeds");
    // A page from the middle of the list, as a user paging through would see.
    const ItemPage page = ItemList().Pages().at(ItemList().Pages().size() / 2);
    QByteArray keys = "[";
    for (int p = page.First; p <= page.Last; ++p) {
        keys += (p > page.First ? "," : "") + QByteArray::number(ItemList().Item(p).ItemID);
    }
    keys += ']';
    BareQuery bare(App().Db().Handle(), CItemList::PageStatement());
    const auto bindKeys = [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 1, keys.constData(), static_cast<int>(keys.size()), SQLITE_STATIC);
    };
    const int rows = bare.Run(bindKeys);
    const int entries = ItemList().FetchChattels(page.First, page.Last).Entries.size();
    Check(entries == rows && entries == page.Last - page.First + 1,
          "FetchChattels gives one entry per item of the page");
    std::vector<double> ours, floor;
    for (int i = 0; i < runs; ++i) {
        floor.push_back(TimeMs([&] { bare.Run(bindKeys); }));
        ours.push_back(TimeMs([&] { ItemList().FetchChattels(page.First, page.Last); }));
    }
    return {QStringLiteral("FetchChattels_page"), Median(ours), Median(floor)};
}

// The value of the big collection against the bare sum of its present
// valuations. Every item is valued twice, the newer present, every other one
// a range.
Measure TimeCollectionValue(qint32 collectionId, int runs) {
    Connection& db = App().Db();
    db.Execute(QStringLiteral(
        "INSERT INTO ValuationHistory (ChattelID, ValuationDate, ValuationPresent, Amount, "
        "AmountUpper, IsRange) SELECT ID, '20200101', 0, 100.5, 0, 0 FROM Items"));
    db.Execute(QStringLiteral(
        "INSERT INTO ValuationHistory (ChattelID, ValuationDate, ValuationPresent, Amount, "
        "AmountUpper, IsRange) SELECT ID, '20230101', 1, (ID % 1000) + 0.25, "
        "(ID % 1000) + 100.75, ID % 2 FROM Items"));
    BareQuery bare(db.Handle(),
                   QStringLiteral("SELECT sum(v.Amount), sum(v.AmountUpper), count(*) FROM Items "
                                  "AS i JOIN ValuationHistory AS v ON v.ChattelID = i.ID WHERE "
                                  "i.CollectionID = ? AND v.ValuationPresent = 1"));
    const auto bindCollection = [collectionId](sqlite3_stmt* s) {
        sqlite3_bind_int64(s, 1, collectionId);
    };
    bare.Run(bindCollection);
    const int items = db.Scalar(QStringLiteral("SELECT count(*) FROM Items WHERE CollectionID = ?"),
                                {collectionId})
                          .toInt();
    Check(CollectionValue::Of(collectionId).valuedItems == items,
          "CollectionValue counts every valued item once");
    std::vector<double> ours, floor;
    for (int i = 0; i < runs; ++i) {
        floor.push_back(TimeMs([&] { bare.Run(bindCollection); }));
        ours.push_back(TimeMs([&] { CollectionValue::Of(collectionId); }));
    }
    return {QStringLiteral("CollectionValue_100k"), Median(ours), Median(floor)};
}

}  // namespace

int main(int argc, char** argv) {
    // The reports print through a browser page, which needs a window system
    // but shows nothing: the off-screen one serves, and the browser's own
    // sandbox cannot run as root.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));

    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(home.errorString()));
        return 2;
    }
    MessageService::Instance().SetScripted(true);
    App().HomeFolder = home.path();
    App().ChattelsConnection = OpenDatabaseFile(QDir(home.path()).filePath(kDatabaseFileName));
    App().CurrentFilter = std::make_unique<CFilter>();

    BenchSizes sizes;
    if (smoke) {
        sizes = BenchSizes{2000, 50, 100, 10};
    }
    QElapsedTimer generation;
    generation.start();
    const BenchDatabase data = GenerateBenchDatabase(App().Db(), sizes);
    std::fprintf(stderr,
                 "generated %d items, %d lookup rows per table, %d photographs in %.0f ms\n",
                 sizes.items + sizes.otherItems, sizes.lookupRows, data.photographs,
                 static_cast<double>(generation.elapsed()));

    App().CurrentCollectionID = data.collectionId;
    App().CurrentCollectionType = 3;
    App().NoCollectionChosen = false;

    const int listRuns = smoke ? 2 : 9;
    const int pageRuns = smoke ? 2 : 51;
    std::vector<Measure> measures = {
        TimeOrganise(QStringLiteral("OrganiseItems_title"), CFilter::Title, listRuns),
        TimeOrganise(QStringLiteral("OrganiseItems_maker"), CFilter::Artist, listRuns),
        TimeFetch(pageRuns),
        TimeCollectionValue(data.collectionId, listRuns),
    };
    for (const Measure& m : TimeSearches(data, listRuns)) {
        measures.push_back(m);
    }
    Check(MessageService::Instance().Errors().isEmpty(), "no error was reported");

    QTextStream out(stdout);
    for (const Measure& m : measures) {
        out << m.name << " ms=" << QString::number(m.ms, 'f', 3)
            << " floor_ms=" << QString::number(m.floorMs, 'f', 3)
            << " ratio=" << QString::number(m.floorMs > 0 ? m.ms / m.floorMs : 0.0, 'f', 2);
        if (m.goal > 0) {
            out << " goal<=" << QString::number(m.goal, 'f', 2);
        }
        out << '\n';
    }
    out.flush();
    TimeReports(home.path(), smoke);
    Check(MessageService::Instance().Errors().isEmpty(), "no error was reported");
    App().ChattelsConnection.reset();
    return BenchFailed() ? 1 : 0;
}
