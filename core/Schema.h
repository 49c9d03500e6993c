#pragma once

#include <functional>

class Connection;

// The layout of the database file and the steps that bring an older file up to
// date. A file is ours when its application id says so; its user version says
// which steps it has had.
class Schema {
public:
    static constexpr int kApplicationId = 0x474D524B;  // "GMRK"

    static int LatestVersion();
    static int ApplicationId(Connection& connection);
    static int Version(Connection& connection);
    // Called while a step fills what it made from the rows already there
    // (the free-text index of a large file takes a while).
    using Progress = std::function<void(int done, int total)>;

    // Runs every step above the file's version in one transaction.
    static void Upgrade(Connection& connection, const Progress& progress = {});
};
