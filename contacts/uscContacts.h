#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class ContactsModel;
class QComboBox;
class QItemSelection;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class frmContactDetails;

// The address book: the contacts of one group or of all in a grid, the
// chosen contact in full beside it, and the commands that add, change,
// remove, print, mail and visit them.
class uscContacts : public QWidget {
    Q_OBJECT
public:
    static inline const QString kAll = QStringLiteral("(all)");

    explicit uscContacts(QWidget* parent = nullptr);
    ~uscContacts() override;

    // Refills the group filter with "(all)" chosen.
    void LoadGroups();
    // Refills the grid with the contacts of a group, 0 for all.
    void LoadNames(qint32 groupId);
    // Refills the grid for the group shown, keeping the search.
    void RefreshLists();
    // Refills the group filter after groups were added or deleted, keeping
    // the group shown while it exists.
    void GroupsChanged();
    // What the main window does each time it shows the view.
    void ShowAll();

    qint32 GroupShown() const { return groupShown_; }
    qint32 SelectedID() const { return selectedId_; }
    QString SelectedEmail() const { return selectedEmail_; }
    QString SelectedWebSite() const { return selectedWeb_; }
    ContactsModel* Model() const { return model_; }
    // The contact dialog while it is open.
    frmContactDetails* DetailsDialog() const;

    // Asks for a file to read or to write; empty when cancelled. Tests
    // answer in place of the dialogs.
    using PathChooser =
        std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;
    void SetOpenChooser(PathChooser chooser) { chooseOpen_ = std::move(chooser); }
    void SetSaveChooser(PathChooser chooser) { chooseSave_ = std::move(chooser); }

    // Handlers, public so that tests can drive them.
    void btnNew_Click();
    void btnEdit_Click();
    void btnRemove_Click();
    void btnGo_Click();
    void btnReports_Click();
    void btnEmail_Click();
    void btnWebSite_Click();
    void btnImport_Click();
    void btnExport_Click();

Q_SIGNALS:
    void EmailClicked(const QString& address);
    void WebSiteClicked(const QString& address);
    // The user asked to close the view.
    void ExitClicked();
    // The user chose a contact in the grid.
    void ContactPicked(qint32 id);

protected:
    // Exit is offered only while a window listens for it.
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    void Fill(qint32 groupId, const QString& search);
    void GroupChosen(int index);
    void SelectionChanged();
    void SortRequested(int column, Qt::SortOrder order);
    void SelectID(qint32 id);
    void ShowDetails(qint32 id);
    void ClearDetails();
    void OpenDialog(qint32 id, qint32 groupId);

    ContactsModel* model_;
    qint32 groupShown_ = 0;
    QString search_;
    qint32 selectedId_ = 0;
    QString selectedEmail_;
    QString selectedWeb_;
    bool filling_ = false;
    QPointer<frmContactDetails> dialog_;
    PathChooser chooseOpen_;
    PathChooser chooseSave_;

    QComboBox* cmbGroups_;
    QComboBox* cmbSearch_;
    QTableView* grid_;
    QPushButton* btnNew_;
    QPushButton* btnEdit_;
    QPushButton* btnRemove_;
    QPushButton* btnReports_;
    QPushButton* btnEmail_;
    QPushButton* btnWebSite_;
    QPushButton* btnExit_;
    QWidget* uscMessages_;
    QLabel* lblName_;
    QLabel* lblGroup_;
    QPlainTextEdit* txtDetails_;
};
