/*
 * Wraps the uscCollections page in a dialog of its own and turns the page's signals into the
 * dialog's result. Opening a collection accepts the dialog. The close link either rejects with
 * cancelled_ set or ends the program, and help opens the help file. The notice for a first added
 * collection is held in tellFirstAdded_ until the dialog is active, then given once.
 */
#include "collections/frmCollections.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

#include "collections/uscCollections.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/HelpFile.h"

namespace {
const char kModule[] = "frmCollections";
}

frmCollections::frmCollections(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCollections"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Collections"));
    resize(760, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = new uscCollections(this);
    page_->SetOwnWindow(true);
    layout->addWidget(page_);
    connect(page_, &uscCollections::CollectionOpened, this, &frmCollections::OnChosen);
    connect(page_, &uscCollections::CloseRequested, this, &frmCollections::OnCloseLink);
    connect(page_, &uscCollections::HelpRequested, this,
            [] { Guarded(kModule, "Help", [] { OpenHelpFile(); }); });
    connect(page_, &uscCollections::FirstCollectionAdded, this, [this] {
        tellFirstAdded_ = true;
        // The collection window has closed, so this window may already be
        // the active one again and get no further activation.
        if (isActiveWindow()) {
            TellFirstAdded();
        }
    });
}

// Clears cancelled_, so a reused dialog does not report an earlier cancellation.
void frmCollections::PopulateCollections(int section) {
    cancelled_ = false;
    page_->PopulateCollections(section);
}

qint32 frmCollections::CollectionID() const {
    return page_->CollectionID();
}

bool frmCollections::ShowCloseOption() const {
    return page_->ShowCloseOption();
}

void frmCollections::SetShowCloseOption(bool show) {
    page_->SetShowCloseOption(show);
}

bool frmCollections::event(QEvent* event) {
    // Each activation delivers a pending first-collection notice; TellFirstAdded does nothing when
    // none is pending.
    if (event->type() == QEvent::WindowActivate) {
        TellFirstAdded();
    }
    return QDialog::event(event);
}

void frmCollections::TellFirstAdded() {
    if (!tellFirstAdded_) {
        return;
    }
    // The flag is cleared before notifying, so an activation during the notice cannot show it
    // twice.
    tellFirstAdded_ = false;
    MessageService::Instance().Notify(
        QStringLiteral("Information"),
        QStringLiteral("Now you have added a collection, click on the collection name to "
                       "start adding items to your collection."),
        MessagePresenter::Icon::Information);
}

void frmCollections::OnChosen() {
    cancelled_ = false;
    accept();
}

void frmCollections::OnCloseLink() {
    Guarded(kModule, "CloseLink", [this] {
        const AppState& app = App();
        // A collection counts as open to return to only when an ID is set and NoCollectionChosen
        // is false. In that case the window just closes, cancelled.
        if (app.CurrentCollectionID != 0 && !app.NoCollectionChosen) {
            cancelled_ = true;
            reject();
            return;
        }
        // Nothing is open to go back to: leaving the page leaves the program,
        // through the main window's own closing.
        hide();
        // window() gives the parent's top-level window, and closing it runs that window's own
        // close handling. With no parent, the application quits directly.
        QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
        if (main) {
            main->hide();
            main->close();
        } else {
            QCoreApplication::quit();
        }
    });
}
