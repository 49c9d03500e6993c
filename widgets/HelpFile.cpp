/*
 * Builds the help path as Help/index.html under the application's home folder and opens it with
 * the desktop's default handler. A missing file, or a handler that refuses it, raises a warning
 * through MessageService that shows the native path.
 */
#include "widgets/HelpFile.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "core/AppState.h"
#include "core/MessageService.h"

QString HelpFilePath() {
    return QDir(App().HomeFolder).filePath(QStringLiteral("Help/index.html"));
}

void OpenHelpFile() {
    const QString path = HelpFilePath();
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        MessageService::Instance().Notify(QStringLiteral("Path Error"),
                                          QStringLiteral("The help file %1 could not be opened.")
                                              .arg(QDir::toNativeSeparators(path)),
                                          MessagePresenter::Icon::Warning);
    }
}
