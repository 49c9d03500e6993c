#pragma once

#include <QString>

// The folder that holds the database, the log and the page files the program
// lays down for its own pages.
class HomeFolder {
public:
    // GAUGEMARK_HOME when set, else the per-user data folder.
    static QString Resolve();
    // Creates the folder (owner-only) when missing; returns false on failure.
    static bool Ensure(const QString& path);
    // Copies every shipped file that the folder does not have yet; files the
    // user already has (perhaps edited) are left alone. Files shipped under
    // openweb/ go into both screen-width folders, openweb1024/ and openweb800/.
    static void LayResources(const QString& path);
};
