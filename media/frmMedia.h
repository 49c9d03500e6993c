#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "media/MediaFilesTab.h"
#include "media/frmAddPhoto.h"
#include "widgets/FileChooser.h"
#include "widgets/FileLauncher.h"

class CPhotograph;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The media of one item: its photographs, documents and clips. Every change
// is written at once; the window tells the rest of the program about
// photographs through AppEvents::PhotographsChanged.
class frmMedia : public QDialog {
    Q_OBJECT
public:
    enum Tab { PhotosTab = 0, DocumentsTab = 1, ClipsTab = 2 };

    explicit frmMedia(QWidget* parent = nullptr);
    ~frmMedia() override;

    // The item whose media are shown; setting it fills the window.
    void SetChattel(qint32 chattelId);
    qint32 Chattel() const { return chattelId_; }
    void SetStartTab(int tab);
    int StartTab() const { return startTab_; }
    void SetFileChooser(FileChooser chooser);
    void SetLauncher(FileLauncher launcher);
    MediaFilesTab* Documents() const { return documents_; }
    MediaFilesTab* Clips() const { return clips_; }

    // The photograph open for editing on the photographs tab, or null.
    CPhotograph* SelectedPhotograph() const { return selected_.get(); }
    // The add dialog while it is open.
    frmAddPhoto* AddPhotoDialog() const { return addPhoto_; }

    // Handlers, public so that tests can drive them.
    frmAddPhoto* AddPhoto();
    void lstPhotos_ItemClick(const QString& key);
    void lstPhotos_ItemCheck(const QString& key, bool ticked);
    void cmdPhotoApply_Click();
    void cmdPhotoRemove_Click();
    void cmdBrowsePhoto_Click();

    // On-screen entries are keyed "P" + the photograph's key.
    static QString EntryKey(qint32 photoId) {
        return QStringLiteral("P") + QString::number(photoId);
    }

private:
    void FillPhotos();
    void AddConfirmed(frmAddPhoto* dialog);
    void ShowSelected();
    void ShowPicture(const QString& path);
    void SetTicks(const QString& tickedKey);
    QTreeWidgetItem* EntryFor(const QString& key) const;
    void NotifyChanged();

    qint32 chattelId_ = 0;
    int startTab_ = PhotosTab;
    FileChooser chooser_ = ChooseFileToOpen;
    std::unique_ptr<CPhotograph> selected_;
    QPointer<frmAddPhoto> addPhoto_;

    QTabWidget* tabMedia_;
    QTreeWidget* lstPhotos_;
    QLabel* picPhoto_;
    QLineEdit* txtPhotoTitle_;
    QLineEdit* txtPhotoNotes_;
    QLineEdit* txtPhotoDescription_;
    QLineEdit* txtPhotoPath_;
    QPushButton* cmdBrowsePhoto_;
    QPushButton* cmdPhotoApply_;
    QPushButton* cmdPhotoRemove_;
    MediaFilesTab* documents_;
    MediaFilesTab* clips_;
};
