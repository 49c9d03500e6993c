/*
 * Asks for a new item's title, or a date when the inventory function is 2, plus a category and a
 * subcategory, and creates the item through CreateNewItem on OK. Labels come from the collection's
 * captions and the lists from its Category and SubCategory rows, all loaded on the first show. The
 * collection and the inventory function fall back to the application's current ones unless set.
 * AddItem opens the window without blocking and, once it finishes accepted with an item made,
 * passes that item to AddItemCreated.
 */
#include "collections/frmNewItem.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "collections/CCaptionSet.h"
#include "collections/CCollection.h"
#include "collections/ItemCommands.h"
#include "core/AppState.h"
#include "core/DateText.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "records/CItem.h"
#include "widgets/FirstFieldFocus.h"
#include "widgets/FormColour.h"

namespace {
// Module name passed to Guarded for this window's procedures.
const char kModule[] = "frmNewChattel";
// Shown in a list with no rows. It carries no item data.
const QString kNoneDefined = QStringLiteral("(none defined)");

}  // namespace

// Only builds and wires the widgets; the labels and lists are filled by Form_Load on the first
// show.
frmNewItem::frmNewItem(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNewItem"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("New Item"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    lblTitle_ = named(new QLabel(this), "lblTitle");
    lblCategory_ = named(new QLabel(this), "lblCategory");
    lblSubCategory_ = named(new QLabel(this), "lblSubCategory");
    txtTitle_ = named(new QLineEdit(this), "txtTitle");
    txtTitle_->setMinimumWidth(280);
    cmbCategory_ = named(new QComboBox(this), "cmbCategory");
    cmbSubCategory_ = named(new QComboBox(this), "cmbSubCategory");
    form->addRow(lblTitle_, txtTitle_);
    form->addRow(lblCategory_, cmbCategory_);
    form->addRow(lblSubCategory_, cmbSubCategory_);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmbOK_ = named(new QPushButton(QStringLiteral("OK"), this), "cmbOK");
    cmbOK_->setDefault(true);
    cmdCancel_ = named(new QPushButton(QStringLiteral("Close"), this), "cmdCancel");
    buttons->addWidget(cmbOK_);
    buttons->addWidget(cmdCancel_);
    layout->addLayout(buttons);
    ApplyFormColour(this);
    connect(cmbOK_, &QPushButton::clicked, this, &frmNewItem::cmbOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmNewItem::cmdCancel_Click);
}

frmNewItem::~frmNewItem() = default;

frmNewItem* frmNewItem::AddItem(QWidget* parent) {
    // The window deletes itself on close. The finished handler runs with the window as its context
    // and passes the new item on only when the window was accepted with an item created.
    auto* window = new frmNewItem(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QDialog::finished, window, [window] {
        if (!window->Cancelled() && window->NewItem() != nullptr) {
            Guarded("modGeneral", "AddItem", [window] { AddItemCreated(*window->NewItem()); });
        }
    });
    window->open();
    return window;
}

qint32 frmNewItem::CollectionID() const {
    // The value set for this window, or else the application's current collection at the time of
    // the call.
    return collectionId_.value_or(App().CurrentCollectionID);
}

int frmNewItem::InventoryFunction() const {
    return inventoryFunction_.value_or(InventoryFunctionFor(App().CurrentCollectionType));
}

void frmNewItem::showEvent(QShowEvent* event) {
    // Loads on the first show only. Form_Load sets loaded_, so calling it directly beforehand also
    // prevents a reload.
    if (!loaded_) {
        Form_Load();
    }
    QDialog::showEvent(event);
}

void frmNewItem::FillList(QComboBox* list, const QString& sql) {
    list->clear();
    // Field 2 is the third column of the query, the name, and the ID becomes the item data. With
    // no rows the list is disabled and shows kNoneDefined, so it always has an entry at index 0.
    Recordset rs = App().Db().OpenRecordset(sql, {CollectionID()});
    for (; !rs.AtEnd(); rs.MoveNext()) {
        list->addItem(rs.Field(2).toString(), rs.Field(QStringLiteral("ID")).toInt());
    }
    list->setEnabled(list->count() > 0);
    if (list->count() == 0) {
        list->addItem(kNoneDefined);
    }
    list->setCurrentIndex(0);
}

void frmNewItem::Form_Load() {
    loaded_ = true;
    Guarded(kModule, "Form_Load", [this] {
        CCaptionSet captions;
        captions.LoadForCollection(CollectionID());
        // Function 2 uses the first field for a date: its label comes from the OriginalDate
        // caption, and it starts with today's date.
        const bool spotting = InventoryFunction() == 2;
        lblTitle_->setText(
            captions.Caption(spotting ? QStringLiteral("OriginalDate") : QStringLiteral("Title")));
        lblCategory_->setText(captions.Caption(QStringLiteral("Category")));
        lblSubCategory_->setText(captions.Caption(QStringLiteral("SubCategory")));
        if (spotting) {
            // The date shown is kept, so cmbOK_Click can tell whether the user changed it.
            shownDay_ = QDate::currentDate();
            txtTitle_->setText(FormatDate(shownDay_));
        }
        FillList(cmbCategory_, QStringLiteral("SELECT ID, CollectionID, Category FROM Category "
                                              "WHERE CollectionID = ? ORDER BY Category"));
        FillList(cmbSubCategory_,
                 QStringLiteral("SELECT ID, CollectionID, SubCategory FROM SubCategory WHERE "
                                "CollectionID = ? ORDER BY SubCategory"));
    });
}

qint32 frmNewItem::ChosenKey(const QComboBox* list) {
    // Entries without data, such as kNoneDefined, give 0.
    const QVariant key = list->currentData();
    return key.isValid() ? key.toInt() : 0;
}

void frmNewItem::cmbOK_Click() {
    Guarded(kModule, "cmbOK_Click", [this] {
        MessageService& messages = MessageService::Instance();
        const bool spotting = InventoryFunction() == 2;
        QDate day;
        if (spotting) {
            // The day offered stands as it is unless the user typed another.
            day = txtTitle_->text() == FormatDate(shownDay_) ? shownDay_
                                                             : ParseDate(txtTitle_->text());
            // Text that does not parse leaves day invalid, so the warning shows and the window
            // stays open.
            if (!day.isValid()) {
                messages.ShowMessage(QStringLiteral("Warning"),
                                     QStringLiteral("Please enter a valid date for the new item"),
                                     QString(), false, false, true, false);
                return;
            }
        } else if (txtTitle_->text().trimmed().isEmpty()) {
            messages.ShowMessage(QStringLiteral("Warning"),
                                 QStringLiteral("Please enter a valid title for the new item"),
                                 QString(), false, false, true, false);
            return;
        }
        // A list showing kNoneDefined contributes 0 as its key.
        newItem_ = CreateNewItem(CollectionID(), InventoryFunction(), txtTitle_->text(), day,
                                 ChosenKey(cmbCategory_), ChosenKey(cmbSubCategory_));
        cancelled_ = false;
        accept();
    });
}

void frmNewItem::cmdCancel_Click() {
    cancelled_ = true;
    reject();
}

// Closing through the window frame without having been accepted counts as cancelled, just like the
// Close button.
void frmNewItem::closeEvent(QCloseEvent* event) {
    if (result() != QDialog::Accepted) {
        cancelled_ = true;
    }
    QDialog::closeEvent(event);
}
