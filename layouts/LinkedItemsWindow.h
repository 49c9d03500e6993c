#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "layouts/LinkedItemsModel.h"

class QComboBox;
class QPushButton;
class QTableView;

// The shape the layout and spotting windows share: a drop-down of the
// collections the candidates come from, the candidates of the chosen one, the
// members of the item the window was opened for, and commands that move
// entries between the two. Every command writes at once and ends by reading
// both lists again. Subclasses say which rows, columns and writes.
class LinkedItemsWindow : public QDialog {
    Q_OBJECT
public:
    // The item the window was opened for (a layout, an occasion, a spotted
    // item); setting it fills the window.
    void SetOwner(qint32 itemId);
    qint32 Owner() const { return owner_; }
    // The collection chosen in the drop-down, or 0.
    qint32 ChosenCollection() const;

    LinkedItemsModel* Candidates() const { return candidates_; }
    LinkedItemsModel* Members() const { return members_; }

    // The commands, as the buttons run them.
    void cmdAdd_Click();
    void cmdAddAll_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    void cmdAddItem_Click();
    void cmdNewInventory_Click();

Q_SIGNALS:
    // Both lists were read again.
    void Refreshed();

protected:
    struct Columns {
        LinkedItemsModel::Entry entry;
        QList<LinkedField> further;
    };

    LinkedItemsWindow(const char* module, const QString& title, QWidget* parent);
    // Call once from the subclass's constructor: builds the controls.
    void Build(bool withEdit);

    virtual int ChoiceType() const = 0;  // CollectionType of the drop-down
    virtual Columns CandidateColumns() const = 0;
    virtual Columns MemberColumns() const = 0;
    virtual QList<LinkedItemRow> ReadCandidates(qint32 collectionId) const = 0;
    virtual QList<LinkedItemRow> ReadMembers() const = 0;
    virtual void Add(qint32 candidateKey) = 0;
    virtual void AddAll(const QList<qint32>& candidateKeys) = 0;
    virtual void Edit(qint32 memberKey) { Q_UNUSED(memberKey); }
    virtual void Remove(qint32 memberKey) = 0;
    virtual void RemoveAll() = 0;
    // The question remove-all asks, for that many members.
    virtual QString RemoveAllQuestion(int members) const = 0;
    // frmNewItem's function for the chosen collection's items, frmCollection's
    // for a new one.
    virtual int NewItemFunction() const = 0;
    virtual int NewCollectionFunction() const = 0;

    // Reads both lists again, keeping the selected rows where they were.
    void Refresh();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PopulateCollections();
    void cmbCollections_Click();
    void PopulateAddedList();
    QStringList Headings(const Columns& columns) const;
    void UpdateCommands();
    static int SelectedRow(const QTableView* list);
    static void SelectRow(QTableView* list, int row);

    const char* module_;
    qint32 owner_ = 0;
    qint32 captionsOf_ = -1;
    QStringList captions_;  // of the chosen collection, by LinkedField

    QComboBox* cmbCollections_ = nullptr;
    QTableView* lstNotAdded_ = nullptr;
    QTableView* lstAdded_ = nullptr;
    LinkedItemsModel* candidates_ = nullptr;
    LinkedItemsModel* members_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdAddAll_ = nullptr;
    QPushButton* cmdEdit_ = nullptr;
    QPushButton* cmdRemove_ = nullptr;
    QPushButton* cmdRemoveAll_ = nullptr;
    QPushButton* cmdAddItem_ = nullptr;
    QPushButton* cmdNewInventory_ = nullptr;
};
