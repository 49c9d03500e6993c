#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The printable layout of one report: its labels and sections, reached by
// name, which the print commands fill in before the report is shown. Each
// member starts with the text it was designed with.
class ReportLayout {
public:
    struct Member {
        QString Text;
        bool Visible = true;
        // For a section: 0 none, 1 before, 2 after, 3 both.
        int NewPage = 0;
    };
    using Design = QList<QPair<QString, QString>>;  // member, designed text

    ReportLayout();
    explicit ReportLayout(const Design& design);
    // Unknown names are an error: a caption set on a label that does not
    // exist would otherwise vanish without a trace.
    Member& operator[](const QString& name);
    const Member* Find(const QString& name) const;
    QStringList MemberNames() const { return members_.keys(); }
    bool Has(const QString& name) const { return members_.contains(name); }
    // The member's text when it is there and shown; empty otherwise.
    QString TextOf(const QString& name) const;
    bool Shows(const QString& name) const;

private:
    QMap<QString, Member> members_;
};
