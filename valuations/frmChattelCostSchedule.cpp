/*
 * A modal window that shows one item's cost schedule in a uscCostSchedule view under a bold title,
 * with a Print button that shows the Costs report for that item. The item id is held only by the
 * view: the window's ChattelID getter and setter pass straight through to it, so printing uses
 * whichever item the view was last given. Open builds the window, sets the title and the item, and
 * shows it; the window deletes itself when closed.
 */
#include "valuations/frmChattelCostSchedule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "search/ReportCatalogue.h"
#include "search/ReportRequest.h"
#include "search/ReportSql.h"
#include "search/frmReportDisplay.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

namespace {
constexpr const char* kModule = "frmChattelCostSchedule";
}  // namespace

frmChattelCostSchedule::frmChattelCostSchedule(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChattelCostSchedule"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Costs"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    lblChattelTitle_ = new QLabel(this);
    lblChattelTitle_->setObjectName(QStringLiteral("lblChattelTitle"));
    // Plain text, so a title containing markup characters is shown as typed.
    lblChattelTitle_->setTextFormat(Qt::PlainText);
    QFont bold = lblChattelTitle_->font();
    bold.setBold(true);
    lblChattelTitle_->setFont(bold);
    layout->addWidget(lblChattelTitle_);
    view_ = new uscCostSchedule(this);
    // Stretch factor 1 gives the view all the spare height.
    layout->addWidget(view_, 1);

    auto* bottom = new QHBoxLayout;
    auto* print = new QPushButton(QStringLiteral("&Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    bottom->addWidget(print);
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(print, &QPushButton::clicked, this, &frmChattelCostSchedule::cmdPrint_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(720, 420);
    ApplyFormColour(this);
}

frmChattelCostSchedule* frmChattelCostSchedule::Open(QWidget* parent, qint32 chattelId,
                                                     const QString& title) {
    auto* window = new frmChattelCostSchedule(parent);
    // The window deletes itself when closed, so the pointer returned by Open must not be used
    // after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetChattelTitle(title);
    window->SetChattelID(chattelId);
    // open() shows the window modally and returns at once instead of blocking as exec() would.
    window->open();
    return window;
}

void frmChattelCostSchedule::SetChattelTitle(const QString& title) {
    lblChattelTitle_->setText(title);
}

void frmChattelCostSchedule::cmdPrint_Click() {
    Guarded(kModule, "cmdPrint_Click (Display Report)", [this] {
        // With no item set there is nothing to print.
        if (ChattelID() == 0) {
            return;
        }
        const QString name = QStringLiteral("Costs");
        auto* viewer = new frmReportDisplay(this);
        // Once shown, the viewer deletes itself when closed. If Run fails, the viewer was never
        // shown and is deleted here instead.
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        // One item: the footer's totals over all items would repeat its own.
        const ReportRequest request{
            name,
            ReportCatalogue::TitleFor(name),
            {},
            ReportSql::ItemSelect() + ReportSql::ItemFrom() + ReportSql::OneItem(),
            {ChattelID(), App().CurrentCollectionID},
            {QStringLiteral("GroupFooter1")}};
        // Run returning false means the report was not shown, so the hidden viewer is removed
        // rather than left attached to this window.
        if (!request.Run(*viewer)) {
            delete viewer;
        }
    });
}
