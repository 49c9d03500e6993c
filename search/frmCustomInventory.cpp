/*
 * A dialog for choosing and ordering the custom inventory's fields while previewing its rows in a
 * grid. Load copies the connection, date, collection and SQL of a prepared report into the
 * dialog's own "Custom Inventory" report, and lists the collection's inventory columns as
 * checkable rows. FillRows runs after Load, after each check change and move, and before display.
 * It writes the checked fields and captions into that report, then runs the query again to refill
 * the grid. Display opens the report viewer on the same report.
 */
#include "search/frmCustomInventory.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/Connection.h"
#include "core/ErrorHandling.h"
#include "core/Recordset.h"
#include "search/CReports.h"
#include "search/InventoryColumns.h"
#include "search/frmReportDisplay.h"
#include "widgets/FirstFieldFocus.h"

namespace {
const char kModule[] = "frmCustomInventory";

}  // namespace

frmCustomInventory::frmCustomInventory(QWidget* parent)
    : QDialog(parent), reports_(std::make_unique<CReports>()) {
    setObjectName(QStringLiteral("frmCustomInventory"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Custom Inventory"));
    resize(860, 520);
    report_ = reports_->Item(QStringLiteral("Custom Inventory"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Fields to print, in order:"), this));
    lstFields_ = new QListWidget(this);
    lstFields_->setObjectName(QStringLiteral("lstFields"));
    left->addWidget(lstFields_, 1);
    auto* moves = new QHBoxLayout;
    cmdUp_ = new QPushButton(QStringLiteral("Move &Up"), this);
    cmdUp_->setObjectName(QStringLiteral("cmdUp"));
    cmdDown_ = new QPushButton(QStringLiteral("Move &Down"), this);
    cmdDown_->setObjectName(QStringLiteral("cmdDown"));
    moves->addWidget(cmdUp_);
    moves->addWidget(cmdDown_);
    left->addLayout(moves);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    grdRows_ = new QTableWidget(this);
    grdRows_->setObjectName(QStringLiteral("grdRows"));
    grdRows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRows_->verticalHeader()->hide();
    right->addWidget(grdRows_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdDisplay_ = new QPushButton(QStringLiteral("&Display Report"), this);
    cmdDisplay_->setObjectName(QStringLiteral("cmdDisplay"));
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdDisplay_);
    buttons->addWidget(cmdClose_);
    right->addLayout(buttons);
    layout->addLayout(right, 2);

    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDisplay_, &QPushButton::clicked, this, &frmCustomInventory::cmdDisplay_Click);
    connect(cmdUp_, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(cmdDown_, &QPushButton::clicked, this, [this] { Move(1); });
    // itemChanged fires when a check box is toggled, so each tick rebuilds the columns and runs
    // the query again.
    connect(lstFields_, &QListWidget::itemChanged, this, &frmCustomInventory::FillRows);
}

frmCustomInventory::~frmCustomInventory() = default;

void frmCustomInventory::Load(const CReport& source) {
    Guarded(kModule, "Load", [&] {
        report_->SQLConnectionObject = source.SQLConnectionObject;
        report_->CustomDate = source.CustomDate;
        report_->CollectionID = source.CollectionID;
        report_->SetSQL(source.SQL(), source.SQLParameters());
        // Blocking signals stops FillRows from running once for each added row. It runs once,
        // after the list is complete.
        const QSignalBlocker block(lstFields_);
        lstFields_->clear();
        for (const InventoryColumn& column : InventoryColumns(source.CollectionID)) {
            auto* row = new QListWidgetItem(column.caption, lstFields_);
            row->setData(Qt::UserRole, column.field);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(column.chosen ? Qt::Checked : Qt::Unchecked);
        }
    });
    FillRows();
}

QStringList frmCustomInventory::ChosenFields() const {
    QStringList fields;
    for (int i = 0; i < lstFields_->count(); ++i) {
        if (lstFields_->item(i)->checkState() == Qt::Checked) {
            fields << lstFields_->item(i)->data(Qt::UserRole).toString();
        }
    }
    return fields;
}

// Does nothing without a current row or past either end. Example: row 0 with by -1 gives to -1 and
// returns. Signals are blocked during the take and insert, then one FillRows shows the new column
// order.
void frmCustomInventory::Move(int by) {
    const int row = lstFields_->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= lstFields_->count()) {
        return;
    }
    const QSignalBlocker block(lstFields_);
    QListWidgetItem* item = lstFields_->takeItem(row);
    lstFields_->insertItem(to, item);
    lstFields_->setCurrentRow(to);
    FillRows();
}

// Captions and field names are collected together, so grid column c shows field c under caption c.
// The report gets the choices before the query. Without a connection or SQL, it still carries
// them, and the grid is left with headings and no rows.
void frmCustomInventory::FillRows() {
    Guarded(kModule, "FillRows", [this] {
        QStringList heads;
        QStringList fields;
        for (int i = 0; i < lstFields_->count(); ++i) {
            if (lstFields_->item(i)->checkState() == Qt::Checked) {
                heads << lstFields_->item(i)->text();
                fields << lstFields_->item(i)->data(Qt::UserRole).toString();
            }
        }
        report_->InventoryFields = fields;
        report_->InventoryCaptions = heads;
        grdRows_->clear();
        grdRows_->setColumnCount(static_cast<int>(fields.size()));
        grdRows_->setHorizontalHeaderLabels(heads);
        grdRows_->setRowCount(0);
        if (!report_->SQLConnectionObject || report_->SQL().isEmpty()) {
            return;
        }
        Recordset rs =
            report_->SQLConnectionObject->OpenRecordset(report_->SQL(), report_->SQLParameters());
        for (int row = 0; !rs.AtEnd(); rs.MoveNext(), ++row) {
            grdRows_->insertRow(row);
            for (int c = 0; c < fields.size(); ++c) {
                // Each value is read by field name, so the order of the grid's columns does not
                // depend on the select's column order.
                grdRows_->setItem(row, c,
                                  new QTableWidgetItem(rs.Field(fields[c]).toString().trimmed()));
            }
        }
    });
}

// FillRows runs first so the report carries the list's current fields and captions. The viewer
// goes under the dialog's parent when there is one, and deletes itself when it closes.
void frmCustomInventory::cmdDisplay_Click() {
    Guarded(kModule, "cmdDisplay_Click", [this] {
        FillRows();
        auto* viewer = new frmReportDisplay(parentWidget() ? parentWidget() : this);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->open();
        viewer->Load(*report_);
    });
}
