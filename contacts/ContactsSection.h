#pragma once

#include <QPointer>

#include "widgets/Section.h"

class uscContacts;

// The address book as a view of the main window. It remembers the last
// contact the user picked, for programs that ask for it over the desktop bus.
class ContactsSection : public Section {
    Q_OBJECT
public:
    using Section::Section;

    QWidget* View(QWidget* parent) override;
    void Entered() override;

    uscContacts* Contacts() const;
    QString PickedEmail() const { return pickedEmail_; }
    QString PickedWebSite() const { return pickedWeb_; }
    void ForgetPicked();

private:
    void Picked();

    QPointer<uscContacts> view_;
    QString pickedEmail_;
    QString pickedWeb_;
};
