/*
 * A modal dialog that adds or edits one valuation of an item and owns the CValuation it works on.
 * Form_Load either loads the given id or prepares a new fixed valuation dated today. It then
 * begins an edit and fills the inputs with filling_ set, and from then on each handler writes its
 * input into the valuation at once. Apply parses the enabled amount inputs, runs Validate, and
 * then in one transaction clears the item's other present valuations if this one is present, and
 * saves. It then sets changed_ and accepts. Valuation types sit in the combo box under keys such
 * as "T3", which are parsed back to ids.
 */
#include "valuations/frmValuation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/DateText.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/Money.h"
#include "core/TextRoutines.h"
#include "core/Transaction.h"
#include "valuations/CValuation.h"
#include "valuations/PresentValuation.h"
#include "valuations/ValuationTypes.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

namespace {
constexpr const char* kModule = "frmValuation";

void Tell(const QString& title, const QString& text) {
    MessageService::Instance().ShowMessage(title, text, QString(), false, false, true, false);
}

// True only when the message service returns "Yes".
bool AskYes(const QString& title, const QString& text) {
    return MessageService::Instance().ShowMessage(title, text, QString(), true, true, false,
                                                  false) == QStringLiteral("Yes");
}

QLineEdit* NewAmount(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Type 3 becomes "T3". The combo box finds entries by this string, and mid(1) drops the "T" to
// read the id back.
QString TypeKey(qint32 id) {
    return QStringLiteral("T") + QString::number(id);
}
}  // namespace

frmValuation::frmValuation(qint32 chattelId, qint32 valuationId, QWidget* parent)
    : QDialog(parent), chattelId_(chattelId) {
    setObjectName(QStringLiteral("frmValuation"));
    FirstFieldFocus::Install(this);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    dtValuationDate_ = new QLineEdit(this);
    dtValuationDate_->setObjectName(QStringLiteral("dtValuationDate"));
    form->addRow(QStringLiteral("Valuation date:"), dtValuationDate_);
    cmbValuationType_ = new QComboBox(this);
    cmbValuationType_->setObjectName(QStringLiteral("cmbValuationType"));
    form->addRow(QStringLiteral("Type:"), cmbValuationType_);

    optFixed_ = new QRadioButton(QStringLiteral("&Fixed value"), this);
    optFixed_->setObjectName(QStringLiteral("optFixed"));
    optRange_ = new QRadioButton(QStringLiteral("&Range"), this);
    optRange_->setObjectName(QStringLiteral("optRange"));
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(optFixed_);
    kinds->addWidget(optRange_);
    kinds->addStretch(1);
    form->addRow(QStringLiteral("Valuation:"), kinds);
    txtAmount_ = NewAmount(this, "txtAmount");
    form->addRow(QStringLiteral("Amount:"), txtAmount_);
    txtAmountLower_ = NewAmount(this, "txtAmountLower");
    txtAmountUpper_ = NewAmount(this, "txtAmountUpper");
    auto* range = new QHBoxLayout;
    range->addWidget(txtAmountLower_);
    range->addWidget(new QLabel(QStringLiteral("to"), this));
    range->addWidget(txtAmountUpper_);
    form->addRow(QStringLiteral("Range:"), range);
    chkPresent_ = new QCheckBox(QStringLiteral("This is the item's &present valuation"), this);
    chkPresent_->setObjectName(QStringLiteral("chkPresent"));
    form->addRow(QString(), chkPresent_);
    txtNotes_ = new QPlainTextEdit(this);
    txtNotes_->setObjectName(QStringLiteral("txtNotes"));
    form->addRow(QStringLiteral("Notes:"), txtNotes_);
    layout->addLayout(form);

    cmdApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdApply_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(cmdApply_, &QPushButton::clicked, this, &frmValuation::cmdApply_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both radio buttons share a parent, so they are exclusive: choosing Fixed unchecks Range, and
    // this single handler sees both directions.
    connect(optRange_, &QRadioButton::toggled, this, &frmValuation::RangeChosen);
    for (QLineEdit* input : {txtAmount_, txtAmountLower_, txtAmountUpper_}) {
        connect(input, &QLineEdit::editingFinished, this, [this, input] { AmountLeft(input); });
        // Typing only enables Apply; the value is parsed and stored when the input is left.
        connect(input, &QLineEdit::textEdited, this, &frmValuation::MarkChanged);
    }
    connect(dtValuationDate_, &QLineEdit::textEdited, this, &frmValuation::DateEdited);
    // toggled is also emitted by setChecked in ShowValuation, hence the filling_ check.
    connect(chkPresent_, &QCheckBox::toggled, this, [this](bool present) {
        Guarded(kModule, "chkPresent_Click", [this, present] {
            if (!filling_) {
                valuation_->SetValuationPresent(present);
                MarkChanged();
            }
        });
    });
    // currentIndexChanged fires while FillTypes clears and adds items, which happens before
    // valuation_ exists. The filling_ check keeps those signals, and ShowValuation's selection,
    // from writing into the valuation.
    connect(cmbValuationType_, &QComboBox::currentIndexChanged, this, [this](int) {
        Guarded(kModule, "cmbValuationType_Click", [this] {
            if (!filling_) {
                valuation_->SetValuationType(
                    cmbValuationType_->currentData().toString().mid(1).toInt());
                MarkChanged();
            }
        });
    });
    connect(txtNotes_, &QPlainTextEdit::textChanged, this, [this] {
        Guarded(kModule, "txtNotes_Change", [this] {
            if (!filling_) {
                valuation_->SetValuationNotes(txtNotes_->toPlainText());
                MarkChanged();
            }
        });
    });

    // Loading runs from the constructor, so the dialog is filled before it is shown.
    Form_Load(valuationId);
    resize(440, 380);
    ApplyFormColour(this);
}

frmValuation::~frmValuation() = default;

void frmValuation::Form_Load(qint32 valuationId) {
    Guarded(kModule, "Form_Load", [this, valuationId] {
        filling_ = true;
        FillTypes();
        valuation_ = std::make_unique<CValuation>();
        // For a new valuation the edit is begun before the setters run: today's date as a key, a
        // default Money() amount, fixed rather than range.
        if (valuationId == 0) {
            setWindowTitle(QStringLiteral("Add Valuation"));
            valuation_->BeginEdit();
            valuation_->SetChattelID(chattelId_);
            valuation_->SetValuationDate(ToDateKey(QDate::currentDate()));
            valuation_->SetAmount(Money());
            valuation_->SetIsRange(false);
        } else {
            setWindowTitle(QStringLiteral("Edit Valuation"));
            // An existing valuation is loaded first and only then opened for editing.
            valuation_->Load(valuationId);
            valuation_->BeginEdit();
        }
        ShowValuation();
    });
    // Outside the guard, so Apply starts disabled even if loading failed.
    cmdApply_->setEnabled(false);
}

void frmValuation::FillTypes() {
    cmbValuationType_->clear();
    // "(not specified)" goes first under key T0, so index 0 stands for type 0.
    cmbValuationType_->addItem(QStringLiteral("(not specified)"), TypeKey(0));
    for (const ValuationTypes::Type& type : ValuationTypes::All()) {
        cmbValuationType_->addItem(type.name, TypeKey(type.id));
    }
}

void frmValuation::ShowValuation() {
    filling_ = true;
    const CValuation& v = *valuation_;
    // The shown date is kept so that Validate reads the date input back only when it was changed.
    shownDate_ = FormatStoredDate(v.ValuationDate());
    dtValuationDate_->setText(shownDate_);
    const int typeIndex = cmbValuationType_->findData(TypeKey(v.ValuationType()));
    // A type removed meanwhile shows as not specified, as type 0 does.
    cmbValuationType_->setCurrentIndex(typeIndex < 0 ? 0 : typeIndex);
    // A range shows Amount as its lower end and AmountUpper as its upper end; a fixed value shows
    // Amount alone.
    if (v.IsRange()) {
        txtAmountLower_->setText(v.Amount().Format());
        txtAmountUpper_->setText(v.AmountUpper().Format());
        txtAmount_->clear();
    } else {
        txtAmount_->setText(v.Amount().Format());
        txtAmountLower_->clear();
        txtAmountUpper_->clear();
    }
    (v.IsRange() ? optRange_ : optFixed_)->setChecked(true);
    // Called directly because setChecked does not emit toggled when the button is already in that
    // state. With filling_ set, it only enables the right inputs.
    RangeChosen(v.IsRange());
    chkPresent_->setChecked(v.ValuationPresent());
    txtNotes_->setPlainText(v.ValuationNotes());
    filling_ = false;
}

void frmValuation::RangeChosen(bool range) {
    txtAmount_->setEnabled(!range);
    txtAmountLower_->setEnabled(range);
    txtAmountUpper_->setEnabled(range);
    // While filling, only the enabled states change, and nothing is written back.
    if (filling_) {
        return;
    }
    Guarded(kModule, "optRange_Click", [this, range] {
        // The mode is set first so that AmountLeft below routes the value by the new mode. For
        // example, a fixed 100.00 switched to range with an empty lower end copies "100.00" into
        // the lower input, and AmountLeft then stores it as Amount.
        valuation_->SetIsRange(range);
        // The amount carries over as the lower end and back.
        if (range && txtAmountLower_->text().isEmpty() && !txtAmount_->text().isEmpty()) {
            txtAmountLower_->setText(txtAmount_->text());
        } else if (!range && txtAmount_->text().isEmpty()) {
            txtAmount_->setText(txtAmountLower_->text());
        }
        AmountLeft(range ? txtAmountLower_ : txtAmount_);
        MarkChanged();
    });
}

void frmValuation::AmountLeft(QLineEdit* input) {
    Guarded(kModule, "txtAmount_LostFocus", [this, input] {
        const std::optional<Money> amount = Money::Parse(input->text());
        if (!amount) {
            input->clear();
        } else {
            input->setText(amount->Format());
        }
        const Money value = amount.value_or(Money());
        if (input == txtAmountUpper_) {
            valuation_->SetAmountUpper(value);
        } else if ((input == txtAmountLower_) == valuation_->IsRange()) {
            valuation_->SetAmount(value);
        }
    });
}

void frmValuation::DateEdited() {
    Guarded(kModule, "dtValuationDate_Change", [this] {
        // Only a date that parses is stored. Other text keeps the previous date until Validate
        // rejects it on Apply.
        const QDate date = ParseDate(dtValuationDate_->text());
        if (date.isValid()) {
            valuation_->SetValuationDate(ToDateKey(date));
        }
        MarkChanged();
    });
}

void frmValuation::MarkChanged() {
    if (!filling_) {
        cmdApply_->setEnabled(true);
    }
}

bool frmValuation::Validate() {
    // A date left as it was shown is never read back.
    if (dtValuationDate_->text() != shownDate_ && !ParseDate(dtValuationDate_->text()).isValid()) {
        Tell(QStringLiteral("Input Error"),
             QStringLiteral("Valuation Date - Invalid date format."));
        return false;
    }
    // A range needs both ends filled in and an upper end no lower than the lower one. Both
    // failures stop the save with a warning.
    if (valuation_->IsRange()) {
        const bool bothGiven =
            !txtAmountLower_->text().isEmpty() && !txtAmountUpper_->text().isEmpty();
        if (bothGiven && valuation_->AmountUpper() < valuation_->Amount()) {
            Tell(QStringLiteral("Warning"),
                 QStringLiteral(
                     "The upper valuation value cannot be less than the lower valuation value."));
            return false;
        }
        if (!bothGiven) {
            Tell(QStringLiteral("Warning"),
                 QStringLiteral("Upper and lower valuations must be supplied."));
            return false;
        }
    }
    // A date after today needs confirmation, and declining stops the save.
    if (valuation_->ValuationDate() > ToDateKey(QDate::currentDate()) &&
        !AskYes(QStringLiteral("Warning"),
                QStringLiteral("The valuation date is in the future. Continue to save?"))) {
        return false;
    }
    // Marking this valuation present while a later one exists also needs confirmation.
    if (valuation_->ValuationPresent() && PresentValuation::HasLaterValuation(*valuation_) &&
        !AskYes(QStringLiteral("Confirmation"),
                QStringLiteral("Other valuations have a date more recent than the specified "
                               "present valuation. Continue to save?"))) {
        return false;
    }
    return true;
}

void frmValuation::cmdApply_Click() {
    Guarded(kModule, "cmdApply_Click", [this] {
        // Whatever is still being typed counts, as if the input had been left.
        for (QLineEdit* input : {txtAmount_, txtAmountLower_, txtAmountUpper_}) {
            // Only enabled inputs are parsed, so the inputs hidden by the current mode are left
            // out.
            if (input->isEnabled()) {
                AmountLeft(input);
            }
        }
        if (!Validate()) {
            return;
        }
        // Clearing the other present valuations and saving this one are committed together.
        Transaction transaction(App().Db());
        if (valuation_->ValuationPresent()) {
            PresentValuation::ClearOthers(*valuation_);
        }
        valuation_->ApplyEdit();
        transaction.Commit();
        // A new edit is begun after saving, so Valuation() stays open for changes.
        valuation_->BeginEdit();
        // changed_ tells the caller that something was saved before the dialog closes.
        changed_ = true;
        cmdApply_->setEnabled(false);
        accept();
    });
}
