#pragma once

#include <functional>

class QWidget;
class frmFilter;

// The filter command: opens the filter dialog over parent (window-modal) and,
// unless it was cancelled, calls applied once the filter holds the user's
// choices, so the caller can show the order and rebuild its list. The dialog
// deletes itself when it closes.
frmFilter* SetupFilter(QWidget* parent, std::function<void()> applied);
