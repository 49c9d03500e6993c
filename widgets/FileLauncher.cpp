/*
 * Launch checks that the path is a file, finds its MIME type, asks associatedProgram for a program
 * and only then passes the file's address to open; Desktop fills both functions with xdg-mime and
 * QDesktopServices.
 */
#include "widgets/FileLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace {
// The desktop entry xdg-mime names for the type; empty when the tool is
// missing, slow or knows none.
QString DesktopAssociation(const QString& mimeType) {
    // Waits up to 3 seconds; a start failure, timeout or nonzero exit gives empty text, and
    // trimming drops the output's line end.
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        query.kill();
        return QString();
    }
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}
}  // namespace

FileLauncher FileLauncher::Desktop() {
    return {DesktopAssociation, [](const QUrl& file) { return QDesktopServices::openUrl(file); }};
}

bool FileLauncher::Launch(const QString& path) const {
    const QFileInfo file(path);
    // Directories and missing paths fail here.
    if (!file.isFile()) {
        return false;
    }
    const QString mimeType = QMimeDatabase().mimeTypeForFile(file).name();
    if (associatedProgram(mimeType).isEmpty()) {
        return false;
    }
    return open(QUrl::fromLocalFile(file.absoluteFilePath()));
}
