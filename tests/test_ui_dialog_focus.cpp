#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>

#include "MainWindowSteps.h"
#include "PageScript.h"
#include "TestHome.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "search/CFilter.h"
#include "ui/frmMain.h"
#include "widgets/FirstFieldFocus.h"

namespace {

// Where the keyboard is once a dialog opened by open() shows: the dialog's
// name and that of the widget holding the focus. The dialog stays open for
// the caller, unless it ran modally: then it is closed once seen.
struct Focus {
    QString dialog;
    QString field;
    QPointer<QDialog> window;
};

Focus FocusOnOpening(const std::function<void()>& open) {
    QList<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            before << w;
        }
    }
    Focus seen;
    // While open() has not returned, the dialog runs its own loop and must be
    // closed for the test to go on.
    bool opening = true;
    const auto look = [&seen, &before, &opening] {
        if (!seen.window) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (dialog && dialog->isVisible() && !before.contains(w)) {
                    // As the desktop makes a new window the active one.
                    seen.window = dialog;
                    dialog->activateWindow();
                    break;
                }
            }
        }
        if (seen.window && seen.dialog.isEmpty() && QApplication::activeWindow() == seen.window) {
            seen.dialog = seen.window->objectName();
            QWidget* focus = QApplication::focusWidget();
            seen.field =
                focus && seen.window->isAncestorOf(focus) ? focus->objectName() : QString();
            if (opening) {
                seen.window->reject();
            }
        }
    };
    QTimer modal;
    modal.setInterval(10);
    QObject::connect(&modal, &QTimer::timeout, look);
    modal.start();
    open();
    opening = false;
    WaitUntil([&] {
        look();
        return !seen.dialog.isEmpty();
    });
    modal.stop();
    return seen;
}

void Close(Focus& focus) {
    if (focus.window) {
        focus.window->reject();
    }
    DeleteClosed();
}

}  // namespace

class TestDialogFocus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstFieldHasTheKeyboard();
};

// Every dialog opens with the keyboard in its first field, whether a menu
// command, a link of the item form or a button of another dialog opened it;
// a user can type at once.
void TestDialogFocus::firstFieldHasTheKeyboard() {
    TestHome home;
    HomeFolder::LayResources(home.Path());
    App().CurrentFilter = std::make_unique<CFilter>();
    MakeInventory(21, "Regions", {{"Loco 001", "N1"}, {"Loco 002", "N2"}});
    frmMain main;
    ShowMain(main);
    uscItemForm* form = OpenWithItem(main, frmMain::Inventory, 21);
    QVERIFY(form);

    const auto tool = [&main](const char* name) {
        return [&main, name] { main.findChild<QAction*>(name)->trigger(); };
    };
    const auto link = [form](const char* href) {
        return [form, href] {
            Eval(form->ItemWB(),
                 QString("window.frames[%1].document.querySelector(\"a[href='%2']\")"
                         ".click()")
                     .arg(uscItemForm::kTopFrame)
                     .arg(href));
        };
    };
    struct Case {
        const char* how;
        std::function<void()> open;
        const char* dialog;
        const char* field;
    };
    const QList<Case> cases = {
        {"New item", tool("mnuFileNewItem"), "frmNewItem", "txtTitle"},
        {"a lookup list", tool("mnuConfigureCategories"), "frmListEditor", "lstEntries"},
        {"the maker library", tool("mnuConfigureArtistLibrary"), "frmArtistLibrary", "cmbArtists"},
        {"the filter", tool("btnFilter"), "frmFilter", "txtTitle"},
        {"the search", tool("btnSearch"), "frmSearch", "txtTitle"},
        {"the item display", tool("mnuPrefItemScroller"), "frmConfigScroller", "txtNoItems"},
        {"the captions", tool("mnuPrefCaptions"), "frmCaptions", "cmbCollections"},
        {"the reports", tool("mnuPrint"), "frmReports", "lstReport"},
        {"the media", tool("mnuMultiAddPhotograph"), "frmMedia", "lstPhotos"},
        {"the valuations", link("#val"), "frmValuationHistory", "lstHistory"},
        {"the costs", link("#cos"), "frmChattelCostSchedule", "lstCosts"},
    };
    for (const Case& c : cases) {
        Focus focus = FocusOnOpening(c.open);
        QCOMPARE(focus.dialog, QString(c.dialog));
        QVERIFY2(focus.field == c.field, qPrintable(QString("%1: %2").arg(c.how, focus.field)));
        Close(focus);
    }

    // Dialogs opened from other dialogs.
    Focus history = FocusOnOpening(link("#val"));
    Focus valuation = FocusOnOpening([&] {
        QTest::mouseClick(history.window->findChild<QPushButton*>("cmdValuationNew"),
                          Qt::LeftButton);
    });
    QCOMPARE(valuation.dialog, QString("frmValuation"));
    QCOMPARE(valuation.field, QString("dtValuationDate"));
    Close(valuation);
    Close(history);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

QTEST_MAIN(TestDialogFocus)
#include "test_ui_dialog_focus.moc"
