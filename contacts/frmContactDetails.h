#pragma once

#include <QDialog>
#include <memory>

class CContactDetail;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Adds or changes one contact; groups can be added and deleted here too, and
// those changes are written at once, whether the contact is saved or not.
class frmContactDetails : public QDialog {
    Q_OBJECT
public:
    static inline const QString kNotSpecified = QStringLiteral("(not specified)");

    explicit frmContactDetails(QWidget* parent = nullptr);
    ~frmContactDetails() override;

    // Loads the contact (0 for a new one) and chooses the group; false when
    // the contact could not be read.
    bool Form_Load(qint32 id, qint32 groupId);
    // The contact's key, known after a new contact is saved.
    qint32 ID() const;
    qint32 GroupID() const { return groupId_; }
    bool Cancelled() const { return cancelled_; }

    // Handlers, public so that tests can drive them.
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdAddGroup_Click();
    void cmdDeleteGroup_Click();

Q_SIGNALS:
    // A group was added or deleted.
    void GroupsChanged();

private:
    void FillGroups();
    void Changed();

    std::unique_ptr<CContactDetail> contact_;
    qint32 groupId_ = 0;
    bool cancelled_ = true;

    QLineEdit* txtName_;
    QPlainTextEdit* txtAddress_;
    QLineEdit* txtTelephone_;
    QLineEdit* txtMobile_;
    QLineEdit* txtEmail_;
    QLineEdit* txtWebSite_;
    QPlainTextEdit* txtNotes_;
    QComboBox* cmbGroup_;
    QPushButton* cmdAddGroup_;
    QPushButton* cmdDeleteGroup_;
    QPushButton* cmdSave_;
    QPushButton* cmdCancel_;
};
