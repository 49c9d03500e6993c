/*
 * An editor dialog for one CCostSchedule entry, spread over Cost, Follow Up and Notes tabs. The
 * caller passes an entry with an edit already begun. Changes are written into it as they are made:
 * details and dates on each edit, and amounts when their input is left. Apply checks the two
 * dates, then calls ApplyEdit and BeginEdit again so editing can go on. The filling_ flag keeps
 * ShowEntry's own text changes from being taken as user edits. The Cancel button's caption decides
 * whether closing counts as cancelled.
 */
#include "valuations/frmCostSchedule.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/DateText.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "valuations/CCostSchedule.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

namespace {
constexpr const char* kModule = "frmCostSchedule";

QLineEdit* NewLine(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    // The object name lets the input be found by name.
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QPlainTextEdit* NewText(QWidget* parent, const char* name) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// A date as the user's date, or the stored text itself when it is no date.
QString ShownDate(const QString& key) {
    // An empty stored date stays empty rather than being formatted.
    return key.isEmpty() ? QString() : FormatStoredDate(key);
}

// Always returns false so that a check can return its result directly; cmdApply_Click ignores it
// and returns on its own.
bool InputError(const QString& text) {
    MessageService::Instance().ShowMessage(QStringLiteral("Input Error"), text, QString(), false,
                                           false, true, false);
    return false;
}
}  // namespace

frmCostSchedule::frmCostSchedule(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCostSchedule"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Costs"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    tabCost_ = new QTabWidget(this);
    tabCost_->setObjectName(QStringLiteral("tabCost"));
    layout->addWidget(tabCost_);

    auto* cost = new QWidget(tabCost_);
    auto* costForm = new QFormLayout(cost);
    txtCreatedDate_ = NewLine(cost, "txtCreatedDate");
    txtDetails_ = NewLine(cost, "txtDetails");
    txtBudget_ = NewLine(cost, "txtBudget");
    txtActual_ = NewLine(cost, "txtActual");
    costForm->addRow(QStringLiteral("Created:"), txtCreatedDate_);
    costForm->addRow(QStringLiteral("Details:"), txtDetails_);
    costForm->addRow(QStringLiteral("Budget:"), txtBudget_);
    costForm->addRow(QStringLiteral("Actual:"), txtActual_);
    tabCost_->addTab(cost, QStringLiteral("Cost"));

    auto* followUp = new QWidget(tabCost_);
    auto* followUpForm = new QFormLayout(followUp);
    txtFollowUpDate_ = NewLine(followUp, "txtFollowUpDate");
    txtFollowUpDetails_ = NewText(followUp, "txtFollowUpDetails");
    followUpForm->addRow(QStringLiteral("Follow-up date:"), txtFollowUpDate_);
    followUpForm->addRow(QStringLiteral("To do:"), txtFollowUpDetails_);
    tabCost_->addTab(followUp, QStringLiteral("Follow Up"));

    auto* notes = new QWidget(tabCost_);
    auto* notesLayout = new QVBoxLayout(notes);
    txtAdditionalNotes_ = NewText(notes, "txtAdditionalNotes");
    notesLayout->addWidget(txtAdditionalNotes_);
    tabCost_->addTab(notes, QStringLiteral("Notes"));

    // Date inputs take digits and the usual separators; other keys are
    // dropped as they are typed.
    auto* dateKeys =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./-]*")), this);
    // One validator serves both date inputs and is owned by the dialog.
    txtCreatedDate_->setValidator(dateKeys);
    txtFollowUpDate_->setValidator(dateKeys);

    cmdApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdApply_);
    buttons->addWidget(cmdCancel_);
    layout->addLayout(buttons);

    connect(cmdApply_, &QPushButton::clicked, this, &frmCostSchedule::cmdApply_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmCostSchedule::cmdCancel_Click);
    // textEdited fires only for user typing, not for setText, so ShowEntry filling the dates does
    // not reach DateEdited.
    for (QLineEdit* date : {txtCreatedDate_, txtFollowUpDate_}) {
        connect(date, &QLineEdit::textEdited, this, [this, date] { DateEdited(date); });
    }
    for (QLineEdit* amount : {txtBudget_, txtActual_}) {
        // Amounts are parsed and stored only when the input is left; each keystroke merely enables
        // Apply.
        connect(amount, &QLineEdit::editingFinished, this, [this, amount] { AmountLeft(amount); });
        connect(amount, &QLineEdit::textEdited, this, &frmCostSchedule::Changed);
    }
    // No filling_ check is needed here because textEdited is not emitted by ShowEntry's setText.
    connect(txtDetails_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Guarded(kModule, "txtDetails_Change", [this, &text] {
            entry_->SetDetails(text);
            Changed();
        });
    });
    // QPlainTextEdit offers only textChanged, which setPlainText also emits, so filling and a
    // missing entry are both checked before writing.
    connect(txtFollowUpDetails_, &QPlainTextEdit::textChanged, this, [this] {
        Guarded(kModule, "txtFollowUpDetails_Change", [this] {
            if (!filling_ && entry_) {
                entry_->SetFollowUpDetails(txtFollowUpDetails_->toPlainText());
                Changed();
            }
        });
    });
    connect(txtAdditionalNotes_, &QPlainTextEdit::textChanged, this, [this] {
        Guarded(kModule, "txtAdditionalNotes_Change", [this] {
            if (!filling_ && entry_) {
                entry_->SetAdditionalNotes(txtAdditionalNotes_->toPlainText());
                Changed();
            }
        });
    });
    // Apply starts disabled and is enabled only through Changed.
    cmdApply_->setEnabled(false);
    resize(460, 300);
    ApplyFormColour(this);
}

void frmCostSchedule::SetCostSchedule(CCostSchedule* entry) {
    // ShowEntry dereferences the entry at once, so it must not be null.
    entry_ = entry;
    ShowEntry();
}

void frmCostSchedule::SetCancelCaption(const QString& caption) {
    cmdCancel_->setText(caption);
}

void frmCostSchedule::ShowEntry() {
    // filling_ stays set across every fill so that the plain-text edits' textChanged handlers
    // neither write back nor enable Apply.
    filling_ = true;
    // The shown texts are kept so Apply can tell whether a date input was touched.
    shownCreated_ = ShownDate(entry_->CreatedDate());
    shownFollowUp_ = ShownDate(entry_->FollowUpDate());
    txtCreatedDate_->setText(shownCreated_);
    txtDetails_->setText(entry_->Details());
    txtBudget_->setText(entry_->Budget().Format());
    txtActual_->setText(entry_->Actual().Format());
    txtFollowUpDate_->setText(shownFollowUp_);
    txtFollowUpDetails_->setPlainText(entry_->FollowUpDetails());
    txtAdditionalNotes_->setPlainText(entry_->AdditionalNotes());
    // The dialog opens on the Cost tab each time an entry is shown.
    tabCost_->setCurrentIndex(0);
    filling_ = false;
}

void frmCostSchedule::Changed() {
    // Changes made while filling do not enable Apply.
    if (!filling_) {
        cmdApply_->setEnabled(true);
    }
}

void frmCostSchedule::DateEdited(QLineEdit* input) {
    Guarded(kModule, "txtDate_Change", [this, input] {
        // For the created date, only text that parses is stored; blank or unparsed text keeps the
        // entry's previous date. For the follow-up date, a valid date is stored as its key and
        // blank text clears it, while any other text leaves it unchanged. In every case Apply is
        // enabled.
        const QDate date = ParseDate(input->text());
        if (input == txtCreatedDate_) {
            if (date.isValid()) {
                entry_->SetCreatedDate(ToDateKey(date));
            }
        } else if (date.isValid() || input->text().trimmed().isEmpty()) {
            entry_->SetFollowUpDate(date.isValid() ? ToDateKey(date) : QString());
        }
        Changed();
    });
}

void frmCostSchedule::AmountLeft(QLineEdit* input) {
    Guarded(kModule, "txtAmount_LostFocus", [this, input] {
        // On success the text is reformatted in the currency format; otherwise the input is
        // emptied. Either way the entry gets the parsed amount or a default Money(), so unreadable
        // text replaces the old amount rather than keeping it. Apply is not enabled here, because
        // textEdited already did that.
        const std::optional<Money> amount = Money::Parse(input->text());
        if (amount) {
            input->setText(amount->Format());
        } else {
            input->clear();
        }
        if (input == txtBudget_) {
            entry_->SetBudget(amount.value_or(Money()));
        } else {
            entry_->SetActual(amount.value_or(Money()));
        }
    });
}

void frmCostSchedule::cmdApply_Click() {
    Guarded(kModule, "cmdApply_Click", [this] {
        // Amounts still being typed count, as if their inputs had been left.
        for (QLineEdit* amount : {txtBudget_, txtActual_}) {
            // Only inputs the user altered since they were last set are parsed again here.
            if (amount->isModified()) {
                AmountLeft(amount);
                amount->setModified(false);
            }
        }
        // A date left as it was shown is never read back.
        const QString created = txtCreatedDate_->text();
        // The created date may not be blank unless it was shown blank, and any changed text must
        // parse. A failure shows a message and leaves the dialog open with nothing saved.
        if (created != shownCreated_ && !ParseDate(created).isValid()) {
            InputError(QStringLiteral("Created Date - Invalid date format."));
            return;
        }
        const QString followUp = txtFollowUpDate_->text();
        // Unlike the created date, a blank follow-up date is allowed and means none.
        if (followUp != shownFollowUp_ && !followUp.trimmed().isEmpty() &&
            !ParseDate(followUp).isValid()) {
            InputError(QStringLiteral("Follow Up Date - Invalid date format."));
            return;
        }
        // The entry is saved and a new edit is begun at once, so later changes in the still-open
        // dialog can be applied again.
        entry_->ApplyEdit();
        entry_->BeginEdit();
        cmdApply_->setEnabled(false);
        // With the caption now Close, closing the dialog is treated as accepted.
        cmdCancel_->setText(QStringLiteral("Close"));
        cancelled_ = false;
    });
}

void frmCostSchedule::cmdCancel_Click() {
    // The outcome follows the button caption. "Cancel" rejects and marks the dialog cancelled; any
    // other caption accepts. For example, a caller that set "Close" for a saved entry gets
    // Cancelled() false even if Apply was never pressed.
    cancelled_ = cmdCancel_->text() == QStringLiteral("Cancel");
    if (cancelled_) {
        reject();
    } else {
        accept();
    }
}
