/*
 * Shows a guide of first-task buttons for the current collection and runs each task while the
 * guide is hidden. When the task's window finishes, the guide is relabelled and reopened. The
 * kTasks table drives both the buttons that are built and their labels, and its rows become grid
 * rows in the same order. The add-item and caption tasks open frmNewItem and frmCaptions. The
 * lookup tasks go through one handler stored for the whole process, so their buttons are enabled
 * only while a handler is registered. The Finished signal is emitted whenever the guide finishes.
 */
#include "collections/frmGettingStarted.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "collections/CCaptionSet.h"
#include "collections/frmCaptions.h"
#include "collections/frmNewItem.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

namespace {
const char kModule[] = "frmGettingStarted";

// A function-local static holds the single handler shared by every guide. It is created on first
// use, so a handler can be registered before any guide exists.
frmGettingStarted::TaskHandler& LookupHandler() {
    static frmGettingStarted::TaskHandler handler;
    return handler;
}

struct Task {
    const char* task;
    const char* button;
    const char* field;  // caption the button names, if any
};
// Task names key buttons_ and RunTask. A null field means a fixed label rather than one built from
// a caption.
const Task kTasks[] = {
    {"AddItem", "cmdAddItem", nullptr},
    {"Captions", "cmdCaptions", nullptr},
    {"Categories", "cmdCategories", "Category"},
    {"SubCategories", "cmdSubCategories", "SubCategory"},
    {"Medium", "cmdMedium", "Medium"},
    {"Location", "cmdLocation", "Location"},
    {"Artist", "cmdArtist", "Artist"},
};
}  // namespace

void frmGettingStarted::SetLookupTaskHandler(TaskHandler handler) {
    LookupHandler() = std::move(handler);
}

frmGettingStarted* frmGettingStarted::DisplayGettingStarted(QWidget* parent, bool force) {
    return Guarded(kModule, "DisplayGettingStarted", [parent, force]() -> frmGettingStarted* {
        // Unless forced, any item row in the current collection means no guide: the function
        // returns null and shows nothing.
        if (!force) {
            Recordset rs = App().Db().OpenRecordset(
                QStringLiteral("SELECT ID FROM Items WHERE CollectionID = ?"),
                {App().CurrentCollectionID});
            if (!rs.AtEnd()) {
                return nullptr;
            }
        }
        auto* guide = new frmGettingStarted(parent);
        // The guide deletes itself on close and opens without blocking, so a returned pointer is
        // only good until the guide closes.
        guide->setAttribute(Qt::WA_DeleteOnClose);
        guide->open();
        return guide;
    });
}

frmGettingStarted::frmGettingStarted(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGettingStarted"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Getting Started"));
    auto* layout = new QVBoxLayout(this);
    lblIntro_ = new QLabel(this);
    lblIntro_->setObjectName(QStringLiteral("lblIntro"));
    layout->addWidget(lblIntro_);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const Task& task : kTasks) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(task.button));
        button->setMinimumWidth(340);
        const QString name = QString::fromLatin1(task.task);
        connect(button, &QPushButton::clicked, this, [this, name] { RunTask(name); });
        buttons_.insert(name, button);
        grid->addWidget(button, row++, 0);
    }
    layout->addLayout(grid);
    cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(cmdClose_, 0, Qt::AlignRight);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
    // Forwards finished, so Finished is emitted each time the dialog finishes, whether through
    // Close or otherwise.
    connect(this, &QDialog::finished, this, &frmGettingStarted::Finished);
    ApplyFormColour(this);
    // Labels depend on the current collection's items and captions, so they are built now and
    // again after each task.
    LabelButtons();
}

void frmGettingStarted::LabelButtons() {
    Guarded(kModule, "Form_Load", [this] {
        // The words follow the collection: after the first item it is no
        // longer empty.
        const bool empty = App()
                               .Db()
                               .Scalar(QStringLiteral("SELECT COUNT(*) FROM Items "
                                                      "WHERE CollectionID = ?"),
                                       {App().CurrentCollectionID})
                               .toInt() == 0;
        lblIntro_->setText(
            empty ? QStringLiteral("<b>Your collection is empty.</b><br>Here are a few ways to "
                                   "begin; this window comes back after each one.")
                  : QStringLiteral("<b>Your collection is under way.</b><br>Here are a few ways "
                                   "to go on; this window comes back after each one."));
        CCaptionSet captions;
        captions.LoadForCollection(App().CurrentCollectionID);
        for (const Task& task : kTasks) {
            QPushButton* button = buttons_.value(QString::fromLatin1(task.task));
            if (task.field == nullptr) {
                button->setText(QString::fromLatin1(task.task) == QStringLiteral("AddItem")
                                    ? QStringLiteral("Add an item to your collection")
                                    : QStringLiteral("Name the fields of your collection"));
                continue;
            }
            // Lookup buttons use the collection's own caption for the field. For example, a
            // Category field captioned Style reads "Define Style for your collection", while
            // Artist adds " (library)".
            const QString caption = captions.Caption(QString::fromLatin1(task.field));
            button->setText(QString::fromLatin1(task.field) == QStringLiteral("Artist")
                                ? QStringLiteral("Define ") + caption +
                                      QStringLiteral(" (library) for your collection")
                                : QStringLiteral("Define ") + caption +
                                      QStringLiteral(" for your collection"));
            // Checked at each labelling, so a handler registered after the guide was built enables
            // its buttons once a task returns.
            button->setEnabled(static_cast<bool>(LookupHandler()));
        }
    });
}

QString frmGettingStarted::IntroText() const {
    return lblIntro_->text();
}

QString frmGettingStarted::TaskText(const QString& task) const {
    QPushButton* button = buttons_.value(task);
    // An unknown task name gives an empty string.
    return button ? button->text() : QString();
}

void frmGettingStarted::RunTask(const QString& task) {
    Guarded(kModule, "RunTask", [this, &task] {
        QWidget* host = parentWidget();
        // Any name other than AddItem and Captions goes to the lookup handler. With no handler
        // registered, nothing happens and the guide stays shown.
        if (task == QStringLiteral("AddItem")) {
            hide();
            connect(frmNewItem::AddItem(host), &QDialog::finished, this,
                    &frmGettingStarted::TaskDone);
        } else if (task == QStringLiteral("Captions")) {
            hide();
            connect(frmCaptions::ShowCaptionEditor(host), &QDialog::finished, this,
                    &frmGettingStarted::TaskDone);
        } else if (LookupHandler()) {
            hide();
            // The QPointer lets the done callback skip TaskDone if the guide was deleted while the
            // lookup editor was open.
            LookupHandler()(host, task, [guard = QPointer<frmGettingStarted>(this)] {
                if (guard) {
                    guard->TaskDone();
                }
            });
        }
    });
}

void frmGettingStarted::TaskDone() {
    // Relabels first, since the task may have added the first item or renamed captions, then
    // reopens the guide.
    LabelButtons();
    open();
}
