#pragma once

#include <QDate>
#include <QDialog>
#include <memory>
#include <optional>

class CItem;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for what a new item needs before it exists: its title (a spotting
// occasion: its date), category and sub-category. OK inserts the item.
class frmNewItem : public QDialog {
    Q_OBJECT
public:
    explicit frmNewItem(QWidget* parent = nullptr);
    ~frmNewItem() override;

    // The main window's new-item command: opens the window (not blocking);
    // once an item was created its edit is opened again and
    // AppEvents::ItemAdded asks the views to list and select it.
    static frmNewItem* AddItem(QWidget* parent);

    // Default: the current collection and its function (0 inventory,
    // 1 layouts, 2 spotting).
    qint32 CollectionID() const;
    void SetCollectionID(qint32 id) { collectionId_ = id; }
    int InventoryFunction() const;
    void SetInventoryFunction(int function) { inventoryFunction_ = function; }
    bool Cancelled() const { return cancelled_; }
    // The created item, or null.
    CItem* NewItem() const { return newItem_.get(); }

    void Form_Load();
    void cmbOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillList(QComboBox* list, const QString& sql);
    static qint32 ChosenKey(const QComboBox* list);

    QLabel* lblTitle_ = nullptr;
    QLabel* lblCategory_ = nullptr;
    QLabel* lblSubCategory_ = nullptr;
    QLineEdit* txtTitle_ = nullptr;
    QComboBox* cmbCategory_ = nullptr;
    QComboBox* cmbSubCategory_ = nullptr;
    QPushButton* cmbOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    std::optional<qint32> collectionId_;
    std::optional<int> inventoryFunction_;
    std::unique_ptr<CItem> newItem_;
    bool cancelled_ = true;
    bool loaded_ = false;
    QDate shownDay_;  // the day a spotting occasion is offered
};
