/*
 * Starts the main program. With "report" as the first argument it writes a report to the standard
 * streams and exits with ReportCommand's result. Otherwise it installs a Qt message presenter and
 * lets StartupSequence decide whether to enter the event loop.
 */
#include <QApplication>
#include <QTextStream>

#include "core/MessageService.h"
#include "search/ReportCommand.h"
#include "ui/StartupSequence.h"
#include "widgets/QtMessagePresenter.h"

int main(int argc, char** argv) {
    // The check reads the raw argv because the platform variable has to be set before QApplication
    // is constructed.
    const bool headlessReport = argc > 1 && qstrcmp(argv[1], "report") == 0;
    if (headlessReport && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // A report for a script needs no screen, and there may be none.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt requires this attribute to be set before the application object exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gaugemark"));
    QApplication::setOrganizationName(QStringLiteral("Gaugemark"));
    QApplication::setApplicationVersion(QStringLiteral(GAUGEMARK_VERSION));

    if (headlessReport) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        // mid(1) drops only the program name, so the arguments ReportCommand receives still start
        // with "report".
        return ReportCommand::Run(QApplication::arguments().mid(1), out, err);
    }

    QtMessagePresenter presenter;
    MessageService::Instance().SetPresenter(&presenter);

    StartupSequence startup;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    // Only Started enters the event loop. A second instance exits with 0, and Failed falls through
    // to return 1.
    switch (startup.Main(arguments)) {
        case StartupSequence::Result::Started:
            return QApplication::exec();
        case StartupSequence::Result::AlreadyRunning:
            return 0;
        case StartupSequence::Result::Failed:
            break;
    }
    return 1;
}
