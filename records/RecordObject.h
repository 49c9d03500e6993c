#pragma once

#include <QObject>
#include <QString>

#include "records/BrokenRules.h"

// The edit lifecycle every record shares: load, begin an edit, change, then
// apply or cancel; a deletion is only marked until the edit is applied.
// Subclasses supply the three row steps and the snapshot of their fields.
class RecordObject : public QObject {
    Q_OBJECT
public:
    explicit RecordObject(QObject* parent = nullptr);

    void BeginEdit();
    void CancelEdit();
    void ApplyEdit();
    void Delete();

    bool IsNew() const { return isNew_; }
    bool IsDirty() const { return isDirty_; }
    bool IsDeleted() const { return isDeleted_; }
    bool IsEditing() const { return isEditing_; }
    bool IsValid() const { return rules_.Count() == 0; }
    BrokenRules& Rules() { return rules_; }

Q_SIGNALS:
    void Valid(bool valid);

protected:
    // Call first in a property write; throws 445 outside an edit.
    void RequireEditing() const;
    void MarkDirty() { isDirty_ = true; }
    // Call at the start of Load(key, ...); throws 445 unless fresh and idle.
    void RequireLoadable() const;
    void MarkLoaded() { isNew_ = false; }

    virtual void TakeSnapshot() = 0;
    virtual void RestoreSnapshot() = 0;
    virtual void SaveRow() = 0;    // insert when IsNew(), else update
    virtual void DeleteRow() = 0;  // and the rows that depend on it

private:
    BrokenRules rules_;
    bool isNew_ = true;
    bool isDeleted_ = false;
    bool isDirty_ = false;
    bool isEditing_ = false;
};
