/*
 * Dialog for the current collection's item page settings. The constructor builds and connects the
 * widgets, then fills them from the stored settings kept in stored_ and from the field list. User
 * edits enable Apply through Changed, while loading_ mutes the signals raised when the form fills
 * itself. Number and colour boxes are checked when editing finishes and again at Apply, and a
 * refused value falls back to the stored one. Apply writes the settings and the ordered shown
 * fields in one transaction, then updates stored_ and emits Applied.
 */
#include "display/frmConfigScroller.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/Transaction.h"
#include "display/ScrollerFieldList.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

namespace {
const char kModule[] = "frmConfigScroller";

// Row i of the table below names the text box, swatch button and label of colour box i, and
// ColourOf maps the same index to a settings field.
struct ColourBoxInfo {
    const char* box;
    const char* swatch;
    const char* label;
};
const ColourBoxInfo kColourBoxes[4] = {
    {"txtBackColor", "picBackColor", "Page background:"},
    {"txtItemBackColor", "picItemBackColor", "Item background:"},
    {"txtTextColor", "picTextColor", "Heading text:"},
    {"txtBorderColor", "picBorderColor", "Item border:"},
};

QLineEdit* NumberBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaximumWidth(70);
    return box;
}

// Returns a reference, so callers can both read and assign. Any index other than the first three
// maps to BorderColor.
QString& ColourOf(ScrollerSettings& s, int box) {
    switch (box) {
        case frmConfigScroller::BackColour:
            return s.BackColor;
        case frmConfigScroller::ItemBackColour:
            return s.ItemBackColor;
        case frmConfigScroller::TextColour:
            return s.TextColor;
        default:
            return s.BorderColor;
    }
}
}  // namespace

frmConfigScroller::frmConfigScroller(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmConfigScroller"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Item Page Settings"));
    ApplyFormColour(this);

    auto* sizes = new QGroupBox(QStringLiteral("Sizes"), this);
    auto* sizeForm = new QFormLayout(sizes);
    txtNoItems_ = NumberBox(sizes, "txtNoItems");
    txtThumbnailX_ = NumberBox(sizes, "txtThumbnailX");
    txtThumbnailY_ = NumberBox(sizes, "txtThumbnailY");
    txtDefaultWidth_ = NumberBox(sizes, "txtDefaultWidth");
    sizeForm->addRow(QStringLiteral("Items per page:"), txtNoItems_);
    sizeForm->addRow(QStringLiteral("Thumbnail width:"), txtThumbnailX_);
    sizeForm->addRow(QStringLiteral("Thumbnail height:"), txtThumbnailY_);
    sizeForm->addRow(QStringLiteral("Default width:"), txtDefaultWidth_);
    auto* note = new QLabel(
        QStringLiteral("Setting these values to zero allows your computer to determine the best "
                       "sizes"),
        sizes);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    sizeForm->addRow(note);

    auto* colours = new QGroupBox(QStringLiteral("Colours"), this);
    auto* colourGrid = new QGridLayout(colours);
    // Each lambda captures i by value, so each row's handlers act on their own box. textEdited
    // fires only for typing, not for setText, so filling or correcting a box does not enable
    // Apply.
    for (int i = 0; i < 4; ++i) {
        colourBoxes_[i] = new QLineEdit(colours);
        colourBoxes_[i]->setObjectName(QString::fromLatin1(kColourBoxes[i].box));
        colourBoxes_[i]->setMaxLength(6);
        colourBoxes_[i]->setMaximumWidth(80);
        swatches_[i] = new QPushButton(colours);
        swatches_[i]->setObjectName(QString::fromLatin1(kColourBoxes[i].swatch));
        swatches_[i]->setFixedSize(28, 22);
        swatches_[i]->setToolTip(QStringLiteral("Choose a colour"));
        colourGrid->addWidget(new QLabel(QString::fromLatin1(kColourBoxes[i].label), colours), i,
                              0);
        colourGrid->addWidget(colourBoxes_[i], i, 1);
        colourGrid->addWidget(swatches_[i], i, 2);
        connect(swatches_[i], &QPushButton::clicked, this,
                [this, i] { ChooseColour(static_cast<ColourBox>(i)); });
        connect(colourBoxes_[i], &QLineEdit::editingFinished, this,
                [this, i] { ValidateBox(colourBoxes_[i]); });
        connect(colourBoxes_[i], &QLineEdit::textEdited, this, &frmConfigScroller::Changed);
    }

    chkShowThumbnails_ = new QCheckBox(QStringLiteral("Show Images?"), this);
    chkShowThumbnails_->setObjectName(QStringLiteral("chkShowThumbnails"));
    chkBoldTitle_ = new QCheckBox(QStringLiteral("Bold Title?"), this);
    chkBoldTitle_->setObjectName(QStringLiteral("chkBoldTitle"));
    chkSubTitle_ = new QCheckBox(QStringLiteral("Show a sub-title"), this);
    chkSubTitle_->setObjectName(QStringLiteral("chkSubTitle"));
    cmbSubTitle_ = new QComboBox(this);
    cmbSubTitle_->setObjectName(QStringLiteral("cmbSubTitle"));

    lstFields_ = new QListWidget(this);
    lstFields_->setObjectName(QStringLiteral("lstFields"));
    auto* moveUp = new QPushButton(QStringLiteral("Move &Up"), this);
    moveUp->setObjectName(QStringLiteral("cmdMoveUp"));
    auto* moveDown = new QPushButton(QStringLiteral("Move &Down"), this);
    moveDown->setObjectName(QStringLiteral("cmdMoveDown"));
    auto* defaults = new QPushButton(QStringLiteral("Set &Defaults"), this);
    defaults->setObjectName(QStringLiteral("cmdDefaults"));
    cmdApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));

    auto* fieldsBox = new QGroupBox(QStringLiteral("Fields shown"), this);
    auto* fieldsLayout = new QHBoxLayout(fieldsBox);
    auto* moveButtons = new QVBoxLayout;
    moveButtons->addWidget(moveUp);
    moveButtons->addWidget(moveDown);
    moveButtons->addStretch();
    fieldsLayout->addWidget(lstFields_);
    fieldsLayout->addLayout(moveButtons);

    auto* options = new QVBoxLayout;
    options->addWidget(chkShowThumbnails_);
    options->addWidget(chkBoldTitle_);
    options->addWidget(chkSubTitle_);
    options->addWidget(cmbSubTitle_);
    options->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(sizes);
    top->addWidget(colours);
    top->addLayout(options);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(cmdApply_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fieldsBox, 1);
    layout->addLayout(buttons);

    // The number boxes follow the same pattern: checked when editing finishes, and only typing
    // marks a change.
    for (QLineEdit* box : {txtNoItems_, txtThumbnailX_, txtThumbnailY_, txtDefaultWidth_}) {
        connect(box, &QLineEdit::editingFinished, this, [this, box] { ValidateBox(box); });
        connect(box, &QLineEdit::textEdited, this, &frmConfigScroller::Changed);
    }
    connect(chkShowThumbnails_, &QCheckBox::toggled, this, &frmConfigScroller::Changed);
    connect(chkBoldTitle_, &QCheckBox::toggled, this, &frmConfigScroller::Changed);
    // The sub-title drop-down is usable only while its check box is ticked.
    connect(chkSubTitle_, &QCheckBox::toggled, this, [this](bool on) {
        cmbSubTitle_->setEnabled(on);
        Changed();
    });
    connect(cmbSubTitle_, &QComboBox::currentIndexChanged, this, &frmConfigScroller::Changed);
    // itemChanged also fires when a check state is set in code, which is why LoadFields sets
    // loading_.
    connect(lstFields_, &QListWidget::itemChanged, this, &frmConfigScroller::Changed);
    connect(moveUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(moveDown, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(defaults, &QPushButton::clicked, this, &frmConfigScroller::SetDefaults);
    connect(cmdApply_, &QPushButton::clicked, this, &frmConfigScroller::Apply);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // The drop-down is filled before LoadValues, because LoadValues finds the stored sub-title
    // field among its entries with findData.
    Guarded(kModule, "Form_Load", [this] {
        stored_ = ScrollerSettings::Load();
        const AppState& app = App();
        for (const FieldChoice& choice : ScrollerFieldList::SubTitleChoices(
                 app.CurrentCollectionID, app.CurrentCollectionType)) {
            cmbSubTitle_->addItem(choice.Caption, choice.FieldName);
        }
        LoadValues(stored_);
        LoadFields(true);
    });
    // A new button starts enabled, so it is switched off here; after this only Changed or
    // SetDefaults turns it on.
    cmdApply_->setEnabled(false);
}

void frmConfigScroller::LoadValues(const ScrollerSettings& s) {
    // While loading_ is true, the toggled and index signals raised by the calls below reach
    // Changed without enabling Apply.
    loading_ = true;
    txtNoItems_->setText(QString::number(s.NoItems));
    txtThumbnailX_->setText(QString::number(s.ThumbnailX));
    txtThumbnailY_->setText(QString::number(s.ThumbnailY));
    txtDefaultWidth_->setText(QString::number(s.DefaultWidth));
    // The copy exists because ColourOf takes a non-const reference.
    ScrollerSettings copy = s;
    for (int i = 0; i < 4; ++i) {
        // A stored colour that is not six hexadecimal digits shows as an empty box with a plain
        // swatch.
        colourBoxes_[i]->setText(ScrollerSettings::NormalisedColour(ColourOf(copy, i)));
        ShowSwatch(static_cast<ColourBox>(i));
    }
    chkShowThumbnails_->setChecked(s.ShowThumbnails);
    chkBoldTitle_->setChecked(s.BoldTitle);
    // If the stored field is no longer among the choices (for example, one that Offered now
    // refuses), the index is -1, so the box is unticked and the drop-down is empty and disabled.
    const int index = s.SubTitleField.isEmpty() ? -1 : cmbSubTitle_->findData(s.SubTitleField);
    chkSubTitle_->setChecked(index >= 0);
    cmbSubTitle_->setCurrentIndex(index);
    cmbSubTitle_->setEnabled(index >= 0);
    loading_ = false;
}

void frmConfigScroller::LoadFields(bool tickShown) {
    loading_ = true;
    lstFields_->clear();
    const AppState& app = App();
    for (const FieldChoice& choice :
         ScrollerFieldList::Load(app.CurrentCollectionID, app.CurrentCollectionType)) {
        auto* row = new QListWidgetItem(choice.Caption, lstFields_);
        row->setData(Qt::UserRole, choice.FieldName);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // Rows keep Load's order, with shown fields first. With tickShown false, every row starts
        // unticked.
        row->setCheckState(tickShown && choice.Shown ? Qt::Checked : Qt::Unchecked);
    }
    loading_ = false;
}

void frmConfigScroller::Changed() {
    if (!loading_) {
        cmdApply_->setEnabled(true);
    }
}

void frmConfigScroller::ShowSwatch(ColourBox box) {
    // Invalid text clears the style sheet, so the swatch falls back to the normal button look.
    const QString colour = ScrollerSettings::NormalisedColour(colourBoxes_[box]->text());
    swatches_[box]->setStyleSheet(
        colour.isEmpty()
            ? QString()
            : QStringLiteral("background-color: #%1; border: 1px solid #555;").arg(colour));
}

// A colour box with invalid text gets the stored colour back, normalised, which may itself be
// empty. A number box outside its range gets its stored number back. For example, "0" items is
// outside 1 to 100, so the box returns to 25 when that is stored.
void frmConfigScroller::ValidateBox(QLineEdit* box) {
    Guarded(kModule, "ValidateBox", [this, box] {
        for (int i = 0; i < 4; ++i) {
            if (box == colourBoxes_[i]) {
                QString colour = ScrollerSettings::NormalisedColour(box->text());
                if (colour.isEmpty()) {
                    colour = ScrollerSettings::NormalisedColour(ColourOf(stored_, i));
                }
                box->setText(colour);
                ShowSwatch(static_cast<ColourBox>(i));
                return;
            }
        }
        // A page needs at least one item; sizes cannot be negative.
        int low = 0;
        int high = 0;
        int stored = 0;
        if (box == txtNoItems_) {
            // The comma expressions set all three values in one statement; the thumbnail and width
            // boxes keep a low bound of 0.
            low = 1, high = 100, stored = stored_.NoItems;
        } else if (box == txtThumbnailX_) {
            high = 200, stored = stored_.ThumbnailX;
        } else if (box == txtThumbnailY_) {
            high = 200, stored = stored_.ThumbnailY;
        } else if (box == txtDefaultWidth_) {
            high = 700, stored = stored_.DefaultWidth;
        } else {
            // Any other box is left as it is.
            return;
        }
        if (ScrollerSettings::NumberInRange(box->text(), low, high) < 0) {
            box->setText(QString::number(stored));
        }
    });
}

void frmConfigScroller::ApplyChosenColour(ColourBox box, const QColor& colour) {
    // An invalid colour is ignored and the box keeps its text.
    if (!colour.isValid()) {
        return;
    }
    // name() gives "#rrggbb"; dropping the '#' and upper-casing turns "#ff8800" into "FF8800", the
    // form NormalisedColour accepts.
    colourBoxes_[box]->setText(colour.name(QColor::HexRgb).mid(1).toUpper());
    ShowSwatch(box);
    Changed();
}

void frmConfigScroller::ChooseColour(ColourBox box) {
    const QString current = ScrollerSettings::NormalisedColour(colourBoxes_[box]->text());
    // The chooser starts on white when the box holds no valid colour. open() shows it window-modal
    // and returns at once, the dialog deletes itself when closed, and a chosen colour arrives
    // through colorSelected.
    auto* chooser = new QColorDialog(
        current.isEmpty() ? QColor(Qt::white) : QColor(QStringLiteral("#") + current), this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &QColorDialog::colorSelected, this,
            [this, box](const QColor& colour) { ApplyChosenColour(box, colour); });
    chooser->open();
}

void frmConfigScroller::MoveSelected(int step) {
    const int row = lstFields_->currentRow();
    const int target = row + step;
    // Only ticked rows move, and only within the list: moving row 0 up gives target -1, so nothing
    // happens.
    if (row < 0 || target < 0 || target >= lstFields_->count() ||
        lstFields_->item(row)->checkState() != Qt::Checked) {
        return;
    }
    // takeItem followed by insertItem moves the same item, so its field name and check state go
    // with it.
    QListWidgetItem* item = lstFields_->takeItem(row);
    lstFields_->insertItem(target, item);
    lstFields_->setCurrentRow(target);
    Changed();
}

void frmConfigScroller::SetDefaults() {
    Guarded(kModule, "cmdDefaults_Click", [this] {
        const QString answer = MessageService::Instance().ShowMessage(
            QStringLiteral("Warning"),
            QStringLiteral("All current values will be reset to their default values.\n\n"
                           "Do you wish to continue?"),
            QString(), true, true, false, false);
        // Anything but a "Yes" answer leaves the form untouched.
        if (answer != QStringLiteral("Yes")) {
            return;
        }
        ScrollerSettings shown = stored_;
        for (int i = 0; i < 4; ++i) {
            // The colours currently in the boxes, including unsaved edits, go into the copy, so
            // WithDefaults keeps the page and item backgrounds as shown.
            ColourOf(shown, i) = colourBoxes_[i]->text();
        }
        LoadValues(shown.WithDefaults());
        // Every row is unticked, so applying the defaults saves no shown fields.
        for (int i = 0; i < lstFields_->count(); ++i) {
            lstFields_->item(i)->setCheckState(Qt::Unchecked);
        }
        // LoadValues ran with loading_ set, so Apply is enabled explicitly here.
        cmdApply_->setEnabled(true);
    });
}

void frmConfigScroller::Apply() {
    Guarded(kModule, "cmdApply_Click", [this] {
        // Checking every box first means each one holds an allowed or stored value before it is
        // read, so toInt reads the corrected text.
        for (QLineEdit* box : {txtNoItems_, txtThumbnailX_, txtThumbnailY_, txtDefaultWidth_}) {
            ValidateBox(box);
        }
        for (QLineEdit* box : colourBoxes_) {
            ValidateBox(box);
        }
        ScrollerSettings s;
        s.NoItems = txtNoItems_->text().toInt();
        s.ThumbnailX = txtThumbnailX_->text().toInt();
        s.ThumbnailY = txtThumbnailY_->text().toInt();
        s.DefaultWidth = txtDefaultWidth_->text().toInt();
        for (int i = 0; i < 4; ++i) {
            ColourOf(s, i) = colourBoxes_[i]->text();
        }
        s.ShowThumbnails = chkShowThumbnails_->isChecked();
        s.BoldTitle = chkBoldTitle_->isChecked();
        // A sub-title is saved only when the box is ticked and an entry is chosen; otherwise the
        // stored value is empty.
        s.SubTitleField = chkSubTitle_->isChecked() && cmbSubTitle_->currentIndex() >= 0
                              ? cmbSubTitle_->currentData().toString()
                              : QString();
        // Ticked fields are taken in list order, which becomes their page order.
        QStringList shown;
        for (int i = 0; i < lstFields_->count(); ++i) {
            if (lstFields_->item(i)->checkState() == Qt::Checked) {
                shown << lstFields_->item(i)->data(Qt::UserRole).toString();
            }
        }
        // The settings and the field list are written inside one transaction and committed
        // together.
        Transaction transaction(App().Db());
        s.Save();
        ScrollerFieldList::Save(App().CurrentCollectionID, shown);
        transaction.Commit();
        // Updating stored_ makes later corrections of refused values fall back to what was just
        // saved.
        stored_ = s;
        cmdApply_->setEnabled(false);
        changesMade_ = true;
        Q_EMIT Applied();
    });
}
