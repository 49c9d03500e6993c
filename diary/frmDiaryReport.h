#pragma once

#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for a range of days and prints the diary's reminders between them,
// both days included.
class frmDiaryReport : public QDialog {
    Q_OBJECT
public:
    // Both fields start at the given day.
    explicit frmDiaryReport(const QDate& day, QWidget* parent = nullptr);

    void cmdPrint_Click();

private:
    // The day a field names: as shown when the user left it alone.
    QDate DayOf(const QLineEdit* field) const;
    void RangeChanged();

    QDate day_;
    QLineEdit* dtFrom_;
    QLineEdit* dtTo_;
    QPushButton* cmdPrint_;
    QPushButton* cmdClose_;
};
