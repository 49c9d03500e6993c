/*
 * Backs the collection functions declared in the header with database work on the current
 * connection and the global App() state. Lookups between type numbers and type names go through
 * the kTypeNames table. Removal deletes a collection's rows table by table and then rebuilds
 * App().Collections. Saving checks the type and the name before applying the edit. A new
 * collection then gets rows copied from a template or a source collection, through CopyRows and
 * CopyCaptions. Opening a collection sets CurrentCollectionID before its captions are loaded,
 * because LoadCaptionSet reads that field.
 */
#include "collections/modCollections.h"

#include <QStringList>
#include <memory>

#include "collections/CCaptionSet.h"
#include "collections/CCollection.h"
#include "collections/CCollections.h"
#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/modGeneral.h"

namespace {
const char kModule[] = "modCollections";

// One entry of the type box: a collection type number and the name shown for it. Types 0 and 1
// have no entry, so TypeNameFor gives an empty string for them.
struct TypeEntry {
    int type;
    const char* name;
};
const TypeEntry kTypeNames[] = {{2, "spotting group"},
                                {3, "spotting inventory"},
                                {4, "model inventory"},
                                {5, "general inventory"}};

// Every column but the key, so that a column added later is copied too. The
// table name is always one of the program's own.
QStringList CopyableColumns(Connection& db, const QString& table) {
    // Columns come back in cid order and the first row is skipped as the key. For columns ID,
    // CollectionID and Name, the result is CollectionID and Name.
    QStringList columns;
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
    for (bool first = true; !rs.AtEnd(); rs.MoveNext(), first = false) {
        if (!first) {
            columns.append(rs.Field(0).toString());
        }
    }
    return columns;
}

// Copies the rows of table that belong to sourceId as new rows of newId.
void CopyRows(const QString& table, qint32 sourceId, qint32 newId) {
    Connection& db = App().Db();
    const QStringList columns = CopyableColumns(db, table);
    QStringList quoted;
    QStringList selected;
    for (const QString& column : columns) {
        // Each name is double-quoted, with any embedded quote doubled, so a column named like a
        // keyword still works. The table name itself is inserted unquoted.
        const QString name = QLatin1Char('"') +
                             QString(column).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                             QLatin1Char('"');
        quoted.append(name);
        // The CollectionID column is selected as a placeholder instead of its value, so the copies
        // carry the new collection's ID.
        selected.append(column.compare(QStringLiteral("CollectionID"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("?")
                            : name);
    }
    // The bind order follows the placeholders: the one in the select list (newId) comes before the
    // one in WHERE (sourceId). With columns CollectionID and Name this runs INSERT INTO t
    // ("CollectionID", "Name") SELECT ?, "Name" FROM t WHERE CollectionID = ? ORDER BY ID.
    db.Execute(
        QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE CollectionID = ? ORDER BY ID")
            .arg(table, quoted.join(QStringLiteral(", ")), selected.join(QStringLiteral(", "))),
        {newId, sourceId});
}
}  // namespace

SectionWords WordsForSection(int section) {
    switch (section) {
        case 1:
            return {QStringLiteral(" layout"), QStringLiteral(" layouts"),
                    QStringLiteral(" - Layouts")};
        case 2:
            return {QStringLiteral(" spotting group"), QStringLiteral(" spotting groups"),
                    QStringLiteral(" - Spotting")};
        // Any section other than 1 or 2, including negative values, gets the inventory words.
        default:
            return {QStringLiteral(" inventory"), QStringLiteral(" inventories"),
                    QStringLiteral(" - Inventories")};
    }
}

QString SectionTitle(int section) {
    return kAppTitle + WordsForSection(section).titleSuffix;
}

QString TypeNameFor(int collectionType) {
    for (const TypeEntry& entry : kTypeNames) {
        if (entry.type == collectionType) {
            return QString::fromLatin1(entry.name);
        }
    }
    return QString();
}

// The comparison is exact and case-sensitive, so "Model inventory" gives -1.
int TypeForTypeName(const QString& name) {
    for (const TypeEntry& entry : kTypeNames) {
        if (name == QLatin1String(entry.name)) {
            return entry.type;
        }
    }
    return -1;
}

QString TypeLabelFor(int collectionType) {
    return collectionType >= 3
               ? QStringLiteral("(") + TypeNameFor(collectionType) + QStringLiteral(")")
               : QString();
}

void GetCollections() {
    // The new list is filled before it replaces the old one, so if LoadAll throws,
    // App().Collections keeps the previous list.
    auto collections = std::make_unique<CCollections>();
    collections->LoadAll(App().CurrentCollectionType);
    App().Collections = std::move(collections);
}

bool RemoveCollection(qint32 id) {
    return Guarded(kModule, "RemoveCollection", [id] {
        const QString answer = MessageService::Instance().ShowMessage(
            QStringLiteral("Warning"),
            QStringLiteral("The remove function will also remove all associated items and "
                           "references. Are you sure you wish to continue?"),
            QString(), true, true, false, false);
        // Any answer other than "Yes" leaves the database untouched and returns false.
        if (answer != QStringLiteral("Yes")) {
            return false;
        }
        AppState& app = App();
        // This is marked before the deletions start, so the current collection counts as unchosen
        // even if a later statement fails.
        if (id == app.CurrentCollectionID) {
            app.NoCollectionChosen = true;
        }
        // In this order; a failure stops the rest, and what already went stays
        // gone. Sub-categories, captions and the settings row are kept.
        static const char* const kSteps[] = {
            "DELETE FROM Collections WHERE ID = ?",
            "DELETE FROM Artists WHERE CollectionID = ?",
            "DELETE FROM HTMLFields WHERE CollectionID = ?",
            "DELETE FROM Category WHERE CollectionID = ?",
            "DELETE FROM Location WHERE CollectionID = ?",
            "DELETE FROM Items WHERE CollectionID = ?",
            "DELETE FROM Medium WHERE CollectionID = ?",
            "DELETE FROM ValuationTypes WHERE CollectionID = ?",
        };
        Connection& db = app.Db();
        for (const char* sql : kSteps) {
            db.Execute(QString::fromLatin1(sql), {id});
        }
        // Once the Items rows are gone, spotting links become orphaned on either side: a spotting
        // occasion or a spotted item that no longer exists. Both kinds of link are cleared here.
        db.Execute(QStringLiteral(
            "DELETE FROM SpottingItems WHERE SpottingID NOT IN (SELECT ID FROM Items)"));
        db.Execute(
            QStringLiteral("DELETE FROM SpottingItems WHERE ItemID NOT IN (SELECT ID FROM Items)"));
        // The list is rebuilt before the signal so that listeners read the list without the
        // removed collection.
        GetCollections();
        Q_EMIT AppEvents::Instance().CollectionsChanged();
        return true;
    });
}

void LoadCaptionSet() {
    Guarded(kModule, "LoadCaptionSet", [] {
        // Same replace-after-load pattern as GetCollections; the captions are those of whatever
        // CurrentCollectionID holds at this moment.
        auto captions = std::make_unique<CCaptionSet>();
        captions->LoadForCollection(App().CurrentCollectionID);
        App().CaptionSet = std::move(captions);
    });
}

void OpenCollection(qint32 id) {
    AppState& app = App();
    // This must be set before LoadCaptionSet, which loads captions for CurrentCollectionID.
    app.CurrentCollectionID = id;
    app.IsBusy = true;
    LoadCaptionSet();
    app.IsBusy = false;
    Q_EMIT AppEvents::Instance().CollectionChosen(id);
}

void ChooseCollection(bool keepCurrent) {
    // The current collection is always kept, whatever keepCurrent says; only the captions are
    // reloaded.
    Q_UNUSED(keepCurrent);
    AppState& app = App();
    app.IsBusy = true;
    LoadCaptionSet();
    app.IsBusy = false;
    Q_EMIT AppEvents::Instance().CollectionCaptionsChanged(app.CurrentCollectionID);
}

QString CollectionWindowTitle(bool afterCaptionEdit) {
    return GuardedOr(kModule, "CollectionWindowTitle", kAppTitle, [afterCaptionEdit] {
        const AppState& app = App();
        // Layouts have no name in the title. Type 2 gets the spotting words, and every other type
        // gets the inventory words.
        if (app.CurrentCollectionType == 1) {
            return SectionTitle(1);
        }
        CCollection collection;
        collection.Load(app.CurrentCollectionID);
        // For a collection named Locos this gives kAppTitle + " - Inventories [Locos]", or "... -
        // Inventories[Locos]" after a caption edit. Any failure gives kAppTitle alone.
        return SectionTitle(app.CurrentCollectionType == 2 ? 2 : 0) +
               (afterCaptionEdit ? QStringLiteral("[") : QStringLiteral(" [")) +
               collection.CollectionName() + QStringLiteral("]");
    });
}

QString ConfigureMenuCaption(const QString& fieldName) {
    // Without a loaded caption set the caption is empty, so the entry reads just "...".
    const QString caption = App().CaptionSet ? App().CaptionSet->Caption(fieldName) : QString();
    return fieldName == QStringLiteral("Artist") ? caption + QStringLiteral(" (Library)...")
                                                 : caption + QStringLiteral("...");
}

bool CollectionNameTaken(const QString& name) {
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT ID FROM Collections WHERE CollectionName = ?"), {name});
    return !rs.AtEnd();
}

QList<QPair<qint32, QString>> CollectionsOfType(int collectionType) {
    QList<QPair<qint32, QString>> result;
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT ID, CollectionName FROM Collections WHERE CollectionType = ? "
                       "ORDER BY CollectionName"),
        {collectionType});
    for (; !rs.AtEnd(); rs.MoveNext()) {
        result.append({rs.Field(0).toInt(), rs.Field(1).toString()});
    }
    return result;
}

void CreateCollectionSettings(qint32 newId) {
    // The System rows of collection 0 act as the template for a new collection's settings.
    CopyRows(QStringLiteral("System"), 0, newId);
}

void CopyCaptions(qint32 sourceId, qint32 newId) {
    App().Db().Execute(
        QStringLiteral(
            "INSERT INTO Captions (FieldName, Caption, CollectionID) "
            "SELECT FieldName, Caption, ? FROM Captions WHERE CollectionID = ? ORDER BY ID"),
        {newId, sourceId});
}

void CopyLookupLists(qint32 sourceId, qint32 newId) {
    for (const char* table : {"Artists", "Category", "Location", "Medium", "SubCategory"}) {
        CopyRows(QString::fromLatin1(table), sourceId, newId);
    }
}

bool SaveCollection(CCollection& collection, const QString& openedName, const QString& typeName,
                    const CaptionSource& source) {
    MessageService& messages = MessageService::Instance();
    const int type = TypeForTypeName(typeName);
    // The type is checked first, so a missing type is reported even when the name is also a
    // duplicate.
    if (type < 0) {
        messages.ShowMessage(QStringLiteral("Input Error"),
                             QStringLiteral("Please specify an inventory type."), QString(), false,
                             false, true, false);
        return false;
    }
    const QString name = collection.CollectionName().trimmed();
    // An existing collection is checked only when its trimmed name differs from the trimmed opened
    // name. Opening "Locos" and saving " Locos " therefore does not find its own row as a
    // duplicate.
    if ((collection.IsNew() || name != openedName.trimmed()) && CollectionNameTaken(name)) {
        messages.ShowMessage(QStringLiteral("Input Error"),
                             QStringLiteral("Collection name already exists. Save cancelled."),
                             QString(), false, false, true, false);
        return false;
    }
    const bool isNew = collection.IsNew();
    // Stored as checked: blanks at the ends would let a second "Locos" past
    // the duplicate check.
    collection.SetCollectionName(name);
    collection.SetCollectionType(static_cast<qint16>(type));
    // The edit is applied and a fresh one begun, so the object stays editable in the window. The
    // ID is read after ApplyEdit, so it is the stored row's key.
    collection.ApplyEdit();
    collection.BeginEdit();
    if (isNew) {
        const qint32 newId = collection.ID();
        CreateCollectionSettings(newId);
        // For a type default, the caption rows stored under a CollectionID equal to the type
        // number are copied, e.g. type 4 copies the rows of CollectionID 4.
        if (source.kind == CaptionSource::TypeDefault) {
            CopyCaptions(type, newId);
        } else if (source.collectionId != 0) {
            CopyCaptions(source.collectionId, newId);
            if (source.withLookups) {
                CopyLookupLists(source.collectionId, newId);
            }
        }
    }
    return true;
}
