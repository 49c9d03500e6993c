#pragma once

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
    // Runs every step above the file's version in one transaction.
    static void Upgrade(Connection& connection);
};
