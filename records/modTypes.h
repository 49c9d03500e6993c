#pragma once

#include <QString>
#include <memory>

class QWidget;
class frmListEditor;

// The four simple lookup lists of the current collection, each kept in a list
// editor. The caller passes the collection's caption of the field, so that the
// user sees the list under the collection's own word for it.

// A list editor set up for one table of the current collection, loaded and
// ready to show; null when it could not be set up (the failure is reported
// under procedure).
std::unique_ptr<frmListEditor> PrepareListEditor(QWidget* parent, const QString& table,
                                                 const QString& caption,
                                                 const char* procedure = "PrepareListEditor");

// Each shows its editor modally and, once it is closed, announces
// AppEvents::LookupListChanged for its table so the item form refills it.
void SetupCategories(QWidget* parent, const QString& caption);
void SetupSubCategories(QWidget* parent, const QString& caption);
void SetupMedium(QWidget* parent, const QString& caption);
void SetupLocations(QWidget* parent, const QString& caption);
