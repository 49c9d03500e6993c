#pragma once

#include <QString>
#include <memory>

#include "core/Connection.h"
#include "core/ExceptionLogger.h"

class CCaptionSet;
class CCollections;
class CFilter;

// What the whole program shares for the length of a run. Windows and records
// read it; the start-up sequence and the section switches set it.
struct AppState {
    AppState();
    ~AppState();

    // The open database; throws when there is none so a missing connection is
    // an ordinary reported error, never a crash.
    Connection& Db();
    bool HasDb() const { return ChattelsConnection && ChattelsConnection->IsOpen(); }

    std::unique_ptr<Connection> ChattelsConnection;
    QString ProviderName;
    QString HomeFolder;
    qint32 CurrentCollectionID = 0;
    int CurrentCollectionType = 0;
    // The collections of the current section (GetCollections rebuilds it).
    std::unique_ptr<CCollections> Collections;
    // The captions of the current collection; replaced, never edited, when a
    // collection is chosen.
    std::unique_ptr<CCaptionSet> CaptionSet;
    bool NoCollectionChosen = true;
    std::unique_ptr<CFilter> CurrentFilter;
    QString SortDirection = QStringLiteral("ASC");
    bool UseHTMLDisplay = false;
    int ScreenWidthClass = 0;
    bool IsStarting = false;
    bool IsLoading = false;
    bool IsBusy = false;
    bool NoItems = false;
    bool IsForcingSelection = false;
    bool NoItemsListed = false;
    bool OrderByReady = false;
    bool PrintFromMainWindow = false;
    bool TracingEnabled = false;
    ExceptionLogger Logger;
    // The connection's change count once start-up is done (its own stamps
    // included); more at close means the user changed something.
    qint64 ChangesAtStart = -1;
};

AppState& App();
// Back to the state before start-up; used between tests.
void ResetAppState();
