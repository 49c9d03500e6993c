#pragma once

#include "layouts/LinkedItemsWindow.h"

// The models on a layout: candidates are the items of a chosen model
// inventory not yet on it; members are every item on it, from any inventory.
class frmLayoutItems : public LinkedItemsWindow {
    Q_OBJECT
public:
    explicit frmLayoutItems(QWidget* parent = nullptr);
    // Opens the window on a layout, modal to parent; it goes when closed.
    static frmLayoutItems* Open(QWidget* parent, qint32 layoutId);

protected:
    int ChoiceType() const override { return 4; }
    Columns CandidateColumns() const override;
    Columns MemberColumns() const override { return CandidateColumns(); }
    QList<LinkedItemRow> ReadCandidates(qint32 collectionId) const override;
    QList<LinkedItemRow> ReadMembers() const override;
    void Add(qint32 candidateKey) override;
    void AddAll(const QList<qint32>& candidateKeys) override;
    void Remove(qint32 memberKey) override;
    void RemoveAll() override;
    QString RemoveAllQuestion(int members) const override;
    int NewItemFunction() const override { return 0; }
    int NewCollectionFunction() const override { return 1; }
};
