#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "records/CArtists.h"
#include "widgets/FileChooser.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The library of makers of the current collection: pick one, edit its name,
// dates, notes, web address and picture, apply; add and remove makers.
// The shown maker stays open for editing; each input writes to it at once and
// Apply stores it.
class frmArtistLibrary : public QDialog {
    Q_OBJECT
public:
    // ChattelSelectedID's value for "no maker given".
    static constexpr qint32 kNoneSelected = 99999;

    using FilePicker = FileChooser;

    explicit frmArtistLibrary(QWidget* parent = nullptr);
    ~frmArtistLibrary() override;

    // The maker to show first; kNoneSelected falls back to the maker of the
    // main window's current item.
    qint32 ChattelSelectedID() const { return chattelSelectedID_; }
    void SetChattelSelectedID(qint32 id) { chattelSelectedID_ = id; }
    // The maker (Artist key) of the item the main window shows; 0 for none.
    qint32 CurrentItemArtist() const { return currentItemArtist_; }
    void SetCurrentItemArtist(qint32 id) { currentItemArtist_ = id; }
    // The key of the maker shown, 0 when none.
    qint32 SelectedArtist() const;
    // The open maker, or null when the list is empty.
    CArtist* Artist() const { return artist_.get(); }
    // The collection's own word for makers, for the window's labels.
    void SetArtistCaption(const QString& caption);
    // Replaces the open-file dialog (tests answer it themselves).
    void SetFilePicker(FilePicker picker) { pickFile_ = std::move(picker); }

    bool FromDateValid() const { return fromValid_; }
    bool ToDateValid() const { return toValid_; }

public Q_SLOTS:
    void PopulateArtists();
    void cmbArtists_Click();
    void cmdNew_Click();
    void cmdApply_Click();
    void cmdRemove_Click();
    void cmdBrowsePicture_Click();
    void cmdPrint_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillList(qint32 selectId);
    void ShowArtist();
    void ShowDates();
    void ShowPicture();
    void EnableInputs(bool enabled);
    void Changed();
    void DateEdited(QLineEdit* input, bool& valid, bool from);
    // Runs a write to the open maker from an input, under the form's error path.
    template <class F>
    void Write(const char* procedure, F&& write);

    QComboBox* cmbArtists_;
    QLabel* lblArtist_;
    QLabel* lblDates_;
    QLineEdit* txtName_;
    QLineEdit* dtFromDate_;
    QLineEdit* dtToDate_;
    QPlainTextEdit* txtDescription_;
    QPlainTextEdit* txtOtherWorks_;
    QLineEdit* txtRelatedWebSite_;
    QLabel* picArtist_;
    QPushButton* cmdNew_;
    QPushButton* cmdApply_;
    QPushButton* cmdRemove_;
    QPushButton* cmdBrowsePicture_;
    QPushButton* cmdPrint_;
    QPushButton* cmdClose_;

    CArtists artists_;
    std::unique_ptr<CArtist> artist_;
    FilePicker pickFile_;
    qint32 chattelSelectedID_ = kNoneSelected;
    qint32 currentItemArtist_ = 0;
    bool fromValid_ = false;
    bool toValid_ = false;
    // What the date inputs were given, and the stored date behind it.
    struct ShownDate {
        QString text;
        QString key;
    };
    ShownDate fromShown_;
    ShownDate toShown_;
    bool showing_ = false;  // inputs are being filled, not edited
    bool populated_ = false;
};
