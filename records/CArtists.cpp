#include "records/CArtists.h"

#include "core/AppState.h"

void CArtists::Load(qint32 collectionId) {
    // One query for the whole list rather than one per maker.
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT * FROM Artists WHERE CollectionID = ? ORDER BY Name, ID"),
        {collectionId});
    Clear();
    for (; !rs.AtEnd(); rs.MoveNext()) {
        auto artist = std::make_unique<CArtist>();
        artist->Fill(rs);
        const qint32 id = artist->ID();
        Add(std::move(artist), KeyFor(id));
    }
}
