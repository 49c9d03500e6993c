/*
 * Offers the newest backup that BackupStore's NewestGood returns, asks the user to confirm through
 * MessageService, then restores it and reports the outcome. The damaged file is moved aside under
 * the path Restore returns, and that path is shown to the user. The result is true only when
 * Restore finished without throwing.
 */
#include "core/RestoreOffer.h"

#include <QDir>
#include <QLocale>

#include "core/AppError.h"
#include "core/BackupStore.h"
#include "core/MessageService.h"

bool RestoreOffer::Offer(const QString& homeFolder) {
    BackupStore store(homeFolder);
    const std::optional<BackupStore::Entry> newest = store.NewestGood();
    // With no backup that passes its check there is nothing to offer, and the caller sees the same
    // false as a refusal.
    if (!newest) {
        return false;
    }
    MessageService& messages = MessageService::Instance();
    const QString taken = BackupStore::TakenText(newest->taken);
    // The answer comes back as button text, so any answer other than "Yes", including closing the
    // box, counts as a refusal.
    if (messages.ShowMessage(
            QStringLiteral("Confirmation"),
            QStringLiteral("The newest sound backup of your catalogue was taken %1 and holds %2 "
                           "items.")
                    .arg(taken, QLocale().toString(newest->items)) +
                QStringLiteral("\r\n") +
                QStringLiteral("Do you wish to restore it? The damaged file is kept beside it "
                               "under a name of its own."),
            QString(), true, true, false, false) != QStringLiteral("Yes")) {
        return false;
    }
    try {
        const QString aside = store.Restore(newest->path, true);
        messages.Notify(QStringLiteral("Information"),
                        QStringLiteral("The backup taken %1 has been restored. The damaged file "
                                       "was kept as %2.")
                            .arg(taken, QDir::toNativeSeparators(aside)),
                        MessagePresenter::Icon::Information);
        return true;
    } catch (const AppError& e) {
        messages.Notify(QStringLiteral("Database Error"), e.Text(),
                        MessagePresenter::Icon::Critical);
    }
    return false;
}
