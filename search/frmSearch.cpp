/*
 * Builds and runs the "Search and Reporting" dialog: a grid of criteria boxes, a sortable results
 * table backed by SearchResultModel, a count and progress row, and the action buttons. The
 * constructor lays out the widgets and then calls Form_Load, which titles the labels from the
 * current collection's captions and fills the lookup combos. cmdSearch_Click turns the boxes into
 * a SearchCriteria through ReadCriteria, runs Find on the current collection and hands the matches
 * to the model. A double-click hides the window and passes the match's key to the showItem_
 * callback. The report buttons pass the selected keys on, either to frmReports or, through a
 * prepared CReport, to frmCustomInventory.
 */
#include "search/frmSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

#include "collections/CCaptionSet.h"
#include "core/AppState.h"
#include "core/DateText.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "records/CItemList.h"
#include "search/CReports.h"
#include "search/LookupChoices.h"
#include "search/ReportCatalogue.h"
#include "search/ReportSql.h"
#include "search/SearchResultModel.h"
#include "search/frmCustomInventory.h"
#include "search/frmReports.h"
#include "widgets/FirstFieldFocus.h"

namespace {
// Module name given to every Guarded call, together with the name of the handler it wraps.
const char kModule[] = "frmSearch";

// The date boxes take what a date is typed with: digits and separators.
QLineEdit* DateBox(QWidget* parent, const char* name) {
    // The pattern allows any run of digits, '.', '/' and '-', including none, so an empty box is
    // accepted; ReadCriteria decides whether the text is a real date.
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./-]*")), box));
    box->setPlaceholderText(DateFormat());
    return box;
}

}  // namespace

frmSearch::frmSearch(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSearch"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Search and Reporting"));
    setWindowFlag(Qt::Window);
    resize(820, 620);
    auto* layout = new QVBoxLayout(this);
    auto* criteria = new QGridLayout;
    // Stores each label at a fixed slot of labels_: 0 title, 1 inventory number, 2 to 6 the
    // lookups, 7 original date. Form_Load's fields array must follow the same order.
    const auto label = [this](size_t index, const char* name) {
        labels_[index] = new QLabel(this);
        labels_[index]->setObjectName(QString::fromLatin1(name));
        return labels_[index];
    };
    txtTitle_ = new QLineEdit(this);
    txtTitle_->setObjectName(QStringLiteral("txtTitle"));
    criteria->addWidget(label(0, "lblTitle"), 0, 0);
    criteria->addWidget(txtTitle_, 0, 1);
    txtInventNo_ = new QLineEdit(this);
    txtInventNo_->setObjectName(QStringLiteral("txtInventNo"));
    criteria->addWidget(label(1, "lblInventNo"), 1, 0);
    criteria->addWidget(txtInventNo_, 1, 1);
    // The first three lookups fill rows 0 to 2 of columns 2 and 3, and the rest go in column 4.
    // For example, i = 4 gives row 1 with its label in column 4 and its combo in column 5.
    for (size_t i = 0; i < lookups_.size(); ++i) {
        const QString field = QString::fromLatin1(LookupKinds()[i].field);
        lookups_[i] = new QComboBox(this);
        lookups_[i]->setObjectName(QStringLiteral("cmb") + field);
        labels_[i + 2] = new QLabel(this);
        labels_[i + 2]->setObjectName(QStringLiteral("lbl") + field);
        const int row = static_cast<int>(i % 3);
        const int column = i < 3 ? 2 : 4;
        criteria->addWidget(labels_[i + 2], row, column);
        criteria->addWidget(lookups_[i], row, column + 1);
    }
    auto* dates = new QHBoxLayout;
    txtDateFrom_ = DateBox(this, "txtDateFrom");
    txtDateTo_ = DateBox(this, "txtDateTo");
    dates->addWidget(txtDateFrom_);
    dates->addWidget(new QLabel(QStringLiteral("to"), this));
    dates->addWidget(txtDateTo_);
    // The date range takes row 2 of the first two columns, beside the third lookup.
    criteria->addWidget(label(7, "lblOriginalDate"), 2, 0);
    criteria->addLayout(dates, 2, 1);
    auto* values = new QHBoxLayout;
    chkIncludeValuation_ = new QCheckBox(QStringLiteral("Include Current Valuation"), this);
    chkIncludeValuation_->setObjectName(QStringLiteral("chkIncludeValuation"));
    txtAmountLower_ = new QLineEdit(this);
    txtAmountLower_->setObjectName(QStringLiteral("txtAmountLower"));
    txtAmountUpper_ = new QLineEdit(this);
    txtAmountUpper_->setObjectName(QStringLiteral("txtAmountUpper"));
    values->addWidget(chkIncludeValuation_);
    values->addWidget(new QLabel(QStringLiteral("between"), this));
    values->addWidget(txtAmountLower_);
    values->addWidget(new QLabel(QStringLiteral("and"), this));
    values->addWidget(txtAmountUpper_);
    // The valuation row spans all six grid columns under the criteria.
    criteria->addLayout(values, 3, 0, 1, 6);
    layout->addLayout(criteria);

    model_ = new SearchResultModel(this);
    lstItems_ = new QTableView(this);
    lstItems_->setObjectName(QStringLiteral("lstItems"));
    lstItems_->setModel(model_);
    lstItems_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstItems_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstItems_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstItems_->setSortingEnabled(true);
    // Column -1 leaves the rows in the order the model holds them until the user clicks a header.
    lstItems_->sortByColumn(-1, Qt::AscendingOrder);
    lstItems_->verticalHeader()->hide();
    lstItems_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(lstItems_, 1);
    auto* note = new QLabel(
        QStringLiteral("To select specific items you wish to report on, hold down the shift key "
                       "and use the up and down arrows on your keyboard to highlight the "
                       "required items."),
        this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* progress = new QHBoxLayout;
    lblCount_ = new QLabel(this);
    lblCount_->setObjectName(QStringLiteral("lblCount"));
    prgSearch_ = new QProgressBar(this);
    prgSearch_->setObjectName(QStringLiteral("prgSearch"));
    prgSearch_->setValue(0);
    progress->addWidget(lblCount_, 1);
    progress->addWidget(prgSearch_, 1);
    layout->addLayout(progress);

    auto* buttons = new QHBoxLayout;
    cmdSearch_ = new QPushButton(QStringLiteral("&Search"), this);
    cmdSearch_->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch_->setDefault(true);
    cmdStandardReports_ = new QPushButton(QStringLiteral("Standard &Reports"), this);
    cmdStandardReports_->setObjectName(QStringLiteral("cmdStandardReports"));
    cmdCustomReport_ = new QPushButton(QStringLiteral("C&ustom Report"), this);
    cmdCustomReport_->setObjectName(QStringLiteral("cmdCustomReport"));
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdSearch_);
    buttons->addWidget(cmdStandardReports_);
    buttons->addWidget(cmdCustomReport_);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose_);
    layout->addLayout(buttons);

    connect(cmdSearch_, &QPushButton::clicked, this, &frmSearch::cmdSearch_Click);
    connect(cmdStandardReports_, &QPushButton::clicked, this, &frmSearch::cmdStandardReports_Click);
    connect(cmdCustomReport_, &QPushButton::clicked, this, &frmSearch::cmdCustomReport_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
    // The view row goes straight to OpenMatch, so it refers to the row in the order currently
    // shown.
    connect(lstItems_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenMatch(index.row()); });
    // The amount boxes follow the checkbox. Form_Load unchecks it and disables both boxes, so they
    // start off.
    connect(chkIncludeValuation_, &QCheckBox::toggled, this, [this](bool on) {
        txtAmountLower_->setEnabled(on);
        txtAmountUpper_->setEnabled(on);
    });
    // Runs once per window. Open reuses an existing window without calling this again, so the
    // captions and lookups keep what the collection held when the window was built.
    Form_Load();
}

frmSearch* frmSearch::Open(QWidget* parent, ShowItem showItem) {
    return Guarded(kModule, "Open", [&] {
        // Only a direct child of parent named "frmSearch" is reused. With no parent, a new window
        // is made every time.
        auto* window = parent ? parent->findChild<frmSearch*>(QStringLiteral("frmSearch"),
                                                              Qt::FindDirectChildrenOnly)
                              : nullptr;
        if (!window) {
            window = new frmSearch(parent);
            // Only a newly made window is given delete-on-close.
            window->setAttribute(Qt::WA_DeleteOnClose);
        }
        // The callback is replaced on every call, so a reused window reports to the latest opener.
        window->SetShowItem(std::move(showItem));
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    });
}

void frmSearch::Form_Load() {
    Guarded(kModule, "Form_Load", [this] {
        const qint32 collection = App().CurrentCollectionID;
        const int type = App().CurrentCollectionType;
        CCaptionSet captions;
        captions.LoadForCollection(collection);
        // Same order as the label slots set up in the constructor.
        const char* fields[] = {"Title",  "InventoryNumber", "Category", "SubCategory",
                                "Artist", "Medium",          "Location", "OriginalDate"};
        for (size_t i = 0; i < labels_.size(); ++i) {
            labels_[i]->setText(captions.Caption(QString::fromLatin1(fields[i])) +
                                QStringLiteral(":"));
        }
        model_->SetCaptions(captions.Caption(QStringLiteral("Title")),
                            captions.Caption(QStringLiteral("OriginalDate")),
                            captions.Caption(QStringLiteral("InventoryNumber")));
        for (size_t i = 0; i < lookups_.size(); ++i) {
            FillLookupChoices(lookups_[i], LookupKinds()[i], collection, false);
        }
        // Slot 4 is the location lookup, which ReadCriteria reads as Location. It and its label
        // are hidden for collection type 2, and ReadCriteria then sends 0 for it.
        lookups_[4]->setVisible(type != 2);
        labels_[6]->setVisible(type != 2);
        // Only inventories of things that are bought and sold carry values.
        const bool valued = type == 0 || type == 4 || type == 5;
        // Resets the valuation controls on every load, whatever the previous collection left.
        chkIncludeValuation_->setChecked(false);
        chkIncludeValuation_->setEnabled(valued);
        txtAmountLower_->setEnabled(false);
        txtAmountUpper_->setEnabled(false);
    });
}

bool frmSearch::ReadCriteria(SearchCriteria& criteria) {
    // Each date box is paired with the message shown when its text is not a date.
    const std::pair<QLineEdit*, const char*> dates[] = {
        {txtDateFrom_, "Original Date from - Invalid date format."},
        {txtDateTo_, "Original Date to - Invalid date format."}};
    QString keys[2];
    for (int i = 0; i < 2; ++i) {
        const QString text = dates[i].first->text().trimmed();
        // An empty box is not an error; it leaves that key empty.
        if (text.isEmpty()) {
            continue;
        }
        const QDate date = ParseDate(text);
        // Stops before anything is written to criteria, and puts the cursor in the faulty box.
        if (!date.isValid()) {
            MessageService::Instance().ShowMessage(QStringLiteral("Input Error"),
                                                   QString::fromLatin1(dates[i].second), QString(),
                                                   false, false, true, false);
            dates[i].first->setFocus();
            return false;
        }
        // Stored as eight digits, year first, so that the keys compare as text in date order.
        keys[i] = date.toString(QStringLiteral("yyyyMMdd"));
    }
    criteria.DateFrom = keys[0];
    criteria.DateTo = keys[1];
    criteria.Title = txtTitle_->text();
    criteria.InventoryNumber = txtInventNo_->text();
    // Uses the combo's item data; an empty or unset combo converts to 0.
    const auto id = [this](size_t i) { return lookups_[i]->currentData().toInt(); };
    criteria.Category = id(0);
    criteria.SubCategory = id(1);
    criteria.Artist = id(2);
    criteria.Medium = id(3);
    // isVisibleTo checks visibility relative to the dialog, so it gives the right answer even
    // before the window is shown.
    criteria.Location = lookups_[4]->isVisibleTo(this) ? id(4) : 0;
    // The checkbox counts only while enabled, which Form_Load allows only for the valued
    // collection types.
    criteria.IncludeValuation =
        chkIncludeValuation_->isEnabled() && chkIncludeValuation_->isChecked();
    if (criteria.IncludeValuation) {
        // Text that does not parse as money becomes a default Money instead of blocking the
        // search.
        criteria.Lower = Money::Parse(txtAmountLower_->text()).value_or(Money());
        criteria.Upper = Money::Parse(txtAmountUpper_->text()).value_or(Money());
    }
    return true;
}

void frmSearch::cmdSearch_Click() {
    Guarded(kModule, "cmdSearch_Click", [this] {
        SearchCriteria criteria;
        if (!ReadCriteria(criteria)) {
            return;
        }
        setCursor(Qt::BusyCursor);
        // Clears the old matches before the query runs, so the list never shows stale rows beside
        // the new count.
        model_->SetMatches({});
        QList<SearchMatch> matches = criteria.Find(App().CurrentCollectionID);
        const int count = static_cast<int>(matches.size());
        // Keeps the maximum at least 1, because a range of 0 to 0 makes QProgressBar show a busy
        // indicator. With no matches the range is 0 to 1 and the value is 0.
        prgSearch_->setRange(0, qMax(count, 1));
        lblCount_->setText(QStringLiteral("Number of items found - ") + QString::number(count));
        // A fresh search shows the statement's order: by title.
        lstItems_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        // Set after the sort indicator is reset, so the new rows stay in the model's order.
        model_->SetMatches(std::move(matches));
        prgSearch_->setValue(count);
        unsetCursor();
    });
}

QList<qint32> frmSearch::SelectedItems() const {
    QList<qint32> ids;
    // selectedRows yields one index per fully selected row. The contains check keeps each key
    // once, in selection order.
    for (const QModelIndex& index : lstItems_->selectionModel()->selectedRows()) {
        const qint32 id = model_->Match(index.row()).ID;
        if (!ids.contains(id)) {
            ids.append(id);
        }
    }
    return ids;
}

void frmSearch::OpenMatch(int row) {
    Guarded(kModule, "lstItems_DblClick", [this, row] {
        // Rejects rows outside the model, such as an invalid index's -1.
        if (row < 0 || row >= model_->rowCount()) {
            return;
        }
        const qint32 id = model_->Match(row).ID;
        // A match the filter hides is not in the main list to be shown.
        if (ItemList().PositionOf(id) == 0) {
            return;
        }
        // Hidden, not closed, so Open can bring the same window back with its results.
        hide();
        if (showItem_) {
            showItem_(id);
        }
    });
}

void frmSearch::cmdStandardReports_Click() {
    Guarded(kModule, "cmdStandardReports_Click",
            [this] { frmReports::OpenFromSearch(this, SelectedItems()); });
}

void frmSearch::cmdCustomReport_Click() {
    Guarded(kModule, "cmdCustomReport_Click", [this] {
        const qint32 collection = App().CurrentCollectionID;
        const QList<qint32> selected = SelectedItems();
        CReports reports;
        ReportCatalogue::Choice choice;
        choice.selected = QStringLiteral("Custom Inventory");
        choice.direction = App().SortDirection;
        // With no selection, the default scope of Choice is left as it is.
        if (!selected.isEmpty()) {
            choice.scope.kind = ReportSql::Scope::Kind::Selection;
            choice.scope.selected = selected;
        }
        CReport* report =
            ReportCatalogue::Prepare(reports, choice, collection, App().CurrentCollectionType);
        // A null report means nothing was prepared, and the handler returns without a message.
        if (!report) {
            return;
        }
        report->CustomDate = QStringLiteral("Short Date");
        report->UseSearchForm = true;
        report->ItemsSelected = !selected.isEmpty();
        report->AscDesc = App().SortDirection;
        // Cleared first so that RowCondition fills the parameters for exactly the clause it
        // returns, keeping the two in step.
        report->InventoryWhereParameters.clear();
        report->SQLInventoryWhereClause =
            ReportSql::RowCondition(collection, choice.scope, report->InventoryWhereParameters);
        // The select and from parts only; the row condition is held separately in
        // SQLInventoryWhereClause.
        report->SetInventorySQL(ReportSql::CustomInventorySelect() + ReportSql::ItemFrom());
        report->InitialiseInventoryForm();
        auto* inventory = new frmCustomInventory(this);
        inventory->setAttribute(Qt::WA_DeleteOnClose);
        inventory->Load(*report);
        // Shown window-modal over the search window and deleted when closed.
        inventory->open();
    });
}
