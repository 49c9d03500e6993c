// Times the diary with a large store of reminders: 10,000 spread over six
// years, a third of them unactioned.
//
//   gaugemark-bench-diary           prints one line per measure
//   gaugemark-bench-diary --smoke   a small store and two runs, checking only
//                                   that the week is whole
//
// Each line reads NAME ms=<median> floor_ms=<median> ratio=<ms/floor>:
//   DiaryGoToDate_10k  going to a day: the calendar's marks, the unactioned
//                      drop-down and the seven day panels; floor: the bare
//                      queries that feed them (days in use, unactioned
//                      days, the week's reminders)

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListView>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "BenchTiming.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/MessageService.h"
#include "core/Recordset.h"
#include "core/modDatabase.h"
#include "diary/uscDiary.h"

namespace {
bool failed = false;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        failed = true;
    }
}

void Print(const char* name, double ms, double floorMs) {
    std::printf("%s ms=%.2f floor_ms=%.2f ratio=%.2f\n", name, ms, floorMs,
                floorMs > 0 ? ms / floorMs : 0.0);
    std::fflush(stdout);
}

const QDate kFirst(2020, 1, 1);

void Generate(int count) {
    Connection& db = App().Db();
    db.Execute(QStringLiteral("BEGIN"));
    for (int i = 0; i < count; ++i) {
        // Every few days, several to a day, the older ones mostly done.
        const QDate day = kFirst.addDays((i * 7) / 32);
        db.Execute(QStringLiteral("INSERT INTO Reminders (ReminderDate, Reminder, Actioned) "
                                  "VALUES (?, ?, ?)"),
                   {day.toString(QStringLiteral("yyyyMMdd")),
                    QStringLiteral("Reminder %1: check the points and oil the turntable").arg(i),
                    i % 3 != 0 ? 1 : 0});
    }
    db.Execute(QStringLiteral("COMMIT"));
}

int Rows(const QString& sql, const QVariantList& params = {}) {
    Recordset rs = App().Db().OpenRecordset(sql, params);
    int rows = 0;
    for (; !rs.AtEnd(); rs.MoveNext()) {
        rs.Field(0);
        ++rows;
    }
    return rows;
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    const int runs = smoke ? 2 : 9;
    const int count = smoke ? 300 : 10000;

    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 2;
    }
    MessageService::Instance().SetScripted(true);
    App().HomeFolder = home.path();
    App().ChattelsConnection = OpenDatabaseFile(QDir(home.path()).filePath(kDatabaseFileName));
    Generate(count);
    const int unactioned = Rows(QStringLiteral("SELECT ID FROM Reminders WHERE Actioned = 0"));

    uscDiary diary;
    diary.resize(1200, 700);
    diary.show();
    auto* dropDown = diary.findChild<QComboBox*>(QStringLiteral("cmbUnactioned"));

    // Days well inside the store, a different week each run.
    const int span = count * 7 / 32;
    std::vector<double> go, goFloor;
    for (int i = 0; i < runs; ++i) {
        const QDate day = kFirst.addDays(span / 4 + (i * 37) % (span / 2));
        go.push_back(TimeMs([&] { diary.SetCurrentDate(day); }));
        Check(dropDown->count() == unactioned, "every unactioned reminder is in the drop-down");
        int shown = 0;
        for (int p = 0; p < 7; ++p) {
            shown +=
                diary.findChild<QListView*>(QStringLiteral("lstDay%1").arg(p))->model()->rowCount();
        }
        const QDate sunday = day.addDays(-(day.dayOfWeek() % 7));
        const int expected =
            Rows(QStringLiteral("SELECT ID FROM Reminders WHERE ReminderDate BETWEEN ? AND ?"),
                 {sunday.toString(QStringLiteral("yyyyMMdd")),
                  sunday.addDays(6).toString(QStringLiteral("yyyyMMdd"))});
        Check(shown == expected && shown > 0, "the week shows its reminders");
        goFloor.push_back(TimeMs([&] {
            Rows(QStringLiteral("SELECT DISTINCT ReminderDate FROM Reminders"));
            Rows(QStringLiteral(
                "SELECT ReminderDate FROM Reminders WHERE Actioned = 0 ORDER BY ReminderDate"));
            for (int d = 0; d < 7; ++d) {
                Rows(QStringLiteral("SELECT * FROM Reminders WHERE ReminderDate = ?"),
                     {sunday.addDays(d).toString(QStringLiteral("yyyyMMdd"))});
            }
        }));
    }
    Print(smoke ? "DiaryGoToDate_smoke" : "DiaryGoToDate_10k", Median(go), Median(goFloor));

    App().ChattelsConnection.reset();
    return failed ? 1 : 0;
}
