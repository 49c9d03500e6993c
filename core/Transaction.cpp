/*
 * Each Transaction takes the next number from the connection's savepoint depth, so nested
 * transactions get distinct names. Commit releases the savepoint; the destructor rolls back and
 * releases one that was never committed.
 */
#include "core/Transaction.h"

#include "core/Connection.h"

Transaction::Transaction(Connection& connection) : connection_(connection) {
    name_ = QStringLiteral("gm_sp%1").arg(++connection_.savepointDepth_);
    connection_.ExecuteScript(QStringLiteral("SAVEPOINT ") + name_);
}

Transaction::~Transaction() {
    if (!open_) {
        return;
    }
    try {
        // ROLLBACK TO leaves the savepoint open, so it is also released.
        connection_.ExecuteScript(QStringLiteral("ROLLBACK TO ") + name_ +
                                  QStringLiteral("; RELEASE ") + name_);
    } catch (...) {
        // The connection may already be gone; nothing more can be undone.
    }
    // The depth drops even when the rollback threw.
    --connection_.savepointDepth_;
}

void Transaction::Commit() {
    if (!open_) {
        return;
    }
    connection_.ExecuteScript(QStringLiteral("RELEASE ") + name_);
    // If RELEASE throws, open_ stays true and the destructor still rolls back.
    open_ = false;
    --connection_.savepointDepth_;
}
