/*
 * Declares the contact group record: its three stored fields and accessors whose setters go
 * through Record's Set.
 */
#pragma once

#include <QString>

#include "records/Record.h"

class Recordset;

struct GroupProps {
    qint32 ID = 0;
    QString Name;
    bool Fixed = false;
    // Defaulted, so equality covers all three fields.
    bool operator==(const GroupProps&) const = default;
};

// A named group of contacts.
class CGroup : public Record<GroupProps> {
    Q_OBJECT
public:
    using Record::Record;

    qint32 ID() const { return p_.ID; }
    void SetID(qint32 id) { Set(&GroupProps::ID, id); }
    // Read back trimmed; the name is stored exactly as it was set.
    QString Name() const { return p_.Name.trimmed(); }
    void SetName(const QString& name) { Set(&GroupProps::Name, name); }
    bool Fixed() const { return p_.Fixed; }
    void SetFixed(bool fixed) { Set(&GroupProps::Fixed, fixed); }
    bool EditingGroup() const { return IsEditing(); }

    // A key with no row is a database error.
    void Load(qint32 id);

private:
    // CGroups fills its list through the private Fill.
    friend class CGroups;
    void Fill(const Recordset& row);
    void SaveRow() override;
    void DeleteRow() override;
};
