/*
 * A modal window for one item's valuation history. It shows the valuations with their variance
 * entries, the present valuation text and a chart, and beside them the shared list of valuation
 * types. SetChattel, which Open calls, fills the types and then the history.
 * PopulateValuationHistory also refreshes the present valuation label and the chart, so every
 * change made here calls it to keep all three in step. New and Edit open frmValuation over this
 * window and refresh only when it reports a save. Remove deletes inside a transaction, and each
 * valuation change emits ValuationsChanged with the item id.
 */
#include "valuations/frmValuationHistory.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "core/Transaction.h"
#include "search/ReportCatalogue.h"
#include "search/ReportRequest.h"
#include "search/ReportSql.h"
#include "search/frmReportDisplay.h"
#include "valuations/CValuations.h"
#include "valuations/PresentValuation.h"
#include "valuations/ValuationChart.h"
#include "valuations/ValuationTypes.h"
#include "valuations/frmValuation.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

namespace {
constexpr const char* kModule = "frmValuationHistory";
// The order matches the header labels; VarianceColumn is last and serves as the loop bound below.
enum Column { IdColumn, DateColumn, TypeColumn, AmountColumn, VarianceColumn };

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

bool AskYes(const QString& title, const QString& text) {
    // True only when the message service returns "Yes".
    return MessageService::Instance().ShowMessage(title, text, QString(), true, true, false,
                                                  false) == QStringLiteral("Yes");
}

QString VarianceText(const CValuation& v) {
    // "(none)" marks a plain valuation, and cmdValuationEdit_Click relies on this text to tell
    // valuations from variance entries. A percentage variance of 5 shows as "5%", a plain one as
    // "5".
    if (!v.IsVarianceEntry()) {
        return QStringLiteral("(none)");
    }
    return v.Percentage() ? QString::number(v.Variance()) + QStringLiteral("%")
                          : QString::number(v.Variance());
}
}  // namespace

frmValuationHistory::frmValuationHistory(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmValuationHistory"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Valuation History"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;

    auto* historySide = new QVBoxLayout;
    lstHistory_ = new QTreeWidget(this);
    lstHistory_->setObjectName(QStringLiteral("lstHistory"));
    lstHistory_->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Date"),
                                  QStringLiteral("Type"), QStringLiteral("Valuation"),
                                  QStringLiteral("Variance")});
    lstHistory_->setRootIsDecorated(false);
    lstHistory_->setUniformRowHeights(true);
    historySide->addWidget(lstHistory_, 1);
    auto* historyButtons = new QHBoxLayout;
    auto* cmdNew = NewButton(this, "cmdValuationNew", QStringLiteral("&New..."));
    cmdValuationEdit_ = NewButton(this, "cmdValuationEdit", QStringLiteral("&Edit..."));
    cmdValuationRemove_ = NewButton(this, "cmdValuationRemove", QStringLiteral("&Remove"));
    historyButtons->addWidget(cmdNew);
    historyButtons->addWidget(cmdValuationEdit_);
    historyButtons->addWidget(cmdValuationRemove_);
    historyButtons->addStretch(1);
    historySide->addLayout(historyButtons);
    auto* present = new QGroupBox(QStringLiteral("Present valuation"), this);
    present->setObjectName(QStringLiteral("fraPresentValuation"));
    auto* presentLayout = new QVBoxLayout(present);
    lblPresentValuation_ = new QLabel(present);
    lblPresentValuation_->setObjectName(QStringLiteral("lblPresentValuation"));
    lblPresentValuation_->setTextFormat(Qt::PlainText);
    presentLayout->addWidget(lblPresentValuation_);
    historySide->addWidget(present);
    chtValuations_ = new ValuationChart(this);
    historySide->addWidget(chtValuations_, 1);
    body->addLayout(historySide, 3);

    auto* types = new QGroupBox(QStringLiteral("Valuation types"), this);
    auto* typesLayout = new QVBoxLayout(types);
    lstTypes_ = new QListWidget(types);
    lstTypes_->setObjectName(QStringLiteral("lstTypes"));
    typesLayout->addWidget(lstTypes_, 1);
    auto* typeButtons = new QHBoxLayout;
    auto* cmdTypeAdd = NewButton(types, "cmdTypeAdd", QStringLiteral("A&dd..."));
    cmdTypeRemove_ = NewButton(types, "cmdTypeRemove", QStringLiteral("Re&move"));
    typeButtons->addWidget(cmdTypeAdd);
    typeButtons->addWidget(cmdTypeRemove_);
    typesLayout->addLayout(typeButtons);
    body->addWidget(types, 1);
    layout->addLayout(body, 1);

    auto* bottom = new QHBoxLayout;
    auto* cmdPrint = NewButton(this, "cmdPrint", QStringLiteral("&Print"));
    auto* close = NewButton(this, "cmdClose", QStringLiteral("&Close"));
    bottom->addWidget(cmdPrint);
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(cmdNew, &QPushButton::clicked, this, &frmValuationHistory::cmdValuationNew_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmValuationHistory::cmdPrint_Click);
    connect(cmdValuationEdit_, &QPushButton::clicked, this,
            &frmValuationHistory::cmdValuationEdit_Click);
    connect(lstHistory_, &QTreeWidget::itemDoubleClicked, this,
            &frmValuationHistory::cmdValuationEdit_Click);
    connect(cmdValuationRemove_, &QPushButton::clicked, this,
            &frmValuationHistory::cmdValuationRemove_Click);
    connect(cmdTypeAdd, &QPushButton::clicked, this, &frmValuationHistory::cmdTypeAdd_Click);
    connect(cmdTypeRemove_, &QPushButton::clicked, this, &frmValuationHistory::cmdTypeRemove_Click);
    // Remove is enabled only while a type row is current.
    connect(lstTypes_, &QListWidget::currentRowChanged, this,
            [this](int row) { cmdTypeRemove_->setEnabled(row >= 0); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(760, 600);
    ApplyFormColour(this);
}

frmValuationHistory* frmValuationHistory::Open(QWidget* parent, qint32 chattelId) {
    auto* window = new frmValuationHistory(parent);
    // The window deletes itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetChattel(chattelId);
    window->open();
    return window;
}

void frmValuationHistory::SetChattel(qint32 chattelId) {
    // The id is stored first because the history, label and chart all read chattelId_.
    chattelId_ = chattelId;
    PopulateTypes();
    PopulateValuationHistory();
}

void frmValuationHistory::PopulateValuationHistory() {
    Guarded(kModule, "PopulateValuationHistory", [this] {
        lstHistory_->clear();
        CValuations valuations;
        valuations.LoadForChattel(chattelId_);
        // Type names are read once into a table rather than per row. An id that is not found, such
        // as 0 or a removed type, shows as "(none)".
        QHash<qint32, QString> typeNames;
        for (const ValuationTypes::Type& type : ValuationTypes::All()) {
            typeNames.insert(type.id, type.name);
        }
        for (const CValuation* v : valuations) {
            auto* entry = new QTreeWidgetItem(lstHistory_);
            // SelectedValuation reads this key back by dropping its first character.
            entry->setData(0, Qt::UserRole, EntryKey(v->ID()));
            // The id is zero-padded to five digits, so 42 shows as "00042".
            entry->setText(IdColumn, QStringLiteral("%1").arg(v->ID(), 5, 10, QLatin1Char('0')));
            entry->setText(DateColumn, FormatStoredDate(v->ValuationDate()));
            entry->setText(TypeColumn,
                           typeNames.value(v->ValuationType(), QStringLiteral("(none)")));
            entry->setText(AmountColumn, v->AmountText());
            entry->setText(VarianceColumn, VarianceText(*v));
            QFont font = entry->font(0);
            // Valuations are bold and variance entries are not, matching the wording of the edit
            // warning.
            font.setBold(!v->IsVarianceEntry());
            for (int c = 0; c <= VarianceColumn; ++c) {
                entry->setFont(c, font);
            }
        }
        const bool any = lstHistory_->topLevelItemCount() > 0;
        if (any) {
            // The first row is selected so that Edit and Remove have a target.
            lstHistory_->setCurrentItem(lstHistory_->topLevelItem(0));
        }
        cmdValuationEdit_->setEnabled(any);
        cmdValuationRemove_->setEnabled(any);
        // Every column except the last is fitted to its contents.
        for (int c = 0; c < VarianceColumn; ++c) {
            lstHistory_->resizeColumnToContents(c);
        }
    });
    // The label and the chart each have their own guard, so a failure in one does not stop the
    // other.
    PopulatePresentValuation();
    Guarded(kModule, "PopulateValuationChart",
            [this] { chtValuations_->LoadForChattel(chattelId_); });
}

void frmValuationHistory::PopulatePresentValuation() {
    Guarded(kModule, "PopulatePresentValuation",
            [this] { lblPresentValuation_->setText(PresentValuation::Text(chattelId_)); });
}

void frmValuationHistory::PopulateTypes() {
    Guarded(kModule, "PopulateTypes", [this] {
        lstTypes_->clear();
        for (const ValuationTypes::Type& type : ValuationTypes::All()) {
            auto* entry = new QListWidgetItem(type.name, lstTypes_);
            entry->setData(Qt::UserRole, type.id);
        }
        // The Remove button follows the list's current row after refilling.
        cmdTypeRemove_->setEnabled(lstTypes_->currentRow() >= 0);
    });
}

qint32 frmValuationHistory::SelectedValuation() const {
    const QTreeWidgetItem* entry = lstHistory_->currentItem();
    // With no current row the result is 0, which callers treat as nothing selected.
    return entry ? entry->data(0, Qt::UserRole).toString().mid(1).toInt() : 0;
}

void frmValuationHistory::OpenValuation(qint32 valuationId) {
    auto* dialog = new frmValuation(chattelId_, valuationId, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // finished is emitted whether the dialog was accepted or cancelled; the history is refreshed
    // and the change announced only if a valuation was saved.
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (dialog->Changed()) {
            PopulateValuationHistory();
            Q_EMIT ValuationsChanged(chattelId_);
        }
    });
    valuationDialog_ = dialog;
    dialog->open();
}

void frmValuationHistory::cmdValuationNew_Click() {
    Guarded(kModule, "cmdValuationNew_Click", [this] { OpenValuation(0); });
}

void frmValuationHistory::cmdValuationEdit_Click() {
    Guarded(kModule, "lstHistory_DblClick", [this] {
        const QTreeWidgetItem* entry = lstHistory_->currentItem();
        if (entry == nullptr) {
            return;
        }
        // A Variance column other than "(none)" marks a variance entry, which cannot be edited.
        if (entry->text(VarianceColumn) != QStringLiteral("(none)")) {
            MessageService::Instance().ShowMessage(
                QStringLiteral("Warning"),
                QStringLiteral("Choose the valuation in bold to modify.\n\n"
                               "Valuation variances themselves cannot be modified."),
                QString(), false, false, true, false);
            return;
        }
        OpenValuation(SelectedValuation());
    });
}

void frmValuationHistory::cmdValuationRemove_Click() {
    Guarded(kModule, "cmdValuationRemove_Click", [this] {
        const qint32 id = SelectedValuation();
        if (id == 0) {
            return;
        }
        CValuation valuation;
        // The valuation is loaded to learn whether it is a variance entry; that choice sets both
        // the question asked and what gets deleted.
        valuation.Load(id);
        const bool variance = valuation.IsVarianceEntry();
        if (!AskYes(QStringLiteral("Confirmation"),
                    variance
                        ? QStringLiteral("Are you sure you wish to remove this variance entry?")
                        : QStringLiteral("Are you sure you wish to remove this valuation?"))) {
            return;
        }
        Connection& db = App().Db();
        Transaction transaction(db);
        // Removing a valuation also deletes every variance entry whose VarianceReference is its
        // id, in the same transaction. A variance entry is removed alone.
        if (!variance) {
            db.Execute(QStringLiteral("DELETE FROM ValuationHistory WHERE VarianceReference = ?"),
                       {id});
        }
        // The delete runs through the edit cycle: begin, mark deleted, then apply.
        valuation.BeginEdit();
        valuation.Delete();
        valuation.ApplyEdit();
        transaction.Commit();
        PopulateValuationHistory();
        Q_EMIT ValuationsChanged(chattelId_);
    });
}

void frmValuationHistory::cmdTypeAdd_Click() {
    Guarded(kModule, "cmdTypeAdd_Click (Add Valuation Type)", [this] {
        const QString name = MessageService::Instance().Prompt(
            QStringLiteral("New Valuation Type"), QStringLiteral("Enter a new valuation type:"));
        // A blank name or a cancelled prompt adds nothing.
        if (name.trimmed().isEmpty() || name == MessageService::kCancelled) {
            return;
        }
        // The check ignores surrounding blanks and letter case, so " Probate " counts as a
        // duplicate of "probate". The name is stored trimmed.
        if (ValuationTypes::Exists(name)) {
            MessageService::Instance().ShowMessage(
                QStringLiteral("Information"), QStringLiteral("This valuation type already exists"),
                QString(), false, false, true, false);
            return;
        }
        ValuationTypes::Add(name.trimmed());
        PopulateTypes();
    });
}

void frmValuationHistory::cmdTypeRemove_Click() {
    Guarded(kModule, "cmdTypeRemove_Click", [this] {
        const QListWidgetItem* entry = lstTypes_->currentItem();
        if (entry == nullptr) {
            return;
        }
        if (!AskYes(QStringLiteral("Confirmation"),
                    QStringLiteral("Are you sure you want to remove this valuation type?\nIf you "
                                   "remove this valuation type all valuations with this type "
                                   "will be amended to a type of (none)."))) {
            return;
        }
        // Valuations of the removed type change to type 0, so the history is refilled to show
        // "(none)" in their Type column.
        ValuationTypes::Remove(entry->data(Qt::UserRole).toInt());
        PopulateTypes();
        PopulateValuationHistory();
    });
}

void frmValuationHistory::cmdPrint_Click() {
    Guarded(kModule, "cmdPrint_Click (Display Report)", [this] {
        // With no item set there is nothing to print.
        if (chattelId_ == 0) {
            return;
        }
        const QString name = QStringLiteral("Valuation History");
        auto* viewer = new frmReportDisplay(this);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        // Unlike the Costs report, this request takes captions from the report catalogue for the
        // current collection and names no sections.
        const ReportRequest request{
            name,
            ReportCatalogue::TitleFor(name),
            ReportCatalogue::CaptionsFor(name, App().CurrentCollectionID),
            ReportSql::ItemSelect() + ReportSql::ItemFrom() + ReportSql::OneItem(),
            {chattelId_, App().CurrentCollectionID},
            {}};
        // If the report was not shown, the hidden viewer is deleted here rather than left attached
        // to the window.
        if (!request.Run(*viewer)) {
            delete viewer;
        }
    });
}
