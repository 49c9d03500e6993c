#pragma once

// The filter applied to item lists. It starts empty: an empty filter lets
// every item of the current collection through.
class CFilter {
public:
    bool IsEmpty() const { return true; }
};
