#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class QPushButton;

// The sections down the left of the main window: one button each, the
// current one marked. The buttons from firstAction on (Help, Exit) act at
// once rather than choose a view, so they sit apart at the foot and are
// never marked.
class SectionPanel : public QFrame {
    Q_OBJECT
public:
    SectionPanel(const QStringList& captions, int firstAction, QWidget* parent = nullptr);

    // Marks that section's button alone; -1 marks none.
    void Mark(int index);
    // A click that was refused must not leave its button looking chosen.
    void Refuse(int index);

Q_SIGNALS:
    void Clicked(int index);

private:
    QList<QPushButton*> buttons_;
};
