/*
 * Builds and runs the two-list dialog that subclasses fill: a drop-down of collections of
 * ChoiceType, the candidates model for the chosen collection and the members model for the owner.
 * SetOwner fills the drop-down, which picks a collection and calls cmbCollections_Click. That
 * handler reloads captions when the collection changed, reads the candidates and then the members
 * again, updates the buttons and emits Refreshed. Each command runs the subclass's write inside
 * Guarded, and Refresh then goes back through the same path, keeping the selected row numbers.
 * Build must run before SetOwner, because the other methods use the widgets it creates.
 */
#include "layouts/LinkedItemsWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "collections/CCaptionSet.h"
#include "collections/frmCollection.h"
#include "collections/frmNewItem.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "widgets/FormColour.h"

namespace {
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QTableView* NewList(QWidget* parent, const char* name, LinkedItemsModel* model) {
    auto* list = new QTableView(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setModel(model);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(false);
    list->setAlternatingRowColors(true);
    // Fixed row heights and column widths: measuring thousands of rows
    // would cost more than reading them.
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font's line height plus 6 pixels of padding.
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    list->verticalHeader()->hide();
    // Every column starts 120 pixels wide, with no measuring of content.
    list->horizontalHeader()->setDefaultSectionSize(120);
    list->horizontalHeader()->setHighlightSections(false);
    return list;
}
}  // namespace

LinkedItemsWindow::LinkedItemsWindow(const char* module, const QString& title, QWidget* parent)
    : QDialog(parent), module_(module) {
    // The dialog's object name is the module name, the same one passed to Guarded.
    setObjectName(QString::fromLatin1(module));
    setWindowTitle(title);
    setModal(true);
    // Both models are created here, parented to the dialog, so Candidates() and Members() are
    // valid before Build, which only names them and gives them to the views.
    candidates_ = new LinkedItemsModel(this);
    members_ = new LinkedItemsModel(this);
}

void LinkedItemsWindow::Build(bool withEdit) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    cmbCollections_ = new QComboBox(this);
    cmbCollections_->setObjectName(QStringLiteral("cmbCollections"));
    cmbCollections_->setMinimumContentsLength(24);
    // The filter sends this drop-down's key presses through eventFilter.
    cmbCollections_->installEventFilter(this);
    top->addWidget(cmbCollections_, 1);
    cmdAddItem_ = NewButton(this, "cmdAddItem", QStringLiteral("New &Item..."));
    // The caption follows the subclass: a NewCollectionFunction of 2 gives "New Group...", and any
    // other value gives "New Inventory...".
    cmdNewInventory_ =
        NewButton(this, "cmdNewInventory",
                  NewCollectionFunction() == 2 ? QStringLiteral("New &Group...")
                                               : QStringLiteral("New In&ventory..."));
    top->addWidget(cmdAddItem_);
    top->addWidget(cmdNewInventory_);
    layout->addLayout(top);

    candidates_->setObjectName(QStringLiteral("NotAddedModel"));
    members_->setObjectName(QStringLiteral("AddedModel"));
    lstNotAdded_ = NewList(this, "lstNotAdded", candidates_);
    lstAdded_ = NewList(this, "lstAdded", members_);

    auto* lists = new QHBoxLayout;
    lists->addWidget(lstNotAdded_, 1);
    auto* middle = new QVBoxLayout;
    cmdAdd_ = NewButton(this, "cmdAdd", QStringLiteral("&Add >"));
    cmdAddAll_ = NewButton(this, "cmdAddAll", QStringLiteral("Add A&ll >>"));
    cmdRemove_ = NewButton(this, "cmdRemove", QStringLiteral("< &Remove"));
    cmdRemoveAll_ = NewButton(this, "cmdRemoveAll", QStringLiteral("<< Remove Al&l"));
    middle->addStretch(1);
    // The stretches above and below keep the move buttons centred between the lists.
    for (QPushButton* b : {cmdAdd_, cmdAddAll_, cmdRemove_, cmdRemoveAll_}) {
        middle->addWidget(b);
    }
    // cmdEdit_ stays null without withEdit, and every later use checks for that.
    if (withEdit) {
        cmdEdit_ = NewButton(this, "cmdEdit", QStringLiteral("&Edit..."));
        middle->addWidget(cmdEdit_);
    }
    middle->addStretch(1);
    lists->addLayout(middle);
    lists->addWidget(lstAdded_, 1);
    layout->addLayout(lists, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* cmdClose = NewButton(this, "cmdClose", QStringLiteral("&Close"));
    bottom->addWidget(cmdClose);
    layout->addLayout(bottom);

    // A change of index reloads the lists. PopulateCollections blocks this signal while it refills
    // and calls the handler itself.
    connect(cmbCollections_, &QComboBox::currentIndexChanged, this,
            &LinkedItemsWindow::cmbCollections_Click);
    connect(cmdAdd_, &QPushButton::clicked, this, &LinkedItemsWindow::cmdAdd_Click);
    connect(cmdAddAll_, &QPushButton::clicked, this, &LinkedItemsWindow::cmdAddAll_Click);
    connect(cmdRemove_, &QPushButton::clicked, this, &LinkedItemsWindow::cmdRemove_Click);
    connect(cmdRemoveAll_, &QPushButton::clicked, this, &LinkedItemsWindow::cmdRemoveAll_Click);
    connect(cmdAddItem_, &QPushButton::clicked, this, &LinkedItemsWindow::cmdAddItem_Click);
    connect(cmdNewInventory_, &QPushButton::clicked, this,
            &LinkedItemsWindow::cmdNewInventory_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // The selection models exist only once NewList has set the models, so these connections must
    // come after it.
    connect(lstNotAdded_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LinkedItemsWindow::UpdateCommands);
    connect(lstAdded_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LinkedItemsWindow::UpdateCommands);
    // A double click on a candidate acts as Add. On a member it acts as Edit, but only when there
    // is an Edit button.
    connect(lstNotAdded_, &QTableView::doubleClicked, this, &LinkedItemsWindow::cmdAdd_Click);
    if (cmdEdit_) {
        connect(cmdEdit_, &QPushButton::clicked, this, &LinkedItemsWindow::cmdEdit_Click);
        connect(lstAdded_, &QTableView::doubleClicked, this, &LinkedItemsWindow::cmdEdit_Click);
    }
    resize(980, 560);
    ApplyFormColour(this);
    // Sets the first enabled states. Both lists are still empty, so all the move commands start
    // disabled.
    UpdateCommands();
}

void LinkedItemsWindow::SetOwner(qint32 itemId) {
    // The owner is stored before filling, because ReadMembers reads Owner().
    owner_ = itemId;
    PopulateCollections();
}

qint32 LinkedItemsWindow::ChosenCollection() const {
    // The index is -1 when the drop-down is empty, which gives 0.
    return cmbCollections_->currentIndex() < 0 ? 0 : cmbCollections_->currentData().toInt();
}

bool LinkedItemsWindow::eventFilter(QObject* watched, QEvent* event) {
    // The drop-down is moved through with the arrow keys only: typing would
    // jump to a collection by its first letter behind the user's back. Keys
    // that leave the drop-down or the window still do.
    if (watched == cmbCollections_ && event->type() == QEvent::KeyPress) {
        // Returning true swallows the key; returning false lets the drop-down handle it.
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Escape:
                return false;
            default:
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LinkedItemsWindow::PopulateCollections() {
    // The choice is read before the list is cleared, so a refill returns to the same collection.
    // On the first fill it is 0, and the current collection of the app is used instead.
    const qint32 kept = ChosenCollection();
    Guarded(module_, "PopulateCollections", [this, kept] {
        // Without the blocker, clear and each addItem would run cmbCollections_Click during the
        // refill.
        const QSignalBlocker quiet(cmbCollections_);
        cmbCollections_->clear();
        Recordset rs = App().Db().OpenRecordset(
            QStringLiteral("SELECT ID, CollectionName FROM Collections WHERE CollectionType = ? "
                           "ORDER BY CollectionName"),
            {ChoiceType()});
        for (; !rs.AtEnd(); rs.MoveNext()) {
            cmbCollections_->addItem(rs.Field(1).toString(), rs.Field(0).toInt());
        }
    });
    // With no collection of this type there is nothing to add from or to add into, so the
    // candidates are emptied and New Item is disabled.
    if (cmbCollections_->count() == 0) {
        cmdAddItem_->setEnabled(false);
        candidates_->SetRows({});
        // The members are still shown: they may come from a collection
        // that has since become another type.
        PopulateAddedList();
        UpdateCommands();
        return;
    }
    cmdAddItem_->setEnabled(true);
    // findData gives -1 when the collection is not listed, and max then picks the first entry. For
    // example, if the kept value is 0 and the app's current collection is of another type, row 0
    // is chosen.
    int index = cmbCollections_->findData(kept != 0 ? kept : App().CurrentCollectionID);
    {
        // The handler is blocked here and called once below, so it runs even when the index is
        // unchanged, which would fire no signal.
        const QSignalBlocker quiet(cmbCollections_);
        cmbCollections_->setCurrentIndex(std::max(index, 0));
    }
    cmbCollections_Click();
}

QStringList LinkedItemsWindow::Headings(const Columns& columns) const {
    // captions_ is indexed by LinkedField. value() gives an empty string for a field past its end.
    const auto caption = [this](LinkedField f) { return captions_.value(static_cast<int>(f)); };
    QStringList headings;
    switch (columns.entry) {
        case LinkedItemsModel::Entry::Title:
            headings << caption(LinkedField::Title);
            break;
        case LinkedItemsModel::Entry::TimeTitle:
            // The headings follow the entry text's form, for example "Time - " and then the
            // title's caption.
            headings << QStringLiteral("Time - ") + caption(LinkedField::Title);
            break;
        case LinkedItemsModel::Entry::Date:
            headings << caption(LinkedField::OriginalDate);
            break;
        case LinkedItemsModel::Entry::DateTime:
            headings << caption(LinkedField::OriginalDate) + QStringLiteral(" - Time");
            break;
    }
    for (const LinkedField f : columns.further) {
        headings << caption(f);
    }
    return headings;
}

void LinkedItemsWindow::cmbCollections_Click() {
    // The row number is kept, not the key. After the reread the same position is selected again,
    // clamped by SelectRow.
    const int kept = SelectedRow(lstNotAdded_);
    Guarded(module_, "cmbCollections_Click", [this] {
        const qint32 chosen = ChosenCollection();
        // captionsOf_ starts at -1, so the first call always loads captions. Columns are set again
        // only when the collection changes, because SetColumns resets both models.
        if (chosen != captionsOf_) {
            CCaptionSet set;
            set.LoadForCollection(chosen);
            captions_.clear();
            for (int f = 0; f < static_cast<int>(LinkedField::Count); ++f) {
                // There is one caption per LinkedField, in enum order, which matches the index the
                // Headings lambda uses.
                captions_ << set.Caption(LinkedFieldName(static_cast<LinkedField>(f)));
            }
            captionsOf_ = chosen;
            // The columns are set after captions_ is rebuilt, so Headings reads the new captions.
            const Columns c = CandidateColumns();
            candidates_->SetColumns(c.entry, c.further, Headings(c));
            const Columns m = MemberColumns();
            members_->SetColumns(m.entry, m.further, Headings(m));
        }
        // The candidates are read again on every call, even for the same collection, so the rows
        // just written leave the list.
        candidates_->SetRows(ReadCandidates(chosen));
    });
    SelectRow(lstNotAdded_, kept);
    PopulateAddedList();
    UpdateCommands();
    // Emitted only after the candidates, the members and the buttons are all up to date.
    Q_EMIT Refreshed();
}

void LinkedItemsWindow::PopulateAddedList() {
    const int kept = SelectedRow(lstAdded_);
    // The members depend only on the owner, not on the chosen collection.
    Guarded(module_, "PopulateAddedList", [this] { members_->SetRows(ReadMembers()); });
    SelectRow(lstAdded_, kept);
}

void LinkedItemsWindow::Refresh() {
    // With an empty drop-down the candidates are skipped, since PopulateCollections has already
    // emptied them.
    if (cmbCollections_->count() == 0) {
        PopulateAddedList();
        UpdateCommands();
        Q_EMIT Refreshed();
        return;
    }
    cmbCollections_Click();
}

int LinkedItemsWindow::SelectedRow(const QTableView* list) {
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    // The selection is single, so the first selected row is the only one.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void LinkedItemsWindow::SelectRow(QTableView* list, int row) {
    const int count = list->model()->rowCount();
    if (row < 0 || count == 0) {
        list->clearSelection();
        return;
    }
    // Clamps to the last row. For example, with row 5 selected and the list shrunk to 3 rows, row
    // 2 is selected.
    list->selectRow(std::min(row, count - 1));
}

void LinkedItemsWindow::UpdateCommands() {
    const bool anyCandidates = candidates_->rowCount() > 0;
    const bool anyMembers = members_->rowCount() > 0;
    // Add, Remove and Edit need a selected row, while the all-commands need only a non-empty list.
    cmdAdd_->setEnabled(anyCandidates && SelectedRow(lstNotAdded_) >= 0);
    cmdAddAll_->setEnabled(anyCandidates);
    cmdRemove_->setEnabled(anyMembers && SelectedRow(lstAdded_) >= 0);
    cmdRemoveAll_->setEnabled(anyMembers);
    if (cmdEdit_) {
        cmdEdit_->setEnabled(anyMembers && SelectedRow(lstAdded_) >= 0);
    }
}

void LinkedItemsWindow::cmdAdd_Click() {
    const int row = SelectedRow(lstNotAdded_);
    // A double click reaches here without the button, so its enabled state is checked as well.
    if (row < 0 || !cmdAdd_->isEnabled()) {
        return;
    }
    // There is no Refresh here: Add refreshes in its own time, for example at once after the
    // write, or when a dialog it opens closes.
    Guarded(module_, "cmdAdd_Click", [this, row] { Add(candidates_->Key(row)); });
}

void LinkedItemsWindow::cmdAddAll_Click() {
    if (candidates_->rowCount() == 0) {
        return;
    }
    Guarded(module_, "cmdAddAll_Click", [this] {
        // Passes every candidate's key, in list order, then rereads both lists.
        AddAll(candidates_->Keys());
        Refresh();
    });
}

void LinkedItemsWindow::cmdEdit_Click() {
    const int row = SelectedRow(lstAdded_);
    // A double click on a member reaches here too, so the null check and the enabled check are
    // needed.
    if (row < 0 || !cmdEdit_ || !cmdEdit_->isEnabled()) {
        return;
    }
    // The base Edit does nothing, so only subclasses that override it act here.
    Guarded(module_, "cmdEdit_Click", [this, row] { Edit(members_->Key(row)); });
}

void LinkedItemsWindow::cmdRemove_Click() {
    const int row = SelectedRow(lstAdded_);
    if (row < 0) {
        return;
    }
    Guarded(module_, "cmdRemove_Click", [this, row] {
        Remove(members_->Key(row));
        Refresh();
    });
}

void LinkedItemsWindow::cmdRemoveAll_Click() {
    const int count = members_->rowCount();
    if (count == 0) {
        return;
    }
    Guarded(module_, "cmdRemoveAll_Click", [this, count] {
        // ShowMessage returns the pressed button's text, and only "Yes" goes on to remove.
        if (MessageService::Instance().ShowMessage(QStringLiteral("Confirmation"),
                                                   RemoveAllQuestion(count), QString(), true, true,
                                                   false, false) != QStringLiteral("Yes")) {
            return;
        }
        RemoveAll();
        Refresh();
    });
}

void LinkedItemsWindow::cmdAddItem_Click() {
    const qint32 chosen = ChosenCollection();
    // 0 means the drop-down is empty, so there is no collection to add an item to.
    if (chosen == 0) {
        return;
    }
    Guarded(module_, "cmdAddItem_Click", [this, chosen] {
        auto* window = new frmNewItem(this);
        // open() does not block. The window deletes itself on close, and its result is read in the
        // finished handler.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->SetCollectionID(chosen);
        window->SetInventoryFunction(NewItemFunction());
        connect(window, &QDialog::finished, this, [this, window] {
            // A new item may now be a candidate, so the lists are read again unless the window was
            // cancelled.
            if (!window->Cancelled()) {
                Refresh();
            }
        });
        window->open();
    });
}

void LinkedItemsWindow::cmdNewInventory_Click() {
    Guarded(module_, "cmdNewInventory_Click", [this] {
        auto* window = new frmCollection(this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->SetInventoryFunction(NewCollectionFunction());
        connect(window, &QDialog::finished, this, [this, window] {
            // The drop-down is refilled only when collections changed; PopulateCollections keeps
            // the one that is chosen.
            if (window->ChangesMade()) {
                PopulateCollections();
            }
        });
        window->open();
    });
}
