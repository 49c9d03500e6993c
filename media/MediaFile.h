#pragma once

#include <QString>

#include "records/Record.h"

class Recordset;

struct MediaFileProps {
    qint32 ID = 0;
    qint32 ChattelID = 0;
    // Text is held blank-padded to the column width and read back trimmed.
    QString Title;
    QString Description;
    QString Path;
    QString Type;
};

// A file an item refers to (the file itself is never copied or touched), with
// a title unique within the item, a description and a kind. Documents and
// clips are rows of this shape in tables of their own.
class MediaFile : public Record<MediaFileProps> {
    Q_OBJECT
public:
    static constexpr int kTitleWidth = 50;
    static constexpr int kDescriptionWidth = 255;
    static constexpr int kPathWidth = 255;

    MediaFile(QString table, int typeWidth, QObject* parent = nullptr);

    qint32 ID() const { return p_.ID; }
    qint32 ChattelID() const { return p_.ChattelID; }
    void SetChattelID(qint32 id) { Set(&MediaFileProps::ChattelID, id); }
    QString Title() const { return p_.Title.trimmed(); }
    void SetTitle(const QString& title) { SetFixed(&MediaFileProps::Title, title, kTitleWidth); }
    QString Description() const { return p_.Description.trimmed(); }
    void SetDescription(const QString& text) {
        SetFixed(&MediaFileProps::Description, text, kDescriptionWidth);
    }
    QString Path() const { return p_.Path.trimmed(); }
    void SetPath(const QString& path) { SetFixed(&MediaFileProps::Path, path, kPathWidth); }

    // Reads the row with this key; a key without a row leaves the fields
    // empty and is not an error.
    void Load(qint32 id);
    void Fill(qint32 id, const Recordset& rs);

    // Whether the item already has a row of this title in the table (blanks
    // around it and the case of its letters do not make it different).
    static bool TitleExists(const QString& table, qint32 chattelId, const QString& title);

protected:
    QString TypeText() const { return p_.Type.trimmed(); }
    void SetTypeText(const QString& type) { SetFixed(&MediaFileProps::Type, type, typeWidth_); }
    // Called before the row is written.
    virtual void BeforeSave() {}

private:
    void SaveRow() override;
    void DeleteRow() override;

    QString table_;
    int typeWidth_;
};
