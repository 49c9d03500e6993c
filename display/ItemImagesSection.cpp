/*
 * Builds the HTML of the item form's images section as a single-cell table. Each photograph whose
 * picture size can be read becomes a link whose id carries the photograph's ID, an image scaled to
 * fit the 175 x 265 box, and a caption with its list number and escaped title.
 */
#include "display/ItemImagesSection.h"

#include "core/HtmlText.h"
#include "media/CPhotographs.h"
#include "widgets/ThumbnailLoader.h"

namespace {
const QSize kImageBox(175, 265);
}  // namespace

QString BuildImagesSection(const CPhotographs& photos) {
    // An empty list gives an empty string, so the page gets no table at all.
    if (photos.Count() == 0) {
        return {};
    }
    QString html = QStringLiteral("<table width=200 border=0><tr><td>");
    int number = 0;
    for (const CPhotograph* photo : photos) {
        // The count goes up before the skip check, so numbers follow list position: if the second
        // of three photographs cannot be read, the third still shows as image3 with caption #3.
        ++number;
        // A photograph without a file is skipped like one whose file is gone,
        // so that it cannot hide the photographs listed after it.
        const QSize size = ThumbnailLoader::PictureSize(photo->Path());
        if (!size.isValid()) {
            continue;
        }
        const QSize fitted = ThumbnailLoader::FitInBox(size, kImageBox);
        html += QStringLiteral(
                    "<a id=fsc%1 border=0 href='fullscreen.htm'><img id=image%2 "
                    "width=%3 height=%4 border=1 src='%5'></a>")
                    .arg(photo->ID())
                    .arg(number)
                    .arg(fitted.width())
                    .arg(fitted.height())
                    .arg(HtmlEscaped(FileUrl(photo->Path())));
        html += QStringLiteral("<div id=image1caption class=bodytext>#%1: %2</div><br>")
                    .arg(number)
                    .arg(HtmlEscaped(photo->Title()));
    }
    html += QStringLiteral("</td></tr></table>");
    return html;
}
