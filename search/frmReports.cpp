/*
 * Lets the user pick one of the reports offered for the current collection type, set its title,
 * order, page, picture and valuation options and a scope, and then displays it. Open (from the
 * main window, with a current item) and OpenFromSearch (with a search selection) each construct
 * the dialog, run Form_Load and open it window-modally with delete on close. Selecting a row runs
 * lstReport_Click, which resets the options to that report's defaults. Display gathers them into a
 * ReportCatalogue::Choice, lets Prepare return a CReport from reports_, and hands it to a
 * frmCustomInventory window or a frmReportDisplay. App().PrintFromMainWindow is shared state: it
 * picks the scope labels and is cleared by OpenFromSearch, the Custom Inventory path and the
 * viewer's close.
 */
#include "search/frmReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "collections/CaptionFields.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/Recordset.h"
#include "search/CFilter.h"
#include "search/CReports.h"
#include "search/ReportCatalogue.h"
#include "search/ReportSql.h"
#include "search/frmCustomInventory.h"
#include "search/frmReportDisplay.h"
#include "widgets/FirstFieldFocus.h"

namespace {
const char kModule[] = "frmReports";
// Every default report title starts with this prefix.
const QString kTitlePrefix = QStringLiteral("Gaugemark - ");

}  // namespace

frmReports::frmReports(QWidget* parent) : QDialog(parent), reports_(std::make_unique<CReports>()) {
    setObjectName(QStringLiteral("frmReports"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Reports"));
    resize(720, 520);
    auto* layout = new QVBoxLayout(this);
    lstReport_ = new QTreeWidget(this);
    lstReport_->setObjectName(QStringLiteral("lstReport"));
    lstReport_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Description")});
    lstReport_->setRootIsDecorated(false);
    lstReport_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(lstReport_, 1);

    auto* options = new QHBoxLayout;
    auto* form = new QFormLayout;
    txtReportTitle_ = new QLineEdit(this);
    txtReportTitle_->setObjectName(QStringLiteral("txtReportTitle"));
    form->addRow(QStringLiteral("Report Title:"), txtReportTitle_);
    cmbOrderBy_ = new QComboBox(this);
    cmbOrderBy_->setObjectName(QStringLiteral("cmbOrderBy"));
    form->addRow(QStringLiteral("Order By:"), cmbOrderBy_);
    chkNewPage_ = new QCheckBox(QStringLiteral("New Page Per Item"), this);
    chkNewPage_->setObjectName(QStringLiteral("chkNewPage"));
    chkHidePics_ = new QCheckBox(QStringLiteral("Hide Pictures"), this);
    chkHidePics_->setObjectName(QStringLiteral("chkHidePics"));
    chkHideValuations_ = new QCheckBox(this);
    chkHideValuations_->setObjectName(QStringLiteral("chkHideValuations"));
    form->addRow(chkNewPage_);
    form->addRow(chkHidePics_);
    form->addRow(chkHideValuations_);
    options->addLayout(form, 2);
    fraSearch_ = new QGroupBox(this);
    fraSearch_->setObjectName(QStringLiteral("fraSearch"));
    auto* scope = new QVBoxLayout(fraSearch_);
    optSelection_ = new QRadioButton(fraSearch_);
    optSelection_->setObjectName(QStringLiteral("optSelection"));
    optUseAll_ = new QRadioButton(fraSearch_);
    optUseAll_->setObjectName(QStringLiteral("optUseAll"));
    scope->addWidget(optSelection_);
    scope->addWidget(optUseAll_);
    scope->addStretch(1);
    options->addWidget(fraSearch_, 1);
    layout->addLayout(options);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdDisplay_ = new QPushButton(QStringLiteral("&Display Report"), this);
    cmdDisplay_->setObjectName(QStringLiteral("cmdDisplay"));
    cmdDisplay_->setDefault(true);
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdDisplay_);
    buttons->addWidget(cmdClose_);
    layout->addLayout(buttons);

    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDisplay_, &QPushButton::clicked, this, &frmReports::cmdDisplay_Click);
    connect(lstReport_, &QTreeWidget::itemSelectionChanged, this, &frmReports::lstReport_Click);
    connect(lstReport_, &QTreeWidget::itemDoubleClicked, this, &frmReports::cmdDisplay_Click);
    connect(chkHidePics_, &QCheckBox::clicked, this, &frmReports::chkHidePics_Click);
}

frmReports::~frmReports() = default;

// The current item is set before Form_Load, which reads it to enable Current Item.
// PrintFromMainWindow is left untouched here, so the scope labels follow whatever value it holds
// now.
frmReports* frmReports::Open(QWidget* parent, qint32 currentItem) {
    auto* form = new frmReports(parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetCurrentItem(currentItem);
    form->Form_Load();
    form->open();
    return form;
}

frmReports* frmReports::OpenFromSearch(QWidget* parent, const QList<qint32>& selected) {
    // Cleared before Form_Load, so the scope box shows the search-selection labels;
    // DisplayedFromSearchForm also keeps Custom Inventory off the list.
    App().PrintFromMainWindow = false;
    auto* form = new frmReports(parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->DisplayedFromSearchForm = true;
    form->SetSearchSelection(selected);
    form->Form_Load();
    form->open();
    return form;
}

int frmReports::CollectionType() const {
    return App().CurrentCollectionType;
}

void frmReports::Form_Load() {
    Guarded(kModule, "Form_Load", [this] {
        reports_->MainAppPath = App().HomeFolder;
        reports_->FunctionType = CollectionType();
        const QStringList offered = ReportCatalogue::OfferedFor(CollectionType());
        lstReport_->clear();
        // Rows follow the order of reports_, keeping only the names the catalogue offers for this
        // collection type.
        for (const auto& report : reports_->Reports()) {
            if (!offered.contains(report->Name())) {
                continue;
            }
            if (DisplayedFromSearchForm && report->Name() == QLatin1String("Custom Inventory")) {
                continue;
            }
            auto* row = new QTreeWidgetItem(lstReport_, {report->Name(), report->Description()});
            row->setData(0, Qt::UserRole, QStringLiteral("K") + report->Name());
            if (!report->Available()) {
                // Listed so the user knows it is coming; it cannot be chosen.
                row->setFlags(row->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
                row->setText(1, report->Description() + QStringLiteral(" (not available yet)"));
            }
        }
        // Collection types 1 to 3 relabel the checkbox; any other type keeps the valuation
        // wording.
        switch (CollectionType()) {
            case 1:
                chkHideValuations_->setText(QStringLiteral("Hide Item List"));
                break;
            case 2:
                chkHideValuations_->setText(QStringLiteral("Hide Spotted Items"));
                break;
            case 3:
                chkHideValuations_->setText(QStringLiteral("Hide Spotted List"));
                break;
            default:
                chkHideValuations_->setText(QStringLiteral("Hide Valuation Information"));
        }
        cmbOrderBy_->clear();
        const qint32 collection = App().CurrentCollectionID;
        // The current filter's order is preselected, or CFilter::Title when there is no filter. If
        // no entry matches, the combo stays on its first entry, which QComboBox selects on the
        // first addItem.
        const int current = App().CurrentFilter ? App().CurrentFilter->OrderBy() : CFilter::Title;
        const QStringList entries = OrderByEntries(collection);
        for (int i = 0; i < entries.size(); ++i) {
            const int code = SortCodeForEntry(collection, i, entries[i]);
            // The item data holds the sort code, which cmdDisplay_Click reads back.
            cmbOrderBy_->addItem(entries[i], code);
            if (code == current) {
                cmbOrderBy_->setCurrentIndex(i);
            }
        }
        txtReportTitle_->setText(kTitlePrefix + QStringLiteral("Summary"));
        // From the main window, Current Item is usable only for a positive item id, and All Items
        // is checked otherwise. From a search, Use Selection needs a non-empty selection.
        if (App().PrintFromMainWindow) {
            fraSearch_->setTitle(QStringLiteral("Report On:"));
            optSelection_->setText(QStringLiteral("Current Item"));
            optUseAll_->setText(QStringLiteral("All Items"));
            optSelection_->setEnabled(currentItem_ > 0);
            (currentItem_ > 0 ? optSelection_ : optUseAll_)->setChecked(true);
        } else {
            fraSearch_->setTitle(QStringLiteral("Search Selection:"));
            optSelection_->setText(QStringLiteral("Use Selection"));
            optUseAll_->setText(QStringLiteral("Use All Items"));
            optSelection_->setEnabled(!selected_.isEmpty());
            (selected_.isEmpty() ? optUseAll_ : optSelection_)->setChecked(true);
        }
        // These defaults hold until a report is chosen, when lstReport_Click sets them again.
        chkNewPage_->setChecked(true);
        chkHidePics_->setChecked(true);
    });
}

QString frmReports::SelectedName() const {
    const QList<QTreeWidgetItem*> rows = lstReport_->selectedItems();
    // The first column holds the report name; the result is empty when nothing is selected.
    return rows.isEmpty() ? QString() : rows.first()->text(0);
}

// Runs on every selection change. Rows of unavailable reports cannot be selected, so only
// available reports reach the options below.
void frmReports::lstReport_Click() {
    Guarded(kModule, "lstReport_Click", [this] {
        const QString name = SelectedName();
        if (name.isEmpty()) {
            return;
        }
        struct Options {
            QString title;
            bool newPage, newPageEnabled, picsEnabled, orderEnabled, hideVal, hideValEnabled,
                scopeEnabled;
        };
        // The defaults for reports not named below: their own name as title, New Page unchecked
        // but usable, pictures locked, order usable, Hide Valuations unchecked but usable, scope
        // usable.
        Options o{kTitlePrefix + name, false, true, false, true, false, true, true};
        if (ReportCatalogue::IsSummary(name)) {
            o = {kTitlePrefix + QStringLiteral("Summary"),
                 true,
                 true,
                 true,
                 true,
                 false,
                 true,
                 true};
        } else if (name == QLatin1String("List")) {
            o.newPageEnabled = false;
        } else if (name == QLatin1String("Current Valuation") ||
                   name == QLatin1String("Valuation History")) {
            o.hideValEnabled = false;
        } else if (name == QLatin1String("Costs")) {
            o = {kTitlePrefix + QStringLiteral("Cost Schedule"),
                 false,
                 true,
                 false,
                 true,
                 false,
                 false,
                 true};
        } else if (name == QLatin1String("Library")) {
            o = {kTitlePrefix + name, false, true, true, false, true, false, false};
        } else if (name == QLatin1String("Custom Inventory")) {
            o = {kTitlePrefix + name, false, false, false, false, false, false, false};
        }
        txtReportTitle_->setText(o.title);
        txtReportTitle_->setEnabled(name != QLatin1String("Custom Inventory"));
        chkNewPage_->setChecked(o.newPage);
        chkNewPage_->setEnabled(o.newPageEnabled);
        // Always rechecked, so pictures appear only when the user unchecks the box, which brings
        // up the warning in chkHidePics_Click.
        chkHidePics_->setChecked(true);
        chkHidePics_->setEnabled(o.picsEnabled);
        cmbOrderBy_->setEnabled(o.orderEnabled);
        // Detail and List preselect the ninth order entry, index 8, but only when the combo has
        // more than eight entries.
        if ((name == QLatin1String("Detail") || name == QLatin1String("List")) &&
            cmbOrderBy_->count() > 8) {
            cmbOrderBy_->setCurrentIndex(8);
        }
        chkHideValuations_->setChecked(o.hideVal);
        chkHideValuations_->setEnabled(o.hideValEnabled);
        fraSearch_->setEnabled(o.scopeEnabled);
    });
}

void frmReports::chkHidePics_Click() {
    // QCheckBox::clicked fires only on user action, not on setChecked, and the warning comes only
    // when the box is unchecked.
    if (!chkHidePics_->isChecked()) {
        MessageService::Instance().ShowMessage(
            QStringLiteral("Warning"),
            QStringLiteral("Displaying images on reports requires a lot of system resources and "
                           "will slow down the generation of the report. Using images to report "
                           "on a large amount of items is not advised."),
            QString(), false, false, true, false);
    }
}

void frmReports::cmdDisplay_Click() {
    Guarded(kModule, "cmdDisplay_Click", [this] {
        const qint32 collection = App().CurrentCollectionID;
        ReportCatalogue::Choice choice;
        choice.selected = SelectedName();
        choice.title = txtReportTitle_->text();
        choice.newPage = chkNewPage_->isChecked();
        choice.hidePictures = chkHidePics_->isChecked();
        choice.hideValuations = chkHideValuations_->isChecked();
        // Records whether Order By was usable for this report, next to the chosen sort code.
        choice.ordered = cmbOrderBy_->isEnabled();
        choice.sortCode = cmbOrderBy_->currentData().toInt();
        choice.direction = App().SortDirection;
        // The scope is picked in order: Custom Inventory always takes the current item; then the
        // main window's Current Item with a positive id; then a search selection. Otherwise the
        // Choice keeps its default scope.
        if (choice.selected == QLatin1String("Custom Inventory")) {
            // The inventory's own window takes the current item, whatever
            // the scope options show.
            App().PrintFromMainWindow = false;
            choice.scope.kind = ReportSql::Scope::Kind::CurrentItem;
            choice.scope.currentItem = currentItem_;
        } else if (App().PrintFromMainWindow && optSelection_->isChecked() && currentItem_ > 0) {
            choice.scope.kind = ReportSql::Scope::Kind::CurrentItem;
            choice.scope.currentItem = currentItem_;
        } else if (DisplayedFromSearchForm && optSelection_->isChecked()) {
            choice.scope.kind = ReportSql::Scope::Kind::Selection;
            choice.scope.selected = selected_;
        }
        // A null result leaves the dialog open with nothing shown.
        CReport* report = ReportCatalogue::Prepare(*reports_, choice, collection, CollectionType());
        if (!report) {
            return;
        }
        last_ = report;
        if (report->ReportKind() == CReport::Kind::CustomInventory) {
            report->UseSearchForm = false;
            report->ItemsSelected = true;
            report->AscDesc = App().SortDirection;
            // Cleared first, so RowCondition fills in only the parameters of this scope.
            report->InventoryWhereParameters.clear();
            report->SQLInventoryWhereClause =
                ReportSql::RowCondition(collection, choice.scope, report->InventoryWhereParameters);
            report->SetInventorySQL(ReportSql::CustomInventorySelect() + ReportSql::ItemFrom());
            report->InitialiseInventoryForm();
            // Parented to this dialog's parent, because this dialog is closed by done() and, under
            // WA_DeleteOnClose, deleted.
            auto* inventory = new frmCustomInventory(parentWidget());
            inventory->setAttribute(Qt::WA_DeleteOnClose);
            inventory->Load(*report);
            hide();
            inventory->open();
            done(QDialog::Accepted);
            return;
        }
        ShowReport(*report);
    });
}

void frmReports::ShowReport(CReport& report) {
    // An unavailable report is only announced, and this dialog stays open.
    if (!report.Available()) {
        MessageService::Instance().Notify(
            QStringLiteral("Information"),
            QStringLiteral("The report \"%1\" is not available yet.").arg(report.Name()),
            MessagePresenter::Icon::Information);
        return;
    }
    // Parented to this dialog's parent, so the viewer outlives this dialog, which closes below.
    auto* viewer = new frmReportDisplay(parentWidget());
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // Once the viewer is finished, the next dialog starts from the search-selection labels unless
    // a caller sets the flag again.
    connect(viewer, &QDialog::finished, viewer, [] { App().PrintFromMainWindow = false; });
    hide();
    // Shown first, so the progress of a long report is seen and can be cancelled.
    viewer->open();
    viewer->Load(report);
    report.Cancel();
    done(QDialog::Accepted);
}
