#pragma once

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "display/ScrollerSettings.h"

// One field shown in every block of the item page.
struct DisplayField {
    QString Caption;
    QString FieldName;  // always one of the item's caption fields, as the program spells it
};

// A thumbnail ready for the page: where the browser reads it and its size.
// An empty Url means the picture could not be read.
struct PageThumbnail {
    QString Url;
    QSize Size;
};

// Gives the thumbnail of a picture file fitted into a box.
using ThumbnailSource = std::function<PageThumbnail(const QString& path, const QSize& box)>;

// The text of the item page: a header and one block per item. Everything that
// comes from the database is escaped; the page carries no scripts, so links
// ("choose" + six digits) are the only way it talks back.
class HtmlItemPage {
public:
    // Starts a new page: settings, display fields and the header. The box
    // follows the settings and the screen class; with neither, the previous
    // box stays.
    // worth: what the collection is worth, shown under its name when given.
    void Clear(const ScrollerSettings& settings, const QList<DisplayField>& fields,
               const QString& collectionName, int itemCount, bool filtered, int screenWidthClass,
               const QString& worth = QString());
    // Field shown under each title; overrides the settings' until the next Clear.
    void SetSubTitleField(const QString& fieldName);
    // picturePath: the default photograph's file, empty when the item has none.
    void AddItem(qint32 id, const QString& title, const QString& picturePath);
    // Reads the shown values of every added item in one query and returns
    // the whole page text.
    QString Finish(const ThumbnailSource& thumbnails);

    int ItemCount() const { return static_cast<int>(items_.size()); }
    qint32 FirstItem() const { return items_.isEmpty() ? 0 : items_.first().id; }
    const ScrollerSettings& Settings() const { return settings_; }
    QSize ThumbnailBox() const { return box_; }
    const QList<DisplayField>& Fields() const { return fields_; }

    // Pieces of the page, each a pure function of its arguments.
    static QString Id6(qint32 id);
    static QString Header(const ScrollerSettings& settings, const QString& collectionName,
                          int itemCount, bool filtered, const QString& worth = QString());
    // Empty text when the item has a picture that cannot be read; the
    // placeholder picture when it has none.
    static QString ImageMarkup(qint32 id, bool hasPicture, const PageThumbnail& thumbnail,
                               const QSize& box);
    static QString Block(const ScrollerSettings& settings, qint32 id, const QString& title,
                         const QString& subTitle, const QString& imageMarkup,
                         const QList<DisplayField>& fields, const QStringList& values);
    // The main window's title for the page of the current collection.
    static QString WindowTitle(int collectionType, const QString& collectionName, bool filtered);

    // The fields the current collection shows, in page order.
    static QList<DisplayField> FetchHTMLLinks(qint32 collectionId);
    // The program's own spelling of an item field, or empty text when the
    // name is not one of the caption fields.
    static QString KnownField(const QString& fieldName);

    struct ItemValues {
        QStringList values;  // one per display field, in order
        QString subTitle;
    };
    // The shown values of a set of items in one query; no query (and an empty
    // answer) when there are neither fields nor a sub-title field.
    static QHash<qint32, ItemValues> ReadValues(const QList<qint32>& ids,
                                                const QList<DisplayField>& fields,
                                                const QString& subTitleField);

private:
    struct Item {
        qint32 id;
        QString title;
        QString picturePath;
    };
    ScrollerSettings settings_;
    QList<DisplayField> fields_;
    QString subTitleField_;
    QSize box_{0, 0};
    QString header_;
    QList<Item> items_;
};
