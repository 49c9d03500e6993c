/*
 * Edits one lookup list belonging to one collection. The constructor builds the list and buttons,
 * and the setters then fix the colour, captions, collection, table and connection. Every handler
 * first calls Db(), then prompts, checks for duplicates through IsTaken, writes, sets changed_ and
 * calls Reload with the touched entry selected. The table name is checked against AllowedTable
 * before it is spliced into any statement. Handler work runs inside Guarded, so a thrown AppError
 * is reported under kModule and the action's name.
 */
#include "records/frmListEditor.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AppError.h"
#include "core/Connection.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/TextRoutines.h"
#include "widgets/FirstFieldFocus.h"

namespace {
constexpr const char* kModule = "frmListEditor";

// Table and column names are spliced into the statements below, so they may
// only ever be these constants.
const QString& AllowedTable(const QString& requested) {
    // The function returns a reference into this static array, so the reference outlives the call.
    // The comparison is exact and case-sensitive: "category" is refused.
    static const QString kTables[] = {QStringLiteral("Category"), QStringLiteral("SubCategory"),
                                      QStringLiteral("Medium"), QStringLiteral("Location")};
    for (const QString& table : kTables) {
        if (table == requested) {
            return table;
        }
    }
    throw AppError(5, QString::fromLatin1(kModule),
                   QStringLiteral("%1 is not a list this editor can keep.").arg(requested));
}
}  // namespace

frmListEditor::frmListEditor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmListEditor"));
    FirstFieldFocus::Install(this);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    lblEntries_ = new QLabel(this);
    lblEntries_->setObjectName(QStringLiteral("lblEntries"));
    layout->addWidget(lblEntries_);

    auto* body = new QHBoxLayout;
    lstEntries_ = new QListWidget(this);
    lstEntries_->setObjectName(QStringLiteral("lstEntries"));
    lstEntries_->setSelectionMode(QAbstractItemView::SingleSelection);
    body->addWidget(lstEntries_, 1);

    auto* buttons = new QVBoxLayout;
    cmdAdd_ = new QPushButton(QStringLiteral("&Add..."), this);
    cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
    cmdRename_ = new QPushButton(QStringLiteral("&Rename..."), this);
    cmdRename_->setObjectName(QStringLiteral("cmdRename"));
    cmdRemove_ = new QPushButton(QStringLiteral("Re&move"), this);
    cmdRemove_->setObjectName(QStringLiteral("cmdRemove"));
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    // Close is the default button, so Enter closes the editor.
    cmdClose_->setDefault(true);
    buttons->addWidget(cmdAdd_);
    buttons->addWidget(cmdRename_);
    buttons->addWidget(cmdRemove_);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose_);
    body->addLayout(buttons);
    layout->addLayout(body);

    connect(cmdAdd_, &QPushButton::clicked, this, &frmListEditor::cmdAdd_Click);
    connect(cmdRename_, &QPushButton::clicked, this, &frmListEditor::cmdRename_Click);
    connect(cmdRemove_, &QPushButton::clicked, this, &frmListEditor::cmdRemove_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &frmListEditor::cmdClose_Click);
    // Clearing the list in Reload also moves the current row, so the buttons are re-evaluated
    // there too.
    connect(lstEntries_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(lstEntries_, &QListWidget::itemDoubleClicked, this, &frmListEditor::cmdRename_Click);

    resize(380, 320);
    // At this point there is no connection or table, so Add, Rename and Remove all start disabled,
    // and with empty captions the title and label are blank.
    UpdateCaptions();
    UpdateButtons();
}

void frmListEditor::SetColour(const QString& colour) {
    colour_ = colour;
    // The six-character test refuses short or long forms such as "FFF" even though QColor would
    // parse them. colour_ is stored either way and is used later for the remove confirmation.
    const QColor qcolour(QLatin1Char('#') + colour);
    if (colour.size() == 6 && qcolour.isValid()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, qcolour);
        setPalette(palette);
        setAutoFillBackground(true);
    }
}

void frmListEditor::SetCaption(const QString& singular) {
    caption_ = singular;
    UpdateCaptions();
}

void frmListEditor::SetPluralCaption(const QString& plural) {
    pluralCaption_ = plural;
    UpdateCaptions();
}

void frmListEditor::SetCollectionID(qint32 collectionId) {
    collectionId_ = collectionId;
}

void frmListEditor::SetTable(const QString& table, const QString& keyColumn,
                             const QString& textColumn) {
    const QString& allowed = AllowedTable(table);
    // SetTable("Medium", "ID", "Medium") is accepted, while ("Medium", "ID", "Name") throws.
    // table_ is assigned only after both checks pass, so a refused call keeps the previous table.
    if (keyColumn != QStringLiteral("ID") || textColumn != allowed) {
        throw AppError(5, QString::fromLatin1(kModule),
                       QStringLiteral("The %1 list is keyed by ID and named by %1.").arg(allowed));
    }
    table_ = allowed;
}

void frmListEditor::SetConnection(Connection* connection) {
    db_ = connection;
}

void frmListEditor::SetNewEntryPrompt(const QString& prompt) {
    prompt_ = prompt;
}

int frmListEditor::ShowModal() {
    return exec();
}

Connection& frmListEditor::Db() const {
    // Every handler calls this first, so an editor with no open connection or no table throws
    // error 91 inside Guarded instead of running any SQL.
    if (db_ == nullptr || !db_->IsOpen() || table_.isEmpty()) {
        throw AppError(91, QString::fromLatin1(kModule),
                       QStringLiteral("The list editor has no list to work on."));
    }
    return *db_;
}

void frmListEditor::UpdateCaptions() {
    // When no plural caption is given, the singular one is used.
    const QString plural = pluralCaption_.isEmpty() ? caption_ : pluralCaption_;
    setWindowTitle(plural);
    // An empty caption leaves the label blank rather than showing a lone ":".
    lblEntries_->setText(plural.isEmpty() ? QString() : plural + QStringLiteral(":"));
}

void frmListEditor::UpdateButtons() {
    // Readiness here does not test whether the connection is open; Db() does that when a button is
    // clicked.
    const bool ready = db_ != nullptr && !table_.isEmpty();
    const bool chosen = ready && lstEntries_->currentItem() != nullptr;
    cmdAdd_->setEnabled(ready);
    cmdRename_->setEnabled(chosen);
    cmdRemove_->setEnabled(chosen);
}

qint32 frmListEditor::SelectedId() const {
    const QListWidgetItem* item = lstEntries_->currentItem();
    // Each item carries its key in Qt::UserRole; the result is 0 when nothing is selected.
    return item != nullptr ? item->data(Qt::UserRole).toInt() : 0;
}

void frmListEditor::LoadList() {
    // Reload clears the list before querying, so a failed query leaves the list empty after the
    // error is reported.
    Guarded(kModule, "LoadList", [this] { Reload(0); });
}

void frmListEditor::Reload(qint32 selectId) {
    lstEntries_->clear();
    // Every %1 becomes table_, giving for example "SELECT ID, Category FROM Category WHERE
    // CollectionID = ? ORDER BY Category, ID". The collection key is bound as a parameter, never
    // spliced.
    Recordset rs = Db().OpenRecordset(QStringLiteral("SELECT ID, %1 FROM %1 WHERE CollectionID = ? "
                                                     "ORDER BY %1, ID")
                                          .arg(table_),
                                      {collectionId_});
    for (; !rs.AtEnd(); rs.MoveNext()) {
        // A null text field passes through NullToEmpty before being converted to a string.
        auto* item = new QListWidgetItem(NullToEmpty(rs.Field(1)).toString(), lstEntries_);
        const qint32 id = rs.Field(0).toInt();
        item->setData(Qt::UserRole, id);
        if (id == selectId) {
            lstEntries_->setCurrentItem(item);
        }
    }
    // If no key matched selectId (for example, 0), the first row is selected so that Rename and
    // Remove stay usable.
    if (lstEntries_->currentItem() == nullptr && lstEntries_->count() > 0) {
        lstEntries_->setCurrentRow(0);
    }
    UpdateButtons();
}

bool frmListEditor::IsTaken(const QString& text, qint32 exceptId) const {
    // Counts other rows of this collection with exactly this text. Add passes exceptId 0; Rename
    // passes the entry's own key so its own row is not counted.
    return Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CollectionID = ? "
                                      "AND %1 = ? AND ID <> ?")
                           .arg(table_),
                       {collectionId_, text, exceptId})
               .toInt() > 0;
}

void frmListEditor::cmdAdd_Click() {
    Guarded(kModule, "cmdAdd_Click", [this] {
        Connection& db = Db();
        MessageService& messages = MessageService::Instance();
        const QString answer =
            messages.Prompt(QStringLiteral("New ") + caption_, prompt_, QString());
        const QString text = answer.trimmed();
        // The raw answer is compared with the cancel sentinel before trimming. A blank or
        // whitespace-only answer adds nothing.
        if (answer == MessageService::kCancelled || text.isEmpty()) {
            return;
        }
        if (IsTaken(text, 0)) {
            messages.Notify(QStringLiteral("Information"),
                            QStringLiteral("\"%1\" is already in the list.").arg(text),
                            MessagePresenter::Icon::Information);
            return;
        }
        db.Execute(QStringLiteral("INSERT INTO %1 (CollectionID, %1) VALUES (?, ?)").arg(table_),
                   {collectionId_, text});
        changed_ = true;
        // The new row's key from LastInsertId becomes the selection after reloading.
        Reload(static_cast<qint32>(db.LastInsertId()));
    });
}

void frmListEditor::cmdRename_Click() {
    Guarded(kModule, "cmdRename_Click", [this] {
        Connection& db = Db();
        const QListWidgetItem* item = lstEntries_->currentItem();
        if (item == nullptr) {
            return;
        }
        const qint32 id = SelectedId();
        const QString current = item->text();
        MessageService& messages = MessageService::Instance();
        const QString answer = messages.Prompt(
            QStringLiteral("Rename ") + caption_,
            QStringLiteral("Enter the new description for \"%1\":").arg(current), current);
        const QString text = answer.trimmed();
        // An answer that trims back to the current text writes nothing.
        if (answer == MessageService::kCancelled || text.isEmpty() || text == current) {
            return;
        }
        if (IsTaken(text, id)) {
            messages.Notify(QStringLiteral("Information"),
                            QStringLiteral("\"%1\" is already in the list.").arg(text),
                            MessagePresenter::Icon::Information);
            return;
        }
        // The collection test keeps a stale entry from reaching another
        // collection's row.
        db.Execute(
            QStringLiteral("UPDATE %1 SET %1 = ? WHERE ID = ? AND CollectionID = ?").arg(table_),
            {text, id, collectionId_});
        changed_ = true;
        Reload(id);
    });
}

void frmListEditor::cmdRemove_Click() {
    Guarded(kModule, "cmdRemove_Click", [this] {
        Connection& db = Db();
        const QListWidgetItem* item = lstEntries_->currentItem();
        if (item == nullptr) {
            return;
        }
        const qint32 id = SelectedId();
        // Items keep the key of a removed entry and show no value for it; say
        // how many that is before the user decides.
        const int used =
            db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE CollectionID = ? AND %1 = ?")
                          .arg(table_),
                      {collectionId_, id})
                .toInt();
        QString question =
            QStringLiteral("Are you sure you wish to remove \"%1\"?").arg(item->text());
        // One user gives "1 item uses it and will show no Medium."; three give "3 items use it and
        // will show no Medium."
        if (used > 0) {
            question += QStringLiteral("\r\n") +
                        (used == 1 ? QStringLiteral("1 item uses it")
                                   : QStringLiteral("%1 items use it").arg(used)) +
                        QStringLiteral(" and will show no %1.").arg(caption_);
        }
        // Only the answer "Yes" goes on to delete; any other answer leaves the row untouched.
        if (MessageService::Instance().ShowMessage(QStringLiteral("Confirmation"), question,
                                                   SwapColourOrder(colour_), true, true, false,
                                                   false) != QStringLiteral("Yes")) {
            return;
        }
        db.Execute(QStringLiteral("DELETE FROM %1 WHERE ID = ? AND CollectionID = ?").arg(table_),
                   {id, collectionId_});
        changed_ = true;
        // The row is captured before Reload(0) moves the selection to the top. For example,
        // removing index 4 of five entries leaves four, so index 3 is selected. An emptied list
        // gets -1, which clears the selection.
        const int row = lstEntries_->currentRow();
        Reload(0);
        lstEntries_->setCurrentRow(qMin(row, lstEntries_->count() - 1));
    });
}

void frmListEditor::cmdClose_Click() {
    // exec() in ShowModal then returns Accepted, and callers read Changed() to learn whether
    // anything was written.
    accept();
}
