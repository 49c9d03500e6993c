#pragma once

#include <QDialog>

#include "widgets/FileChooser.h"

class QLineEdit;

// Asks for a new document ("frmAddDoc") or clip ("frmAddClip") of an item:
// its title, description, file and, for a document, its kind. Accepted only
// with a title the item does not use yet for that kind of file; the caller
// creates the record from what was entered.
class frmAddMedia : public QDialog {
    Q_OBJECT
public:
    enum Kind { Document, Clip };

    frmAddMedia(Kind kind, QWidget* parent = nullptr);

    Kind MediaKind() const { return kind_; }
    void SetChattelID(qint32 chattelId) { chattelId_ = chattelId; }
    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    // What the user entered, exactly as typed.
    QString MediaTitle() const;
    QString Description() const;
    QString DocumentType() const;
    QString Path() const;

    // The file dialog's title and filter for each kind.
    static QString BrowseTitle(Kind kind);
    static QString BrowseFilter(Kind kind);

    // Handlers, public so that tests can drive them.
    void cmdBrowse_Click();
    void cmdApply_Click();

private:
    Kind kind_;
    qint32 chattelId_ = 0;
    FileChooser chooser_ = ChooseFileToOpen;
    QLineEdit* txtTitle_;
    QLineEdit* txtType_ = nullptr;
    QLineEdit* txtDescription_;
    QLineEdit* txtPath_;
};
