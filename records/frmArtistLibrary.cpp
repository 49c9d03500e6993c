/*
 * A dialog for the library records (artists) of the current collection. A combo box lists them,
 * and the selected one is loaded into a CArtist that is kept in an open edit. Every input writes
 * straight into that record through Write, while showing_ stops the dialog's own filling of the
 * inputs from writing back. Apply commits the edit and opens a new one; New and Remove change
 * rows, refill the list and announce LookupListChanged for the Artists table. Typed dates must
 * read as dates before Apply will save. The list is filled on the first show.
 */
#include "records/frmArtistLibrary.h"

#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/DateText.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "core/modDatabase.h"
#include "search/ReportRequest.h"
#include "search/ReportSql.h"
#include "search/frmReportDisplay.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

namespace {
// The module name that Guarded reports with each procedure name when a handler fails.
constexpr const char* kModule = "frmArtists";
const QString kTable = QStringLiteral("Artists");
// The text kept from the New prompt's answer.
constexpr int kPromptLimit = 50;
constexpr int kPictureSize = 160;

// The "valid" property records the state on the widget, and an invalid date also gets a pink
// background and a "Not a date" tooltip.
void MarkValidity(QLineEdit* input, bool valid) {
    input->setProperty("valid", valid);
    input->setStyleSheet(valid ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
    input->setToolTip(valid ? QString() : QStringLiteral("Not a date"));
}

// A failure while reading the colour gives empty text, so the message box is still shown.
QString FormColourForMessages() {
    try {
        return SwapColourOrder(SystemColor(false, 6));
    } catch (...) {
        return QString();
    }
}
}  // namespace

frmArtistLibrary::frmArtistLibrary(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmArtistLibrary"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Library"));

    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    lblArtist_ = new QLabel(this);
    lblArtist_->setObjectName(QStringLiteral("lblArtist"));
    cmbArtists_ = new QComboBox(this);
    cmbArtists_->setObjectName(QStringLiteral("cmbArtists"));
    cmbArtists_->setMinimumContentsLength(30);
    cmdNew_ = new QPushButton(QStringLiteral("&New..."), this);
    cmdNew_->setObjectName(QStringLiteral("cmdNew"));
    cmdRemove_ = new QPushButton(QStringLiteral("&Remove"), this);
    cmdRemove_->setObjectName(QStringLiteral("cmdRemove"));
    top->addWidget(lblArtist_);
    top->addWidget(cmbArtists_, 1);
    top->addWidget(cmdNew_);
    top->addWidget(cmdRemove_);
    layout->addLayout(top);

    lblDates_ = new QLabel(this);
    lblDates_->setObjectName(QStringLiteral("lblDates"));
    layout->addWidget(lblDates_);

    auto* body = new QHBoxLayout;
    auto* form = new QFormLayout;
    txtName_ = new QLineEdit(this);
    txtName_->setObjectName(QStringLiteral("txtName"));
    // The input takes no more characters than the record's name width, so the user cannot type
    // more than it accepts.
    txtName_->setMaxLength(CArtist::kNameWidth);
    // The empty date inputs show the user's date format in lower case as a hint.
    const QString dateHint = DateFormat().toLower();
    dtFromDate_ = new QLineEdit(this);
    dtFromDate_->setObjectName(QStringLiteral("dtFromDate"));
    dtFromDate_->setPlaceholderText(dateHint);
    dtToDate_ = new QLineEdit(this);
    dtToDate_->setObjectName(QStringLiteral("dtToDate"));
    dtToDate_->setPlaceholderText(dateHint);
    txtDescription_ = new QPlainTextEdit(this);
    txtDescription_->setObjectName(QStringLiteral("txtDescription"));
    txtOtherWorks_ = new QPlainTextEdit(this);
    txtOtherWorks_->setObjectName(QStringLiteral("txtOtherWorks"));
    txtRelatedWebSite_ = new QLineEdit(this);
    txtRelatedWebSite_->setObjectName(QStringLiteral("txtRelatedWebSite"));
    form->addRow(QStringLiteral("Name:"), txtName_);
    form->addRow(QStringLiteral("From date:"), dtFromDate_);
    form->addRow(QStringLiteral("To date:"), dtToDate_);
    form->addRow(QStringLiteral("Description:"), txtDescription_);
    form->addRow(QStringLiteral("Other works:"), txtOtherWorks_);
    form->addRow(QStringLiteral("Web site:"), txtRelatedWebSite_);
    body->addLayout(form, 1);

    auto* pictureColumn = new QVBoxLayout;
    picArtist_ = new QLabel(this);
    picArtist_->setObjectName(QStringLiteral("picArtist"));
    picArtist_->setFixedSize(kPictureSize, kPictureSize);
    picArtist_->setAlignment(Qt::AlignCenter);
    picArtist_->setFrameShape(QFrame::StyledPanel);
    cmdBrowsePicture_ = new QPushButton(QStringLiteral("&Picture..."), this);
    cmdBrowsePicture_->setObjectName(QStringLiteral("cmdBrowsePicture"));
    pictureColumn->addWidget(picArtist_);
    pictureColumn->addWidget(cmdBrowsePicture_);
    pictureColumn->addStretch(1);
    body->addLayout(pictureColumn);
    layout->addLayout(body);

    auto* bottom = new QHBoxLayout;
    cmdPrint_ = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    // Print and Apply stay disabled until a record is shown (Print) or changed (Apply).
    cmdPrint_->setEnabled(false);
    cmdApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));
    cmdApply_->setEnabled(false);
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    bottom->addWidget(cmdPrint_);
    bottom->addStretch(1);
    bottom->addWidget(cmdApply_);
    bottom->addWidget(cmdClose_);
    layout->addLayout(bottom);

    // The file chooser is called through pickFile_ in cmdBrowsePicture_Click.
    pickFile_ = &ChooseFileToOpen;

    // While FillList fills the box and sets its index, this signal is ignored; FillList then calls
    // cmbArtists_Click itself, once.
    connect(cmbArtists_, &QComboBox::currentIndexChanged, this, [this] {
        if (!showing_) {
            cmbArtists_Click();
        }
    });
    connect(cmdNew_, &QPushButton::clicked, this, &frmArtistLibrary::cmdNew_Click);
    connect(cmdApply_, &QPushButton::clicked, this, &frmArtistLibrary::cmdApply_Click);
    connect(cmdRemove_, &QPushButton::clicked, this, &frmArtistLibrary::cmdRemove_Click);
    connect(cmdPrint_, &QPushButton::clicked, this, &frmArtistLibrary::cmdPrint_Click);
    connect(cmdBrowsePicture_, &QPushButton::clicked, this,
            &frmArtistLibrary::cmdBrowsePicture_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);

    // Each edit goes into the open record at once; Apply only commits what is already there.
    connect(txtName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Write("txtName_Change", [&] { artist_->SetName(text); });
    });
    connect(txtDescription_, &QPlainTextEdit::textChanged, this, [this] {
        Write("txtDescription_Change",
              [&] { artist_->SetDescription(txtDescription_->toPlainText()); });
    });
    connect(txtOtherWorks_, &QPlainTextEdit::textChanged, this, [this] {
        Write("txtOtherWorks_Change",
              [&] { artist_->SetOtherWorks(txtOtherWorks_->toPlainText()); });
    });
    connect(txtRelatedWebSite_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Write("txtRelatedWebSite_Change", [&] { artist_->SetRelatedWebSite(text); });
    });
    // The flag that is passed in records whether the input currently reads as a date, and
    // cmdApply_Click checks it.
    connect(dtFromDate_, &QLineEdit::textChanged, this,
            [this] { DateEdited(dtFromDate_, fromValid_, true); });
    connect(dtToDate_, &QLineEdit::textChanged, this,
            [this] { DateEdited(dtToDate_, toValid_, false); });

    SetArtistCaption(QStringLiteral("Artist"));
    // Nothing is selected yet, so the inputs start disabled and are enabled by ShowArtist when a
    // record is loaded.
    EnableInputs(false);
    resize(640, 420);
    ApplyFormColour(this);
}

frmArtistLibrary::~frmArtistLibrary() = default;

// 0 when no artist is selected.
qint32 frmArtistLibrary::SelectedArtist() const {
    return artist_ ? artist_->ID() : 0;
}

void frmArtistLibrary::SetArtistCaption(const QString& caption) {
    lblArtist_->setText(caption + QStringLiteral(":"));
}

void frmArtistLibrary::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Filling happens on the first show only, so the selection fields are in place by then; hiding
    // and showing the dialog again does not reload the list.
    if (!populated_) {
        PopulateArtists();
    }
}

template <class F>
void frmArtistLibrary::Write(const char* procedure, F&& write) {
    // No write happens while the dialog fills the inputs itself or when no artist is loaded. If
    // the setter throws, for example on over-long text, Guarded reports it and Apply is not
    // enabled.
    if (showing_ || !artist_) {
        return;
    }
    Guarded(kModule, procedure, [&] {
        write();
        Changed();
    });
}

void frmArtistLibrary::Changed() {
    cmdApply_->setEnabled(true);
}

void frmArtistLibrary::DateEdited(QLineEdit* input, bool& valid, bool from) {
    if (showing_) {
        // Text set by ShowDates is always taken as valid, whatever it reads as.
        valid = true;
        MarkValidity(input, true);
        return;
    }
    // The pair kept by ShowDates for this input: the text shown and the stored key it came from.
    const ShownDate& shown = from ? fromShown_ : toShown_;
    // Back to the text it was given, the input stands for the stored date
    // again: reading the shown text back could only move it.
    const bool asShown = input->text() == shown.text;
    // Text edited back to exactly what was shown is not parsed again; the stored key is written
    // unchanged.
    const QDate date = asShown ? QDate() : ParseDate(input->text());
    valid = asShown || date.isValid();
    MarkValidity(input, valid);
    // Invalid text writes nothing, but Apply is enabled, and cmdApply_Click then stops on the
    // invalid flag with a message.
    if (!valid) {
        // Nothing to write until it is a date, but the user has changed it.
        if (artist_) {
            Changed();
        }
        return;
    }
    // The parsed date is stored as its date key, the same form ToDateKey gives in cmdNew_Click.
    const QString key = asShown ? shown.key : ToDateKey(date);
    Write(from ? "dtFromDate_Change" : "dtToDate_Change", [&] {
        if (from) {
            artist_->SetDOB(key);
        } else {
            artist_->SetDOD(key);
        }
    });
}

// Apply is not in this list; callers enable it separately, as ShowArtist and Changed do.
void frmArtistLibrary::EnableInputs(bool enabled) {
    for (QWidget* input :
         {static_cast<QWidget*>(txtName_), static_cast<QWidget*>(dtFromDate_),
          static_cast<QWidget*>(dtToDate_), static_cast<QWidget*>(txtDescription_),
          static_cast<QWidget*>(txtOtherWorks_), static_cast<QWidget*>(txtRelatedWebSite_),
          static_cast<QWidget*>(cmdBrowsePicture_), static_cast<QWidget*>(cmdRemove_),
          static_cast<QWidget*>(cmdPrint_)}) {
        input->setEnabled(enabled);
    }
}

void frmArtistLibrary::PopulateArtists() {
    Guarded(kModule, "PopulateArtists", [this] {
        populated_ = true;
        // chattelSelectedID_ is used unless it equals kNoneSelected; otherwise currentItemArtist_
        // decides which artist is selected first.
        FillList(chattelSelectedID_ != kNoneSelected ? chattelSelectedID_ : currentItemArtist_);
    });
}

void frmArtistLibrary::FillList(qint32 selectId) {
    showing_ = true;
    // The list is reloaded from the database for the current collection on every fill, so a new or
    // removed artist shows at once.
    artists_.Load(App().CurrentCollectionID);
    cmbArtists_->clear();
    for (const CArtist* artist : artists_) {
        cmbArtists_->addItem(artist->Name(), artist->ID());
    }
    // The entry whose data is selectId is selected; if none matches, the first entry is, and an
    // empty box keeps index -1, which leaves no artist loaded.
    int index = cmbArtists_->findData(selectId);
    if (index < 0 && cmbArtists_->count() > 0) {
        index = 0;
    }
    cmbArtists_->setCurrentIndex(index);
    showing_ = false;
    cmbArtists_Click();
}

void frmArtistLibrary::cmbArtists_Click() {
    Guarded(kModule, "cmbArtists_Click", [this] {
        // Any unapplied edit of the previous artist is discarded with it.
        artist_.reset();
        const int index = cmbArtists_->currentIndex();
        if (index >= 0) {
            auto artist = std::make_unique<CArtist>();
            artist->Load(cmbArtists_->itemData(index).toInt());
            // The edit opens right after loading, because every property write needs an open edit.
            artist->BeginEdit();
            artist_ = std::move(artist);
        }
        ShowArtist();
    });
}

void frmArtistLibrary::ShowArtist() {
    // setText and setPlainText fire the change signals, and showing_ keeps those from writing the
    // same values back and enabling Apply.
    showing_ = true;
    const CArtist* a = artist_.get();
    txtName_->setText(a ? a->Name() : QString());
    txtDescription_->setPlainText(a ? a->Description() : QString());
    txtOtherWorks_->setPlainText(a ? a->OtherWorks() : QString());
    txtRelatedWebSite_->setText(a ? a->RelatedWebSite() : QString());
    showing_ = false;
    ShowDates();
    ShowPicture();
    EnableInputs(a != nullptr);
    // A freshly shown record has no changes.
    cmdApply_->setEnabled(false);
}

void frmArtistLibrary::ShowDates() {
    // The inputs too, so that a typed two-digit year shows how it was read.
    showing_ = true;
    const QString dob = artist_ ? artist_->DOB() : QString();
    const QString dod = artist_ ? artist_->DOD() : QString();
    fromShown_ = {FormatStoredDate(dob), dob};
    toShown_ = {FormatStoredDate(dod), dod};
    dtFromDate_->setText(fromShown_.text);
    dtToDate_->setText(toShown_.text);
    showing_ = false;
    // The label is built from the record, not from the inputs, so it shows the saved dates until
    // Apply is clicked.
    lblDates_->setText(artist_ ? FormatStoredDate(artist_->DOB()) + QStringLiteral(" - ") +
                                     FormatStoredDate(artist_->DOD())
                               : QString());
}

void frmArtistLibrary::ShowPicture() {
    const QImage image = artist_ ? QImage::fromData(artist_->GetPicture()) : QImage();
    // A stored picture that cannot be decoded is reported differently from a record with no
    // picture.
    if (image.isNull()) {
        picArtist_->setPixmap(QPixmap());
        picArtist_->setText(artist_ && artist_->HasPicture()
                                ? QStringLiteral("(unreadable picture)")
                                : QStringLiteral("(no picture)"));
        return;
    }
    // The image is scaled to fit the fixed label, keeping its proportions.
    picArtist_->setPixmap(QPixmap::fromImage(image).scaled(picArtist_->size(), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
}

void frmArtistLibrary::cmdNew_Click() {
    Guarded(kModule, "cmdNew_Click", [this] {
        const QString answer =
            MessageService::Instance().Prompt(QStringLiteral("New ") + QStringLiteral("Library"),
                                              QStringLiteral("Please enter a name -"), QString());
        // Cancelling the prompt returns kCancelled, and no record is made.
        if (answer == MessageService::kCancelled) {
            return;
        }
        // The name prompt takes at most 50 characters.
        const QString name = answer.left(kPromptLimit).trimmed();
        if (name.isEmpty()) {
            return;
        }
        CArtist artist;
        artist.BeginEdit();
        artist.SetName(name);
        artist.SetCollectionID(App().CurrentCollectionID);
        // A new artist starts with today's date as both its from and to dates, and with empty
        // description and other works.
        const QString today = ToDateKey(QDate::currentDate());
        artist.SetDOB(today);
        artist.SetDOD(today);
        artist.SetDescription(QString());
        artist.SetOtherWorks(QString());
        // The object is new, so ApplyEdit inserts the row, and ID() then returns the new key that
        // FillList selects.
        artist.ApplyEdit();
        FillList(artist.ID());
        Q_EMIT AppEvents::Instance().LookupListChanged(kTable);
    });
}

void frmArtistLibrary::cmdApply_Click() {
    Guarded(kModule, "cmdApply_Click", [this] {
        if (!artist_) {
            return;
        }
        MessageService& messages = MessageService::Instance();
        // The date inputs are disabled only when no artist is shown, so with an artist loaded both
        // flags are checked.
        if (dtFromDate_->isEnabled() && !fromValid_) {
            messages.ShowMessage(QStringLiteral("Input Error"),
                                 QStringLiteral("From Date - Invalid date format."),
                                 FormColourForMessages(), false, false, true, false);
            return;
        }
        if (dtToDate_->isEnabled() && !toValid_) {
            messages.ShowMessage(QStringLiteral("Input Error"),
                                 QStringLiteral("To Date - Invalid date format."),
                                 FormColourForMessages(), false, false, true, false);
            return;
        }
        artist_->ApplyEdit();
        // The edit is opened again straight away, so the inputs can keep writing into the record.
        artist_->BeginEdit();
        // The inputs are shown again from the stored keys, so a typed date appears as it was read.
        ShowDates();
        const int index = cmbArtists_->findData(artist_->ID());
        if (index >= 0) {
            // The combo entry is renamed where it stands instead of refilling the list, which
            // would reload the artist.
            cmbArtists_->setItemText(index, artist_->Name());
        }
        cmdApply_->setEnabled(false);
        Q_EMIT AppEvents::Instance().LookupListChanged(kTable);
    });
}

void frmArtistLibrary::cmdRemove_Click() {
    Guarded(kModule, "cmdRemove_Click", [this] {
        if (!artist_) {
            return;
        }
        // Only an answer of exactly "Yes" goes on to delete.
        if (MessageService::Instance().ShowMessage(
                QStringLiteral("Confirmation"),
                QStringLiteral("Are you sure you wish to delete this library record?"),
                FormColourForMessages(), true, true, false, false) != QStringLiteral("Yes")) {
            return;
        }
        // The loaded artist is already in an edit, so Delete can mark it, and ApplyEdit then
        // deletes the row.
        artist_->Delete();
        artist_->ApplyEdit();
        artist_.reset();
        // 0 falls back to the first listed artist unless one has ID 0.
        FillList(0);
        Q_EMIT AppEvents::Instance().LookupListChanged(kTable);
    });
}

void frmArtistLibrary::cmdBrowsePicture_Click() {
    Guarded(kModule, "cmdBrowsePicture_Click", [this] {
        if (!artist_) {
            return;
        }
        const QString path = pickFile_(this, QStringLiteral("Open Image File"),
                                       QStringLiteral("Image Files (*.gif *.jpg *.bmp)"));
        if (path.isEmpty()) {
            return;
        }
        // The chosen file is stored in the record's picture at once and shown, and Apply is
        // enabled.
        artist_->SetPicturePath(path);
        artist_->SavePicture();
        ShowPicture();
        Changed();
    });
}

void frmArtistLibrary::cmdPrint_Click() {
    Guarded(kModule, "cmdPrint_Click (Display Report)", [this] {
        // An artist with ID 0 has no stored row to report on.
        if (!artist_ || artist_->ID() == 0) {
            return;
        }
        // The stored maker is printed, picture and all; the viewer stays
        // over the library until the user closes it.
        auto* viewer = new frmReportDisplay(this);
        // The viewer deletes itself when closed. If Run returns false, it is deleted at once
        // instead.
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        const ReportRequest request{QStringLiteral("Library"),
                                    QStringLiteral("Gaugemark - Library"),
                                    {},
                                    ReportSql::MakerSql(),
                                    {artist_->ID(), App().CurrentCollectionID}};
        if (!request.Run(*viewer)) {
            delete viewer;
        }
    });
}
