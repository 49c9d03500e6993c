/*
 * Runs the edit lifecycle shared by records: BeginEdit snapshots the fields, property writes need
 * the open edit, and Delete only marks. ApplyEdit then deletes, saves or does nothing, and
 * CancelEdit restores the snapshot. The Valid signal follows the broken rules.
 */
#include "records/RecordObject.h"

#include "core/AppError.h"

RecordObject::RecordObject(QObject* parent) : QObject(parent) {
    // The broken-rules object reports changes in validity, and the record passes them on as
    // Valid(false) or Valid(true).
    connect(&rules_, &BrokenRules::BrokenRule, this, [this] { Q_EMIT Valid(false); });
    connect(&rules_, &BrokenRules::NoBrokenRules, this, [this] { Q_EMIT Valid(true); });
}

void RecordObject::RequireEditing() const {
    if (!isEditing_) {
        throw AppError::NotSupported();
    }
}

void RecordObject::RequireLoadable() const {
    // A load needs an object that has never been loaded or saved and is not in an edit.
    if (isEditing_ || !isNew_) {
        throw AppError::NotSupported();
    }
}

void RecordObject::BeginEdit() {
    if (isEditing_) {
        throw AppError::NotSupported();
    }
    TakeSnapshot();
    isEditing_ = true;
}

void RecordObject::CancelEdit() {
    RequireEditing();
    isDeleted_ = false;
    isDirty_ = false;
    isEditing_ = false;
    // The flags are cleared before the fields are restored, so nothing read afterwards counts as
    // changed.
    RestoreSnapshot();
}

void RecordObject::Delete() {
    RequireEditing();
    isDeleted_ = true;
    isDirty_ = true;
}

void RecordObject::ApplyEdit() {
    RequireEditing();
    // Deleting a loaded row runs the subclass's DeleteRow and leaves the object new again, so a
    // later save would insert it.
    if (isDeleted_ && !isNew_) {
        DeleteRow();
        isNew_ = true;
        isDeleted_ = false;
    } else if (isDirty_ || isNew_) {
        // An invalid record throws before anything is written, and the edit stays open so the user
        // can correct it.
        if (!IsValid()) {
            throw AppError::NotSupported();
        }
        SaveRow();
        // A fresh snapshot after saving makes a later CancelEdit return to the saved values, not
        // the ones loaded before.
        TakeSnapshot();
        isNew_ = false;
    }
    isDirty_ = false;
    isEditing_ = false;
}
