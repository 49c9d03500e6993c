#pragma once

#include <QMap>
#include <QString>

// The printable layout of one report: its labels and sections, reached by
// name, which the print commands fill in before the report is shown.
class ReportLayout {
public:
    struct Member {
        QString Text;
        bool Visible = true;
    };

    ReportLayout();
    // Unknown names are an error: a caption set on a label that does not
    // exist would otherwise vanish without a trace.
    Member& operator[](const QString& name);
    const Member* Find(const QString& name) const;
    QStringList MemberNames() const { return members_.keys(); }

private:
    QMap<QString, Member> members_;
};
