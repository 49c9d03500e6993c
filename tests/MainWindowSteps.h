#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "PageScript.h"
#include "Wait.h"
#include "collections/uscCollections.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/MessageService.h"
#include "display/uscItemForm.h"
#include "records/CItem.h"
#include "ui/frmMain.h"

// Steps through the real main window, as a user takes them.

// An inventory of the given type, with the captions of that type and the
// items named, each with its running number.
inline void MakeInventory(qint32 id, const QString& name,
                          const QList<std::pair<QString, QString>>& items = {}, int type = 4) {
    Connection& db = App().Db();
    db.Execute("INSERT INTO Collections (ID, CollectionName, CollectionType) VALUES (?, ?, ?)",
               {id, name, type});
    db.Execute("INSERT INTO System (CollectionID, NoItems, SubTitleField) VALUES (?, 25, '')",
               {id});
    db.Execute(
        "INSERT INTO Captions (CollectionID, FieldName, Caption) "
        "SELECT ?, FieldName, Caption FROM Captions WHERE CollectionID = ?",
        {id, type});
    for (const auto& [title, number] : items) {
        db.Execute(
            "INSERT INTO Items (CollectionID, Title, InventoryNumber, OriginalDate) "
            "VALUES (?, ?, ?, ' ')",
            {id, title, number});
    }
}

// A section button clicked with the mouse.
inline void ClickSection(frmMain& main, int section) {
    QTest::mouseClick(main.findChild<QPushButton*>(QString("cmdButton%1").arg(section)),
                      Qt::LeftButton);
}

// The collection's name clicked on the collections page of its section;
// true once the details area shows it.
inline bool OpenFromPage(frmMain& main, int section, qint32 id) {
    if (main.CurrentView() != frmMain::CollectionsView || main.CurrentSection() != section) {
        uscCollections* page = main.CollectionsPage();
        QSignalSpy populated(page, &uscCollections::Populated);
        if (main.CurrentSection() == section) {
            main.findChild<QAction*>("btnCollections")->trigger();
        } else {
            ClickSection(main, section);
        }
        if (!populated.wait(30000)) {
            return false;
        }
    }
    Eval(main.CollectionsPage()->Browser(),
         QString("window.frames[2].document.querySelector(\"a[href='C%1']\").click()")
             .arg(id, 6, 10, QChar('0')));
    return WaitUntil([&] {
        return main.CurrentView() == frmMain::DetailsView && App().CurrentCollectionID == id;
    });
}

// As OpenFromPage, then until the form holds the page's first item and is
// idle; the form, or null.
inline uscItemForm* OpenWithItem(frmMain& main, int section, qint32 id) {
    if (!OpenFromPage(main, section, id)) {
        return nullptr;
    }
    uscItemForm* form = main.ItemForm();
    return WaitUntil([&] { return form->GetCurrentChattel() && form->IsIdle(); }) ? form : nullptr;
}

// The main window shown at a size where the whole form fits.
inline void ShowMain(frmMain& main) {
    main.resize(1280, 900);
    main.show();
    main.activateWindow();
}

// For the lookup list editor about to be run modally: add the entry with its
// Add button and close it.
inline void AddThroughListEditor(const QString& entry) {
    MessageService::Instance().QueueAnswer(entry);
    QTimer::singleShot(0, [] {
        QWidget* editor = QApplication::activeModalWidget();
        QVERIFY(editor && editor->objectName() == "frmListEditor");
        editor->findChild<QPushButton*>("cmdAdd")->click();
        editor->findChild<QPushButton*>("cmdClose")->click();
    });
}

// The visible top-level window of that name, if any.
template <class T = QDialog>
T* Shown(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) {
            return qobject_cast<T*>(w);
        }
    }
    return nullptr;
}

// Takes the step and returns the names of the dialogs it opened, those run
// modally included; every one of them is closed again. Windows already open
// are left alone.
inline QStringList DialogsOpenedBy(const std::function<void()>& step) {
    QList<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            before << w;
        }
    }
    QStringList opened;
    const auto take = [&opened, &before] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (dialog && dialog->isVisible() && !before.contains(w)) {
                opened << dialog->objectName();
                dialog->reject();
            }
        }
    };
    QTimer modal;
    modal.setInterval(10);
    QObject::connect(&modal, &QTimer::timeout, take);
    modal.start();
    step();
    modal.stop();
    take();
    DeleteClosed();
    return opened;
}

// As above, for the action triggered as a click would.
inline QStringList DialogsOpenedBy(QAction* action) {
    return DialogsOpenedBy([action] { action->trigger(); });
}

// The keys pressed in the window where its keyboard focus is, as the user
// would.
inline void PressKeys(QWidget* window, const QKeySequence& keys) {
    QWidget* focus = window->focusWidget();
    QTest::keySequence(focus ? focus : window, keys);
}
