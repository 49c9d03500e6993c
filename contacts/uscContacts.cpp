/*
 * Builds the contacts page: a tool row, a group filter with a name search, a grid over
 * ContactsModel, and a read-only detail panel beside it. LoadNames and RefreshLists both reload
 * through Fill, which records groupShown_ and clears the pick. SelectionChanged then stores the
 * picked row's ID, e-mail and web address, which the buttons and signals pass on. New and Edit
 * open frmContactDetails without blocking; after a save the grid is refreshed and the saved
 * contact reselected. Import and Export move contacts through VCard and ContactExchange, and most
 * handlers run inside Guarded.
 */
#include "contacts/uscContacts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "contacts/CContactDetails.h"
#include "contacts/CGroups.h"
#include "contacts/ContactExchange.h"
#include "contacts/ContactsModel.h"
#include "contacts/ContactsReport.h"
#include "contacts/VCard.h"
#include "contacts/frmContactDetails.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "search/CReports.h"
#include "search/frmReportDisplay.h"
#include "widgets/FileChooser.h"

namespace {
constexpr const char* kModule = "uscContacts";
// A Qt file filter with two entries separated by ;;, shared by the import and export choosers.
const QString kVCardFilter = QStringLiteral("vCard files (*.vcf *.vcard);;All files (*)");
// Names listed in the import question before the rest are only counted.
constexpr int kNamesShown = 15;

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* NewLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so a name containing < or & is shown as typed rather than read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The contact as the panel beside the grid shows it: the address, then one
// labelled line per detail, the labels tabbed so the values line up.
QString DetailText(const CContactDetail& contact) {
    const QString address = contact.Address();
    // An empty address still gets a labelled line, so the panel keeps the same shape. A filled
    // address is shown without a label, since it may span several lines.
    QStringList lines = {address.isEmpty() ? QStringLiteral("Address : ") : address,
                         QStringLiteral("Tel : \t\t") + contact.TelHome(),
                         QStringLiteral("Mobile : \t") + contact.Mobile(),
                         QStringLiteral("E-mail : \t") + contact.Email(),
                         QStringLiteral("Web-Site : \t") + contact.WebSite(),
                         QStringLiteral("Notes : \t\t") + contact.Notes()};
    return lines.join(QLatin1Char('\n'));
}
}  // namespace

uscContacts::uscContacts(QWidget* parent) : QWidget(parent), model_(new ContactsModel(this)) {
    setObjectName(QStringLiteral("uscContacts"));
    auto* layout = new QVBoxLayout(this);

    auto* tools = new QHBoxLayout;
    btnNew_ = NewButton(this, "btnNew", QStringLiteral("&New..."));
    btnEdit_ = NewButton(this, "btnEdit", QStringLiteral("&Edit..."));
    btnRemove_ = NewButton(this, "btnRemove", QStringLiteral("&Remove"));
    btnReports_ = NewButton(this, "btnReports", QStringLiteral("&Print..."));
    btnEmail_ = NewButton(this, "btnEmail", QStringLiteral("E-&mail"));
    btnWebSite_ = NewButton(this, "btnWebSite", QStringLiteral("&Website"));
    auto* btnImport = NewButton(this, "btnImport", QStringLiteral("&Import..."));
    btnImport->setToolTip(QStringLiteral("Add the contacts of a vCard file"));
    auto* btnExport = NewButton(this, "btnExport", QStringLiteral("E&xport..."));
    btnExport->setToolTip(QStringLiteral("Write the contacts listed to a vCard file"));
    btnExit_ = NewButton(this, "btnExit", QStringLiteral("Exi&t"));
    // Exit stays disabled until something connects to ExitClicked; connectNotify then enables it.
    btnExit_->setEnabled(false);
    btnExit_->setToolTip(QStringLiteral("Not available in this version yet"));
    for (QPushButton* b : {btnNew_, btnEdit_, btnRemove_, btnReports_, btnEmail_, btnWebSite_}) {
        tools->addWidget(b);
    }
    tools->addSpacing(12);
    tools->addWidget(btnImport);
    tools->addWidget(btnExport);
    tools->addStretch(1);
    tools->addWidget(btnExit_);
    layout->addLayout(tools);

    auto* filters = new QHBoxLayout;
    cmbGroups_ = new QComboBox(this);
    cmbGroups_->setObjectName(QStringLiteral("cmbGroups"));
    cmbGroups_->setMinimumContentsLength(16);
    auto* lblGroups = new QLabel(QStringLiteral("&Group:"), this);
    lblGroups->setBuddy(cmbGroups_);
    cmbSearch_ = new QComboBox(this);
    cmbSearch_->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch_->setEditable(true);
    // NoInsert: typed text joins the list only through btnGo_Click, after trimming and a duplicate
    // check.
    cmbSearch_->setInsertPolicy(QComboBox::NoInsert);
    cmbSearch_->setMinimumContentsLength(20);
    cmbSearch_->lineEdit()->setPlaceholderText(QStringLiteral("Name contains"));
    auto* lblSearch = new QLabel(QStringLiteral("&Search:"), this);
    lblSearch->setBuddy(cmbSearch_);
    auto* btnGo = NewButton(this, "btnGo", QStringLiteral("&Go"));
    filters->addWidget(lblGroups);
    filters->addWidget(cmbGroups_);
    filters->addSpacing(12);
    filters->addWidget(lblSearch);
    filters->addWidget(cmbSearch_, 1);
    filters->addWidget(btnGo);
    layout->addLayout(filters);

    auto* split = new QSplitter(Qt::Horizontal, this);
    grid_ = new QTableView(split);
    grid_->setObjectName(QStringLiteral("grdContacts"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setAlternatingRowColors(true);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->hide();
    // Fixed row heights: measuring thousands of rows would stall the grid.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    QHeaderView* heads = grid_->horizontalHeader();
    heads->setSectionsClickable(true);
    heads->setSortIndicatorShown(true);
    // Column -1 shows no sort arrow, which means the rows are still in the order they were loaded.
    heads->setSortIndicator(-1, Qt::AscendingOrder);
    heads->setStretchLastSection(true);
    heads->resizeSection(ContactsModel::ColID, 50);
    heads->resizeSection(ContactsModel::ColName, 180);

    uscMessages_ = new QWidget(split);
    uscMessages_->setObjectName(QStringLiteral("uscMessages"));
    auto* panel = new QVBoxLayout(uscMessages_);
    lblName_ = NewLabel(uscMessages_, "lblName");
    lblGroup_ = NewLabel(uscMessages_, "lblGroup");
    QFont bold = lblName_->font();
    bold.setBold(true);
    lblName_->setFont(bold);
    txtDetails_ = new QPlainTextEdit(uscMessages_);
    txtDetails_->setObjectName(QStringLiteral("txtDetails"));
    txtDetails_->setReadOnly(true);
    // Tab stops are six 'x' widths apart, which the \t and \t\t after each label in DetailText
    // line up against.
    txtDetails_->setTabStopDistance(txtDetails_->fontMetrics().horizontalAdvance(QLatin1Char('x')) *
                                    6);
    panel->addWidget(lblName_);
    panel->addWidget(lblGroup_);
    panel->addWidget(txtDetails_, 1);
    split->addWidget(grid_);
    split->addWidget(uscMessages_);
    // The grid gets three parts of the spare width for each one part the panel gets.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    connect(btnNew_, &QPushButton::clicked, this, &uscContacts::btnNew_Click);
    connect(btnEdit_, &QPushButton::clicked, this, &uscContacts::btnEdit_Click);
    // A double-click shares Edit's handler, which checks that the Edit button is enabled, so
    // double-clicking without a usable pick does nothing.
    connect(grid_, &QTableView::doubleClicked, this, &uscContacts::btnEdit_Click);
    connect(btnRemove_, &QPushButton::clicked, this, &uscContacts::btnRemove_Click);
    connect(btnReports_, &QPushButton::clicked, this, &uscContacts::btnReports_Click);
    connect(btnEmail_, &QPushButton::clicked, this, &uscContacts::btnEmail_Click);
    connect(btnWebSite_, &QPushButton::clicked, this, &uscContacts::btnWebSite_Click);
    connect(btnExit_, &QPushButton::clicked, this, &uscContacts::ExitClicked);
    connect(btnImport, &QPushButton::clicked, this, &uscContacts::btnImport_Click);
    connect(btnExport, &QPushButton::clicked, this, &uscContacts::btnExport_Click);
    connect(btnGo, &QPushButton::clicked, this, &uscContacts::btnGo_Click);
    // Pressing Enter in the search box searches the same way as Go.
    connect(cmbSearch_->lineEdit(), &QLineEdit::returnPressed, this, &uscContacts::btnGo_Click);
    // activated fires only when the user chooses an item, not when code sets the index, so
    // LoadGroups and GroupsChanged do not reload the grid through this connection.
    connect(cmbGroups_, &QComboBox::activated, this, &uscContacts::GroupChosen);
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &uscContacts::SelectionChanged);
    connect(heads, &QHeaderView::sortIndicatorChanged, this, &uscContacts::SortRequested);

    // The import and export handlers call only these two members to choose a file.
    chooseOpen_ = ChooseFileToOpen;
    chooseSave_ = [](QWidget* parent, const QString& title, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, title, QString(), filter);
    };
    // Until a row is picked, the panel is hidden and every button that needs a contact or a row is
    // disabled.
    ClearDetails();
    for (QPushButton* b : {btnReports_, btnEdit_, btnRemove_, btnEmail_, btnWebSite_}) {
        b->setEnabled(false);
    }
}

uscContacts::~uscContacts() = default;

frmContactDetails* uscContacts::DetailsDialog() const {
    return dialog_;
}

// Clears the search and the group filter so that every contact is listed.
void uscContacts::ShowAll() {
    search_.clear();
    cmbSearch_->setEditText(QString());
    LoadGroups();
    LoadNames(0);
}

void uscContacts::LoadGroups() {
    Guarded(kModule, "LoadGroups", [this] {
        cmbGroups_->clear();
        // Item 0 is kAll with ID 0 and means no group filter; Fill and the grid query take the
        // same 0.
        cmbGroups_->addItem(kAll, 0);
        CGroups groups;
        groups.Load();
        for (const CGroup* group : groups) {
            cmbGroups_->addItem(group->Name(), group->ID());
        }
        // Choosing item 0 here does not reload the grid, so callers follow with LoadNames or set
        // the filter themselves.
        cmbGroups_->setCurrentIndex(0);
    });
}

// Called when the dialog adds or deletes a group. LoadGroups resets the filter to All, so the
// shown group is reselected if it still exists. Example: while group 5 is shown and gets deleted,
// findData gives -1 and the grid reloads with LoadNames(0). When All was shown, index is 0 and
// nothing more is needed.
void uscContacts::GroupsChanged() {
    LoadGroups();
    const int index = cmbGroups_->findData(groupShown_);
    if (index > 0) {
        cmbGroups_->setCurrentIndex(index);
    } else if (groupShown_ != 0) {
        LoadNames(0);
    }
}

// Qt calls this for each new connection; any receiver on ExitClicked makes Exit usable.
void uscContacts::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&uscContacts::ExitClicked)) {
        btnExit_->setEnabled(true);
        btnExit_->setToolTip(QStringLiteral("Close the contacts"));
    }
}

void uscContacts::disconnectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&uscContacts::ExitClicked) &&
        !isSignalConnected(signal)) {
        btnExit_->setEnabled(false);
        btnExit_->setToolTip(QStringLiteral("Not available in this version yet"));
    }
}

// Only the group changes; the current search text is kept.
void uscContacts::LoadNames(qint32 groupId) {
    Fill(groupId, search_);
}

// Reloads with the same group and search as now, for example after a save, a remove or a new
// search.
void uscContacts::RefreshLists() {
    Fill(groupShown_, search_);
}

void uscContacts::Fill(qint32 groupId, const QString& search) {
    Guarded(kModule, "LoadNames", [&] {
        // The busy cursor and filling_ are both undone by scope guards, even when a step throws.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        // While filling_ is set, SelectionChanged and SortRequested ignore the signals raised by
        // the model reset and by clearing the sort arrow.
        filling_ = true;
        const auto done = qScopeGuard([this] { filling_ = false; });
        // groupShown_ is the current group that RefreshLists, Print and Export use.
        groupShown_ = groupId;
        Recordset rows = CContactDetails::GridRows(groupId, search);
        // The sort arrow is cleared because the new rows arrive in query order. The reset also
        // drops the selection, so the stored pick is cleared to match.
        grid_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        model_->Reset(rows);
        selectedId_ = 0;
        selectedEmail_.clear();
        selectedWeb_.clear();
        // Print needs at least one row; Edit, Remove, E-mail and Website wait for a picked row.
        btnReports_->setEnabled(model_->rowCount() > 0);
        for (QPushButton* b : {btnEdit_, btnRemove_, btnEmail_, btnWebSite_}) {
            b->setEnabled(false);
        }
        ClearDetails();
    });
}

void uscContacts::GroupChosen(int index) {
    Guarded(kModule, "cmbGroups_Click", [this, index] {
        // Choosing the group that is already shown does not reload it.
        const qint32 id = cmbGroups_->itemData(index).toInt();
        if (id != groupShown_) {
            LoadNames(id);
        }
    });
}

void uscContacts::SelectionChanged() {
    if (filling_) {
        return;
    }
    Guarded(kModule, "grdContacts_Click", [this] {
        const QModelIndexList rows = grid_->selectionModel()->selectedRows();
        // If the selection becomes empty, the last pick and the panel stay as they were.
        if (rows.isEmpty()) {
            return;
        }
        // Selection is single-row, so the first selected row is the only one.
        const ContactsModel::Row& row = model_->At(rows.first().row());
        selectedId_ = row.id;
        selectedEmail_ = row.email;
        selectedWeb_ = row.website;
        // A row with ID 0 cannot be edited or removed. The E-mail and Website buttons each depend
        // only on their own field being non-empty.
        btnEdit_->setEnabled(row.id != 0);
        btnRemove_->setEnabled(row.id != 0);
        btnEmail_->setEnabled(!row.email.isEmpty());
        btnWebSite_->setEnabled(!row.website.isEmpty());
        ShowDetails(row.id);
        Q_EMIT ContactPicked(row.id);
    });
}

void uscContacts::SortRequested(int column, Qt::SortOrder order) {
    // Column -1 is the cleared indicator, which needs no sorting.
    if (filling_ || column < 0) {
        return;
    }
    Guarded(kModule, "grdContacts_ColumnClick", [this, column, order] {
        model_->sort(column, order);
        // Sorting moves rows, so the picked contact is found again by its ID and reselected.
        SelectID(selectedId_);
    });
}

void uscContacts::SelectID(qint32 id) {
    // An ID of 0, or one not in the grid, leaves the selection as it is. Otherwise the new
    // selection emits selectionChanged, and SelectionChanged refreshes the pick, the panel and the
    // buttons.
    const int row = id != 0 ? model_->RowOf(id) : -1;
    if (row < 0) {
        return;
    }
    const QModelIndex index = model_->index(row, ContactsModel::ColName);
    grid_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid_->scrollTo(index);
}

void uscContacts::ShowDetails(qint32 id) {
    // The panel loads the whole contact from the store by ID instead of using the grid row.
    CContactDetail contact;
    contact.Load(id);
    lblName_->setText(QStringLiteral("Name : ") + contact.Name());
    lblGroup_->setText(QStringLiteral("Group : ") + contact.GroupName());
    txtDetails_->setPlainText(DetailText(contact));
    txtDetails_->show();
}

void uscContacts::ClearDetails() {
    lblName_->clear();
    lblGroup_->clear();
    txtDetails_->clear();
    txtDetails_->hide();
}

void uscContacts::OpenDialog(qint32 id, qint32 groupId) {
    // WA_DeleteOnClose frees the dialog once it closes.
    auto* dialog = new frmContactDetails(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &frmContactDetails::GroupsChanged, this, &uscContacts::GroupsChanged);
    // finished fires after both a save and a cancel, but only a save refreshes the grid. The saved
    // contact is then reselected by its ID, which for a new contact is known only at this point.
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (!dialog->Cancelled()) {
            const qint32 saved = dialog->ID();
            RefreshLists();
            SelectID(saved);
        }
    });
    dialog_ = dialog;
    // open() shows the dialog and returns at once. When the load fails, the dialog is never shown
    // and is deleted later.
    if (dialog->Form_Load(id, groupId)) {
        dialog->open();
    } else {
        dialog->deleteLater();
    }
}

void uscContacts::btnNew_Click() {
    Guarded(kModule, "btnNew_Click", [this] { OpenDialog(0, 0); });
}

void uscContacts::btnEdit_Click() {
    Guarded(kModule, "btnEdit_Click", [this] {
        // This handler is also reached by a double-click, so the button's enabled state is checked
        // as well.
        if (selectedId_ != 0 && btnEdit_->isEnabled()) {
            OpenDialog(selectedId_, 0);
        }
    });
}

void uscContacts::btnRemove_Click() {
    Guarded(kModule, "btnRemove_Click", [this] {
        // Because || stops at the first true test, nothing is asked when no contact is picked.
        if (selectedId_ == 0 || MessageService::Instance().ShowMessage(
                                    QStringLiteral("Confirmation"),
                                    QStringLiteral("Are you sure you wish to delete this item?"),
                                    QString(), true, true, false, false) != QStringLiteral("Yes")) {
            return;
        }
        CContactDetail contact;
        contact.Load(selectedId_);
        contact.DeleteObject();
        // Rebuilding the grid also clears the pick of the contact just removed.
        RefreshLists();
    });
}

void uscContacts::btnGo_Click() {
    Guarded(kModule, "btnGo_Click", [this] {
        const QString text = cmbSearch_->currentText().trimmed();
        // MatchFixedString compares without regard to case, so "smith" is not added beside
        // "Smith".
        if (!text.isEmpty() && cmbSearch_->findText(text, Qt::MatchFixedString) < 0) {
            cmbSearch_->addItem(text);
        }
        // The box shows the trimmed text that is searched, and an empty search is stored too.
        cmbSearch_->setEditText(text);
        search_ = text;
        RefreshLists();
    });
}

void uscContacts::btnReports_Click() {
    Guarded(kModule, "btnReports_Click", [this] {
        // This also covers direct calls while the grid has no rows.
        if (!btnReports_->isEnabled()) {
            return;
        }
        QApplication::setOverrideCursor(Qt::BusyCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        CReports set;
        set.MainAppPath = App().HomeFolder;
        // The caption is the filter item for groupShown_, for example kAll for 0. A null report
        // ends the handler without a viewer.
        CReport* report = ContactsReport::Prepare(
            set, groupShown_, cmbGroups_->itemText(cmbGroups_->findData(groupShown_)));
        if (!report) {
            return;
        }
        auto* viewer = new frmReportDisplay(window());
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        // Shown first, so the progress of a long report is seen and can be
        // cancelled; the rows are read before Load returns.
        viewer->open();
        viewer->Load(*report);
        report->Cancel();
    });
}

void uscContacts::btnEmail_Click() {
    if (!selectedEmail_.isEmpty()) {
        Q_EMIT EmailClicked(selectedEmail_);
    }
}

void uscContacts::btnWebSite_Click() {
    if (!selectedWeb_.isEmpty()) {
        Q_EMIT WebSiteClicked(selectedWeb_);
    }
}

void uscContacts::btnImport_Click() {
    Guarded(kModule, "btnImport_Click", [this] {
        const QString path = chooseOpen_(this, QStringLiteral("Import Contacts"), kVCardFilter);
        if (path.isEmpty()) {
            return;
        }
        MessageService& messages = MessageService::Instance();
        // Each failure message says that no contacts were added. That holds because Add runs only
        // after every check and the user's yes.
        const auto failed = [&messages](const QString& why) {
            messages.ShowMessage(QStringLiteral("Import Failed"),
                                 why + QStringLiteral("\n\nNo contacts were added."), QString(),
                                 false, false, true, false);
        };
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            failed(QStringLiteral("%1 could not be opened: %2")
                       .arg(QDir::toNativeSeparators(path), file.errorString()));
            return;
        }
        QList<ContactCard> cards;
        // Read either returns every card or throws AppError, and the error's text is shown as it
        // is.
        try {
            cards = VCard::Read(file.readAll());
        } catch (const AppError& error) {
            failed(error.Description());
            return;
        }
        // The plan splits the cards into those to add and a count of duplicates that are already
        // stored.
        const ContactExchange::Plan plan = ContactExchange::PlanImport(cards);
        if (plan.toAdd.isEmpty()) {
            messages.Notify(QStringLiteral("Information"),
                            QStringLiteral("Every contact in this file is already in the "
                                           "address book; nothing was added."),
                            MessagePresenter::Icon::Information);
            return;
        }
        QStringList names;
        // Example: 20 new contacts list the first 15 names, then "... and 5 more".
        for (int i = 0; i < plan.toAdd.size() && i < kNamesShown; ++i) {
            names << plan.toAdd[i].name;
        }
        if (plan.toAdd.size() > kNamesShown) {
            names << QStringLiteral("... and %1 more").arg(plan.toAdd.size() - kNamesShown);
        }
        // The count fills %1 first; the file name and the name list then fill %2 and %3 in a
        // single arg call.
        QString question = QStringLiteral("Add %1 contact(s) from %2?\n\n%3")
                               .arg(plan.toAdd.size())
                               .arg(QFileInfo(path).fileName(), names.join(QLatin1Char('\n')));
        if (plan.duplicates > 0) {
            question += QStringLiteral("\n\n%1 already in the address book will be skipped.")
                            .arg(plan.duplicates);
        }
        if (messages.ShowMessage(QStringLiteral("Import Contacts"), question, QString(), true, true,
                                 false, false) != QStringLiteral("Yes")) {
            return;
        }
        // After adding, the search and the group filter are reset and the groups are read again
        // from the store, so every contact is listed.
        ContactExchange::Add(plan.toAdd);
        search_.clear();
        cmbSearch_->setEditText(QString());
        LoadGroups();
        LoadNames(0);
    });
}

void uscContacts::btnExport_Click() {
    Guarded(kModule, "btnExport_Click", [this] {
        QString path = chooseSave_(this, QStringLiteral("Export Contacts"), kVCardFilter);
        if (path.isEmpty()) {
            return;
        }
        // A name without a suffix gets .vcf: "team" becomes "team.vcf", while "team.txt" is kept
        // as it is.
        if (QFileInfo(path).suffix().isEmpty()) {
            path += QStringLiteral(".vcf");
        }
        CContactDetails contacts;
        // Uses the same group and search as the grid, so the file holds the contacts that are
        // listed.
        contacts.LoadListed(groupShown_, search_);
        QList<ContactCard> cards;
        for (const CContactDetail* contact : contacts) {
            cards << ContactExchange::CardOf(*contact);
        }
        const QByteArray bytes = VCard::Write(cards);
        // Written whole or not at all, so a failed export leaves no half file.
        QSaveFile file(path);
        // A short write or a failed commit also counts as failure. Without commit, QSaveFile
        // discards its temporary file and leaves any existing file at path untouched.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            MessageService::Instance().ShowMessage(
                QStringLiteral("Export Failed"),
                QStringLiteral("%1 could not be written: %2")
                    .arg(QDir::toNativeSeparators(path), file.errorString()),
                QString(), false, false, true, false);
            return;
        }
        MessageService::Instance().Notify(QStringLiteral("Information"),
                                          QStringLiteral("%1 contact(s) written to %2.")
                                              .arg(cards.size())
                                              .arg(QDir::toNativeSeparators(path)),
                                          MessagePresenter::Icon::Information);
    });
}
