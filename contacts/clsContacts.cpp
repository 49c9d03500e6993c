/*
 * Publishes the contacts section on the session bus: Register exports the scriptable slots at
 * kPath, then claims kService. ShowContacts clears the earlier pick and runs the show callback,
 * and the two getters then read the section's current pick. section_ is a QPointer, so every slot
 * answers empty text once the section is destroyed.
 */
#include "contacts/clsContacts.h"

#include <QDBusConnection>

#include "contacts/ContactsSection.h"
#include "core/ErrorHandling.h"

namespace {
constexpr const char* kModule = "clsContacts";
}

clsContacts::clsContacts(ContactsSection* section, std::function<void()> show, QObject* parent)
    : QObject(parent), section_(section), show_(std::move(show)) {}

bool clsContacts::Register(QDBusConnection bus) {
    if (!bus.isConnected()) {
        return false;
    }
    if (!bus.registerObject(kPath, this, QDBusConnection::ExportScriptableSlots)) {
        return false;
    }
    // If the name is already taken, the object is unregistered again, so a failed Register leaves
    // nothing behind on the bus.
    if (!bus.registerService(kService)) {
        bus.unregisterObject(kPath);
        return false;
    }
    return true;
}

QString clsContacts::ShowContacts(int flags, const QString& text) {
    Q_UNUSED(flags);
    Q_UNUSED(text);
    Guarded(kModule, "ShowContacts", [this] {
        if (section_) {
            section_->ForgetPicked();
        }
        if (show_) {
            show_();
        }
    });
    return QString();
}

QString clsContacts::EmailSelected() const {
    return section_ ? section_->PickedEmail() : QString();
}

QString clsContacts::WebSelected() const {
    return section_ ? section_->PickedWebSite() : QString();
}
