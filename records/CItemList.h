#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <vector>

#include "records/CItemDesc.h"

// One page of the item list as the navigator shows it: its key (which also
// names its menu entry) and its caption.
struct ItemPage {
    QString Key;
    QString Caption;
    int First = 0;  // 1-based positions in the ordered list, inclusive
    int Last = 0;
};

// One item as the item display shows it on a page.
struct ItemEntry {
    QString PicturePath;  // empty when the item has no default photograph
    qint32 ID = 0;
    QString Caption;
    QString SubCaption;
};

// The items of one page, in list order, and the field shown under each title.
struct ItemPageContent {
    QString SubTitleField;
    QList<ItemEntry> Entries;
};

// The ordered, filtered and paged list of the current collection's items.
// The main window never loads every item: it shows the pages built here in its
// navigator and asks for one page's items at a time.
class CItemList : public QObject {
    Q_OBJECT
public:
    explicit CItemList(QObject* parent = nullptr);

    // Rebuilds the list of the current collection from the filter's condition
    // and order choice and the application's sort direction, and its pages of
    // "NoItems" items. With showFirstPage, the first page becomes the open page
    // and PageToOpen() names it; the main window then opens it (OpenPage).
    // Failures are reported; the list is then left empty and false returned.
    bool OrganiseItems(bool showFirstPage);

    // The items at positions first..last (1-based, inclusive), read in one
    // query. An empty range gives an empty page; failures are reported and
    // give an empty page.
    ItemPageContent FetchChattels(int first, int last);

    // Makes the page with this key the open one and fetches its items.
    ItemPageContent OpenPage(const QString& key);

    bool IsEmpty() const { return items_.empty(); }
    int Count() const { return static_cast<int>(items_.size()); }
    int PageSize() const { return pageSize_; }
    // Position 1..Count().
    const CItemDesc& Item(int position) const;
    const std::vector<CItemDesc>& Items() const { return items_; }
    const QList<ItemPage>& Pages() const { return pages_; }
    // The key of the page to open after OrganiseItems, or empty text.
    const QString& PageToOpen() const { return pageToOpen_; }
    int OpenPageStart() const { return openStart_; }
    int OpenPageEnd() const { return openEnd_; }
    QString OpenPageKey() const;

    // 1-based position of an item, or 0 when it is not listed.
    int PositionOf(qint32 itemId) const;
    // The key of the page that holds a position, or empty text.
    QString PageKeyFor(int position) const;

    void Clear();

    // Page keys: "P" + first + last, six digits each.
    static QString MakePageKey(int first, int last);
    static bool IsPageKey(const QString& key);
    static int PageStart(const QString& key);
    static int PageEnd(const QString& key);

    // The list's statement for an order choice and direction over the given
    // filter condition (empty: none). Parameters: the condition's, then the
    // collection. Columns: ID, Title and, except for the entry and title
    // orders, the field the labels come from.
    static QString ListStatement(int orderBy, bool descending, const QString& condition);
    // The statement that reads the display entries of a set of items; its one
    // parameter is a JSON array of the keys.
    static const QString& PageStatement();
    static QList<ItemPage> BuildPages(const std::vector<CItemDesc>& items, int pageSize);

Q_SIGNALS:
    // Progress text for the window while a page is being read.
    void ProgressText(const QString& text);

private:
    void Organise(bool showFirstPage);
    ItemPageContent Fetch(int first, int last);

    std::vector<CItemDesc> items_;
    QList<ItemPage> pages_;
    int pageSize_ = 0;
    QString pageToOpen_;
    int openStart_ = 0;
    int openEnd_ = 0;
};

// The one item list of the main window.
CItemList& ItemList();
