#pragma once

#include <QString>

// What the main window needs from whatever edits the current item, to ask
// before the user leaves an item with unsaved changes.
class CurrentItemEditor {
public:
    virtual ~CurrentItemEditor() = default;
    virtual bool HasCurrentItem() const = 0;
    virtual bool CurrentItemChanged() const = 0;
    virtual QString CurrentItemTitle() const = 0;
    // Applies the changes; false when they could not be saved.
    virtual bool SaveCurrentItem() = 0;
    virtual void CancelCurrentItemChanges() = 0;
    // Leaves the editing state and begins a fresh edit of the same item.
    virtual void RestartEditing() = 0;
};
