#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "media/frmAddMedia.h"
#include "widgets/FileChooser.h"
#include "widgets/FileLauncher.h"

class MediaFile;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The documents or the clips of one item, as a tab of the media window: the
// list (clips under "Audio" and "Video"), the selected entry open for
// editing, and adding, removing and opening files. Every change is written
// at once.
class MediaFilesTab : public QWidget {
    Q_OBJECT
public:
    using Kind = frmAddMedia::Kind;

    MediaFilesTab(Kind kind, QWidget* parent = nullptr);
    ~MediaFilesTab() override;

    void SetChattel(qint32 chattelId);
    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    void SetLauncher(FileLauncher launcher) { launcher_ = std::move(launcher); }

    // The entry open for editing, or null; the add dialog while it is open.
    MediaFile* Selected() const { return selected_.get(); }
    frmAddMedia* AddDialog() const { return addDialog_; }

    // On-screen entries are keyed "D" + a document's key, "C" + a clip's.
    QString EntryKey(qint32 id) const;

    // Handlers, public so that tests can drive them.
    frmAddMedia* Add();
    void ItemClick(const QString& key);
    void cmdApply_Click();
    void cmdRemove_Click();
    void cmdBrowse_Click();
    void cmdLaunch_Click();

Q_SIGNALS:
    void Changed(qint32 chattelId);

private:
    void Fill(qint32 selectId);
    void AddConfirmed(frmAddMedia* dialog);
    void ShowSelected();
    std::unique_ptr<MediaFile> NewRecord() const;
    const char* Procedure(const char* document, const char* clip) const;

    Kind kind_;
    qint32 chattelId_ = 0;
    FileChooser chooser_ = ChooseFileToOpen;
    FileLauncher launcher_ = FileLauncher::Desktop();
    std::unique_ptr<MediaFile> selected_;
    QPointer<frmAddMedia> addDialog_;

    QTreeWidget* list_;
    QLineEdit* txtTitle_;
    QLineEdit* txtType_ = nullptr;
    QLineEdit* txtDescription_;
    QLineEdit* txtPath_;
    QPushButton* cmdBrowse_;
    QPushButton* cmdApply_;
    QPushButton* cmdRemove_;
    QPushButton* cmdLaunch_;
};
