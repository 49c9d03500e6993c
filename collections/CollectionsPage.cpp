/*
 * Builds the collections page as one HTML string: a heading table with the collection count and
 * its links, then one bordered table per collection holding a thumbnail, a name link, an item
 * count, remove and edit links, the description, the creation date and, where known, the value.
 * Thumbnails are sized by the caller's reader and fitted by SetCorrectPictureRatio. Dates come
 * through CreatedOnText. Every link target ends in the six-digit id from SixDigitId, so the page's
 * link handling sees "C", "#rem" or "#edt" followed by the same padded number. Inventory values
 * are fetched once, before the loop, and then looked up by collection ID.
 */
#include "collections/CollectionsPage.h"

#include <QDate>
#include <QLocale>
#include <cmath>

#include "collections/CCollections.h"
#include "collections/modCollections.h"
#include "core/AppState.h"
#include "core/HtmlText.h"
#include "core/TextRoutines.h"
#include "valuations/CollectionValue.h"

namespace {
// Half to even, as the page always rounded.
int RoundEven(double value) {
    // std::nearbyint follows the current rounding mode, which by default rounds halves to even:
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}
}  // namespace

// Fits width first and then height, because a tall image can still be too high after the width is
// fitted. For example, 400x300 is scaled by 0.25 to 100x75, and the height step is skipped.
// 150x300 becomes 100x200 in the first step and 50x100 in the second.
QSize SetCorrectPictureRatio(const QSize& imageSize) {
    double width = imageSize.width();
    double height = imageSize.height();
    // A zero or negative side, which is what an unreadable image gives, returns an invalid size;
    // the page then shows its placeholder.
    if (width <= 0 || height <= 0) {
        return QSize();
    }
    if (width > 100) {
        const double scale = 100.0 / width;
        width = RoundEven(width * scale);
        height = RoundEven(height * scale);
    }
    if (height > 100) {
        const double scale = 100.0 / height;
        width = RoundEven(width * scale);
        height = RoundEven(height * scale);
    }
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

QString SixDigitId(qint32 id) {
    // Pads to six digits but never cuts: 42 gives "000042", while 1234567 stays "1234567".
    return QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0'));
}

QString CreatedOnText(const QString& dateKey) {
    // Read from the stored key, never from text made for showing.
    const QDate date = DateFromKey(dateKey);
    // A key that does not parse as a date is passed on to FormatStoredDate and shown in that form.
    if (!date.isValid()) {
        return FormatStoredDate(dateKey);
    }
    // The default QLocale supplies the day and month names, so their language follows the locale.
    return QLocale().toString(date, QStringLiteral("dddd, dd MMMM yyyy"));
}

QString BuildCollectionsHtml(const CCollections& collections, int section, const QString& colour,
                             const ImageSizeReader& imageSize, const CollectionsPageHost& host) {
    const SectionWords words = WordsForSection(section);
    const QString bg = BackgroundAttribute(colour);
    const int count = collections.Count();
    QString html;
    html += QStringLiteral("<br><table width=85%") + bg +
            QStringLiteral(" align=center style='border:1 solid black'><tr>");
    // A window of its own uses the fixed words "collection" and "collections" rather than the
    // section's words, and puts its links on a second row.
    if (host.ownWindow) {
        html += QStringLiteral("<td colspan=3><div class=bodytextbold>You have ") +
                QString::number(count) +
                (count == 1 ? QStringLiteral(" collection") : QStringLiteral(" collections")) +
                QStringLiteral("</div></td></tr><tr>");
        // The close link appears only when the host asks for one.
        if (host.showClose) {
            html += QStringLiteral("<td width=10%><a href='close' class=heading>close</a></td>");
        }
        html += QStringLiteral(
            "<td width=80%><a href='#add' class=heading>add new collection</a></td>"
            "<td width=10%><a href='help' class=heading>help</a></td>");
    } else {
        // Embedded in the main window, the count line uses the section's singular or plural word;
        // the only link offered is the add link, and it is not offered in the layouts section.
        html += QStringLiteral("<td colspan=3><div align=left class=heading>You have ") +
                QString::number(count) + (count == 1 ? words.singular : words.plural) +
                QStringLiteral("</div></td>");
        // The one way to start a collection from the page itself; the layouts
        // section has its single collection and offers none.
        if (section != 1) {
            html += QStringLiteral("<td align=right><a href='#add' class=heading>add new") +
                    words.singular + QStringLiteral("</a></td>");
        }
        html += QStringLiteral("</tr><tr>");
    }
    html += QStringLiteral("</tr></table>");
    // Every inventory's worth in one query rather than one per collection.
    const QHash<qint32, CollectionValue::Total> values =
        section == 0 && App().HasDb() ? CollectionValue::All()
                                      : QHash<qint32, CollectionValue::Total>();
    for (const CCollection* collection : collections) {
        const QString id = SixDigitId(collection->ID());
        html += QStringLiteral("<br><table width=85%") + bg +
                QStringLiteral(" align=center style='border:2 solid black' border=0>") +
                QStringLiteral("<tr>") + QStringLiteral("<td width=100 valign=top>");
        const QString path = collection->ThumbPath();
        // With no thumbnail path or no reader, the size stays invalid, and the placeholder below
        // is used.
        const QSize size =
            path.isEmpty() || !imageSize ? QSize() : SetCorrectPictureRatio(imageSize(path));
        if (size.isValid() && !size.isEmpty()) {
            html += QStringLiteral("<img width=%1 height=%2 border=1 src='")
                        .arg(size.width())
                        .arg(size.height()) +
                    HtmlEscaped(FileUrl(path)) + QStringLiteral("'><br>");
        } else {
            // Also for a picture that has gone missing since it was chosen.
            html += QStringLiteral("<img width=100 height=100 border=1 src='noimage.gif'>");
        }
        html += QStringLiteral("</td>") + QStringLiteral("<td valign=top>") +
                QStringLiteral(
                    "<table cellpadding=0 cellspacing=0 width=100% border=0><tr><td "
                    "colspan=2><div class=heading>");
        // The name links to "C" plus the padded id, and the stored name is escaped before it goes
        // into the markup.
        html += QStringLiteral("<a href='C") + id + QStringLiteral("'>") +
                HtmlEscaped(collection->CollectionName()) + QStringLiteral("</a></div></td></tr>");
        const QString label = TypeLabelFor(collection->CollectionType());
        // The cell is wider in its own window because the type label is left out there; embedded,
        // a non-empty label comes before the count, followed by a space.
        if (host.ownWindow) {
            html += QStringLiteral("<tr><td width=70%><div class=bodytext>");
        } else {
            html += QStringLiteral("<tr><td width=50%><div class=bodytext>") +
                    (label.isEmpty() ? QString() : label + QStringLiteral(" "));
        }
        html += QString::number(collection->CountItems()) + QStringLiteral(" items</div></td>");
        // The remove and edit anchors carry the same six-digit id as the name link.
        html += QStringLiteral("<td align=right><a class=heading href='#rem") + id +
                QStringLiteral("'>remove</a> <a class=heading href='#edt") + id +
                QStringLiteral("'>edit</a></td></tr>");
        html += QStringLiteral("<tr><td colspan=2><hr size=1></td></tr></table>") +
                QStringLiteral("<table width=100% border=0 valign=top>");
        html +=
            QStringLiteral(
                "<tr><td width=100 valign=top><div class=bodytextbold>Description:</div></td>") +
            QStringLiteral("<td><div class=bodytext>") + HtmlEscaped(collection->Description()) +
            QStringLiteral("</div></td></tr>");
        html += QStringLiteral(
                    "<tr><td width=100 valign=top><div class=bodytextbold>Created On:</div></td>") +
                QStringLiteral("<td><div class=bodytext>") +
                HtmlEscaped(CreatedOnText(collection->DateAdded())) +
                QStringLiteral("</div></td></tr>");
        // A collection missing from the hash gets a default-made Total; the Value row is written
        // only when that Total's text is non-empty.
        const QString worth = values.value(collection->ID()).Text();
        if (!worth.isEmpty()) {
            html += QStringLiteral(
                        "<tr><td width=100 valign=top><div class=bodytextbold>Value:</div></td>") +
                    QStringLiteral("<td><div class=bodytext>") + HtmlEscaped(worth) +
                    QStringLiteral("</div></td></tr>");
        }
        html += QStringLiteral("</table>");
        html += QStringLiteral("</td></tr>") + QStringLiteral("</table>");
    }
    return html;
}
