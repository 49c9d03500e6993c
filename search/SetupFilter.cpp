/*
 * Opens the filter dialog without blocking and runs the caller's callback after an accepted close;
 * both the opening and the callback run under the error guard.
 */
#include "search/SetupFilter.h"

#include "core/ErrorHandling.h"
#include "search/frmFilter.h"

frmFilter* SetupFilter(QWidget* parent, std::function<void()> applied) {
    return Guarded("modGeneral", "SetupFilter", [&] {
        auto* dialog = new frmFilter(parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &QDialog::finished, dialog,
                         [dialog, applied = std::move(applied)] {
                             if (!dialog->Cancelled() && applied) {
                                 Guarded("modGeneral", "SetupFilter", [&] { applied(); });
                             }
                         });
        dialog->open();
        return dialog;
    });
}
