#include "valuations/frmChattelCostSchedule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/FormColour.h"

frmChattelCostSchedule::frmChattelCostSchedule(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChattelCostSchedule"));
    setWindowTitle(QStringLiteral("Costs"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    lblChattelTitle_ = new QLabel(this);
    lblChattelTitle_->setObjectName(QStringLiteral("lblChattelTitle"));
    lblChattelTitle_->setTextFormat(Qt::PlainText);
    QFont bold = lblChattelTitle_->font();
    bold.setBold(true);
    lblChattelTitle_->setFont(bold);
    layout->addWidget(lblChattelTitle_);
    view_ = new uscCostSchedule(this);
    layout->addWidget(view_, 1);

    auto* bottom = new QHBoxLayout;
    auto* print = new QPushButton(QStringLiteral("&Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    // The cost schedule report comes with the report engine; until then the
    // button is there but cannot be pressed.
    print->setEnabled(false);
    print->setToolTip(QStringLiteral("Printing is not available yet."));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    bottom->addWidget(print);
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(720, 420);
    ApplyFormColour(this);
}

frmChattelCostSchedule* frmChattelCostSchedule::Open(QWidget* parent, qint32 chattelId,
                                                     const QString& title) {
    auto* window = new frmChattelCostSchedule(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetChattelTitle(title);
    window->SetChattelID(chattelId);
    window->open();
    return window;
}

void frmChattelCostSchedule::SetChattelTitle(const QString& title) {
    lblChattelTitle_->setText(title);
}
