/*
 * Start-up helpers that need no window: a screen-width class, the welcome text with its reminder
 * notice, and reads and writes of the HTML-scroller flag and the last-run stamp in the System
 * table. Every database step runs inside Guarded, which is given the module and routine names.
 */
#include "core/modGeneral.h"

#include <QDateTime>

#include "core/AppState.h"
#include "core/DateText.h"
#include "core/ErrorHandling.h"

namespace {
const char kModule[] = "modGeneral";
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

// Thresholds are tested widest first, so 1100 fails the 1280 test and returns 1024; anything under
// 800 gives 0.
int ScreenWidthClassFor(int widthPixels) {
    if (widthPixels >= 1280) {
        return 1280;
    }
    if (widthPixels >= 1024) {
        return 1024;
    }
    if (widthPixels >= 800) {
        return 800;
    }
    return 0;
}

QString WelcomeText() {
    return QStringLiteral("Welcome to Gaugemark.") + kCrLf +
           QStringLiteral("To start, select one of the buttons on the left.") + kCrLf +
           QStringLiteral("For assistance select the 'Help' button.");
}

// A count of zero or less leaves the text alone; otherwise a blank line separates the notice,
// which is worded in the singular for exactly one reminder.
QString WithReminderNotice(const QString& welcome, int dueCount) {
    if (dueCount <= 0) {
        return welcome;
    }
    if (dueCount == 1) {
        return welcome + kCrLf + kCrLf +
               QStringLiteral(
                   "You have 1 unactioned reminder. To action this reminder select "
                   "the Diary button.");
    }
    return welcome + kCrLf + kCrLf + QStringLiteral("You have ") + QString::number(dueCount) +
           QStringLiteral(
               " unactioned reminders. To action these reminders select the Diary button.");
}

bool GetUseHTMLScroller() {
    return Guarded(kModule, "GetUseHTMLScroller", [] {
        const QVariant value = App().Db().Scalar(QStringLiteral("SELECT HTMLScroller FROM System"));
        // A null value reads as false.
        return !value.isNull() && value.toBool();
    });
}

void SetUseHTMLScroller(bool use) {
    Guarded(kModule, "SetUseHTMLScroller", [use] {
        // There is no WHERE clause, so every row gets the flag, stored as 1 or 0.
        App().Db().Execute(QStringLiteral("UPDATE System SET HTMLScroller = ?"), {use ? 1 : 0});
    });
}

QString LastRunStamp() {
    const QDateTime now = QDateTime::currentDateTime();
    // The date in the program's date format, a blank, then a 24-hour time with seconds.
    return FormatDate(now.date()) + QLatin1Char(' ') +
           now.time().toString(QStringLiteral("HH:mm:ss"));
}

void UpdateLastTimeRun() {
    Guarded(kModule, "UpdateLastTimeRun", [] {
        App().Db().Execute(QStringLiteral("UPDATE [System] SET LastTimeRun = ?"), {LastRunStamp()});
    });
}
