#pragma once

#include <QString>
#include <QStringView>

// Each word's first character in upper case and the rest in lower case. Only
// blanks (space, tab, line breaks, NUL) separate words; punctuation belongs to
// its word, so "o'neill" gives "O'neill" and "class-47" gives "Class-47".
QString ProperCase(QStringView text);

// ProperCase(text) written to out, which has room for text.size() characters.
void ProperCaseInto(QStringView text, QChar* out);
