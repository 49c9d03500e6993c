#pragma once

#include <QMainWindow>
#include <QString>
#include <array>

class QAction;
class QLabel;
class QPushButton;
class QStackedWidget;
class frmSplash;

// The one top-level window: the sections down the left, one view at a time on
// the right. It dispatches commands; the work lives with the pieces it calls.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kSectionCount = 8;
    static inline const QString kSectionCaptions[kSectionCount] = {
        QStringLiteral("Inventory"), QStringLiteral("Layouts"),  QStringLiteral("Spotting"),
        QStringLiteral("Diary"),     QStringLiteral("Contacts"), QStringLiteral("WWW"),
        QStringLiteral("Help"),      QStringLiteral("Exit")};
    enum Section { Inventory, Layouts, Spotting, Diary, Contacts, WWW, Help, Exit };

    explicit frmMain(QWidget* parent = nullptr);

    bool LoadComplete() const { return loadComplete_; }
    // The welcome text exactly as composed, line breaks included.
    const QString& Welcome() const { return welcome_; }
    int CurrentSection() const { return currentSection_; }

    // "Yes", "No" or "Cancel"; "No" when nothing needs saving.
    QString CheckIfItemNeedsSaved();
    // A tool of the menus or toolbar, by name. Ignored while loading or busy.
    void Dispatch(const QString& toolName);
    void SectionClicked(int index);
    frmSplash* ShowAbout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void ShowUnactionedReminders();
    QWidget* BuildSectionPanel();
    QWidget* BuildHomePage();
    void BuildMenus();
    QAction* AddAction(QMenu* menu, const QString& name, const QString& caption);

    bool loadComplete_ = false;
    int currentSection_ = -1;
    QString welcome_;
    QLabel* lblName_ = nullptr;
    QStackedWidget* views_ = nullptr;
    std::array<QPushButton*, kSectionCount> cmdButton_{};
};
