/*
 * The filter dialog: caption labels, title and inventory-number text, five lookup lists, an
 * order-by list and an entry-or-alphabetical choice. The constructor builds the widgets, then
 * Form_Load fills captions, lookups and order choices for the current collection and shows the
 * current filter's values. OK writes every choice back into App().CurrentFilter and accepts.
 * Close, or closing the window without accepting, marks the dialog cancelled, which SetupFilter's
 * callback checks.
 */
#include "search/frmFilter.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "collections/CCaptionSet.h"
#include "collections/CaptionFields.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "search/CFilter.h"
#include "search/LookupChoices.h"
#include "widgets/FirstFieldFocus.h"

namespace {
const char kModule[] = "frmFilter";

// The order choices a section leaves out: spotting occasions have no alarm,
// dimensions or location, layouts no approximate date.
bool LeftOut(int collectionType, int code) {
    switch (collectionType) {
        case 1:
            return code == CFilter::OriginalDateApprox;
        case 2:
            return code == CFilter::AlarmCode || code == CFilter::DimensionsDepth ||
                   code == CFilter::DimensionsHeight || code == CFilter::DimensionsWidth ||
                   code == CFilter::Location;
        default:
            return false;
    }
}

}  // namespace

frmFilter::frmFilter(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFilter"));
    FirstFieldFocus::Install(this);
    setWindowTitle(QStringLiteral("Filter"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Stores the label at its index and returns it for addRow. Indexes 0 and 1 are title and
    // inventory number, and 2 to 6 are the lookups.
    const auto label = [this](int index, const char* name) {
        labels_[static_cast<size_t>(index)] = new QLabel(this);
        labels_[static_cast<size_t>(index)]->setObjectName(QString::fromLatin1(name));
        return labels_[static_cast<size_t>(index)];
    };
    txtTitle_ = new QLineEdit(this);
    txtTitle_->setObjectName(QStringLiteral("txtTitle"));
    form->addRow(label(0, "lblTitle"), txtTitle_);
    txtInventNo_ = new QLineEdit(this);
    txtInventNo_->setObjectName(QStringLiteral("txtInventNo"));
    form->addRow(label(1, "lblInventNo"), txtInventNo_);
    // lookups_[i] and labels_[i + 2] share LookupKinds()[i], which gives both their object names.
    for (size_t i = 0; i < lookups_.size(); ++i) {
        const QString field = QString::fromLatin1(LookupKinds()[i].field);
        lookups_[i] = new QComboBox(this);
        lookups_[i]->setObjectName(QStringLiteral("cmb") + field);
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("lbl") + field);
        labels_[i + 2] = caption;
        form->addRow(caption, lookups_[i]);
    }
    cmbOrderBy_ = new QComboBox(this);
    cmbOrderBy_->setObjectName(QStringLiteral("cmbOrderBy"));
    form->addRow(QStringLiteral("Order By:"), cmbOrderBy_);
    optEntry_ = new QRadioButton(QStringLiteral("Order by entry time"), this);
    optEntry_->setObjectName(QStringLiteral("optEntry"));
    optAlpha_ = new QRadioButton(QStringLiteral("Order alphabetically"), this);
    optAlpha_->setObjectName(QStringLiteral("optAlpha"));
    form->addRow(optEntry_);
    form->addRow(optAlpha_);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    cmdClearAll_ = new QPushButton(QStringLiteral("Clear &All"), this);
    cmdClearAll_->setObjectName(QStringLiteral("cmdClearAll"));
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdClearAll_);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdClose_);
    layout->addLayout(buttons);

    connect(cmdClearAll_, &QPushButton::clicked, this, &frmFilter::cmdClearAll_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &frmFilter::cmdOK_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &frmFilter::cmdClose_Click);
    Form_Load();
}

void frmFilter::Form_Load() {
    Guarded(kModule, "Form_Load", [this] {
        const qint32 collection = App().CurrentCollectionID;
        const int type = App().CurrentCollectionType;
        CCaptionSet captions;
        captions.LoadForCollection(collection);
        // Label i takes the caption of fields[i]. This list, the chosen array below and the
        // setters in cmdOK_Click all assume the same lookup order: category, subcategory, artist,
        // medium, location.
        const char* fields[] = {"Title",  "InventoryNumber", "Category", "SubCategory",
                                "Artist", "Medium",          "Location"};
        for (size_t i = 0; i < labels_.size(); ++i) {
            labels_[i]->setText(captions.Caption(QString::fromLatin1(fields[i])) +
                                QStringLiteral(":"));
        }
        for (size_t i = 0; i < lookups_.size(); ++i) {
            FillLookupChoices(lookups_[i], LookupKinds()[i], collection, true);
        }
        const bool spotting = type == 2;
        // Spotting collections hide the fifth lookup and its caption, which by the arrays here is
        // location.
        lookups_[4]->setVisible(!spotting);
        labels_[6]->setVisible(!spotting);

        const QStringList entries = OrderByEntries(collection);
        // Each entry keeps its sort code as item data, so findData and currentData work by code,
        // not by position, even after entries are left out.
        for (int i = 0; i < entries.size(); ++i) {
            const int code = SortCodeForEntry(collection, i, entries[i]);
            if (!LeftOut(type, code)) {
                cmbOrderBy_->addItem(entries[i], code);
            }
        }

        const CFilter& filter = *App().CurrentFilter;
        txtTitle_->setText(filter.TitleText());
        txtInventNo_->setText(filter.InventoryNumberText());
        const qint32 chosen[] = {filter.CategoryID(), filter.SubCategoryID(), filter.ArtistID(),
                                 filter.MediumID(), filter.LocationID()};
        for (size_t i = 0; i < lookups_.size(); ++i) {
            ChooseLookup(lookups_[i], chosen[i]);
        }
        optEntry_->setChecked(filter.MostRecentFirst());
        optAlpha_->setChecked(!filter.MostRecentFirst());
        const int order = cmbOrderBy_->findData(filter.OrderBy());
        // If the filter's order is not among the entries, for example one this type leaves out,
        // the last entry is chosen.
        cmbOrderBy_->setCurrentIndex(order < 0 ? cmbOrderBy_->count() - 1 : order);
    });
}

void frmFilter::cmdClearAll_Click() {
    Guarded(kModule, "cmdClearAll_Click", [this] {
        txtTitle_->clear();
        txtInventNo_->clear();
        for (QComboBox* list : lookups_) {
            list->setCurrentIndex(0);
        }
        const int last = cmbOrderBy_->count() - 1;
        // Order goes to the last entry, or to index 6 for spotting, capped at the last. Example:
        // five entries give last 4, and qMin(6, 4) is 4. The radio buttons are left as they were.
        cmbOrderBy_->setCurrentIndex(App().CurrentCollectionType == 2 ? qMin(6, last) : last);
    });
}

void frmFilter::cmdOK_Click() {
    Guarded(kModule, "cmdOK_Click", [this] {
        CFilter& filter = *App().CurrentFilter;
        // An entry without data converts to 0.
        const auto id = [this](size_t i) { return lookups_[i]->currentData().toInt(); };
        filter.SetCategory(id(0));
        filter.SetSubCategory(id(1));
        filter.SetArtist(id(2));
        filter.SetMedium(id(3));
        filter.SetLocation(id(4));
        filter.SetTitle(txtTitle_->text());
        filter.SetInventoryNumber(txtInventNo_->text());
        filter.SetMostRecentFirst(optEntry_->isChecked());
        const QVariant code = cmbOrderBy_->currentData();
        // With no entries the data is invalid, and the order falls back to title.
        filter.SetOrderBy(code.isValid() ? code.toInt() : int(CFilter::Title));
        // Must be set before accept, since accept emits finished at once and SetupFilter's slot
        // reads Cancelled then.
        cancelled_ = false;
        accept();
    });
}

void frmFilter::cmdClose_Click() {
    // Set before reject for the same reason: the finished slot runs inside reject.
    cancelled_ = true;
    reject();
}

// Closing from the window frame sets the flag before the base handler, which may reject and so
// emit finished.
void frmFilter::closeEvent(QCloseEvent* event) {
    if (result() != QDialog::Accepted) {
        cancelled_ = true;
    }
    QDialog::closeEvent(event);
}
