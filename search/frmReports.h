#pragma once

#include <QDialog>
#include <QList>
#include <memory>

class CReport;
class CReports;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The report catalogue: the item reports of the current collection, with a
// title, the order, a page per item, pictures, valuations and which items.
// "Display Report" fills the chosen report and hands it to the viewer.
class frmReports : public QDialog {
    Q_OBJECT
public:
    explicit frmReports(QWidget* parent = nullptr);
    ~frmReports() override;

    // Opens the catalogue window-modally over parent; it deletes itself when
    // closed. currentItem is the item open in the main window (0 for none).
    static frmReports* Open(QWidget* parent, qint32 currentItem);
    // The same from the search window, with the keys of its selected rows.
    static frmReports* OpenFromSearch(QWidget* parent, const QList<qint32>& selected);

    bool DisplayedFromSearchForm = false;
    void SetCurrentItem(qint32 id) { currentItem_ = id; }
    void SetSearchSelection(const QList<qint32>& ids) { selected_ = ids; }
    // Builds the list and the options; called once the opener has set the above.
    void Form_Load();

    void cmdDisplay_Click();
    // What the last "Display Report" built, for the window that shows it.
    CReport* LastReport() const { return last_; }

private:
    void lstReport_Click();
    void chkHidePics_Click();
    QString SelectedName() const;
    int CollectionType() const;
    void ShowReport(CReport& report);

    std::unique_ptr<CReports> reports_;
    CReport* last_ = nullptr;
    qint32 currentItem_ = 0;
    QList<qint32> selected_;
    QTreeWidget* lstReport_;
    QLineEdit* txtReportTitle_;
    QCheckBox* chkNewPage_;
    QCheckBox* chkHidePics_;
    QCheckBox* chkHideValuations_;
    QComboBox* cmbOrderBy_;
    QGroupBox* fraSearch_;
    QRadioButton* optSelection_;
    QRadioButton* optUseAll_;
    QPushButton* cmdDisplay_;
    QPushButton* cmdClose_;
};
