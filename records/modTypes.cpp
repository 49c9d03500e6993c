/*
 * Opens a modal list editor on one lookup table of the current collection and, once it closes,
 * announces that the table's list changed. PrepareListEditor builds, configures and loads the
 * editor inside Guarded under the caller's procedure name. Setup shows the editor, destroys it and
 * only then emits LookupListChanged. The four public entry points differ only in the table name
 * and procedure name they pass.
 */
#include "records/modTypes.h"

#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/modDatabase.h"
#include "records/frmListEditor.h"

namespace {
constexpr const char* kModule = "modTypes";

void Setup(QWidget* parent, const QString& table, const QString& caption, const char* procedure) {
    std::unique_ptr<frmListEditor> editor = PrepareListEditor(parent, table, caption, procedure);
    // A null editor means set-up failed: nothing is shown and no change is announced.
    if (!editor) {
        return;
    }
    Guarded(kModule, procedure, [&] { editor->ShowModal(); });
    // The editor is destroyed before the signal, so handlers that refill the list run with the
    // editor already gone.
    editor.reset();
    Q_EMIT AppEvents::Instance().LookupListChanged(table);
}
}  // namespace

std::unique_ptr<frmListEditor> PrepareListEditor(QWidget* parent, const QString& table,
                                                 const QString& caption, const char* procedure) {
    // Every step, including loading the list, runs inside Guarded, so a failure at any step is
    // reported under the caller's procedure name.
    return Guarded(kModule, procedure, [&] {
        auto editor = std::make_unique<frmListEditor>(parent);
        editor->SetColour(SystemColor(false, 6));
        editor->SetCaption(caption);
        editor->SetPluralCaption(caption);
        editor->SetCollectionID(App().CurrentCollectionID);
        editor->SetTable(table, QStringLiteral("ID"), table);
        editor->SetConnection(&App().Db());
        editor->LoadList();
        // Built from the caller's caption, so a caption of "Location" gives "Enter a new Location
        // description:".
        editor->SetNewEntryPrompt(QStringLiteral("Enter a new ") + caption +
                                  QStringLiteral(" description:"));
        return editor;
    });
}

void SetupCategories(QWidget* parent, const QString& caption) {
    Setup(parent, QStringLiteral("Category"), caption, "SetupCategories");
}

void SetupSubCategories(QWidget* parent, const QString& caption) {
    Setup(parent, QStringLiteral("SubCategory"), caption, "SetupSubCategories");
}

void SetupMedium(QWidget* parent, const QString& caption) {
    Setup(parent, QStringLiteral("Medium"), caption, "SetupMedium");
}

void SetupLocations(QWidget* parent, const QString& caption) {
    Setup(parent, QStringLiteral("Location"), caption, "SetupLocations");
}
