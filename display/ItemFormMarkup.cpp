/*
 * Builds the HTML fragments that the item form writes into its details page: section element ids,
 * section header tables with an optional APPLY link, and the lookup and units drop-downs. The
 * lookup functions take an ItemFormLookup row from ItemFormFields and query its table for the
 * current collection. ItemFormModel places these strings into ItemFormContent under their
 * container ids.
 */
#include "display/ItemFormMarkup.h"

#include "core/AppState.h"
#include "core/HtmlText.h"
#include "display/ItemFormFields.h"

namespace {
// The names are indexed by the ItemFormSection value, so this order must follow the enum: Summary
// 0 through Images 3.
const char* const kSectionNames[] = {"summary", "general", "details", "images"};
}  // namespace

QString ItemFormSectionElement(ItemFormSection section) {
    return QStringLiteral("section_") +
           QString::fromLatin1(kSectionNames[static_cast<int>(section)]);
}

QString ItemFormSectionHeader(ItemFormSection section, bool applyEnabled, int screenWidthClass,
                              const QString& colour) {
    const int number = static_cast<int>(section);
    const bool images = section == ItemFormSection::Images;
    // Worked widths: the images header is always 197. The other headers are 616 when
    // screenWidthClass is 1024 or more, and 450 below that.
    const int width = images ? 197 : (screenWidthClass < 1024 ? 450 : 616);
    const QString title = QString::fromLatin1(kSectionNames[number]).toUpper();
    QString html = QStringLiteral("<TABLE width=%1 height=28%2 style='border: 1 solid black'>")
                       .arg(width)
                       .arg(BackgroundAttribute(colour));
    // The images header never gets APPLY, even when applyEnabled is set. Without APPLY the single
    // cell spans the full width.
    if (images || !applyEnabled) {
        html +=
            QStringLiteral("<TR><TD width=100%><div class=bodytextbold>%1</div></TD>").arg(title);
    } else {
        // The link id uses the section's enum number, so the three field sections give mainapply0,
        // mainapply1 and mainapply2.
        html += QStringLiteral(
                    "<TR><TD width=90%><div class=bodytextbold>%1</div></TD><TD width=10%><div "
                    "class=bodytextbold><a id=mainapply%2 href='apply'>APPLY</a></div></TD>")
                    .arg(title)
                    .arg(number);
    }
    html += QStringLiteral("</TR></TABLE>");
    return html;
}

QString ItemFormLookupSelect(const ItemFormLookup& lookup, qint32 collectionId) {
    // Table and column names come from the fixed lookup table, never from
    // the user.
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT ID, %1 FROM %2 WHERE CollectionID = ? ORDER BY %1")
            .arg(lookup.column, lookup.table),
        {collectionId});
    // A large collection has thousands of rows here, and the list is built
    // whenever a collection opens: appended piece by piece, not formatted.
    QString html;
    html.reserve(4096);
    // The first option, value 0, stands for no choice. An item whose key is 0 therefore shows the
    // "(non selected)" text.
    html += QStringLiteral("<select id=") + lookup.selectId +
            QStringLiteral(" class=bodytext><option class=bodytext value=0>") +
            kItemFormNoneSelected + QStringLiteral("</option>");
    // Each option's id is the select id, an underscore and the row key, e.g. "f_artist_12". The
    // option's value is the key alone.
    const QString optionStart = QStringLiteral("<option id=") + lookup.selectId + QLatin1Char('_');
    for (; !rs.AtEnd(); rs.MoveNext()) {
        // Only the row text is escaped; the id is a formatted integer.
        const QString id = QString::number(rs.Field(0).toInt());
        html += optionStart;
        html += id;
        html += QLatin1String(" class=bodytext value=");
        html += id;
        html += QLatin1Char('>');
        html += HtmlEscaped(rs.Field(1).toString());
        html += QLatin1String("</option>");
    }
    html += QLatin1String("</select>");
    return html;
}

QString ItemFormLookupText(const ItemFormLookup& lookup, qint32 key, qint32 collectionId) {
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE ID = ? AND CollectionID = ?")
            .arg(lookup.column, lookup.table),
        {key, collectionId});
    // Both a key with no row, such as 0, and a row from another collection give the "(non
    // selected)" text.
    return rs.AtEnd() ? kItemFormNoneSelected : rs.Field(0).toString();
}

QString ItemFormUnitsSelect() {
    // Fixed markup whose option values 1 to 4 are exactly the range that ItemFormUnitsCode
    // accepts.
    return QStringLiteral(
        "<SELECT class=bodytext id=f_dimensionsunits><OPTION class=bodytext value=1>cm</OPTION>"
        "<OPTION class=bodytext value=2>mm</OPTION><OPTION class=bodytext value=3>in</OPTION>"
        "<OPTION class=bodytext value=4>m</OPTION></SELECT>");
}
