/*
 * Builds the contacts view on first request and keeps the e-mail and web address of the last
 * contact picked in it.
 */
#include "contacts/ContactsSection.h"

#include "contacts/uscContacts.h"

QWidget* ContactsSection::View(QWidget* parent) {
    // Created once. Because view_ is a QPointer, if the widget is destroyed the next call builds
    // and connects a new one.
    if (!view_) {
        view_ = new uscContacts(parent);
        view_->setObjectName(QStringLiteral("uscContacts1"));
        connect(view_, &uscContacts::EmailClicked, this, &Section::EmailAddressChosen);
        connect(view_, &uscContacts::WebSiteClicked, this, &Section::WebAddressChosen);
        connect(view_, &uscContacts::ContactPicked, this, &ContactsSection::Picked);
    }
    return view_;
}

uscContacts* ContactsSection::Contacts() const {
    return view_;
}

void ContactsSection::Entered() {
    if (view_) {
        view_->ShowAll();
    }
}

void ContactsSection::Picked() {
    // A pick with no contact selected leaves the previous addresses in place.
    if (view_ && view_->SelectedID() != 0) {
        pickedEmail_ = view_->SelectedEmail();
        pickedWeb_ = view_->SelectedWebSite();
    }
}

void ContactsSection::ForgetPicked() {
    pickedEmail_.clear();
    pickedWeb_.clear();
}
