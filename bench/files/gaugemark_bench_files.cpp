// Times what guards the database file, on a large collection:
//
//   gaugemark-bench-files           100,000 items
//   gaugemark-bench-files --smoke   a small database, checking only that each
//                                   step works
//
// Measures the checks made before a start (and the whole open around them),
// the backup taken when the program closes after a change with the thinning
// after it, and the full check of a backup. Each line reads
// NAME ms=<median> runs=<n>.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "BenchDatabase.h"
#include "BenchTiming.h"
#include "core/AppState.h"
#include "core/BackupStore.h"
#include "core/CloseMark.h"
#include "core/Connection.h"
#include "core/DatabaseCheck.h"
#include "core/MessageService.h"
#include "core/modDatabase.h"

namespace {

void Report(const char* name, const std::vector<double>& runs) {
    std::printf("%s ms=%.1f runs=%zu\n", name, Median(runs), runs.size());
    std::fflush(stdout);
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    QTemporaryDir home;
    if (!home.isValid()) {
        Fail("no temporary folder");
    }
    // GM_BENCH_KEEP=1 leaves the folder behind for measuring by hand.
    home.setAutoRemove(qEnvironmentVariableIsEmpty("GM_BENCH_KEEP"));
    std::fprintf(stderr, "home folder %s\n", qPrintable(home.path()));
    MessageService::Instance().SetScripted(true);
    const QString path = QDir(home.path()).filePath(kDatabaseFileName);
    {
        auto db = OpenDatabaseFile(path);
        const BenchSizes sizes = smoke ? BenchSizes{2000, 50, 100, 10} : BenchSizes{};
        GenerateBenchDatabase(*db, sizes);
    }
    std::fprintf(stderr, "database of %.1f MB\n",
                 static_cast<double>(QFileInfo(path).size()) / 1.0e6);
    const int runs = smoke ? 2 : 7;

    // The quick check serves a file exactly as the program closed it; any
    // other file gets the full one.
    std::vector<double> quick;
    std::vector<double> full;
    std::vector<double> openAfterClose;
    std::vector<double> openOtherwise;
    for (int i = 0; i < runs; ++i) {
        quick.push_back(TimeMs([&] {
            if (!DatabaseCheck::Inspect(path, DatabaseCheck::Depth::Quick).Ok()) {
                Fail("the check refused a good file");
            }
        }));
        full.push_back(TimeMs([&] {
            if (!DatabaseCheck::Inspect(path, DatabaseCheck::Depth::Thorough).Ok()) {
                Fail("the full check refused a good file");
            }
        }));
        CloseMark::Record(path);
        openAfterClose.push_back(TimeMs([&] { OpenDatabaseFile(path); }));
        openOtherwise.push_back(TimeMs([&] { OpenDatabaseFile(path); }));
    }
    Report("start_check_quick", quick);
    Report("start_check_full", full);
    Report("start_open_after_clean_close", openAfterClose);
    Report("start_open_otherwise", openOtherwise);

    // At close: the program's own connection is copied, then old copies thinned.
    BackupStore store(home.path());
    std::vector<double> backup;
    std::vector<double> thin;
    {
        auto db = OpenDatabaseFile(path);
        for (int i = 0; i < runs; ++i) {
            db->Execute(QStringLiteral("UPDATE Items SET Title = Title || '.' WHERE ID = 1"));
            backup.push_back(TimeMs([&] { store.Backup(BackupStore::Kind::Automatic, db.get()); }));
            thin.push_back(TimeMs([&] { store.Thin(); }));
        }
    }
    Report("close_backup", backup);
    Report("close_thin", thin);
    const QList<BackupStore::Entry> kept = store.List();
    if (kept.isEmpty() || kept.first().items <= 0) {
        Fail("no readable backup was kept");
    }
    std::vector<double> verify{TimeMs([&] {
        if (!BackupStore::Verify(kept.first().path).Ok()) {
            Fail("a fresh backup failed its check");
        }
    })};
    Report("verify_backup", verify);
    return 0;
}
