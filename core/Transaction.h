#pragma once

#include <QString>

class Connection;

// Rolls back everything done since construction unless Commit() was called.
// Nests through savepoints, so a procedure may use one whether or not its
// caller already holds a transaction.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Connection& connection_;
    QString name_;
    bool open_ = true;
};
