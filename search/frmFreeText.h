#pragma once

#include <QDialog>
#include <functional>

class FreeTextModel;
class QModelIndex;
class QPushButton;
class QTableView;

// "Textual Search": the items of the current collection holding one text in
// any of twelve fields, in a grid whose matching cells are red. Selecting a
// row opens the item in the main window, when the main list holds it.
class frmFreeText : public QDialog {
    Q_OBJECT
public:
    // Shows the item in the main window; called only for a listed item.
    using ShowItem = std::function<void(qint32)>;

    explicit frmFreeText(QWidget* parent = nullptr);

    // The whole command: asks for the text, searches, and opens the window
    // over parent (window-modal) when there are matches. Returns the window,
    // or null when nothing was found or the prompt was left.
    static frmFreeText* Run(QWidget* parent, ShowItem showItem);

    // Kept upper-cased, as the title shows it.
    void SetSearchText(const QString& text);
    const QString& SearchText() const { return searchText_; }
    bool MatchesFound() const { return matchesFound_; }
    void SetMatchesFound(bool found) { matchesFound_ = found; }
    void SetShowItem(ShowItem showItem) { showItem_ = std::move(showItem); }
    FreeTextModel* Model() const { return model_; }

    // Runs the search for SearchText; with no match it says so and the grid
    // keeps what it showed.
    void Search();
    void cmdSelect_Click();
    void cmdNewSearch_Click();

private:
    // The prompt; empty text when cancelled or nothing usable was typed.
    static QString AskForText();
    void OpenRow(int row);

    QString searchText_;
    bool matchesFound_ = false;
    ShowItem showItem_;
    FreeTextModel* model_;
    QTableView* Grid1_;
    QPushButton* cmdSelect_;
    QPushButton* cmdNewSearch_;
    QPushButton* cmdClose_;
};
