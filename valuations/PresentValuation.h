#pragma once

#include <QString>
#include <optional>

#include "core/Money.h"

class CValuation;

// What an item is worth now: its present valuation, and the rule that an
// item has at most one.
class PresentValuation {
public:
    struct Value {
        Money amount;
        Money upper;
        bool isRange = false;
    };

    // The item's present valuation; none when no valuation is marked present.
    static std::optional<Value> Of(qint32 chattelId);
    // As shown on the item's pages: "lower - upper" for a range, in the
    // currency format; "(no present valuation)" when there is none.
    static QString Text(qint32 chattelId);

    // Whether the item has a valuation other than this one dated after it.
    static bool HasLaterValuation(const CValuation& valuation);
    // Clears the present flag of every valuation of the item but this one.
    static void ClearOthers(const CValuation& valuation);
};
