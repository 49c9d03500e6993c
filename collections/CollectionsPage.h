#pragma once

#include <QSize>
#include <QString>
#include <functional>

class CCollections;

// The HTML of the collections page: a heading block with the count, then one
// block per collection with its thumbnail, name link, type label, item count,
// description and creation date. Every stored text is escaped.

// Fits an image into a 100 by 100 box with its proportions; halves round to
// the even integer. An empty size stays empty.
QSize SetCorrectPictureRatio(const QSize& imageSize);

// Six digits with leading zeros: how the page names a collection in its links.
QString SixDigitId(qint32 id);

// "Monday, 07 March 2005" from a stored date key; other text as stored.
QString CreatedOnText(const QString& dateKey);

// Reads an image's size in pixels; an invalid size when it cannot be read.
using ImageSizeReader = std::function<QSize(const QString& path)>;

// Where the page is shown: embedded in the main window, or in a window of its
// own, which speaks of "collections" whatever the section, offers its own
// close, add and help links and leaves the type label out of the count line.
struct CollectionsPageHost {
    bool ownWindow = false;
    bool showClose = false;
};

// section: 0 inventories, 1 layouts, 2 spotting groups. colour: the scheme's
// colour for section blocks, six hexadecimal digits.
QString BuildCollectionsHtml(const CCollections& collections, int section, const QString& colour,
                             const ImageSizeReader& imageSize,
                             const CollectionsPageHost& host = {});
