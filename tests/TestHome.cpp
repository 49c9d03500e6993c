/*
 * Gives each test its own home folder: English (United Kingdom) as default locale, shared state
 * and message service reset and scripted, and the database in that folder opened unless asked not
 * to.
 */
#include "TestHome.h"

#include <QDir>
#include <QLocale>

#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/modDatabase.h"

TestHome::TestHome(bool openDatabase) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ResetAppState();
    MessageService::Instance().Reset();
    MessageService::Instance().SetScripted(true);
    App().HomeFolder = dir_.path();
    qputenv("GAUGEMARK_HOME", dir_.path().toUtf8());
    if (openDatabase) {
        App().ChattelsConnection = OpenDatabaseFile(DatabasePath());
    }
}

// Resets again, so no state outlives the test.
TestHome::~TestHome() {
    ResetAppState();
    MessageService::Instance().Reset();
}

QString TestHome::DatabasePath() const {
    return QDir(dir_.path()).filePath(kDatabaseFileName);
}
