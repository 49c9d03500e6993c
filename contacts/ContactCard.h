#pragma once

#include <QString>

// One contact as it travels to and from other address books: the texts of a
// contact, its group by name.
struct ContactCard {
    QString name;
    QString group;
    QString address;
    QString telHome;
    QString mobile;
    QString email;
    QString webSite;
    QString notes;
    bool operator==(const ContactCard&) const = default;
};
