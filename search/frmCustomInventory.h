#pragma once

#include <QDialog>
#include <memory>

class CReport;
class CReports;
class QListWidget;
class QPushButton;
class QTableWidget;

// The custom inventory's own window: the report's rows, with a choice of
// which fields to print and in which order; "Display Report" shows them in
// the viewer.
class frmCustomInventory : public QDialog {
    Q_OBJECT
public:
    explicit frmCustomInventory(QWidget* parent = nullptr);
    ~frmCustomInventory() override;

    // Takes the rows (SQL, values, connection) of a prepared custom
    // inventory; the window keeps a report of its own.
    void Load(const CReport& source);
    QStringList ChosenFields() const;
    void cmdDisplay_Click();

private:
    void FillRows();
    void Move(int by);

    std::unique_ptr<CReports> reports_;
    CReport* report_ = nullptr;
    QListWidget* lstFields_;
    QTableWidget* grdRows_;
    QPushButton* cmdUp_;
    QPushButton* cmdDown_;
    QPushButton* cmdDisplay_;
    QPushButton* cmdClose_;
};
