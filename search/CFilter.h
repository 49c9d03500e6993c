#pragma once

#include <QString>
#include <QVariantList>

// The application-wide filter of the item list: the user's criteria (parts of
// the title and inventory number, the chosen maker, category, sub-category,
// medium and location) and the list's order choice. An empty filter lets
// every item through.
//
// The criteria become a condition over the Items table (referred to as
// "Items"). It never contains user text: every value is a ? placeholder and
// Parameters() holds the values in the same order, so the item list can
// combine it with its own conditions and bind everything. Texts match
// anywhere in the field, in any letter case of any alphabet, and typed "%"
// and "_" are plain characters.
class CFilter {
public:
    // Sort codes, shared by every order-by list and the item list.
    enum SortCode {
        OrderOfEntry = 0,
        AlarmCode = 1,
        Archived = 2,
        Artist = 3,
        Category = 4,
        DimensionsDepth = 5,
        DimensionsHeight = 6,
        DimensionsWidth = 7,
        InventoryNumber = 8,
        Location = 9,
        Medium = 10,
        OriginalDate = 11,
        OriginalDateApprox = 12,
        SubCategory = 13,
        Title = 14
    };

    // The criteria's readers carry a suffix: the plain names are the sort
    // codes above.
    // A lookup criterion: any value, items without one, or one lookup's ID.
    static constexpr qint32 kAny = 0;
    static constexpr qint32 kNotAssigned = -1;

    const QString& TitleText() const { return title_; }
    void SetTitle(const QString& text) { title_ = text; }
    const QString& InventoryNumberText() const { return inventoryNumber_; }
    void SetInventoryNumber(const QString& text) { inventoryNumber_ = text; }
    qint32 CategoryID() const { return category_; }
    void SetCategory(qint32 id) { category_ = id; }
    qint32 SubCategoryID() const { return subCategory_; }
    void SetSubCategory(qint32 id) { subCategory_ = id; }
    qint32 LocationID() const { return location_; }
    void SetLocation(qint32 id) { location_ = id; }
    qint32 ArtistID() const { return artist_; }
    void SetArtist(qint32 id) { artist_ = id; }
    qint32 MediumID() const { return medium_; }
    void SetMedium(qint32 id) { medium_ = id; }

    int OrderBy() const { return orderBy_; }
    void SetOrderBy(int code) { orderBy_ = code; }
    bool MostRecentFirst() const { return mostRecentFirst_; }
    void SetMostRecentFirst(bool recent) { mostRecentFirst_ = recent; }

    // The criteria as a condition without the WHERE keyword, empty when none
    // is set, and its values.
    QString Condition() const;
    QVariantList Parameters() const;
    // "WHERE " + the condition, or empty text when nothing narrows the list.
    QString GetFilterClause() const;
    // True once any criterion is set; "(not assigned)" counts.
    bool FilterActive() const;

    // Drops every criterion; the order choice stays.
    void ClearFilter();

private:
    QString title_;
    QString inventoryNumber_;
    qint32 category_ = kAny;
    qint32 subCategory_ = kAny;
    qint32 location_ = kAny;
    qint32 artist_ = kAny;
    qint32 medium_ = kAny;
    int orderBy_ = Title;
    bool mostRecentFirst_ = false;
};

// Narrowing of the current collection goes, the chosen order stays; a filter
// is made when there is none yet.
void ClearCurrentFilter();
