/*
 * Dialog for adding or editing one sighting's time and notes. The caller sets the spotting and
 * item IDs and then calls SetID. For a non-zero ID, SetID loads the sighting and replaces both IDs
 * with the sighting's own. The title and date labels are read once, on first show, so every ID
 * must be in place before the dialog appears. CheckApply keeps Apply enabled only while the typed
 * time is acceptable. cmdApply_Click writes a new or loaded CSpottingItem, keeps its ID and sets
 * ChangesMade before accepting.
 */
#include "layouts/frmSpot.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/TextRoutines.h"
#include "layouts/CSpottingItem.h"
#include "layouts/SpotTime.h"
#include "widgets/FormColour.h"

namespace {
constexpr const char* kModule = "frmSpot";
}

frmSpot::frmSpot(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSpot"));
    setWindowTitle(QStringLiteral("Add Spot"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lblItemTitle_ = new QLabel(this);
    lblItemTitle_->setObjectName(QStringLiteral("lblItemTitle"));
    lblItemTitle_->setTextFormat(Qt::PlainText);
    lblSpotDate_ = new QLabel(this);
    lblSpotDate_->setObjectName(QStringLiteral("lblSpotDate"));
    lblSpotDate_->setTextFormat(Qt::PlainText);
    txtSpotTime_ = new QLineEdit(this);
    txtSpotTime_->setObjectName(QStringLiteral("txtSpotTime"));
    // Blanks mark the places not typed, so an hour alone reads "09:  ".
    txtSpotTime_->setInputMask(QStringLiteral("99:99; "));
    // Twice the width of the text "00:00" plus 16 pixels, so the time field stays narrow beside
    // the wider rows.
    txtSpotTime_->setMaximumWidth(
        txtSpotTime_->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) * 2 + 16);
    txtNotes_ = new QPlainTextEdit(this);
    txtNotes_->setObjectName(QStringLiteral("txtNotes"));
    // Tab moves focus out of the notes instead of inserting a tab character.
    txtNotes_->setTabChangesFocus(true);
    form->addRow(QStringLiteral("Item:"), lblItemTitle_);
    form->addRow(QStringLiteral("Date:"), lblSpotDate_);
    form->addRow(QStringLiteral("&Time (HH:MM):"), txtSpotTime_);
    form->addRow(QStringLiteral("&Notes:"), txtNotes_);
    layout->addLayout(form, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));
    // As the default button, Apply is pressed by Enter in the time field.
    cmdApply_->setDefault(true);
    auto* cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdApply_);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    // Both edits re-run CheckApply, and the call at the end of the constructor sets the button for
    // the still-empty mask.
    connect(txtSpotTime_, &QLineEdit::textChanged, this, &frmSpot::CheckApply);
    connect(txtNotes_, &QPlainTextEdit::textChanged, this, &frmSpot::CheckApply);
    connect(cmdApply_, &QPushButton::clicked, this, &frmSpot::cmdApply_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 260);
    ApplyFormColour(this);
    CheckApply();
}

void frmSpot::SetID(qint32 id) {
    id_ = id;
    setWindowTitle(id == 0 ? QStringLiteral("Add Spot") : QStringLiteral("Edit Spot"));
    // With ID 0 nothing is loaded, so the spotting and item IDs the caller set are kept for the
    // new row.
    if (id == 0) {
        return;
    }
    Guarded(kModule, "Load", [this, id] {
        CSpottingItem sighting;
        sighting.Load(id);
        // An existing sighting supplies its own spotting and item IDs, overriding any the caller
        // set.
        spottingId_ = sighting.SpottingID();
        itemId_ = sighting.ItemID();
        txtSpotTime_->setText(SpotTime::Shown(sighting.SpotTime()));
        txtNotes_->setPlainText(sighting.Notes());
    });
}

void frmSpot::showEvent(QShowEvent* event) {
    // loaded_ makes Form_Load run only on the first show, so hiding and reshowing neither re-reads
    // the labels nor moves focus again.
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void frmSpot::Form_Load() {
    Guarded(kModule, "Form_Load", [this] {
        Connection& db = App().Db();
        lblItemTitle_->setText(
            NullToEmpty(
                db.Scalar(QStringLiteral("SELECT Title FROM Items WHERE ID = ?"), {itemId_}))
                .toString()
                .trimmed());
        lblSpotDate_->setText(FormatStoredDate(
            NullToEmpty(db.Scalar(QStringLiteral("SELECT OriginalDate FROM Items WHERE ID = ?"),
                                  {spottingId_}))
                .toString()
                .trimmed()));
    });
    // This runs outside the guard, so the time field gets focus even if the label reads fail. The
    // cursor goes to the first place of the mask, so typing starts at the hour.
    txtSpotTime_->setFocus();
    txtSpotTime_->setCursorPosition(0);
}

void frmSpot::CheckApply() {
    // displayText includes the mask's blanks for untyped places, so a partly typed time such as
    // "09:  " is what IsAcceptable judges.
    cmdApply_->setEnabled(SpotTime::IsAcceptable(txtSpotTime_->displayText()));
}

void frmSpot::cmdApply_Click() {
    // Checked again because cmdApply_Click is public and can be called without going through the
    // enabled button.
    if (!SpotTime::IsAcceptable(txtSpotTime_->displayText())) {
        return;
    }
    Guarded(kModule, "cmdApply_Click", [this] {
        CSpottingItem sighting;
        // A new sighting is put into an edit before its keys are set; an existing one is loaded
        // first and then put into an edit.
        if (id_ == 0) {
            sighting.BeginEdit();
            sighting.SetSpottingID(spottingId_);
            sighting.SetItemID(itemId_);
        } else {
            sighting.Load(id_);
            sighting.BeginEdit();
        }
        // The shown text, blanks included, cut to the column width.
        sighting.SetSpotTime(txtSpotTime_->displayText().left(CSpottingItem::kTimeWidth));
        sighting.SetNotes(txtNotes_->toPlainText().trimmed());
        sighting.ApplyEdit();
        // For a new sighting this is the key assigned when ApplyEdit wrote it, so the caller can
        // read it through ID().
        id_ = sighting.ID();
        changesMade_ = true;
        accept();
    });
}
