#pragma once

#include <QDialog>

#include "valuations/uscCostSchedule.h"

class QLabel;

// The Costs window: one item's cost schedule, modal.
class frmChattelCostSchedule : public QDialog {
    Q_OBJECT
public:
    explicit frmChattelCostSchedule(QWidget* parent = nullptr);
    // Opens the window on an item, modal to parent; it goes when closed.
    static frmChattelCostSchedule* Open(QWidget* parent, qint32 chattelId, const QString& title);

    void SetChattelID(qint32 chattelId) { view_->SetChattelID(chattelId); }
    qint32 ChattelID() const { return view_->ChattelID(); }
    void SetChattelTitle(const QString& title);
    uscCostSchedule* View() const { return view_; }
    // Shows the item's cost schedule report in the report viewer, over this
    // window.
    void cmdPrint_Click();

private:
    uscCostSchedule* view_;
    QLabel* lblChattelTitle_;
};
