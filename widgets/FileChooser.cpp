/*
 * Wraps the platform's file-open dialog and checks a chosen path against the stored-path limit
 * before it is kept.
 */
#include "widgets/FileChooser.h"

#include <QDir>
#include <QFileDialog>

#include "core/MessageService.h"

QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString StorablePath(const QString& chosen) {
    constexpr int kStoredPathLimit = 255;
    // Converted first, so the length counted is that of the stored form; 255 characters pass, 256
    // are refused with a message.
    const QString path = QDir::toNativeSeparators(chosen);
    if (path.size() > kStoredPathLimit) {
        MessageService::Instance().ShowMessage(
            QStringLiteral("Path Error"),
            QStringLiteral("File name path cannot be greater than 255 characters."), QString(),
            false, false, true, false);
        return QString();
    }
    return path;
}
