#include <QApplication>

#include "core/MessageService.h"
#include "widgets/QtMessagePresenter.h"
#include "ui/StartupSequence.h"

int main(int argc, char** argv) {
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gaugemark"));
    QApplication::setOrganizationName(QStringLiteral("Gaugemark"));
    QApplication::setApplicationVersion(QStringLiteral(GAUGEMARK_VERSION));

    QtMessagePresenter presenter;
    MessageService::Instance().SetPresenter(&presenter);

    StartupSequence startup;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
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
