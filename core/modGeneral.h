#pragma once

#include <QDate>
#include <QString>

// Start-up pieces that need no window: they are called by the start-up
// sequence and tested on their own.

// 1280 and wider: 1280; 1024-1279: 1024; 800-1023: 800; narrower: 0.
int ScreenWidthClassFor(int widthPixels);

QString WelcomeText();
// The welcome text with the due-reminder notice appended for count > 0.
QString WithReminderNotice(const QString& welcome, int dueCount);

bool GetUseHTMLScroller();
// Every settings row: the first row is the one read, whatever its collection.
void SetUseHTMLScroller(bool use);
// Stamps every settings row with the same "last run" text.
void UpdateLastTimeRun();
QString LastRunStamp();

inline const QString kAppTitle = QStringLiteral("Gaugemark");
inline const QString kSupportEmail = QStringLiteral("support@gaugemark.example");
