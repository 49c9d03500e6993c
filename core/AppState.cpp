/*
 * Keeps the program-wide AppState behind App(), created on first use, and lets tests swap in a
 * fresh one.
 */
#include "core/AppState.h"

#include "collections/CCaptionSet.h"
#include "collections/CCollections.h"
#include "core/AppError.h"
#include "search/CFilter.h"

namespace {
std::unique_ptr<AppState>& Instance() {
    static std::unique_ptr<AppState> state = std::make_unique<AppState>();
    return state;
}
}  // namespace

AppState::AppState() = default;
AppState::~AppState() = default;

Connection& AppState::Db() {
    if (!HasDb()) {
        throw AppError::Database(QStringLiteral("The database connection is not open."));
    }
    return *ChattelsConnection;
}

AppState& App() {
    return *Instance();
}

void ResetAppState() {
    // The old state and its connection are destroyed here, so references taken from App() before
    // the call must not be used after it.
    Instance() = std::make_unique<AppState>();
}
