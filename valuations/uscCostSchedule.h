#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "valuations/frmCostSchedule.h"

class CCostSchedule;
class QLabel;
class QPushButton;
class QTreeWidget;

// The cost entries of one item with their totals and balance; entries are
// added, edited and removed from here, each change written at once.
class uscCostSchedule : public QWidget {
    Q_OBJECT
public:
    explicit uscCostSchedule(QWidget* parent = nullptr);
    ~uscCostSchedule() override;

    // Writing the item's key fills the view.
    void SetChattelID(qint32 chattelId);
    qint32 ChattelID() const { return chattelId_; }
    void PopulateCostSchedule();

    // The entry dialog while it is open.
    frmCostSchedule* EntryDialog() const { return dialog_; }

    // Handlers, public so that tests can drive them.
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();

Q_SIGNALS:
    // Entries were added, changed or removed.
    void CostsChanged(qint32 chattelId);

private:
    void ShowDialog(std::unique_ptr<CCostSchedule> entry, const QString& cancelCaption);
    qint32 SelectedEntry() const;

    qint32 chattelId_ = 0;
    QPointer<frmCostSchedule> dialog_;
    std::unique_ptr<CCostSchedule> editing_;

    QTreeWidget* lstCosts_;
    QLabel* lblTotBudget_;
    QLabel* lblTotActual_;
    QLabel* lblBalance_;
    QPushButton* cmdEdit_;
    QPushButton* cmdRemove_;
};
