#pragma once

#include <QPair>
#include <QPointer>

#include "layouts/LinkedItemsWindow.h"

#include "layouts/frmSpot.h"

// The two windows of sightings: members are sightings (keyed by their own
// row), edited one at a time in frmSpot. A subclass says which end of the
// sighting its owner is.
class SightingsWindow : public LinkedItemsWindow {
    Q_OBJECT
public:
    // The sighting window while it is open.
    frmSpot* SpotDialog() const { return spot_; }

protected:
    using LinkedItemsWindow::LinkedItemsWindow;

    // The (occasion, item) pair a candidate makes with the owner.
    virtual QPair<qint32, qint32> Sighting(qint32 candidateKey) const = 0;

    void Add(qint32 candidateKey) override;
    void AddAll(const QList<qint32>& candidateKeys) override;
    void Edit(qint32 memberKey) override;
    void Remove(qint32 memberKey) override;

private:
    void OpenSpot(qint32 sightingId, qint32 occasionId, qint32 itemId);

    QPointer<frmSpot> spot_;
};
