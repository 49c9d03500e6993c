#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

class QComboBox;
class QPushButton;
class QTreeWidget;

// The caption editor: every collection's field captions, one renamed at a
// time. Open it with ShowCaptionEditor, which refreshes the main window's
// captions afterwards when those of the current collection changed.
class frmCaptions : public QDialog {
    Q_OBJECT
public:
    explicit frmCaptions(QWidget* parent = nullptr);

    // Opens the editor (not blocking); when it closes having changed the
    // current collection's captions, the collection is chosen again.
    static frmCaptions* ShowCaptionEditor(QWidget* parent);

    bool CaptionChanged() const { return captionChanged_; }

    void Form_Load();
    void cmbCollections_Click();
    // Renames the caption of the selected row through a prompt.
    void cmdEdit_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* cmbCollections_ = nullptr;
    QTreeWidget* lstCaptions_ = nullptr;
    QPushButton* cmdEdit_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QHash<QString, qint32> idsByName_;
    qint32 shownId_ = 0;
    bool loaded_ = false;
    bool captionChanged_ = false;
};
