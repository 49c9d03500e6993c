/*
 * Builds the HTML text of a collection's item page: a header table followed by one block table per
 * item. Clear stores the settings, display fields and header and empties the item list, and
 * AddItem queues items in page order. Finish then reads every queued item's field values and
 * sub-title in a single query through ReadValues, asks the thumbnail source for pictures, and
 * appends Block output in the order the items were added. Field names reach SQL only after
 * KnownField maps them to a caption field's own spelling, and database text passes through
 * HtmlEscaped before it enters the markup.
 */
#include "display/HtmlItemPage.h"

#include "collections/CaptionFields.h"
#include "collections/modCollections.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/HtmlText.h"
#include "core/Recordset.h"
#include "core/TextRoutines.h"

namespace {
// A colour for a style: "#" and six digits, or nothing when the stored
// value is not a colour.
QString CssColour(const QString& stored) {
    const QString colour = ScrollerSettings::NormalisedColour(stored);
    return colour.isEmpty() ? QString() : QStringLiteral("#") + colour;
}

// Gives "background-color:#rrggbb;" with its closing semicolon, so callers can append the next
// property straight after it; an invalid colour gives empty text and only the following properties
// remain.
QString BackgroundStyle(const QString& stored) {
    const QString colour = CssColour(stored);
    return colour.isEmpty() ? QString() : QStringLiteral("background-color:") + colour + u';';
}

// The one link target for an item: id 42 gives "choose000042", shared by the title, the "choose"
// link and the thumbnail.
QString ChooseTarget(qint32 id) {
    return QStringLiteral("choose") + HtmlItemPage::Id6(id);
}

// A null value shows as empty text, and others are trimmed; only a non-empty OriginalDate is
// reformatted through FormatStoredDate.
QString ShownValue(const QString& fieldName, const QVariant& value) {
    const QString text = value.isNull() ? QString() : value.toString().trimmed();
    if (!text.isEmpty() && fieldName == QStringLiteral("OriginalDate")) {
        return FormatStoredDate(text);
    }
    return text;
}
}  // namespace

// Zero-pads the decimal id to at least six digits, so 42 gives "000042"; longer ids are not cut,
// and 1234567 stays seven digits.
QString HtmlItemPage::Id6(qint32 id) {
    return QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0'));
}

// Linear, case-insensitive scan of the caption fields against the trimmed name; the first match's
// own spelling is returned, so any casing or surrounding spaces map to one spelling.
QString HtmlItemPage::KnownField(const QString& fieldName) {
    for (const CaptionField& field : CaptionFields()) {
        if (field.fieldName.compare(fieldName.trimmed(), Qt::CaseInsensitive) == 0) {
            return field.fieldName;
        }
    }
    return QString();
}

// Example: "Coins" with 1 item, filtered, gives "Coins (1 item - filtered)"; with 3 items
// unfiltered, "Coins (3 items)". Invalid colours drop the heading's style attribute and the
// background, leaving only the border.
QString HtmlItemPage::Header(const ScrollerSettings& settings, const QString& collectionName,
                             int itemCount, bool filtered, const QString& worth) {
    const QString textColour = CssColour(settings.TextColor);
    return QStringLiteral("<table class=\"header\" width=\"99%\" style=\"") +
           BackgroundStyle(settings.ItemBackColor) +
           QStringLiteral(
               "border:1px solid black\"><tr><td align=\"center\">"
               "<div class=\"heading\"") +
           (textColour.isEmpty() ? QString()
                                 : QStringLiteral(" style=\"color:") + textColour + u'"') +
           u'>' + HtmlEscaped(collectionName) + QStringLiteral(" (") + QString::number(itemCount) +
           (itemCount == 1 ? QStringLiteral(" item") : QStringLiteral(" items")) +
           (filtered ? QStringLiteral(" - filtered)") : QStringLiteral(")")) +
           QStringLiteral("</div>") +
           (worth.isEmpty() ? QString()
                            : QStringLiteral("<div class=\"worth\">Value: ") + HtmlEscaped(worth) +
                                  QStringLiteral("</div>")) +
           QStringLiteral("</td></tr></table>");
}

QString HtmlItemPage::ImageMarkup(qint32 id, bool hasPicture, const PageThumbnail& thumbnail,
                                  const QSize& box) {
    const QString link = QStringLiteral("<a href=\"") + ChooseTarget(id) + QStringLiteral("\">");
    // With no picture, the placeholder is drawn at the box size, so the picture column keeps its
    // width for such items.
    if (!hasPicture) {
        return link + QStringLiteral(
                          "<img class=\"thumb\" width=\"%1\" height=\"%2\" "
                          "src=\"noimage.gif\" alt=\"\"></a>")
                          .arg(box.width())
                          .arg(box.height());
    }
    // A picture that could not be read gives no markup at all, not even the link.
    if (thumbnail.Url.isEmpty()) {
        return QString();
    }
    // The image takes the thumbnail's own size here, not the box's.
    return link +
           QStringLiteral("<img class=\"thumb\" width=\"%1\" height=\"%2\" src=\"")
               .arg(thumbnail.Size.width())
               .arg(thumbnail.Size.height()) +
           HtmlEscaped(thumbnail.Url) + QStringLiteral("\" alt=\"\"></a>");
}

QString HtmlItemPage::Block(const ScrollerSettings& settings, qint32 id, const QString& title,
                            const QString& subTitle, const QString& imageMarkup,
                            const QList<DisplayField>& fields, const QStringList& values) {
    const QString id6 = Id6(id);
    const QString target = ChooseTarget(id);
    const QString border = CssColour(settings.BorderColor);
    QString html;
    html.reserve(1024);
    // The empty anchor "R" + six digits lets the page be scrolled to an item; an invalid border
    // colour falls back to black, and BoldTitle picks the larger title class.
    html += QStringLiteral("<a name=\"R") + id6 + QStringLiteral("\" id=\"R") + id6 +
            QStringLiteral("\"></a><table id=\"T") + id6 +
            QStringLiteral(
                "\" class=\"item\" width=\"99%\" cellpadding=\"1\" cellspacing=\"1\" "
                "border=\"0\" style=\"") +
            BackgroundStyle(settings.ItemBackColor) + QStringLiteral("border:2px solid ") +
            (border.isEmpty() ? QStringLiteral("black") : border) +
            QStringLiteral(
                "\"><tr><td><table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\" "
                "border=\"0\"><tr><td colspan=\"2\"><a class=\"title ") +
            (settings.BoldTitle ? QStringLiteral("bodytextlarger") : QStringLiteral("bodytext")) +
            QStringLiteral("\" href=\"") + target + QStringLiteral("\">") + HtmlEscaped(title) +
            QStringLiteral("</a></td></tr><tr><td width=\"50%\">");
    // Only a null sub-title is left out; non-null empty text still writes an empty div, which
    // Finish relies on by passing "" whenever a sub-title field is known.
    if (!subTitle.isNull()) {
        html += QStringLiteral("<div class=\"bodytext subtitle\">") + HtmlEscaped(subTitle) +
                QStringLiteral("</div>");
    }
    html += QStringLiteral(
                "</td><td width=\"50%\" align=\"right\"><a class=\"bodytext choose\" "
                "href=\"") +
            target +
            QStringLiteral(
                "\">choose</a></td></tr><tr><td colspan=\"2\"><hr></td></tr></table>"
                "</td></tr><tr><td><table width=\"100%\" border=\"0\"><tr>"
                "<td class=\"picture\" align=\"left\" valign=\"top\">") +
            imageMarkup + QStringLiteral("</td><td align=\"left\" valign=\"top\">");
    // Values pair with fields by position; values.value(i) gives empty text past the end of the
    // list, e.g. for an item the query returned no row for.
    if (!fields.isEmpty()) {
        html += QStringLiteral(
                    "<table class=\"fields\" width=\"100%\" cellpadding=\"1\" "
                    "cellspacing=\"2\" border=\"0\" style=\"") +
                BackgroundStyle(settings.ItemBackColor) + QStringLiteral("\">");
        for (int i = 0; i < fields.size(); ++i) {
            html += QStringLiteral(
                        "<tr><td class=\"caption\" valign=\"top\"><div "
                        "class=\"bodytext\"><strong>") +
                    HtmlEscaped(fields[i].Caption.trimmed()) +
                    QStringLiteral(
                        ":</strong></div></td><td class=\"value\"><div "
                        "class=\"bodytext\">") +
                    HtmlEscaped(values.value(i)) + QStringLiteral("</div></td></tr>");
        }
        html += QStringLiteral("</table>");
    }
    html += QStringLiteral("</td></tr></table></td></tr></table>");
    return html;
}

QString HtmlItemPage::WindowTitle(int collectionType, const QString& collectionName,
                                  bool filtered) {
    // Type 1 titles carry no collection name; type 2 uses section 2 and any other type section 0.
    // Example: type 0, "Stamps", filtered gives SectionTitle(0) + " [Stamps - Filtered]".
    if (collectionType == 1) {
        return SectionTitle(1) + (filtered ? QStringLiteral(" - Filtered") : QString());
    }
    return SectionTitle(collectionType == 2 ? 2 : 0) + QStringLiteral(" [") + collectionName +
           (filtered ? QStringLiteral(" - Filtered]") : QStringLiteral("]"));
}

QList<DisplayField> HtmlItemPage::FetchHTMLLinks(qint32 collectionId) {
    QList<DisplayField> fields;
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT CollectionID, FieldName, Caption FROM HTMLLinks "
                       "WHERE CurrentCollection = ?"),
        {collectionId});
    for (; !rs.AtEnd(); rs.MoveNext()) {
        // Rows are kept only when CollectionID also equals the requested id, beyond the
        // CurrentCollection filter in the query.
        if (rs.Field(0).toInt() != collectionId) {
            continue;
        }
        // Only the program's own field names ever reach a statement.
        const QString field = KnownField(rs.Field(1).toString());
        // Rows naming a field that is not a caption field are dropped; the caption comes from the
        // row as stored.
        if (!field.isEmpty()) {
            fields.append({rs.Field(2).toString(), field});
        }
    }
    return fields;
}

QHash<qint32, HtmlItemPage::ItemValues> HtmlItemPage::ReadValues(const QList<qint32>& ids,
                                                                 const QList<DisplayField>& fields,
                                                                 const QString& subTitleField) {
    QHash<qint32, ItemValues> result;
    const QString subTitle = KnownField(subTitleField);
    // No ids, or nothing to select, returns an empty hash without querying, and each item then
    // gets empty values in Finish.
    if (ids.isEmpty() || (fields.isEmpty() && subTitle.isEmpty())) {
        return result;
    }
    QString sql = QStringLiteral("SELECT ID");
    for (const DisplayField& field : fields) {
        // Columns follow the order of fields, so field i is read from column i + 1, after ID at
        // column 0.
        sql += QStringLiteral(", [") + KnownField(field.FieldName) + u']';
    }
    if (!subTitle.isEmpty()) {
        sql += QStringLiteral(", [") + subTitle + QStringLiteral("] AS CollectSystemSubTitleField");
    }
    // All ids go in as one JSON array bound to a single parameter and expanded by json_each, so
    // the statement text does not depend on the id count; ids 7 and 12 give "[7,12]".
    sql += QStringLiteral(" FROM ItemsMain WHERE ID IN (SELECT value FROM json_each(?))");
    QString keys = QStringLiteral("[");
    for (int i = 0; i < ids.size(); ++i) {
        keys += (i > 0 ? QStringLiteral(",") : QString()) + QString::number(ids[i]);
    }
    keys += u']';
    result.reserve(ids.size());
    for (Recordset rs = App().Db().OpenRecordset(sql, {keys}); !rs.AtEnd(); rs.MoveNext()) {
        ItemValues row;
        for (int i = 0; i < fields.size(); ++i) {
            row.values.append(ShownValue(fields[i].FieldName, rs.Field(i + 1)));
        }
        if (!subTitle.isEmpty()) {
            // The sub-title is the last column: with two fields it is column 3.
            const QVariant value = rs.Field(static_cast<int>(fields.size()) + 1);
            // Null becomes non-null empty text, so Block still writes the sub-title div.
            row.subTitle = value.isNull() ? QStringLiteral("") : value.toString().trimmed();
        }
        // Rows are keyed by ID; ids with no row in ItemsMain get no entry.
        result.insert(rs.Field(0).toInt(), row);
    }
    return result;
}

void HtmlItemPage::Clear(const ScrollerSettings& settings, const QList<DisplayField>& fields,
                         const QString& collectionName, int itemCount, bool filtered,
                         int screenWidthClass, const QString& worth) {
    settings_ = settings;
    fields_ = fields;
    subTitleField_ = settings.SubTitleField;
    box_ = ScrollerSettings::ThumbnailBox(settings.ThumbnailX, settings.ThumbnailY,
                                          screenWidthClass, box_);
    header_ = Header(settings, collectionName, itemCount, filtered, worth);
    // Items from the previous page are dropped, so AddItem must follow Clear.
    items_.clear();
}

void HtmlItemPage::SetSubTitleField(const QString& fieldName) {
    subTitleField_ = fieldName.trimmed();
}

void HtmlItemPage::AddItem(qint32 id, const QString& title, const QString& picturePath) {
    // Trimming makes a whitespace-only path count as no picture in Finish.
    items_.append({id, title, picturePath.trimmed()});
}

QString HtmlItemPage::Finish(const ThumbnailSource& thumbnails) {
    QList<qint32> ids;
    ids.reserve(items_.size());
    for (const Item& item : items_) {
        ids.append(item.id);
    }
    const QHash<qint32, ItemValues> values = ReadValues(ids, fields_, subTitleField_);
    // Computed from subTitleField_ at finish time, so a SetSubTitleField call made after Clear
    // takes effect.
    const bool withSubTitle = !KnownField(subTitleField_).isEmpty();
    QString html = header_;
    html.reserve(header_.size() + items_.size() * 1500);
    for (const Item& item : items_) {
        QString image;
        if (settings_.ShowThumbnails) {
            const bool hasPicture = !item.picturePath.isEmpty();
            // The source is called only for items with a picture and only when a source is set;
            // otherwise Url stays empty and a picture item gets no image markup.
            const PageThumbnail thumb =
                hasPicture && thumbnails ? thumbnails(item.picturePath, box_) : PageThumbnail{};
            image = ImageMarkup(item.id, hasPicture, thumb, box_);
        }
        // A missing id gives a default row: no values and a null sub-title, which the next step
        // turns into "".
        const ItemValues row = values.value(item.id);
        QString subTitle;
        if (withSubTitle) {
            subTitle = row.subTitle.isNull() ? QStringLiteral("") : row.subTitle;
        }
        html += Block(settings_, item.id, item.title, subTitle, image, fields_, row.values);
    }
    return html;
}
