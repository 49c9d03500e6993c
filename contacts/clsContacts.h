#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class ContactsSection;
class QDBusConnection;

// The address book for other programs, on the desktop's session bus: one
// shows the contacts to the user, then asks which contact's e-mail or web
// address the user picked there.
class clsContacts : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gaugemark.Contacts")
public:
    static inline const QString kService = QStringLiteral("org.gaugemark.Gaugemark");
    static inline const QString kPath = QStringLiteral("/Contacts");

    // show brings the contacts view to the front of the running program.
    clsContacts(ContactsSection* section, std::function<void()> show, QObject* parent = nullptr);

    // Offers the object on the bus; false when the bus is not there or
    // another running copy of the program holds the name already.
    bool Register(QDBusConnection bus);

public Q_SLOTS:
    // The number and the text are accepted for the callers that pass them;
    // they change nothing. Returns empty text, as the view stays open for
    // the user rather than blocking the caller.
    Q_SCRIPTABLE QString ShowContacts(int flags, const QString& text);
    // The address of the contact the user last picked since ShowContacts;
    // empty when none was picked or the contact has none.
    Q_SCRIPTABLE QString EmailSelected() const;
    Q_SCRIPTABLE QString WebSelected() const;

private:
    QPointer<ContactsSection> section_;
    std::function<void()> show_;
};
