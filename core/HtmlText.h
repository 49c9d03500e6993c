#pragma once

#include <QString>

// Everything the program writes into its own pages goes through here.

// Text made safe for a page: as element text and as an attribute value
// between either kind of quote ("&", "<", ">", '"' and "'" become entities).
QString HtmlEscaped(const QString& text);

// A file's address for a page ("file:///..."), every character that would
// end or change the address (" ", "#", "?", "%" ...) encoded. Still to be
// escaped before it goes into an attribute.
QString FileUrl(const QString& path);

// "#RRGGBB" for a stored six-digit colour, empty for anything else, so that a
// stored value can never carry markup into an unquoted attribute.
QString HtmlColour(const QString& stored);

// " bgcolor=#RRGGBB" for a stored colour; nothing when it is not one.
QString BackgroundAttribute(const QString& stored);
