#pragma once

#include <QDialog>

class uscCollections;

// The collections page in a window of its own. Choosing a collection by its
// name closes the window with that collection's ID; "close" closes it
// Cancelled, or ends the program while no collection is open.
class frmCollections : public QDialog {
    Q_OBJECT
public:
    explicit frmCollections(QWidget* parent = nullptr);

    void PopulateCollections(int section);

    qint32 CollectionID() const;
    bool Cancelled() const { return cancelled_; }
    bool ShowCloseOption() const;
    void SetShowCloseOption(bool show);

    uscCollections* Page() const { return page_; }

protected:
    bool event(QEvent* event) override;

private:
    void OnChosen();
    void OnCloseLink();
    void TellFirstAdded();

    uscCollections* page_ = nullptr;
    bool cancelled_ = false;
    bool tellFirstAdded_ = false;
};
