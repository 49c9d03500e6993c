/*
 * Runs a free-text search over the current collection and lists the matches in a read-only grid
 * backed by FreeTextModel, where one row can be selected at a time. Run drives the whole command:
 * AskForText prompts, the window is built, Search fills the model from FreeTextSearch::Find, and
 * the window opens only when matchesFound_ is set; otherwise it is deleted unseen. The search text
 * is kept upper-cased in searchText_, and that same form goes to Find, to the model with the rows,
 * and to the title. Choosing a row, by double-click or Select, goes through OpenRow, which closes
 * the dialog and then calls the stored ShowItem callback.
 */
#include "search/frmFreeText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "collections/CCaptionSet.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "records/CItemList.h"
#include "search/FreeTextModel.h"
#include "search/FreeTextSearch.h"
#include "widgets/FirstFieldFocus.h"

namespace {
// Passed to Guarded as the module name, together with each step's name.
const char kModule[] = "frmFreeText";
const QString kTitle = QStringLiteral("Textual Search");
}  // namespace

frmFreeText::frmFreeText(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFreeText"));
    FirstFieldFocus::Install(this);
    setWindowTitle(kTitle);
    resize(1000, 560);
    auto* layout = new QVBoxLayout(this);
    model_ = new FreeTextModel(this);
    Grid1_ = new QTableView(this);
    Grid1_->setObjectName(QStringLiteral("Grid1"));
    Grid1_->setModel(model_);
    Grid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1_->setSortingEnabled(true);
    // Column -1 leaves no header marked as the sort column, so no sort arrow shows when the window
    // first opens.
    Grid1_->sortByColumn(-1, Qt::AscendingOrder);
    Grid1_->verticalHeader()->hide();
    layout->addWidget(Grid1_, 1);
    auto* buttons = new QHBoxLayout;
    cmdSelect_ = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect_->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect_->setEnabled(false);
    cmdNewSearch_ = new QPushButton(QStringLiteral("&New Search"), this);
    cmdNewSearch_->setObjectName(QStringLiteral("cmdNewSearch"));
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdSelect_);
    buttons->addWidget(cmdNewSearch_);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose_);
    layout->addLayout(buttons);

    connect(cmdSelect_, &QPushButton::clicked, this, &frmFreeText::cmdSelect_Click);
    connect(cmdNewSearch_, &QPushButton::clicked, this, &frmFreeText::cmdNewSearch_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid1_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenRow(index.row()); });
    connect(Grid1_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { cmdSelect_->setEnabled(Grid1_->selectionModel()->hasSelection()); });
    connect(model_, &QAbstractItemModel::modelReset, this,
            [this] { cmdSelect_->setEnabled(false); });

    // Column headings are the current collection's captions for FreeTextSearch::Fields(), in that
    // order, so column i carries the caption of field i.
    Guarded(kModule, "Form_Load", [this] {
        CCaptionSet captions;
        captions.LoadForCollection(App().CurrentCollectionID);
        QStringList headings;
        for (const QString& field : FreeTextSearch::Fields()) {
            headings << captions.Caption(field);
        }
        model_->SetHeadings(headings);
    });
}

void frmFreeText::SetSearchText(const QString& text) {
    // Upper-cased once here, so Find, the model and the title all get the same form of the text.
    searchText_ = text.toUpper();
}

// Returns empty on cancel, silently, or on blank input, with a warning. Otherwise it returns the
// trimmed text: "  brass " becomes "brass", which SetSearchText then turns into "BRASS".
QString frmFreeText::AskForText() {
    MessageService& messages = MessageService::Instance();
    const QString answer =
        messages.Prompt(kTitle, QStringLiteral("Enter a text expression to search for"));
    if (answer == MessageService::kCancelled) {
        return {};
    }
    if (answer.trimmed().isEmpty()) {
        messages.ShowMessage(QStringLiteral("Warning"),
                             QStringLiteral("There was no text expression supplied."), QString(),
                             false, false, true, false);
        return {};
    }
    return answer.trimmed();
}

frmFreeText* frmFreeText::Run(QWidget* parent, ShowItem showItem) {
    return Guarded("modGeneral", "FreeTextSearch", [&]() -> frmFreeText* {
        const QString text = AskForText();
        if (text.isEmpty()) {
            return nullptr;
        }
        // WA_DeleteOnClose makes the window free itself once the user closes it.
        auto* window = new frmFreeText(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->SetShowItem(std::move(showItem));
        window->SetSearchText(text);
        window->Search();
        if (!window->MatchesFound()) {
            // The window was never shown, so the close-time delete cannot happen; deleteLater
            // frees it once control is back in the event loop. Search has already told the user
            // that nothing matched.
            window->deleteLater();
            return nullptr;
        }
        window->open();
        return window;
    });
}

void frmFreeText::Search() {
    Guarded(kModule, "Search", [this] {
        // Cleared first, so it becomes true only after rows have been handed to the model.
        matchesFound_ = false;
        QList<FreeTextSearch::Row> rows =
            FreeTextSearch::Find(App().CurrentCollectionID, searchText_);
        if (rows.isEmpty()) {
            MessageService::Instance().ShowMessage(kTitle,
                                                   QStringLiteral("No matching items were found."),
                                                   QString(), false, false, true, false);
            return;
        }
        matchesFound_ = true;
        // Clears any header sort the user picked on the previous results before the new rows are
        // loaded.
        Grid1_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        model_->SetRows(std::move(rows), searchText_);
        // For example, a search for "BRASS" gives the title "Textual Search - (BRASS)".
        setWindowTitle(kTitle + QStringLiteral(" - (") + searchText_ + QStringLiteral(")"));
    });
}

void frmFreeText::cmdSelect_Click() {
    // Single-selection mode means at most one selected row.
    const QModelIndexList rows = Grid1_->selectionModel()->selectedRows();
    if (!rows.isEmpty()) {
        OpenRow(rows.first().row());
    }
}

void frmFreeText::cmdNewSearch_Click() {
    Guarded(kModule, "cmdNewSearch_Click", [this] {
        const QString text = AskForText();
        if (text.isEmpty()) {
            return;
        }
        // Kept so that a search with no match leaves searchText_ describing what the grid still
        // shows.
        const QString previous = searchText_;
        SetSearchText(text);
        Search();
        if (!matchesFound_) {
            // The grid still shows the last search's matches.
            searchText_ = previous;
            // Recomputed from the grid, so it stays true when earlier results remain on screen.
            matchesFound_ = model_->rowCount() > 0;
        }
    });
}

void frmFreeText::OpenRow(int row) {
    Guarded(kModule, "Grid1_DblClick", [this, row] {
        // Guards against a row index that no longer exists in the model.
        if (row < 0 || row >= model_->rowCount()) {
            return;
        }
        const qint32 id = model_->ItemAt(row);
        // A match the filter hides is not in the main list to be shown.
        if (ItemList().PositionOf(id) == 0) {
            return;
        }
        // Copied before accept(), which closes the dialog and, under WA_DeleteOnClose, schedules
        // its deletion; the local copy means the call does not depend on the member.
        const ShowItem show = showItem_;
        accept();
        if (show) {
            show(id);
        }
    });
}
