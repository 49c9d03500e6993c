#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <QVariant>

class Recordset;

// The short labels of the item list, taken from the field the list is ordered
// by: "none" for a missing or blank value, numbers and yes/no values written
// out, text trimmed, all cut to five characters; a date is shown whole in the
// user's short form. The list holds them in proper case.
class ItemLabeller {
public:
    static constexpr int kLength = 5;

    explicit ItemLabeller(int orderBy);

    // The label of one value, before proper case.
    static QString LabelFor(int orderBy, const QVariant& value);

    // The label of a row's column, in proper case. A large collection's list
    // is built label by label, so text labels, by far the most common, are
    // cut and cased straight from the engine's bytes, and a label equal to the
    // one before (the list is ordered by the labelled field, so runs are
    // common) shares that one's string instead of allocating its own.
    QString Abbreviation(const Recordset& row, int column);

private:
    QStringView Cut(QByteArrayView utf8);

    int orderBy_;
    bool textual_;
    QString previous_;
    QChar ascii_[kLength];
    QStringDecoder decoder_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QVarLengthArray<QChar, 256> buffer_;
};
