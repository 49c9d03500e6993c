/*
 * Forwards to Qt's open-file dialog, starting in its default folder.
 */
#include "ui/FileChooser.h"

#include <QFileDialog>

QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}
