/*
 * Builds the left-hand column with a brand label at the top and one push button per caption, in
 * caption order. Buttons from firstAction onwards are placed after a stretch, so they sit at the
 * foot, and they are not checkable. A click only emits Clicked with the button's index. The panel
 * does not mark anything itself, so Mark or Refuse has to be called to settle which button looks
 * chosen. The styling is keyed on the object names set here.
 */
#include "ui/SectionPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The selectors match the object names SectionPanel and SectionBrand. Renaming either object drops
// its styling, and a checked button gets the gold left border.
const char kStyle[] = R"(
#SectionPanel { background: #1f3b2d; }
#SectionPanel QPushButton {
    color: #f3efe2; background: transparent; border: none; border-left: 4px solid transparent;
    padding: 10px 14px; text-align: left; font-size: 11pt;
}
#SectionPanel QPushButton:hover:enabled { background: #2d5240; }
#SectionPanel QPushButton:checked { background: #3b6b53; border-left-color: #e0b64a; }
#SectionPanel QPushButton:disabled { color: #7f9487; }
#SectionBrand { color: #e0b64a; font-size: 15pt; font-weight: bold; padding: 16px 14px 12px; }
)";
}  // namespace

SectionPanel::SectionPanel(const QStringList& captions, int firstAction, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("SectionPanel"));
    setStyleSheet(QString::fromLatin1(kStyle));
    setFixedWidth(170);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(2);
    auto* brand = new QLabel(QStringLiteral("Gaugemark"), this);
    brand->setObjectName(QStringLiteral("SectionBrand"));
    layout->addWidget(brand);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions[i], this);
        // The buttons are named cmdButton0, cmdButton1 and so on, by position.
        button->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        // Qt ignores setChecked on a button that is not checkable, so Mark never shows an action
        // button as chosen.
        button->setCheckable(i < firstAction);
        button->setCursor(Qt::PointingHandCursor);
        // The index is captured by value, so each button reports its own position.
        connect(button, &QPushButton::clicked, this, [this, i] { Q_EMIT Clicked(i); });
        // The stretch is added once, just before the first action button. If firstAction is not
        // below the number of captions, no stretch is added and every button is checkable.
        if (i == firstAction) {
            layout->addStretch(1);
        }
        layout->addWidget(button);
        buttons_.append(button);
    }
}

// Unchecks every other button as well, so -1 or any out-of-range index leaves none checked.
void SectionPanel::Mark(int index) {
    for (int i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setChecked(i == index);
    }
}

// The index must be a valid button position.
void SectionPanel::Refuse(int index) {
    buttons_[index]->setChecked(false);
}
