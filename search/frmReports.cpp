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
#include "search/ReportSql.h"
#include "search/frmCustomInventory.h"
#include "search/frmReportDisplay.h"

namespace {
const char kModule[] = "frmReports";
const QString kTitlePrefix = QStringLiteral("Gaugemark - ");

using Labels = QList<QPair<QString, QString>>;  // field, label

bool IsSummary(const QString& name) {
    return name == QLatin1String("Summary") || name == QLatin1String("Layout Summary") ||
           name == QLatin1String("Spotting Summary") || name == QLatin1String("Spotted Summary");
}

QStringList OfferedFor(int type) {
    switch (type) {
        case 1:
            return {"Layout Summary", "Custom Inventory", "Costs", "Library"};
        case 2:
            return {"Spotting Summary", "Custom Inventory", "Costs", "Library"};
        case 3:
            return {"Spotted Summary", "Custom Inventory", "Detail", "List", "Costs", "Library"};
        default:
            return {"Summary", "Custom Inventory",  "Detail",           "List", "Costs",
                    "Library", "Valuation History", "Current Valuation"};
    }
}

const Labels kSummaryLabels = {
    {"Category", "lblCategory"},
    {"SubCategory", "lblSubCategory"},
    {"Location", "lblLocation"},
    {"AlarmCode", "lblAlarmCode"},
    {"DimensionsHeight", "lblDimensionsHeight"},
    {"DimensionsWidth", "lblDimensionsWidth"},
    {"DimensionsDepth", "lblDimensionsDepth"},
    {"DimensionsUnits", "lblDimensions"},
    {"GeneralNotes", "lblNotes"},
    {"InventoryNumber", "lblInventoryNumber"},
    {"HistoryNotes", "lblHistory"},
    {"SaleDetails", "lblSaleDetails"},
    {"DimensionsDetails", "lblDimensionDetails"},
    {"Signed", "lblSigned"},
    {"Artist", "lblArtist"},
    {"Medium", "lblMedium"},
};
const Labels kDetailLabels = {
    {"Category", "lblCategory"},
    {"SubCategory", "lblSubCategory"},
    {"Location", "lblLocation"},
    {"AlarmCode", "lblAlarmCode"},
    {"DimensionsHeight", "lblDimensionsHeight"},
    {"DimensionsWidth", "lblDimensionsWidth"},
    {"DimensionsDepth", "lblDimensionsDepth"},
    {"DimensionsUnits", "lblDimensions"},
    {"GeneralNotes", "lblNotes"},
    {"InventoryNumber", "lblInventoryNumber"},
    {"OriginalDate", "lblOriginalDate"},
    {"Artist", "lblArtist"},
};
const Labels kListLabels = {{"Title", "lblTitle"}, {"Location", "lblLocation"}};
const Labels kValuationLabels = {{"GeneralNotes", "lblNotes"},
                                 {"InventoryNumber", "lblInventoryNumber"}};
}  // namespace

frmReports::frmReports(QWidget* parent) : QDialog(parent), reports_(std::make_unique<CReports>()) {
    setObjectName(QStringLiteral("frmReports"));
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

frmReports* frmReports::Open(QWidget* parent, qint32 currentItem) {
    auto* form = new frmReports(parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetCurrentItem(currentItem);
    form->Form_Load();
    form->open();
    return form;
}

frmReports* frmReports::OpenFromSearch(QWidget* parent, const QList<qint32>& selected) {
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
        const QStringList offered = OfferedFor(CollectionType());
        lstReport_->clear();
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
        const int current = App().CurrentFilter ? App().CurrentFilter->OrderBy() : CFilter::Title;
        const QStringList entries = OrderByEntries(collection);
        for (int i = 0; i < entries.size(); ++i) {
            const int code = SortCodeForEntry(collection, i, entries[i]);
            cmbOrderBy_->addItem(entries[i], code);
            if (code == current) {
                cmbOrderBy_->setCurrentIndex(i);
            }
        }
        txtReportTitle_->setText(kTitlePrefix + QStringLiteral("Summary"));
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
        chkNewPage_->setChecked(true);
        chkHidePics_->setChecked(true);
    });
}

QString frmReports::SelectedName() const {
    const QList<QTreeWidgetItem*> rows = lstReport_->selectedItems();
    return rows.isEmpty() ? QString() : rows.first()->text(0);
}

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
        Options o{kTitlePrefix + name, false, true, false, true, false, true, true};
        if (IsSummary(name)) {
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
        chkHidePics_->setChecked(true);
        chkHidePics_->setEnabled(o.picsEnabled);
        cmbOrderBy_->setEnabled(o.orderEnabled);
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
    if (!chkHidePics_->isChecked()) {
        MessageService::Instance().ShowMessage(
            QStringLiteral("Warning"),
            QStringLiteral("Displaying images on reports requires a lot of system resources and "
                           "will slow down the generation of the report. Using images to report "
                           "on a large amount of items is not advised."),
            QString(), false, false, true, false);
    }
}

void frmReports::ApplyCaptions(CReport& report, const Labels& labels) {
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT FieldName, Caption FROM Captions WHERE CollectionID = ?"),
        {App().CurrentCollectionID});
    QHash<QString, QString> captions;
    for (; !rs.AtEnd(); rs.MoveNext()) {
        captions.insert(rs.Field(0).toString().toCaseFolded(), rs.Field(1).toString());
    }
    for (const auto& [field, label] : labels) {
        const auto found = captions.constFind(field.toCaseFolded());
        if (found != captions.constEnd()) {
            report.Report()[label].Text = found.value() + QLatin1Char(':');
        }
    }
}

void frmReports::cmdDisplay_Click() {
    Guarded(kModule, "cmdDisplay_Click", [this] {
        const int type = CollectionType();
        const QString selected = SelectedName();
        QString name = selected;
        if (selected.isEmpty() || (IsSummary(selected) && chkHidePics_->isChecked())) {
            name = ReportSql::SummaryWithoutPictures(type);
        } else if (selected == QLatin1String("Library") && chkHidePics_->isChecked()) {
            name = QStringLiteral("Library without pictures");
        }
        CReport* report = reports_->Item(name);
        if (!report) {
            return;
        }
        last_ = report;
        report->SQLConnectionObject = &App().Db();
        report->CustomDate = QStringLiteral("Short Date");
        const qint32 collection = App().CurrentCollectionID;

        if (report->ReportKind() == CReport::Kind::CustomInventory) {
            App().PrintFromMainWindow = false;
            report->UseSearchForm = false;
            report->ItemsSelected = true;
            report->InventoryWhereParameters.clear();
            ReportSql::Scope scope;
            scope.kind = ReportSql::Scope::Kind::CurrentItem;
            scope.currentItem = currentItem_;
            report->SQLInventoryWhereClause =
                ReportSql::RowCondition(collection, scope, report->InventoryWhereParameters);
            report->CollectionID = collection;
            report->AscDesc = App().SortDirection;
            report->SetInventorySQL(ReportSql::CustomInventorySelect() + ReportSql::ItemFrom());
            report->InitialiseInventoryForm();
            auto* inventory = new frmCustomInventory(parentWidget());
            inventory->setAttribute(Qt::WA_DeleteOnClose);
            inventory->Load(*report);
            hide();
            inventory->open();
            done(QDialog::Accepted);
            return;
        }

        ReportSql::Scope scope;
        if (App().PrintFromMainWindow && optSelection_->isChecked() && currentItem_ > 0) {
            scope.kind = ReportSql::Scope::Kind::CurrentItem;
            scope.currentItem = currentItem_;
        } else if (DisplayedFromSearchForm && optSelection_->isChecked()) {
            scope.kind = ReportSql::Scope::Kind::Selection;
            scope.selected = selected_;
        }
        QVariantList params;
        QString where = ReportSql::RowCondition(collection, scope, params);
        if (cmbOrderBy_->isEnabled()) {
            where +=
                ReportSql::OrderClause(cmbOrderBy_->currentData().toInt(), App().SortDirection);
        }
        ReportLayout& layout = report->Report();
        layout[QStringLiteral("lblReportTitle")].Text = txtReportTitle_->text();
        layout[QStringLiteral("Detail")].NewPage = chkNewPage_->isChecked() ? 2 : 0;
        const bool hideValuations = chkHideValuations_->isChecked();
        const auto hide = [&](const QStringList& members) {
            if (hideValuations) {
                for (const QString& member : members) {
                    layout[member].Visible = false;
                }
            }
        };
        const QString itemSql = ReportSql::ItemSelect() + ReportSql::ItemFrom() + where;
        switch (report->ReportKind()) {
            case CReport::Kind::Summary: {
                ApplyCaptions(*report, kSummaryLabels);
                QStringList parts = {"Subreport1",         "lblVHDate",    "lblVHType",
                                     "lblVHAmount",        "lblVHCurrent", "lineVH",
                                     "lblValuationHistory"};
                if (type >= 1 && type <= 3) {
                    parts << QStringLiteral("lblItems");
                }
                hide(parts);
                report->SetSQL(itemSql, params);
                break;
            }
            case CReport::Kind::Detail:
                ApplyCaptions(*report, kDetailLabels);
                hide({"lblValuation", "txtValue", "GroupFooter1"});
                report->SetSQL(itemSql, params);
                break;
            case CReport::Kind::List:
                ApplyCaptions(*report, kListLabels);
                hide({"lblValuation", "txtValue", "GroupFooter1"});
                report->SetSQL(itemSql, params);
                break;
            case CReport::Kind::Library:
                report->SetSQL(ReportSql::LibrarySql(), {collection});
                break;
            case CReport::Kind::NotAvailable:
                if (name == QLatin1String("Valuation History") ||
                    name == QLatin1String("Current Valuation")) {
                    ApplyCaptions(*report, kValuationLabels);
                }
                report->SetSQL(itemSql, params);
                break;
            case CReport::Kind::CustomInventory:
                break;
        }
        ShowReport(*report);
    });
}

void frmReports::ShowReport(CReport& report) {
    if (!report.Available()) {
        MessageService::Instance().Notify(
            QStringLiteral("Information"),
            QStringLiteral("The report \"%1\" is not available yet.").arg(report.Name()),
            MessagePresenter::Icon::Information);
        return;
    }
    auto* viewer = new frmReportDisplay(parentWidget());
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    connect(viewer, &QDialog::finished, viewer, [] { App().PrintFromMainWindow = false; });
    hide();
    viewer->Load(report);
    viewer->open();
    report.Cancel();
    done(QDialog::Accepted);
}
