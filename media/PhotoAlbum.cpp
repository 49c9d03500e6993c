#include "media/PhotoAlbum.h"

#include "core/AppState.h"
#include "core/Transaction.h"
#include "media/CPhotographs.h"

namespace {
QString OrNone(const QString& text) {
    return text.isEmpty() ? QStringLiteral("(none)") : text;
}
}  // namespace

qint32 PhotoAlbum::Add(qint32 chattelId, const QString& title, const QString& notes,
                       const QString& description, const QString& path) {
    CPhotograph photo;
    photo.BeginEdit();
    if (CPhotographs::Count2(chattelId) == 0) {
        photo.SetDefaultPhoto(true);
    }
    photo.SetChattelID(chattelId);
    photo.SetTitle(title);
    photo.SetNotes(OrNone(notes));
    photo.SetPhotoDescription(OrNone(description));
    photo.SetPath(path);
    photo.ApplyEdit();
    return photo.ID();
}

void PhotoAlbum::MakeDefault(qint32 chattelId, qint32 photoId) {
    // One statement for what would otherwise be a load and save per photograph.
    App().Db().Execute(
        QStringLiteral("UPDATE Photographs SET DefaultPhoto = (ID = ?) WHERE ChattelID = ?"),
        {photoId, chattelId});
}

qint32 PhotoAlbum::Remove(CPhotograph& photo) {
    Connection& db = App().Db();
    Transaction transaction(db);
    qint32 heir = 0;
    CPhotographs photos;
    photos.Load(photo.ChattelID());
    // The stored flag decides: the object in hand may have been opened before
    // the default moved.
    bool wasDefault = false;
    for (const CPhotograph* stored : photos) {
        if (stored->ID() == photo.ID()) {
            wasDefault = stored->DefaultPhoto();
        }
    }
    if (wasDefault) {
        // The photograph being removed may itself be first in the list; the
        // flag goes to the first of the others so the item keeps a default.
        for (CPhotograph* other : photos) {
            if (other->ID() != photo.ID()) {
                other->BeginEdit();
                other->SetDefaultPhoto(true);
                other->ApplyEdit();
                heir = other->ID();
                break;
            }
        }
    }
    if (!photo.IsEditing()) {
        photo.BeginEdit();
    }
    photo.Delete();
    photo.ApplyEdit();
    transaction.Commit();
    return heir;
}
