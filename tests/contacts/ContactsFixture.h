/*
 * Gives tests two helpers that create a group or a contact through the record classes' begin-edit,
 * set, apply-edit sequence and return the new row's ID. Contacts made here never set the fixed
 * flag.
 */
#pragma once

#include <QString>

#include "contacts/CContactDetail.h"
#include "contacts/CGroup.h"

// Address-book rows written through the record classes, as the windows write
// them.

inline qint32 AddGroup(const QString& name) {
    CGroup group;
    group.BeginEdit();
    group.SetName(name);
    group.ApplyEdit();
    return group.ID();
}

// All fields after the name default to empty, so callers only pass the leading ones they need. A
// group of 0 means the contact has no group.
inline qint32 AddContact(const QString& name, qint32 groupId = 0, const QString& email = {},
                         const QString& website = {}, const QString& telephone = {},
                         const QString& address = {}, const QString& mobile = {},
                         const QString& notes = {}) {
    CContactDetail contact;
    contact.BeginEdit();
    contact.SetName(name);
    contact.SetGroupID(groupId);
    contact.SetEmail(email);
    contact.SetWebSite(website);
    contact.SetTelHome(telephone);
    contact.SetAddress(address);
    contact.SetMobile(mobile);
    contact.SetNotes(notes);
    contact.ApplyEdit();
    return contact.ID();
}
