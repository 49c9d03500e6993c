#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class CCollection;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// Adds a collection, or edits the one it is given. Open it with open(); when
// it has finished, ChangesMade says whether anything was saved.
class frmCollection : public QDialog {
    Q_OBJECT
public:
    explicit frmCollection(QWidget* parent = nullptr);
    ~frmCollection() override;

    // For a new collection: 2 spotting group, 1 model inventory, -1 spotting
    // inventory, anything else an inventory of a type to choose; 0 follows
    // CurrentCollectionType.
    int InventoryFunction() const { return inventoryFunction_; }
    void SetInventoryFunction(int function) { inventoryFunction_ = function; }
    // The collection to edit; none to add one. Set before the window opens.
    CCollection* Collection() const { return collection_.get(); }
    void SetCollection(std::unique_ptr<CCollection> collection);
    bool ChangesMade() const { return changesMade_; }

    // The window's own steps, also driven by tests.
    void Form_Load();
    void cmdApply_Click();
    void cmdBrowse_Click();
    // A chosen picture; over-long paths are refused.
    void SetImagePath(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildUi();
    void FillTypes(const QStringList& names, int chosen, bool fixed);
    void TypeChosen(const QString& typeName);
    void CopySourceChosen();
    void UpdateApply();
    void ShowPreview(const QString& path);

    QGroupBox* fraDetails_ = nullptr;
    QLineEdit* txtCollectionName_ = nullptr;
    QPlainTextEdit* txtDescription_ = nullptr;
    QComboBox* cmbInventoryType_ = nullptr;
    QLineEdit* txtPath_ = nullptr;
    QPushButton* cmdBrowse_ = nullptr;
    QLabel* picPreview_ = nullptr;
    QGroupBox* fraOptions_ = nullptr;
    QRadioButton* optDefault_ = nullptr;
    QRadioButton* optCopy_ = nullptr;
    QComboBox* cmbCollections_ = nullptr;
    QCheckBox* chkReference_ = nullptr;
    QTreeWidget* lstCaptions_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;

    std::unique_ptr<CCollection> collection_;
    QString openedName_;
    int inventoryFunction_ = 0;
    bool loaded_ = false;
    bool filling_ = false;
    bool changesMade_ = false;
};
