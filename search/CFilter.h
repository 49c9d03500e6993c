#pragma once

#include <QString>
#include <QVariantList>

// The application-wide filter of the item list: which items of the current
// collection are listed, and in which order. An empty filter lets every item
// through.
//
// The narrowing itself is a condition over the Items table (referred to as
// "Items"), written without the WHERE keyword. It never contains user text:
// every value is a ? placeholder and Parameters() holds the values in the same
// order, so the item list can combine it with its own conditions and bind
// everything. The filter window turns its criteria into such a condition.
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

    const QString& Condition() const { return condition_; }
    const QVariantList& Parameters() const { return parameters_; }
    void SetCondition(const QString& condition, const QVariantList& parameters) {
        condition_ = condition.trimmed();
        parameters_ = condition_.isEmpty() ? QVariantList() : parameters;
    }

    // "WHERE " + the condition, or empty text when nothing narrows the list.
    QString GetFilterClause() const {
        return condition_.isEmpty() ? QString() : QStringLiteral("WHERE ") + condition_;
    }
    bool FilterActive() const { return !condition_.isEmpty(); }
    bool IsEmpty() const { return !FilterActive(); }

    // Drops the narrowing; the order choice stays.
    void ClearFilter() {
        condition_.clear();
        parameters_.clear();
    }

    int OrderBy() const { return orderBy_; }
    void SetOrderBy(int code) { orderBy_ = code; }

private:
    QString condition_;
    QVariantList parameters_;
    int orderBy_ = Title;
};
