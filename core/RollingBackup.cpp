/*
 * MarkStart stores the connection's total change count in AppState, and AtClose compares the count
 * against it, so a backup is taken only if this run wrote something. A stored -1 means there was
 * no connection at start and blocks any backup.
 */
#include "core/RollingBackup.h"

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/BackupStore.h"
#include "core/MessageService.h"

void RollingBackup::MarkStart() {
    App().ChangesAtStart = App().HasDb() ? App().Db().TotalChanges() : -1;
}

bool RollingBackup::AtClose() {
    AppState& app = App();
    // This skips the backup when there is no connection, no home folder, no usable mark, or no
    // change since the mark.
    if (!app.HasDb() || app.HomeFolder.isEmpty() || app.ChangesAtStart < 0 ||
        app.Db().TotalChanges() <= app.ChangesAtStart) {
        return false;
    }
    BackupStore store(app.HomeFolder);
    if (!store.RollingEnabled()) {
        return false;
    }
    try {
        store.Backup(BackupStore::Kind::Automatic, &app.Db());
        // If either call throws, the mark is not reset, so a later close can try again.
        store.Thin();
        // Once per change: a second close of the same run copies nothing new.
        app.ChangesAtStart = app.Db().TotalChanges();
        return true;
    } catch (const AppError& e) {
        MessageService::Instance().Notify(
            QStringLiteral("Warning"),
            QStringLiteral("The backup that Gaugemark takes when it closes could not be made: %1")
                .arg(e.Text()),
            MessagePresenter::Icon::Warning);
    }
    return false;
}
