#pragma once

#include <QByteArray>
#include <QString>

#include "records/Record.h"

class Recordset;

struct ArtistProps {
    qint32 ID = 0;
    qint32 CollectionID = 0;
    QString Name;  // blank-padded to kNameWidth
    QString DOB;   // date key "YYYYMMDD": the from date
    QString DOD;   // date key "YYYYMMDD": the to date
    QString Description;
    QString OtherWorks;
    QString RelatedWebSite;
    QByteArray Image;  // the picture file's bytes, as read
};

// One maker of a collection, with its dates, notes, web address and picture.
class CArtist : public Record<ArtistProps> {
    Q_OBJECT
public:
    static constexpr int kNameWidth = 75;

    using Record::Record;

    qint32 ID() const { return p_.ID; }
    qint32 CollectionID() const { return p_.CollectionID; }
    void SetCollectionID(qint32 id) { Set(&ArtistProps::CollectionID, id); }
    QString Name() const { return p_.Name.trimmed(); }
    void SetName(const QString& name) { SetFixed(&ArtistProps::Name, name, kNameWidth); }
    QString DOB() const { return p_.DOB; }
    void SetDOB(const QString& key) { Set(&ArtistProps::DOB, key); }
    QString DOD() const { return p_.DOD; }
    void SetDOD(const QString& key) { Set(&ArtistProps::DOD, key); }
    QString Description() const { return p_.Description; }
    void SetDescription(const QString& text) { Set(&ArtistProps::Description, text); }
    QString OtherWorks() const { return p_.OtherWorks; }
    void SetOtherWorks(const QString& text) { Set(&ArtistProps::OtherWorks, text); }
    QString RelatedWebSite() const { return p_.RelatedWebSite; }
    void SetRelatedWebSite(const QString& text) { Set(&ArtistProps::RelatedWebSite, text); }

    // The file the user picked; not stored.
    QString PicturePath() const { return picturePath_; }
    void SetPicturePath(const QString& path) { picturePath_ = path; }
    // Reads the file at PicturePath into the picture data (within an edit);
    // an unreadable file is an error and leaves the picture as it was.
    void SavePicture();
    // The picture data as stored; empty when the maker has none. Turning it
    // into an image is the window's business.
    QByteArray GetPicture() const { return p_.Image; }
    bool HasPicture() const { return !p_.Image.isEmpty(); }

    void Load(qint32 id);

private:
    friend class CArtists;
    void Fill(const Recordset& row);
    void SaveRow() override;
    void DeleteRow() override;

    QString picturePath_;
};
