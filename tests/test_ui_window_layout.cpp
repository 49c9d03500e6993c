/*
 * Checks that the main window's size and the division of its details splitter carry over to the
 * next run. A first StartupSequence run opens inventory item 20, turns the web display on, widens
 * the first pane by dragging the splitter handle, then clicks cmdButton7, after which no database
 * is open. A second run in the same TestHome must come back with the same window size, the web
 * display still on and identical splitter sizes, and no errors reported.
 */
#include <QtTest>

#include <QAction>
#include <QSplitter>
#include <QSplitterHandle>

#include "MainWindowSteps.h"
#include "TestHome.h"
#include "core/MessageService.h"
#include "ui/StartupSequence.h"

// Where the user put the window and how they divided the details area is
// where the next run starts.
class TestWindowLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keptBetweenRuns();
};

namespace {
// The handle between the navigator and the item page, dragged with the mouse.
void DragHandle(QSplitter* splitter, int dx) {
    // Handle 1 sits between the first and second widgets; QSplitter's handle 0 is never shown.
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    const QPoint to = from + QPoint(dx, 0);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    // The move is sent as a raw event so the left button is reported as held during it, which is
    // what makes the splitter follow the drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(handle->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
}
}  // namespace

void TestWindowLayout::keptBetweenRuns() {
    TestHome home(false);
    QList<int> divided;
    {
        // The first run is scoped so its startup and window are destroyed before the second run
        // begins.
        StartupSequence startup;
        startup.SetScreenWidth(1280);
        QCOMPARE(startup.Main({}), StartupSequence::Result::Started);
        MakeInventory(20, "Big Four", {{"Mallard", "A4"}});
        frmMain* main = startup.MainWindow();
        main->resize(1150, 760);
        QVERIFY(OpenFromPage(*main, frmMain::Inventory, 20));
        // Triggered only when the display is off, so after this step it is on whatever the
        // starting setting was.
        if (!App().UseHTMLDisplay) {
            main->findChild<QAction*>("mnuConfigureUseWebDisplay")->trigger();
        }
        auto* details = main->findChild<QSplitter*>("picDetails");
        const QList<int> before = details->sizes();
        DragHandle(details, 60);
        divided = details->sizes();
        // On failure the message shows the first pane's width before and after the drag, such as
        // "300 -> 300".
        QVERIFY2(divided[0] > before[0],
                 qPrintable(QString("%1 -> %2").arg(before[0]).arg(divided[0])));
        QTest::mouseClick(main->findChild<QPushButton*>("cmdButton7"), Qt::LeftButton);
        QVERIFY(!App().HasDb());
    }
    StartupSequence again;
    again.SetScreenWidth(1280);
    QCOMPARE(again.Main({}), StartupSequence::Result::Started);
    frmMain* main = again.MainWindow();
    QCOMPARE(main->size(), QSize(1150, 760));
    QVERIFY(OpenFromPage(*main, frmMain::Inventory, 20));
    QVERIFY(App().UseHTMLDisplay);
    QCOMPARE(main->findChild<QSplitter*>("picDetails")->sizes(), divided);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestWindowLayout)
#include "test_ui_window_layout.moc"
