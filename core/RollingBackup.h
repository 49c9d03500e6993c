#pragma once

// The backup taken as the program closes: only when the user changed
// something in this run and the setting is on, through the program's own
// connection, followed by thinning the older automatic backups.
class RollingBackup {
public:
    // Called once start-up is done, so that start-up's own writes do not count.
    static void MarkStart();
    // Called while the connection is still open at a clean shutdown. Returns
    // true when a backup was made; a failure is told as a warning and never
    // stops the shutdown.
    static bool AtClose();
};
