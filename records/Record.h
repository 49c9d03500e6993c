#pragma once

#include <QString>
#include <concepts>

#include "core/AppError.h"
#include "records/RecordObject.h"

// A record object whose persistent fields live in one Props structure, with a
// saved copy for CancelEdit. Props must be copyable and start at its defaults.
template <class Props>
class Record : public RecordObject {
public:
    using RecordObject::RecordObject;

    // A field differs from what the edit began with; writing back the value
    // a field already holds is no change.
    bool HasChanges() const {
        if constexpr (std::equality_comparable<Props>) {
            return IsEditing() && !(p_ == saved_);
        } else {
            return IsDirty();
        }
    }

protected:
    void TakeSnapshot() override { saved_ = p_; }
    void RestoreSnapshot() override { p_ = saved_; }

    template <class T, class V>
    void Set(T Props::*field, V&& value) {
        RequireEditing();
        p_.*field = std::forward<V>(value);
        MarkDirty();
    }

    // A text field with a length limit; over-long text changes nothing.
    void SetText(QString Props::*field, const QString& value, int limit,
                 const QString& source = QStringLiteral("String Value too long")) {
        RequireEditing();
        if (limit > 0 && value.size() > limit) {
            throw AppError::StringTooLong(source);
        }
        p_.*field = value;
        MarkDirty();
    }

    // A fixed-width field: kept padded with blanks to its width and read back
    // trimmed.
    void SetFixed(QString Props::*field, const QString& value, int width) {
        RequireEditing();
        if (value.size() > width) {
            throw AppError::StringTooLong();
        }
        p_.*field = value.leftJustified(width, QLatin1Char(' '));
        MarkDirty();
    }

    Props p_{};
    Props saved_{};
};
