/*
 * Converts between stored contacts and ContactCards, and turns imported cards into stored
 * contacts. PlanImport compares trimmed cards with every stored contact by a key built from all
 * eight texts, dropping matches. Add writes whatever cards it is given, and any groups they need,
 * inside one transaction.
 */
#include "contacts/ContactExchange.h"

#include <QSet>

#include "contacts/CContactDetails.h"
#include "contacts/CGroups.h"
#include "core/AppState.h"
#include "core/Transaction.h"

namespace {
// The card as stored contacts read back: trimmed texts, as the dialog saves.
ContactCard Normalised(const ContactCard& card) {
    return {card.name.trimmed(),    card.group.trimmed(),  card.address.trimmed(),
            card.telHome.trimmed(), card.mobile.trimmed(), card.email.trimmed(),
            card.webSite.trimmed(), card.notes.trimmed()};
}

// Fields are joined with a separator, so text shifting between neighbouring fields changes the
// key.
QString KeyOf(const ContactCard& c) {
    // Case matters to the user's eye, so it matters here too.
    return QStringList{c.name, c.group, c.address, c.telHome, c.mobile, c.email, c.webSite, c.notes}
        .join(QChar(0x1F));
}
}  // namespace

ContactCard ContactExchange::CardOf(const CContactDetail& contact) {
    return {contact.Name(),   contact.GroupName(), contact.Address(), contact.TelHome(),
            contact.Mobile(), contact.Email(),     contact.WebSite(), contact.Notes()};
}

ContactExchange::Plan ContactExchange::PlanImport(const QList<ContactCard>& cards) {
    CContactDetails stored;
    stored.Load();
    QSet<QString> known;
    for (const CContactDetail* contact : stored) {
        // Stored notes are not trimmed on read, so Normalised trims them here. A contact whose
        // group is gone keys with an empty group, just like a card with none.
        known.insert(KeyOf(Normalised(CardOf(*contact))));
    }
    Plan plan;
    for (const ContactCard& card : cards) {
        const ContactCard c = Normalised(card);
        const QString key = KeyOf(c);
        if (known.contains(key)) {
            ++plan.duplicates;
            continue;
        }
        // Adding the key means a repeat within the file also counts as a duplicate: two equal
        // cards, neither stored, give one card in toAdd and duplicates 1.
        known.insert(key);
        plan.toAdd.append(c);
    }
    return plan;
}

QList<qint32> ContactExchange::Add(const QList<ContactCard>& cards) {
    Transaction transaction(App().Db());
    QList<qint32> added;
    for (const ContactCard& card : cards) {
        qint32 groupId = 0;
        if (!card.group.isEmpty()) {
            // Looked up inside the transaction, so a group created for an earlier card is found
            // and reused rather than made twice.
            groupId = CGroups::GetGroupID(card.group);
            if (groupId == 0) {
                CGroup group;
                group.BeginEdit();
                group.SetName(card.group);
                group.SetFixed(false);
                group.ApplyEdit();
                groupId = group.ID();
            }
        }
        CContactDetail contact;
        contact.BeginEdit();
        contact.SetGroupID(groupId);
        contact.SetName(card.name);
        contact.SetAddress(card.address);
        contact.SetTelHome(card.telHome);
        contact.SetMobile(card.mobile);
        contact.SetEmail(card.email);
        contact.SetWebSite(card.webSite);
        contact.SetNotes(card.notes);
        contact.ApplyEdit();
        added.append(contact.ID());
    }
    // Commit is reached only once every card is written; an exception before it leaves the
    // transaction uncommitted.
    transaction.Commit();
    return added;
}
