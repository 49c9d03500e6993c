#pragma once

#include "layouts/SightingsWindow.h"

// What was seen on one occasion: candidates are every item of a chosen
// spotting inventory (an item may be seen more than once); members are the
// occasion's sightings, by time.
class frmSpottingItems : public SightingsWindow {
    Q_OBJECT
public:
    explicit frmSpottingItems(QWidget* parent = nullptr);
    // Opens the window on an occasion, modal to parent; it goes when closed.
    static frmSpottingItems* Open(QWidget* parent, qint32 occasionId);

protected:
    int ChoiceType() const override { return 3; }
    Columns CandidateColumns() const override;
    Columns MemberColumns() const override;
    QList<LinkedItemRow> ReadCandidates(qint32 collectionId) const override;
    QList<LinkedItemRow> ReadMembers() const override;
    QPair<qint32, qint32> Sighting(qint32 candidateKey) const override {
        return {Owner(), candidateKey};
    }
    void RemoveAll() override;
    QString RemoveAllQuestion(int members) const override;
    int NewItemFunction() const override { return 0; }
    int NewCollectionFunction() const override { return -1; }
};
