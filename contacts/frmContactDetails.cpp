/*
 * Builds the contact dialog in code and keeps one CContactDetail in edit mode while the dialog is
 * open. Form_Load must run before the dialog is shown: it creates the contact, begins the edit,
 * fills the fields and rebuilds the group list. Save copies trimmed values back and applies the
 * edit; Cancel, Escape or the close button end in rejected, whose handler cancels the edit. Adding
 * or deleting a group writes to the store at once and emits GroupsChanged, so the owner can reload
 * its own group filter.
 */
#include "contacts/frmContactDetails.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "contacts/CContactDetail.h"
#include "contacts/CGroups.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"

namespace {
constexpr const char* kModule = "frmContactDetails";

// The object name lets the widget be found by name, for example with findChild.
QLineEdit* NewLine(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QPlainTextEdit* NewBlock(QWidget* parent, const char* name) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // Tab moves focus to the next field instead of typing a tab into the text.
    edit->setTabChangesFocus(true);
    return edit;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Not auto-default, so a focused group or Cancel button never takes over Enter; Enter goes to
    // Save, the only default button.
    button->setAutoDefault(false);
    return button;
}
}  // namespace

frmContactDetails::frmContactDetails(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmContactDetails"));
    // Window-modal: only the parent window is blocked while the dialog is open.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtName_ = NewLine(this, "txtName");
    txtAddress_ = NewBlock(this, "txtAddress");
    txtTelephone_ = NewLine(this, "txtTelephone");
    txtMobile_ = NewLine(this, "txtMobile");
    txtEmail_ = NewLine(this, "txtEmail");
    txtWebSite_ = NewLine(this, "txtWebSite");
    txtNotes_ = NewBlock(this, "txtNotes");
    cmbGroup_ = new QComboBox(this);
    cmbGroup_->setObjectName(QStringLiteral("cmbGroup"));
    cmdAddGroup_ = NewButton(this, "cmdAddGroup", QStringLiteral("&Add Group..."));
    cmdDeleteGroup_ = NewButton(this, "cmdDeleteGroup", QStringLiteral("&Delete Group"));
    auto* group = new QHBoxLayout;
    group->addWidget(cmbGroup_, 1);
    group->addWidget(cmdAddGroup_);
    group->addWidget(cmdDeleteGroup_);
    form->addRow(QStringLiteral("&Name:"), txtName_);
    // The group row holds the combo and both group buttons, and the combo takes the spare width
    // (stretch 1).
    form->addRow(QStringLiteral("&Group:"), group);
    form->addRow(QStringLiteral("Add&ress:"), txtAddress_);
    form->addRow(QStringLiteral("&Telephone:"), txtTelephone_);
    form->addRow(QStringLiteral("&Mobile:"), txtMobile_);
    form->addRow(QStringLiteral("&E-mail:"), txtEmail_);
    form->addRow(QStringLiteral("&Web site:"), txtWebSite_);
    form->addRow(QStringLiteral("N&otes:"), txtNotes_);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    cmdSave_ = NewButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdSave_->setDefault(true);
    cmdCancel_ = NewButton(this, "cmdCancel", QStringLiteral("Cancel"));
    buttons->addStretch(1);
    buttons->addWidget(cmdSave_);
    buttons->addWidget(cmdCancel_);
    layout->addLayout(buttons);

    // Each edit re-runs Changed, which refreshes the Save and Delete Group buttons.
    for (QLineEdit* edit : {txtName_, txtTelephone_, txtMobile_, txtEmail_, txtWebSite_}) {
        connect(edit, &QLineEdit::textChanged, this, &frmContactDetails::Changed);
    }
    connect(txtAddress_, &QPlainTextEdit::textChanged, this, &frmContactDetails::Changed);
    connect(cmbGroup_, &QComboBox::currentIndexChanged, this, &frmContactDetails::Changed);
    connect(cmdSave_, &QPushButton::clicked, this, &frmContactDetails::cmdSave_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmContactDetails::cmdCancel_Click);
    connect(cmdAddGroup_, &QPushButton::clicked, this, &frmContactDetails::cmdAddGroup_Click);
    connect(cmdDeleteGroup_, &QPushButton::clicked, this, &frmContactDetails::cmdDeleteGroup_Click);
    // Escape and the title bar's close button cancel like Cancel does.
    connect(this, &QDialog::rejected, this, [this] {
        // contact_ is null when Form_Load failed before moving the contact in, and the edit check
        // skips CancelEdit when no edit is open.
        if (contact_ && contact_->EditingDetail()) {
            contact_->CancelEdit();
        }
    });
}

frmContactDetails::~frmContactDetails() = default;

// Returns 0 until Form_Load has stored a contact.
qint32 frmContactDetails::ID() const {
    return contact_ ? contact_->ID() : 0;
}

bool frmContactDetails::Form_Load(qint32 id, qint32 groupId) {
    // The lambda returns true whenever it runs to its end, so a false result can only come from
    // Guarded, after some step inside has thrown.
    return Guarded(kModule, "Form_Load", [&] {
        auto contact = std::make_unique<CContactDetail>();
        // A new contact takes the caller's group; an existing contact replaces it below with its
        // own group.
        groupId_ = groupId;
        if (id != 0) {
            setWindowTitle(QStringLiteral("Edit Contact"));
            contact->Load(id);
            // The edit begins straight after Load and ends in ApplyEdit on Save or in CancelEdit
            // on reject.
            contact->BeginEdit();
            groupId_ = contact->GroupID();
            txtName_->setText(contact->Name());
            txtAddress_->setPlainText(contact->Address());
            txtTelephone_->setText(contact->TelHome());
            txtMobile_->setText(contact->Mobile());
            txtEmail_->setText(contact->Email());
            txtWebSite_->setText(contact->WebSite());
            txtNotes_->setPlainText(contact->Notes());
        } else {
            setWindowTitle(QStringLiteral("Add Contact"));
            contact->BeginEdit();
        }
        // The contact is moved in only after every step above has run, so a throw leaves contact_
        // null.
        contact_ = std::move(contact);
        FillGroups();
        // Changed is called directly because the earlier textChanged signals fired while contact_
        // was still null. A new contact's empty fields never emit textChanged at all.
        Changed();
        return true;
    });
}

void frmContactDetails::FillGroups() {
    // The list is rebuilt on each call, so it also shows groups that the buttons have just added
    // or deleted.
    cmbGroup_->clear();
    // Item 0 means no group and carries ID 0; Changed and Delete Group both treat index 0 as this
    // entry.
    cmbGroup_->addItem(kNotSpecified, 0);
    CGroups groups;
    groups.Load();
    for (const CGroup* group : groups) {
        // "All" would read as the filter's every-group entry.
        if (group->Name() != QLatin1String("All")) {
            cmbGroup_->addItem(group->Name(), group->ID());
        }
    }
    // Example: groupId_ 7 with no group 7 in the list gives findData -1, so item 0, (not
    // specified), is chosen.
    const int index = cmbGroup_->findData(groupId_);
    cmbGroup_->setCurrentIndex(index < 0 ? 0 : index);
}

void frmContactDetails::Changed() {
    // Save needs a loaded contact, a chosen group item, and a name that still has text after
    // trimming. A name of only spaces keeps Save disabled.
    cmdSave_->setEnabled(contact_ && cmbGroup_->currentIndex() >= 0 &&
                         !txtName_->text().trimmed().isEmpty());
    // Index 0 is (not specified) and -1 means an empty list, so only a real group can be deleted.
    cmdDeleteGroup_->setEnabled(cmbGroup_->currentIndex() > 0);
}

void frmContactDetails::cmdSave_Click() {
    Guarded(kModule, "cmdSave_Click", [this] {
        // This repeats Changed's rule for callers that invoke the handler directly, as tests do.
        if (!cmdSave_->isEnabled()) {
            return;
        }
        // The item data is the group ID, which is 0 for (not specified).
        groupId_ = cmbGroup_->currentData().toInt();
        contact_->SetGroupID(groupId_);
        contact_->SetName(txtName_->text().trimmed());
        contact_->SetAddress(txtAddress_->toPlainText().trimmed());
        contact_->SetTelHome(txtTelephone_->text().trimmed());
        contact_->SetMobile(txtMobile_->text().trimmed());
        contact_->SetEmail(txtEmail_->text().trimmed());
        contact_->SetWebSite(txtWebSite_->text().trimmed());
        contact_->SetNotes(txtNotes_->toPlainText().trimmed());
        contact_->ApplyEdit();
        // This is reached only after ApplyEdit has succeeded. If ApplyEdit throws, cancelled_
        // stays true and the dialog stays open.
        cancelled_ = false;
        accept();
    });
}

void frmContactDetails::cmdCancel_Click() {
    // reject() emits rejected, and the constructor's handler for it cancels the edit.
    reject();
}

void frmContactDetails::cmdAddGroup_Click() {
    Guarded(kModule, "cmdAddGroup_Click", [this] {
        const QString answer = MessageService::Instance().Prompt(
            QStringLiteral("Add Group"), QStringLiteral("Enter a group name."));
        const QString name = answer.trimmed();
        // The cancel marker is compared before trimming, so it must match exactly. A name that
        // trims to empty, or one equal to the no-group caption, is dropped without a message.
        if (answer == MessageService::kCancelled || name.isEmpty() || name == kNotSpecified) {
            return;
        }
        if (CGroups::GroupExists(name)) {
            MessageService::Instance().ShowMessage(QStringLiteral("Group Add Failed"),
                                                   QStringLiteral("Group name already exists."),
                                                   QString(), false, false, true, false);
            return;
        }
        CGroup group;
        group.BeginEdit();
        group.SetName(name);
        group.SetFixed(false);
        // ApplyEdit writes the group now, separately from the contact's own edit; group.ID() is
        // read only after this call.
        group.ApplyEdit();
        // The new group is chosen, as the user surely added it to use it.
        groupId_ = group.ID();
        FillGroups();
        Q_EMIT GroupsChanged();
    });
}

void frmContactDetails::cmdDeleteGroup_Click() {
    Guarded(kModule, "cmdDeleteGroup_Click", [this] {
        // Because || stops at the first true test, the confirmation is asked only when a real
        // group is chosen.
        if (cmbGroup_->currentIndex() <= 0 ||
            MessageService::Instance().ShowMessage(
                QStringLiteral("Delete Group"),
                QStringLiteral("Are you sure you want to delete this group?"), QString(), true,
                true, false, false) != QStringLiteral("Yes")) {
            return;
        }
        const QString name = cmbGroup_->currentText();
        // A group still set on any contact is kept. Note that this check goes by name, while the
        // delete below goes by ID.
        if (CGroups::GroupAllocated(name)) {
            MessageService::Instance().ShowMessage(
                QStringLiteral("Group Delete Failed"),
                QStringLiteral("Cannot delete group. Group has been allocated to exisitng contact "
                               "details."),
                QString(), false, false, true, false);
            return;
        }
        CGroups::Delete(cmbGroup_->currentData().toInt());
        // The chosen group no longer exists, so the combo falls back to (not specified).
        groupId_ = 0;
        FillGroups();
        Q_EMIT GroupsChanged();
    });
}
