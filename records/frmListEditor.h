#pragma once

#include <QDialog>
#include <QString>

class Connection;
class QLabel;
class QListWidget;
class QPushButton;

// Keeps one simple lookup list (categories, sub-categories, media or
// locations) of one collection: entries are added, renamed and removed in
// place, each change written at once through the connection it was given.
// Rows of other collections are never read, shown or touched.
//
// Callers configure it step by step (colour, captions, collection, table,
// connection), call LoadList, set the new-entry prompt and show it; tests
// drive the handlers directly instead of showing it modally.
class frmListEditor : public QDialog {
    Q_OBJECT
public:
    explicit frmListEditor(QWidget* parent = nullptr);

    // "RRGGBB"; anything else leaves the platform's colours.
    void SetColour(const QString& colour);
    void SetCaption(const QString& singular);
    void SetPluralCaption(const QString& plural);
    void SetCollectionID(qint32 collectionId);
    // Only the four simple lookup tables, keyed "ID", whose text column is
    // named like the table; anything else is refused with an error.
    void SetTable(const QString& table, const QString& keyColumn, const QString& textColumn);
    void SetConnection(Connection* connection);
    void SetNewEntryPrompt(const QString& prompt);

    // Fills the list from the table; reports a failure and leaves it empty.
    void LoadList();
    // Shows the editor modally and returns its result code.
    int ShowModal();
    // True once anything was added, renamed or removed.
    bool Changed() const { return changed_; }

    QString Table() const { return table_; }
    qint32 CollectionID() const { return collectionId_; }
    QString Caption() const { return caption_; }
    QString PluralCaption() const { return pluralCaption_; }
    QString NewEntryPrompt() const { return prompt_; }
    QString Colour() const { return colour_; }
    Connection* EditorConnection() const { return db_; }

public Q_SLOTS:
    void cmdAdd_Click();
    void cmdRename_Click();
    void cmdRemove_Click();
    void cmdClose_Click();

private:
    Connection& Db() const;
    void Reload(qint32 selectId);
    void UpdateButtons();
    void UpdateCaptions();
    qint32 SelectedId() const;
    // Another entry of this collection already has the text.
    bool IsTaken(const QString& text, qint32 exceptId) const;

    QLabel* lblEntries_;
    QListWidget* lstEntries_;
    QPushButton* cmdAdd_;
    QPushButton* cmdRename_;
    QPushButton* cmdRemove_;
    QPushButton* cmdClose_;

    Connection* db_ = nullptr;
    QString table_;  // always one of the program's own table names
    QString caption_;
    QString pluralCaption_;
    QString prompt_;
    QString colour_;
    qint32 collectionId_ = 0;
    bool changed_ = false;
};
