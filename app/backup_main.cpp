/*
 * Starts the backup utility in one of two modes, chosen from the arguments after the program name.
 * A headless run builds only a core application and hands the arguments and the standard streams
 * to BackupCommand::Run, whose result becomes the exit code. Otherwise messages are routed to a Qt
 * presenter and the backup window is shown until the event loop ends.
 */
#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "core/BackupCommand.h"
#include "core/MessageService.h"
#include "ui/frmBackup.h"
#include "widgets/QtMessagePresenter.h"

// The backup utility: a window, or with an action argument a command for
// scripts that needs no display.
int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (BackupCommand::IsHeadless(arguments)) {
        // A QCoreApplication needs no window system, so this path also works where no display
        // exists.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Gaugemark"));
        QCoreApplication::setOrganizationName(QStringLiteral("Gaugemark"));
        QTextStream out(stdout);
        QTextStream err(stderr);
        return BackupCommand::Run(arguments, out, err);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gaugemark"));
    QApplication::setOrganizationName(QStringLiteral("Gaugemark"));
    QtMessagePresenter presenter;
    MessageService::Instance().SetPresenter(&presenter);
    frmBackup window(BackupCommand::HomeFolderFor(arguments));
    window.show();
    return QApplication::exec();
}
