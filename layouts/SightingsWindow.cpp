/*
 * Carries out the sighting writes shared by both sightings windows. Add and Edit go through a
 * frmSpot dialog that refreshes the lists on close when it made changes, while AddAll and Remove
 * write directly through CSpottingItem.
 */
#include "layouts/SightingsWindow.h"

#include "layouts/CSpottingItem.h"
#include "layouts/frmSpot.h"

void SightingsWindow::OpenSpot(qint32 sightingId, qint32 occasionId, qint32 itemId) {
    auto* dialog = new frmSpot(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetSpottingID(occasionId);
    dialog->SetItemID(itemId);
    dialog->SetID(sightingId);
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (dialog->ChangesMade()) {
            Refresh();
        }
    });
    // A QPointer, so SpotDialog gives null once the dialog closes and deletes itself.
    spot_ = dialog;
    dialog->open();
}

void SightingsWindow::Add(qint32 candidateKey) {
    const QPair<qint32, qint32> pair = Sighting(candidateKey);
    // A new sighting has ID 0 and takes its occasion and item from Sighting.
    OpenSpot(0, pair.first, pair.second);
}

void SightingsWindow::AddAll(const QList<qint32>& candidateKeys) {
    QList<QPair<qint32, qint32>> pairs;
    pairs.reserve(candidateKeys.size());
    for (const qint32 key : candidateKeys) {
        pairs.append(Sighting(key));
    }
    CSpottingItem::AddAll(pairs);
}

void SightingsWindow::Edit(qint32 memberKey) {
    // An existing sighting is opened by its own ID alone; the occasion and item are passed as 0.
    OpenSpot(memberKey, 0, 0);
}

void SightingsWindow::Remove(qint32 memberKey) {
    CSpottingItem sighting;
    sighting.Load(memberKey);
    sighting.BeginEdit();
    sighting.Delete();
    sighting.ApplyEdit();
}
