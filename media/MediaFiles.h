#pragma once

#include "core/AppState.h"
#include "records/RecordList.h"

// The documents or clips of one item in the order they were added, keyed
// "K" + ID.
template <class T>
class MediaFiles : public RecordList<T> {
public:
    // Appends the item's rows to what the list holds.
    void Load(qint32 chattelId) {
        for (Recordset rs = App().Db().OpenRecordset(
                 QStringLiteral("SELECT * FROM %1 WHERE ChattelID = ? ORDER BY ID").arg(T::kTable),
                 {chattelId});
             !rs.AtEnd(); rs.MoveNext()) {
            auto file = std::make_unique<T>();
            const qint32 id = rs.Field(QStringLiteral("ID")).toInt();
            file->Fill(id, rs);
            this->Add(std::move(file), this->KeyFor(id));
        }
    }
    static qint32 Count2(qint32 chattelId) { return MediaFiles::CountRows(T::kTable, chattelId); }
    static bool TitleExists(qint32 chattelId, const QString& title) {
        return T::TitleExists(T::kTable, chattelId, title);
    }
};
