#pragma once

#include <QString>

#include "records/Record.h"

class Recordset;

struct PhotographProps {
    qint32 ID = 0;
    qint32 ChattelID = 0;
    // Text is held blank-padded to the column width and read back trimmed.
    QString Title;
    QString Notes;
    QString PhotoDescription;
    QString Path;
    bool DefaultPhoto = false;
};

// One picture of an item: a reference to an image file on disk (the file is
// never copied or touched) with its title, notes and description.
class CPhotograph : public Record<PhotographProps> {
    Q_OBJECT
public:
    static constexpr int kTitleWidth = 50;
    static constexpr int kNotesWidth = 255;
    static constexpr int kDescriptionWidth = 255;
    static constexpr int kPathWidth = 255;

    using Record::Record;

    qint32 ID() const { return p_.ID; }
    void SetID(qint32 id) { Set(&PhotographProps::ID, id); }
    qint32 ChattelID() const { return p_.ChattelID; }
    void SetChattelID(qint32 id) { Set(&PhotographProps::ChattelID, id); }
    QString Title() const { return p_.Title.trimmed(); }
    void SetTitle(const QString& title);
    QString Notes() const { return p_.Notes.trimmed(); }
    void SetNotes(const QString& notes);
    QString PhotoDescription() const { return p_.PhotoDescription.trimmed(); }
    void SetPhotoDescription(const QString& description);
    QString Path() const { return p_.Path.trimmed(); }
    void SetPath(const QString& path);
    bool DefaultPhoto() const { return p_.DefaultPhoto; }
    // Allowed outside an edit too: the media window moves the default flag
    // between photographs that are not open.
    void SetDefaultPhoto(bool isDefault);

    // Reads the row with this key. A key without a row leaves the fields
    // empty (the key itself is kept) and is not an error.
    void Load(qint32 id);

private:
    friend class CPhotographs;
    void Fill(qint32 id, const Recordset& rs);
    void SaveRow() override;
    void DeleteRow() override;
};
