/*
 * Builds and runs the dialog that adds a collection, or edits the one handed over through
 * SetCollection, which the dialog then owns. Widgets are built once in the constructor. The first
 * show runs Form_Load, which either creates a fresh CCollection or puts the given one into edit
 * mode, then sets the titles and fills the type list. Text edits are written straight into the
 * collection unless filling_ says the form is filling its own fields. Choosing a type refills the
 * list of collections to copy from, which refills the caption preview, and each of these steps
 * reruns UpdateApply. Save hands the collection, its opening name, the type text and the caption
 * source to SaveCollection.
 */
#include "collections/frmCollection.h"

#include "widgets/FileChooser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "collections/CCollection.h"
#include "collections/CaptionFields.h"
#include "collections/modCollections.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

namespace {
// Module name handed to Guarded together with each procedure name, so failures in this dialog are
// reported under it.
const char kModule[] = "frmCollection";

// Sets the object name and returns the same widget, so each widget can be created, named and
// stored in one expression.
template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Turns type numbers into combo texts in the order given, and any negative number gives
// kNoTypeName. For example, {-1, 5} gives kNoTypeName followed by the name for type 5.
QStringList Names(std::initializer_list<int> types) {
    QStringList names;
    for (int type : types) {
        names << (type < 0 ? kNoTypeName : TypeNameFor(type));
    }
    return names;
}
}  // namespace

// Form_Load is not run here but on the first show, so SetCollection and SetInventoryFunction can
// still be called after construction.
frmCollection::frmCollection(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCollection"));
    FirstFieldFocus::Install(this);
    BuildUi();
    ApplyFormColour(this);
}

frmCollection::~frmCollection() = default;

void frmCollection::BuildUi() {
    auto* layout = new QVBoxLayout(this);
    fraDetails_ = Named(new QGroupBox(this), "fraDetails");
    auto* form = new QFormLayout(fraDetails_);
    txtCollectionName_ = Named(new QLineEdit(fraDetails_), "txtCollectionName");
    txtCollectionName_->setMaxLength(CCollection::kNameLimit);
    form->addRow(QStringLiteral("Name:"), txtCollectionName_);
    txtDescription_ = Named(new QPlainTextEdit(fraDetails_), "txtDescription");
    txtDescription_->setFixedHeight(70);
    form->addRow(QStringLiteral("Description:"), txtDescription_);
    cmbInventoryType_ = Named(new QComboBox(fraDetails_), "cmbInventoryType");
    form->addRow(QStringLiteral("Type:"), cmbInventoryType_);
    auto* pathRow = new QHBoxLayout;
    txtPath_ = Named(new QLineEdit(fraDetails_), "txtPath");
    cmdBrowse_ = Named(new QPushButton(QStringLiteral("Browse..."), fraDetails_), "cmdBrowse");
    pathRow->addWidget(txtPath_, 1);
    pathRow->addWidget(cmdBrowse_);
    form->addRow(QStringLiteral("Image:"), pathRow);
    picPreview_ = Named(new QLabel(fraDetails_), "picPreview");
    picPreview_->setFixedSize(104, 104);
    picPreview_->setAlignment(Qt::AlignCenter);
    picPreview_->setFrameShape(QFrame::StyledPanel);
    form->addRow(QString(), picPreview_);
    layout->addWidget(fraDetails_);

    fraOptions_ = Named(new QGroupBox(QStringLiteral("Captions"), this), "fraOptions");
    auto* options = new QVBoxLayout(fraOptions_);
    optDefault_ = Named(
        new QRadioButton(QStringLiteral("Use default captions for selected type"), fraOptions_),
        "optDefault");
    optCopy_ = Named(
        new QRadioButton(QStringLiteral("Copy captions from existing inventory"), fraOptions_),
        "optCopy");
    optDefault_->setChecked(true);
    cmbCollections_ = Named(new QComboBox(fraOptions_), "cmbCollections");
    chkReference_ = Named(new QCheckBox(QStringLiteral("Also copy the lookup lists"), fraOptions_),
                          "chkReference");
    lstCaptions_ = Named(new QTreeWidget(fraOptions_), "lstCaptions");
    lstCaptions_->setHeaderLabels({QStringLiteral("Field"), QStringLiteral("Caption")});
    lstCaptions_->setRootIsDecorated(false);
    lstCaptions_->setFixedHeight(120);
    lstCaptions_->header()->setSectionResizeMode(QHeaderView::Stretch);
    options->addWidget(optDefault_);
    options->addWidget(optCopy_);
    options->addWidget(cmbCollections_);
    options->addWidget(chkReference_);
    options->addWidget(lstCaptions_);
    layout->addWidget(fraOptions_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdApply_ = Named(new QPushButton(QStringLiteral("Save"), this), "cmdApply");
    cmdCancel_ = Named(new QPushButton(QStringLiteral("Close"), this), "cmdCancel");
    cmdApply_->setDefault(true);
    buttons->addWidget(cmdApply_);
    buttons->addWidget(cmdCancel_);
    layout->addLayout(buttons);

    // While Form_Load fills the fields from the collection, filling_ stops the text from being
    // written back. The Save state is refreshed either way, because a blank name disables saving.
    connect(txtCollectionName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!filling_ && collection_) {
            Guarded(kModule, "txtCollectionName_Change",
                    [this, &text] { collection_->SetCollectionName(text); });
        }
        UpdateApply();
    });
    // The description has no effect on whether Save is allowed, so UpdateApply is not called here.
    connect(txtDescription_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_ && collection_) {
            Guarded(kModule, "txtDescription_Change",
                    [this] { collection_->SetDescription(txtDescription_->toPlainText()); });
        }
    });
    // The preview follows the path text even while filling, so an edited collection's picture
    // shows as soon as its path is loaded.
    connect(txtPath_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!filling_ && collection_) {
            Guarded(kModule, "txtPath_Change", [this, &text] { collection_->SetThumbPath(text); });
        }
        ShowPreview(text);
    });
    connect(cmbInventoryType_, &QComboBox::currentTextChanged, this, &frmCollection::TypeChosen);
    connect(cmbCollections_, &QComboBox::currentIndexChanged, this,
            &frmCollection::CopySourceChosen);
    // Only optCopy_ is watched: the two radio buttons are exclusive, so choosing optDefault_ also
    // toggles optCopy_ off.
    connect(optCopy_, &QRadioButton::toggled, this, [this] { UpdateApply(); });
    connect(cmdApply_, &QPushButton::clicked, this, &frmCollection::cmdApply_Click);
    connect(cmdBrowse_, &QPushButton::clicked, this, &frmCollection::cmdBrowse_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the first enabled states. The name is still empty here, so Save starts disabled.
    UpdateApply();
}

// Takes ownership and destroys any collection held before. Form_Load decides between adding and
// editing by whether one is held, so this must be called before the first show.
void frmCollection::SetCollection(std::unique_ptr<CCollection> collection) {
    collection_ = std::move(collection);
}

// Form_Load runs on the first show only. It sets loaded_ itself, so calling it directly beforehand
// also prevents a second load.
void frmCollection::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

// Clearing the list and resetting the index to -1 make the final setCurrentIndex an actual change.
// It therefore emits currentTextChanged into TypeChosen even when chosen is 0, an index addItems
// may already have selected. When fixed is true, the user cannot pick another type.
void frmCollection::FillTypes(const QStringList& names, int chosen, bool fixed) {
    cmbInventoryType_->clear();
    cmbInventoryType_->addItems(names);
    cmbInventoryType_->setEnabled(!fixed);
    cmbInventoryType_->setCurrentIndex(-1);
    cmbInventoryType_->setCurrentIndex(chosen);
}

void frmCollection::Form_Load() {
    loaded_ = true;
    Guarded(kModule, "Form_Load", [this] {
        filling_ = true;
        // No collection handed in means adding. The new one is put into edit mode before
        // FillTypes, because TypeChosen stores the chosen type only while the collection
        // IsEditing.
        if (!collection_) {
            if (inventoryFunction_ == 0) {
                inventoryFunction_ = App().CurrentCollectionType;
            }
            collection_ = std::make_unique<CCollection>();
            collection_->BeginEdit();
            collection_->SetDefault(false);
            collection_->SetDateAdded(ToDateKey(QDate::currentDate()));
            // The type starts at 0 and is overwritten by TypeChosen once FillTypes selects an
            // entry that maps to a positive type.
            collection_->SetCollectionType(0);
            fraOptions_->setVisible(true);
            switch (inventoryFunction_) {
                case 2:
                    setWindowTitle(QStringLiteral("Add Group"));
                    fraDetails_->setTitle(QStringLiteral("Spotting Group Details"));
                    FillTypes(Names({2}), 0, true);
                    break;
                case 1:
                    setWindowTitle(QStringLiteral("Add Model Inventory"));
                    fraDetails_->setTitle(QStringLiteral("Model Inventory Details"));
                    FillTypes(Names({4}), 0, true);
                    break;
                case -1:
                    setWindowTitle(QStringLiteral("Add Spotting Inventory"));
                    fraDetails_->setTitle(QStringLiteral("Spotting Inventory Details"));
                    FillTypes(Names({3}), 0, true);
                    break;
                default:
                    setWindowTitle(QStringLiteral("Add Inventory"));
                    fraDetails_->setTitle(QStringLiteral("Inventory Details"));
                    // The first entry here is the no-type name, so Save stays disabled until the
                    // user picks a real type.
                    FillTypes(Names({-1, 5, 4, 3}), 0, false);
                    break;
            }
        } else {
            // Editing hides the caption options, which makes UpdateApply and cmdApply_Click ignore
            // the copy choice.
            fraOptions_->setVisible(false);
            collection_->BeginEdit();
            // The name as it was on opening; it is passed to SaveCollection alongside the edited
            // collection and stays empty when adding.
            openedName_ = collection_->CollectionName();
            const int type = collection_->CollectionType();
            if (type == 2) {
                setWindowTitle(QStringLiteral("Edit Group"));
                fraDetails_->setTitle(QStringLiteral("Spotting Group Details"));
                FillTypes(Names({2}), 0, true);
            } else if (type == 1) {
                setWindowTitle(QStringLiteral("Edit Layout"));
                fraDetails_->setTitle(QStringLiteral("Layout Details"));
                FillTypes(Names({-1}), 0, true);
            } else {
                setWindowTitle(QStringLiteral("Edit Inventory"));
                fraDetails_->setTitle(QStringLiteral("Inventory Details"));
                // A collection from before the types were introduced has to be
                // given one before it can be saved.
                if (type >= 3 && type <= 5) {
                    // Index type - 3 follows the list order 3, 4, 5; for example, type 4 selects
                    // index 1.
                    FillTypes(Names({3, 4, 5}), type - 3, false);
                } else {
                    FillTypes(Names({-1, 3, 4, 5}), 0, false);
                }
            }
            // filling_ is still true here, so these calls fill the fields without writing back
            // into the collection. The path still updates the preview.
            txtCollectionName_->setText(collection_->CollectionName());
            txtDescription_->setPlainText(collection_->Description());
            txtPath_->setText(collection_->ThumbPath());
        }
        // Cleared before UpdateApply, so every later edit by the user goes into the collection.
        filling_ = false;
        UpdateApply();
    });
    // Cleared again outside Guarded, so a failure that leaves the guarded block early cannot leave
    // the form ignoring all later edits.
    filling_ = false;
}

void frmCollection::TypeChosen(const QString& typeName) {
    // The blocker keeps clear and addItem from calling CopySourceChosen once per change. It is
    // released when the lambda ends, so the single CopySourceChosen call below refreshes the
    // captions and Save.
    Guarded(kModule, "cmbInventoryType_Click", [this, &typeName] {
        const int type = TypeForTypeName(typeName);
        const QSignalBlocker block(cmbCollections_);
        cmbCollections_->clear();
        lstCaptions_->clear();
        // Only a name that TypeForTypeName maps to a positive type is stored and offers copy
        // sources. Any other name leaves both lists empty.
        if (type > 0) {
            if (collection_ && collection_->IsEditing()) {
                collection_->SetCollectionType(static_cast<qint16>(type));
            }
            // Each source keeps its collection ID as item data, which CopySourceChosen and
            // cmdApply_Click read back.
            for (const auto& [id, name] : CollectionsOfType(type)) {
                cmbCollections_->addItem(name, id);
            }
        }
    });
    CopySourceChosen();
}

void frmCollection::CopySourceChosen() {
    Guarded(kModule, "cmbCollections_Click", [this] {
        lstCaptions_->clear();
        // With no source in the list, currentData is invalid and the caption preview stays empty.
        const QVariant id = cmbCollections_->currentData();
        if (id.isValid()) {
            for (const CaptionRow& row : CaptionRowsFor(id.toInt(), 0)) {
                lstCaptions_->addTopLevelItem(
                    new QTreeWidgetItem(QStringList{row.fieldName, row.caption}));
            }
        }
    });
    UpdateApply();
}

// Does nothing until the Save button exists.
void frmCollection::UpdateApply() {
    if (!cmdApply_) {
        return;
    }
    // Save needs a non-blank name, a real type and, when copying is chosen on the visible options
    // box, at least one source. For example, a new collection with a name and a type but Copy
    // checked and no collections of that type gives count 0, so source is false and Save stays
    // disabled.
    const bool named = !txtCollectionName_->text().trimmed().isEmpty();
    const bool typed = cmbInventoryType_->currentText() != kNoTypeName &&
                       !cmbInventoryType_->currentText().isEmpty();
    // isVisibleTo is measured against the dialog itself, so it gives the right answer even before
    // the dialog is on screen, when plain isVisible would be false.
    const bool copying = fraOptions_->isVisibleTo(this) && optCopy_->isChecked();
    const bool source = !copying || cmbCollections_->count() > 0;
    cmdApply_->setEnabled(named && typed && source);
    // The source list and the lookup checkbox follow the radio choice, whether or not Save is
    // allowed.
    cmbCollections_->setEnabled(optCopy_->isChecked());
    chkReference_->setEnabled(optCopy_->isChecked());
}

void frmCollection::ShowPreview(const QString& path) {
    // QImageReader reads the size from the file header. An empty path or an unreadable image
    // clears the preview rather than leave an old picture showing.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (path.isEmpty() || !size.isValid()) {
        picPreview_->clear();
        return;
    }
    // The image is decoded straight to a size that fits 100 by 100 with its aspect kept; for
    // example, 400x200 becomes 100x50.
    reader.setScaledSize(size.scaled(100, 100, Qt::KeepAspectRatio));
    picPreview_->setPixmap(QPixmap::fromImage(reader.read()));
}

void frmCollection::cmdBrowse_Click() {
    // The file dialog opens without blocking and deletes itself on close. A chosen file arrives
    // later through fileSelected in SetImagePath, and cancelling sends nothing.
    auto* dialog = new QFileDialog(this, QStringLiteral("Open Collection Image"), QString(),
                                   QStringLiteral("Image Files (*.bmp *.gif *.jpg)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, &frmCollection::SetImagePath);
    dialog->open();
}

void frmCollection::SetImagePath(const QString& chosen) {
    // StorablePath gives an empty string for a path it refuses, and the field then keeps its old
    // text. Setting the text fires txtPath_'s textChanged, which stores the path and updates the
    // preview.
    const QString path = StorablePath(chosen);
    if (!path.isEmpty()) {
        txtPath_->setText(path);
    }
}

void frmCollection::cmdApply_Click() {
    Guarded(kModule, "cmdApply_Click", [this] {
        // With no collection, as before Form_Load has run, there is nothing to save.
        if (!collection_) {
            return;
        }
        // The default CaptionSource is kept unless copying is checked on the visible options box,
        // so an edit never copies captions.
        CaptionSource source;
        if (optCopy_->isChecked() && fraOptions_->isVisibleTo(this)) {
            source.kind = CaptionSource::CopyCollection;
            source.collectionId = cmbCollections_->currentData().toInt();
            source.withLookups = chkReference_->isChecked();
        }
        // The wait cursor is restored on both paths: the catch restores it and rethrows, so
        // Guarded still sees the failure.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bool saved = false;
        try {
            saved =
                SaveCollection(*collection_, openedName_, cmbInventoryType_->currentText(), source);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
        // A refused save leaves the dialog open for corrections, with Save still enabled.
        if (!saved) {
            return;
        }
        // Only a successful save sets changesMade_ and accepts the dialog.
        cmdApply_->setEnabled(false);
        changesMade_ = true;
        accept();
    });
}
