/*
 * Shuts the program down in three stages. First it closes the named top-level windows in the
 * listed order, then it runs the closing backup, and last it drops the database connection and
 * records a close mark for the file's path. Each stage sits in its own try block, so a throw skips
 * the rest of that stage but never the stages after it.
 */
#include "ui/UnloadAllForms.h"

#include <QApplication>
#include <QWidget>

#include "core/AppState.h"
#include "core/CloseMark.h"
#include "core/RollingBackup.h"

void UnloadAllForms() {
    static const char* const kOrder[] = {
        "frmAddClip",         "frmAddDoc",      "frmAddPhoto",
        "frmArtistLibrary",   "frmCaptions",    "frmChattelCostSchedule",
        "frmCollection",      "frmCollections", "frmConfigScroller",
        "frmCostSchedule",    "frmError",       "frmFilter",
        "frmFreeText",        "frmMedia",       "frmNewItem",
        "frmReportDisplay",   "frmReports",     "frmSearch",
        "frmShowChattel",     "frmSplash",      "frmValuation",
        "frmValuationHistory"};
    for (const char* name : kOrder) {
        try {
            const QString objectName = QString::fromLatin1(name);
            // Every top-level widget with the name is closed, not just the first one found.
            // deleteLater defers the deletion to the event loop, so widgets are not destroyed
            // while this loop still walks the list.
            for (QWidget* widget : QApplication::allWidgets()) {
                if (widget->objectName() == objectName && widget->isWindow()) {
                    widget->close();
                    widget->deleteLater();
                }
            }
        } catch (...) {
        }
    }
    try {
        RollingBackup::AtClose();
    } catch (...) {
    }
    try {
        // The path is read before the connection is reset. When there is no database, no close
        // mark is recorded.
        const QString database = App().HasDb() ? App().Db().Path() : QString();
        App().ChattelsConnection.reset();
        if (!database.isEmpty()) {
            CloseMark::Record(database);
        }
    } catch (...) {
    }
}
