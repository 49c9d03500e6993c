#pragma once

#include <QDialog>

#include "widgets/FileChooser.h"

class QLineEdit;
class QPushButton;

// Asks for a new photograph of an item: its title, notes, description and
// image file. Accepted only with a title the item does not use yet; the
// caller creates the photograph from what was entered.
class frmAddPhoto : public QDialog {
    Q_OBJECT
public:
    explicit frmAddPhoto(QWidget* parent = nullptr);

    void SetChattelID(qint32 chattelId) { chattelId_ = chattelId; }
    qint32 ChattelID() const { return chattelId_; }
    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    // What the user entered, exactly as typed.
    QString PhotoTitle() const;
    QString Notes() const;
    QString Description() const;
    QString Path() const;

    // Handlers, public so that tests can drive them.
    void cmdBrowse_Click();
    void cmdApply_Click();

private:
    qint32 chattelId_ = 0;
    FileChooser chooser_ = ChooseFileToOpen;
    QLineEdit* txtTitle_;
    QLineEdit* txtNotes_;
    QLineEdit* txtDescription_;
    QLineEdit* txtPath_;
};
