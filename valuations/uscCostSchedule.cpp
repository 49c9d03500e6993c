/*
 * Shows one item's cost entries in a five-column list with budget, spent and balance totals below,
 * and runs add, edit and remove on them. PopulateCostSchedule rebuilds the whole view from storage
 * after construction, after each key change and after each change that went through. Add and Edit
 * hand an entry in its editing state to ShowDialog, which owns it while a window-modal
 * frmCostSchedule works on it. Each completed change emits CostsChanged.
 */
#include "valuations/uscCostSchedule.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "valuations/CCostSchedules.h"

namespace {
// Module name passed to Guarded for every action here.
constexpr const char* kModule = "uscCostSchedule";

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* NewLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so amounts are never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// An empty date key gives empty text instead of reaching FormatStoredDate.
QString ShownDate(const QString& key) {
    return key.isEmpty() ? QString() : FormatStoredDate(key);
}
}  // namespace

uscCostSchedule::uscCostSchedule(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("uscCostSchedule"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lstCosts_ = new QTreeWidget(this);
    lstCosts_->setObjectName(QStringLiteral("lstCosts"));
    lstCosts_->setHeaderLabels({QStringLiteral("Created"), QStringLiteral("Details"),
                                QStringLiteral("Budget"), QStringLiteral("Actual"),
                                QStringLiteral("Follow up")});
    lstCosts_->setRootIsDecorated(false);
    lstCosts_->setUniformRowHeights(true);
    layout->addWidget(lstCosts_, 1);

    auto* totals = new QFormLayout;
    lblTotBudget_ = NewLabel(this, "lblTotBudget");
    lblTotActual_ = NewLabel(this, "lblTotActual");
    lblBalance_ = NewLabel(this, "lblBalance");
    totals->addRow(QStringLiteral("Total budget:"), lblTotBudget_);
    totals->addRow(QStringLiteral("Total spent:"), lblTotActual_);
    totals->addRow(QStringLiteral("Balance:"), lblBalance_);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(totals);
    bottom->addStretch(1);
    auto* cmdAdd = NewButton(this, "cmdAdd", QStringLiteral("&Add..."));
    cmdEdit_ = NewButton(this, "cmdEdit", QStringLiteral("&Edit..."));
    cmdRemove_ = NewButton(this, "cmdRemove", QStringLiteral("&Remove"));
    bottom->addWidget(cmdAdd, 0, Qt::AlignBottom);
    bottom->addWidget(cmdEdit_, 0, Qt::AlignBottom);
    bottom->addWidget(cmdRemove_, 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    connect(cmdAdd, &QPushButton::clicked, this, &uscCostSchedule::cmdAdd_Click);
    connect(cmdEdit_, &QPushButton::clicked, this, &uscCostSchedule::cmdEdit_Click);
    // A double-click runs the same handler as Edit.
    connect(lstCosts_, &QTreeWidget::itemDoubleClicked, this, &uscCostSchedule::cmdEdit_Click);
    connect(cmdRemove_, &QPushButton::clicked, this, &uscCostSchedule::cmdRemove_Click);
    // chattelId_ is still 0 here, so the view starts empty with Edit and Remove off.
    PopulateCostSchedule();
}

uscCostSchedule::~uscCostSchedule() = default;

void uscCostSchedule::SetChattelID(qint32 chattelId) {
    chattelId_ = chattelId;
    PopulateCostSchedule();
}

void uscCostSchedule::PopulateCostSchedule() {
    Guarded(kModule, "PopulateCostSchedule", [this] {
        lstCosts_->clear();
        CCostSchedules entries;
        // With key 0 nothing is loaded: the list is empty, every total is zero and the zero
        // balance shows red.
        if (chattelId_ != 0) {
            entries.Load(chattelId_);
        }
        for (const CCostSchedule* entry : entries) {
            auto* line = new QTreeWidgetItem(lstCosts_);
            // Column 0 keeps the entry's key for SelectedEntry to read back.
            line->setData(0, Qt::UserRole, CCostSchedules::KeyFor(entry->ID()));
            line->setText(0, ShownDate(entry->CreatedDate()));
            line->setText(1, entry->Details());
            line->setText(2, entry->Budget().Format());
            line->setText(3, entry->Actual().Format());
            line->setText(4, entry->FollowUpDetails());
            line->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            line->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        }
        const CCostSchedules::Totals totals = entries.Sum();
        lblTotBudget_->setText(totals.budget.Format());
        lblTotActual_->setText(totals.actual.Format());
        lblBalance_->setText(totals.Balance().Format());
        // Money left over is black; nothing left, or overspent, is red.
        lblBalance_->setStyleSheet(totals.Balance() > Money() ? QStringLiteral("color: black;")
                                                              : QStringLiteral("color: red;"));
        // The first line is made current so Edit and Remove act on it.
        const bool any = entries.Count() > 0;
        cmdEdit_->setEnabled(any);
        cmdRemove_->setEnabled(any);
        if (any) {
            lstCosts_->setCurrentItem(lstCosts_->topLevelItem(0));
        }
    });
}

qint32 uscCostSchedule::SelectedEntry() const {
    const QTreeWidgetItem* line = lstCosts_->currentItem();
    // Drops the first character of the stored key and reads the rest as a number, so one letter
    // followed by 12 gives 12; no current line gives 0.
    return line ? line->data(0, Qt::UserRole).toString().mid(1).toInt() : 0;
}

void uscCostSchedule::ShowDialog(std::unique_ptr<CCostSchedule> entry,
                                 const QString& cancelCaption) {
    // editing_ owns the entry while the dialog is open; the dialog gets only the raw pointer.
    editing_ = std::move(entry);
    auto* dialog = new frmCostSchedule(this);
    // Deleted once closed; dialog_ is a QPointer, so EntryDialog() then returns null.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetCancelCaption(cancelCaption);
    dialog->SetCostSchedule(editing_.get());
    // Cancelled() is read before editing_ frees the entry; only a finish that was not cancelled
    // reloads the view and emits CostsChanged.
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        const bool cancelled = dialog->Cancelled();
        editing_.reset();
        if (!cancelled) {
            PopulateCostSchedule();
            Q_EMIT CostsChanged(chattelId_);
        }
    });
    dialog_ = dialog;
    // open() shows the dialog window-modal and returns at once.
    dialog->open();
}

void uscCostSchedule::cmdAdd_Click() {
    Guarded(kModule, "cmdAdd_Click", [this] {
        auto entry = std::make_unique<CCostSchedule>();
        // BeginEdit comes before the item's key and today's date are set as the creation key; a
        // new entry's dialog offers Cancel, an edit's offers Close.
        entry->BeginEdit();
        entry->SetChattelID(chattelId_);
        entry->SetCreatedDate(ToDateKey(QDate::currentDate()));
        ShowDialog(std::move(entry), QStringLiteral("Cancel"));
    });
}

void uscCostSchedule::cmdEdit_Click() {
    Guarded(kModule, "cmdEdit_Click", [this] {
        const qint32 id = SelectedEntry();
        if (id == 0) {
            return;
        }
        auto entry = std::make_unique<CCostSchedule>();
        // Loaded from storage, not taken from the list line.
        entry->Load(id);
        entry->BeginEdit();
        ShowDialog(std::move(entry), QStringLiteral("Close"));
    });
}

void uscCostSchedule::cmdRemove_Click() {
    Guarded(kModule, "cmdRemove_Click", [this] {
        const qint32 id = SelectedEntry();
        // Only a Yes answer goes on; with no current line nothing is asked.
        if (id == 0 || MessageService::Instance().ShowMessage(
                           QStringLiteral("Confirmation"),
                           QStringLiteral("Are you sure you want to remove this cost entry?"),
                           QString(), true, true, false, false) != QStringLiteral("Yes")) {
            return;
        }
        // Loaded and put in its editing state before Delete; ApplyEdit ends the edit, then the
        // view is rebuilt and listeners told.
        CCostSchedule entry;
        entry.Load(id);
        entry.BeginEdit();
        entry.Delete();
        entry.ApplyEdit();
        PopulateCostSchedule();
        Q_EMIT CostsChanged(chattelId_);
    });
}
