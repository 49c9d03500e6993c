/*
 * Runs a private session bus, registers the contacts service on it, and uses dbus-send, a separate
 * process, to check that the service reports the e-mail and web address of the contact picked in
 * the grid. PrivateBus starts the daemon and reads its address from the daemon's output. It
 * remembers each named connection it opens and drops them all before it kills the daemon. The test
 * registers one copy of the service, shows that a second copy cannot take the same name, then
 * picks rows with mouse clicks and reads the answers back.
 */
#include <QtTest>

#include <QDBusConnection>
#include <QProcess>
#include <QTableView>

#include "ContactsFixture.h"
#include "ControlInput.h"
#include "TestHome.h"
#include "Wait.h"
#include "contacts/ContactsModel.h"
#include "contacts/ContactsSection.h"
#include "contacts/clsContacts.h"
#include "contacts/uscContacts.h"

namespace {
// A session bus of the test's own, so nothing reaches the desktop's.
class PrivateBus {
public:
    PrivateBus() {
        // --print-address=1 writes the bus address to standard output, and that is the line read
        // below; --nofork keeps the daemon as this QProcess's own child, so kill stops it.
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (daemon_.waitForStarted(10000) &&
            WaitUntil([this] { return daemon_.canReadLine(); }, 10000)) {
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        }
    }
    ~PrivateBus() {
        // Each named connection is dropped before the daemon goes, so none is left on a dead bus.
        for (const QString& name : names_) {
            QDBusConnection::disconnectFromBus(name);
        }
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    const QString& Address() const { return address_; }
    QDBusConnection Connect(const QString& name) {
        // Kept so that the destructor can disconnect it.
        names_ << name;
        return QDBusConnection::connectToBus(address_, name);
    }
    // A method called by another program, as a script would; its reply as
    // printed, or the error text.
    QString Call(const QString& method, const QStringList& args = {}) {
        QProcess send;
        // --print-reply=literal prints bare values, so an empty string reply comes back as an
        // empty line, which is trimmed to "".
        send.start("dbus-send", QStringList{"--bus=" + address_, "--print-reply=literal",
                                            "--dest=" + clsContacts::kService, clsContacts::kPath,
                                            "org.gaugemark.Contacts." + method} +
                                    args);
        if (!send.waitForStarted(5000) ||
            !WaitUntil([&] { return send.state() == QProcess::NotRunning; }, 10000)) {
            // A call that does not start or finish in time gives this text, which none of the
            // test's comparisons expects.
            return "(no answer)";
        }
        // Error output is joined to the reply, so a failed call returns its error text rather than
        // nothing.
        return QString::fromUtf8(send.readAllStandardOutput() + send.readAllStandardError())
            .trimmed();
    }

private:
    QProcess daemon_;
    QString address_;
    QStringList names_;
};
}  // namespace

// The address book offered to other programs on a session bus.
class TestUiContactsBus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anotherProgramGetsThePickedAddresses();
};

void TestUiContactsBus::anotherProgramGetsThePickedAddresses() {
    PrivateBus bus;
    if (bus.Address().isEmpty()) {
        QFAIL("dbus-daemon did not start; scripts/setup.sh installs it");
    }
    TestHome home;
    AddContact("Ada", 0, "ada@example.org", "example.org/ada");
    AddContact("Bert", 0, "bert@example.org");

    ContactsSection section;
    QWidget* view = section.View(nullptr);
    int shown = 0;
    clsContacts contacts(&section, [&] {
        ++shown;
        view->show();
        section.Entered();
    });
    // Register succeeds once this connection owns the service name.
    QVERIFY(contacts.Register(bus.Connect("gaugemark")));
    // A second running copy does not take the name over.
    ContactsSection other;
    clsContacts second(&other, [] {});
    // The name is already owned on this bus, so the second Register fails.
    QVERIFY(!second.Register(bus.Connect("second copy")));

    // Nothing picked yet: empty answers.
    QCOMPARE(bus.Call("EmailSelected"), QString(""));
    QCOMPARE(bus.Call("ShowContacts", {"int32:1", "string:it's ignored"}), QString(""));
    // shown is now 1, so the ShowContacts call ran the callback.
    QCOMPARE(shown, 1);

    auto* grid = Control<QTableView>(view, "grdContacts");
    QCOMPARE(grid->model()->rowCount(), 2);
    const auto pick = [&](int row) {
        const QModelIndex index = grid->model()->index(row, ContactsModel::ColName);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    };
    pick(0);
    QCOMPARE(bus.Call("EmailSelected"), QString("ada@example.org"));
    QCOMPARE(bus.Call("WebSelected"), QString("example.org/ada"));
    pick(1);
    QCOMPARE(bus.Call("EmailSelected"), QString("bert@example.org"));
    QCOMPARE(bus.Call("WebSelected"), QString(""));

    // A new ShowContacts starts a new choice.
    bus.Call("ShowContacts", {"int32:0", "string:"});
    QCOMPARE(shown, 2);
    QCOMPARE(bus.Call("EmailSelected"), QString(""));
    // The view was made by section.View with a null parent, so the test deletes it.
    delete view;
}

QTEST_MAIN(TestUiContactsBus)
#include "test_ui_contacts_bus.moc"
