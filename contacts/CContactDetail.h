#pragma once

#include <QString>

#include "records/Record.h"

class Recordset;

struct ContactDetailProps {
    qint32 GroupID = 0;
    QString GroupName;
    qint32 ID = 0;
    QString Name;
    QString Address;
    QString TelHome;
    QString Mobile;
    QString Email;
    QString WebSite;
    bool Fixed = false;
    QString Notes;
    bool operator==(const ContactDetailProps&) const = default;
};

// One entry of the address book, optionally in one group (GroupID 0 for none).
class CContactDetail : public Record<ContactDetailProps> {
    Q_OBJECT
public:
    using Record::Record;

    qint32 ID() const { return p_.ID; }
    void SetID(qint32 id) { Set(&ContactDetailProps::ID, id); }
    qint32 GroupID() const { return p_.GroupID; }
    void SetGroupID(qint32 id) { Set(&ContactDetailProps::GroupID, id); }
    // As loaded; a group that no longer exists gives empty text.
    QString GroupName() const { return p_.GroupName; }

    // The texts read back trimmed; the notes read as stored.
    QString Name() const { return p_.Name.trimmed(); }
    void SetName(const QString& v) { Set(&ContactDetailProps::Name, v); }
    QString Address() const { return p_.Address.trimmed(); }
    void SetAddress(const QString& v) { Set(&ContactDetailProps::Address, v); }
    QString TelHome() const { return p_.TelHome.trimmed(); }
    void SetTelHome(const QString& v) { Set(&ContactDetailProps::TelHome, v); }
    QString Mobile() const { return p_.Mobile.trimmed(); }
    void SetMobile(const QString& v) { Set(&ContactDetailProps::Mobile, v); }
    QString Email() const { return p_.Email.trimmed(); }
    void SetEmail(const QString& v) { Set(&ContactDetailProps::Email, v); }
    QString WebSite() const { return p_.WebSite.trimmed(); }
    void SetWebSite(const QString& v) { Set(&ContactDetailProps::WebSite, v); }
    QString Notes() const { return p_.Notes; }
    void SetNotes(const QString& v) { Set(&ContactDetailProps::Notes, v); }
    bool Fixed() const { return p_.Fixed; }
    void SetFixed(bool v) { Set(&ContactDetailProps::Fixed, v); }
    bool EditingDetail() const { return IsEditing(); }

    // Reads the contact and its group's name; a key with no row is a
    // database error.
    void Load(qint32 id);
    // Removes the row at once, outside the edit lifecycle.
    void DeleteObject();

    // The contact's columns with its group's name as GroupName; a WHERE
    // clause may follow.
    static const QString& SelectSql();

private:
    friend class CContactDetails;
    void Fill(const Recordset& row);
    void SaveRow() override;
    void DeleteRow() override;
};
