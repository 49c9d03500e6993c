#pragma once

#include "layouts/SightingsWindow.h"

// When one item was seen: candidates are every occasion of a chosen spotting
// group, by date; members are the item's sightings in every group.
class frmSpottedItems : public SightingsWindow {
    Q_OBJECT
public:
    explicit frmSpottedItems(QWidget* parent = nullptr);
    // Opens the window on a spotted item, modal to parent; it goes when
    // closed.
    static frmSpottedItems* Open(QWidget* parent, qint32 itemId);

protected:
    int ChoiceType() const override { return 2; }
    Columns CandidateColumns() const override;
    Columns MemberColumns() const override;
    QList<LinkedItemRow> ReadCandidates(qint32 collectionId) const override;
    QList<LinkedItemRow> ReadMembers() const override;
    QPair<qint32, qint32> Sighting(qint32 candidateKey) const override {
        return {candidateKey, Owner()};
    }
    void RemoveAll() override;
    QString RemoveAllQuestion(int members) const override;
    int NewItemFunction() const override { return 2; }
    int NewCollectionFunction() const override { return 2; }
};
