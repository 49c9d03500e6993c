#pragma once

class QDialog;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QString;
class QVBoxLayout;

// The shape the media window's add dialogs share: text fields, a read-only
// file path filled by a Browse button, then OK and Cancel (which rejects).
class AddFileForm {
public:
    explicit AddFileForm(QDialog* dialog);

    QLineEdit* AddLine(const char* name, const QString& caption, int maxLength);
    // The path row and the buttons, after the text fields.
    void Finish(const QString& pathCaption);

    QLineEdit* path = nullptr;
    QPushButton* browse = nullptr;
    QPushButton* apply = nullptr;

private:
    QDialog* dialog_;
    QVBoxLayout* layout_;
    QFormLayout* form_;
};
