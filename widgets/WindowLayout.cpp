/*
 * Keeps the main window's geometry and a list of three pane sizes in window.ini under the home
 * folder. An empty home folder gives no file, so nothing is restored or saved. Each call opens the
 * INI file afresh through QSettings.
 */
#include "widgets/WindowLayout.h"

#include <QDir>
#include <QMainWindow>
#include <QSettings>
#include <QVariant>

namespace {
const QString kGeometry = QStringLiteral("MainWindow/Geometry");
const QString kDetails = QStringLiteral("MainWindow/Details");
}  // namespace

WindowLayout::WindowLayout(const QString& homeFolder)
    : file_(homeFolder.isEmpty() ? QString()
                                 : QDir(homeFolder).filePath(QStringLiteral("window.ini"))) {}

bool WindowLayout::RestoreGeometry(QMainWindow* window) const {
    if (file_.isEmpty()) {
        return false;
    }
    const QByteArray geometry =
        QSettings(file_, QSettings::IniFormat).value(kGeometry).toByteArray();
    // False when nothing was stored or Qt rejects the stored data; the window is then left as it
    // was.
    return !geometry.isEmpty() && window->restoreGeometry(geometry);
}

void WindowLayout::SaveGeometry(const QMainWindow* window) {
    if (!file_.isEmpty()) {
        QSettings(file_, QSettings::IniFormat).setValue(kGeometry, window->saveGeometry());
    }
}

QList<int> WindowLayout::DetailsSizes() const {
    QList<int> sizes;
    if (file_.isEmpty()) {
        return sizes;
    }
    const QVariantList stored = QSettings(file_, QSettings::IniFormat).value(kDetails).toList();
    for (const QVariant& size : stored) {
        sizes << size.toInt();
    }
    // Three panes, each a real width; anything else is ignored.
    if (sizes.size() != 3 || sizes[0] <= 0 || sizes[2] <= 0) {
        sizes.clear();
    }
    return sizes;
}

void WindowLayout::SaveDetailsSizes(const QList<int>& sizes) {
    if (file_.isEmpty()) {
        return;
    }
    QVariantList stored;
    for (int size : sizes) {
        stored << size;
    }
    QSettings(file_, QSettings::IniFormat).setValue(kDetails, stored);
}
