#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class ValuationChart;
#include "valuations/frmValuation.h"

// An item's valuation history, newest first, with its present valuation and
// the shared list of valuation types. Each change is written at once.
class frmValuationHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmValuationHistory(QWidget* parent = nullptr);
    // Opens the window on an item, modal to parent; it goes when closed.
    static frmValuationHistory* Open(QWidget* parent, qint32 chattelId);

    // The item whose history is shown; setting it fills the window.
    void SetChattel(qint32 chattelId);
    qint32 Chattel() const { return chattelId_; }

    // The valuation dialog while it is open.
    frmValuation* ValuationDialog() const { return valuationDialog_; }

    // On-screen entries are keyed "V" + the valuation's key.
    static QString EntryKey(qint32 valuationId) {
        return QStringLiteral("V") + QString::number(valuationId);
    }

    // Handlers, public so that tests can drive them.
    void cmdValuationNew_Click();
    void cmdValuationEdit_Click();
    void cmdValuationRemove_Click();
    void cmdTypeAdd_Click();
    void cmdTypeRemove_Click();
    // Shows the item's history report in the report viewer, over this window.
    void cmdPrint_Click();

Q_SIGNALS:
    // A valuation was added, changed or removed.
    void ValuationsChanged(qint32 chattelId);

private:
    void PopulateValuationHistory();
    void PopulatePresentValuation();
    void PopulateTypes();
    void OpenValuation(qint32 valuationId);
    qint32 SelectedValuation() const;

    qint32 chattelId_ = 0;
    QPointer<frmValuation> valuationDialog_;

    QTreeWidget* lstHistory_;
    QLabel* lblPresentValuation_;
    ValuationChart* chtValuations_;
    QListWidget* lstTypes_;
    QPushButton* cmdValuationEdit_;
    QPushButton* cmdValuationRemove_;
    QPushButton* cmdTypeRemove_;
};
