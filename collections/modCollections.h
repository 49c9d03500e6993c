#pragma once

#include <QList>
#include <QPair>
#include <QString>

class CCollection;

// Collections as the rest of the program sees them: the list of the current
// section, opening one, removing one, and what a new one starts with.

// The words a section uses for its collections: 0 (and anything but 1 and 2)
// inventories, 1 layouts, 2 spotting groups. Singular and plural start with
// a blank, as they follow a number.
struct SectionWords {
    QString singular;
    QString plural;
    QString titleSuffix;  // " - Inventories", " - Layouts", " - Spotting"
};
SectionWords WordsForSection(int section);
// "Gaugemark - Inventories" and so on: the main window's title on a section.
QString SectionTitle(int section);

// The entries of the collection window's type box, by collection type.
inline const QString kNoTypeName = QStringLiteral("(none specified)");
QString TypeNameFor(int collectionType);   // "spotting group" (2) ... "general inventory" (5)
int TypeForTypeName(const QString& name);  // -1 for "(none specified)" and anything unknown
// "(model inventory)" and the like on the collections page; empty for 0, 1, 2.
QString TypeLabelFor(int collectionType);

// Rebuilds App().Collections for CurrentCollectionType.
void GetCollections();

// Asks first; removes the collection with its items and lookups, statement by
// statement, stopping at the first failure (which is reported). Returns true
// when everything went and the list was rebuilt.
bool RemoveCollection(qint32 id);

// Replaces the global caption set with the current collection's captions.
void LoadCaptionSet();
// Makes a collection the current one: its captions are loaded and
// AppEvents::CollectionChosen tells every view.
void OpenCollection(qint32 id);
// Refreshes whatever shows captions or the collection's name (after the
// captions were edited), keeping the current collection; tells the views
// through AppEvents::CollectionCaptionsChanged.
void ChooseCollection(bool keepCurrent);
// The main window's title for the current collection. afterCaptionEdit gives
// the form used by ChooseCollection, with no blank before the bracket.
QString CollectionWindowTitle(bool afterCaptionEdit = false);
// The configuration menu entry for a lookup field of the current collection:
// caption + "...", and for "Artist" caption + " (Library)...".
QString ConfigureMenuCaption(const QString& fieldName);

// Database comparison, so names that differ only in case are taken.
bool CollectionNameTaken(const QString& name);
// (ID, name) of the collections of one type, in name order.
QList<QPair<qint32, QString>> CollectionsOfType(int collectionType);

// What a new collection is given besides its own row.
void CreateCollectionSettings(qint32 newId);
void CopyCaptions(qint32 sourceId, qint32 newId);
// Artists, Category, Location, Medium and SubCategory rows, under new keys.
void CopyLookupLists(qint32 sourceId, qint32 newId);

// Where a new collection's captions come from.
struct CaptionSource {
    enum Kind { TypeDefault, CopyCollection };
    Kind kind = TypeDefault;
    qint32 collectionId = 0;  // CopyCollection: the chosen one, 0 when none was chosen
    bool withLookups = false;
};

// The collection window's save: checks the type and the name, applies the
// edit (and opens a new one), and gives a new collection its settings row,
// captions and, if asked, lookup lists. Messages go to the user; returns true
// when saved. Database failures throw.
bool SaveCollection(CCollection& collection, const QString& openedName, const QString& typeName,
                    const CaptionSource& source);
