#pragma once

#include <QDialog>
#include <QList>
#include <array>
#include <functional>

#include "search/SearchCriteria.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QTableView;
class SearchResultModel;

// "Search and Reporting": criteria on the current collection's items, the
// matches in a sortable list, and the reports over them. Opening a match
// selects it in the main list when the list holds it; neither the filter nor
// the main list changes.
class frmSearch : public QDialog {
    Q_OBJECT
public:
    // Shows the item in the main window; called only for a listed item.
    using ShowItem = std::function<void(qint32)>;

    explicit frmSearch(QWidget* parent = nullptr);

    // Opens the window over parent, or brings back the one already open.
    static frmSearch* Open(QWidget* parent, ShowItem showItem);
    void SetShowItem(ShowItem showItem) { showItem_ = std::move(showItem); }

    void cmdSearch_Click();
    void cmdStandardReports_Click();
    void cmdCustomReport_Click();
    // A match of the list (row in its current order), as a double-click.
    void OpenMatch(int row);
    QList<qint32> SelectedItems() const;
    SearchResultModel* Results() const { return model_; }

private:
    void Form_Load();
    // False, after telling the user, when a date box holds no date.
    bool ReadCriteria(SearchCriteria& criteria);

    ShowItem showItem_;
    QLineEdit* txtTitle_;
    QLineEdit* txtInventNo_;
    QLineEdit* txtDateFrom_;
    QLineEdit* txtDateTo_;
    // In the order of LookupKinds().
    std::array<QComboBox*, 5> lookups_{};
    std::array<QLabel*, 8> labels_{};
    QCheckBox* chkIncludeValuation_;
    QLineEdit* txtAmountLower_;
    QLineEdit* txtAmountUpper_;
    QTableView* lstItems_;
    SearchResultModel* model_;
    QLabel* lblCount_;
    QProgressBar* prgSearch_;
    QPushButton* cmdSearch_;
    QPushButton* cmdStandardReports_;
    QPushButton* cmdCustomReport_;
    QPushButton* cmdClose_;
};
