#pragma once

#include <QString>

// The reports from their rows to the PDF file, each against printing the
// same sheets, already laid out with their pictures scaled, to PDF:
//   Report_List_1000         the "List" report of 1,000 items with their
//                            valuations
//   Report_Summary_pics_100  the "Summary" of 100 items, each with a 3000 x
//                            2000 photograph of its own (bytes_per_picture:
//                            the PDF's size over the pictures in it; cold_ms:
//                            the first run, before the scaled copies are
//                            cached)
// Prints one line for each; adds the items and their photographs (in folder)
// to the shared connection's file. Needs a QApplication.
void TimeReports(const QString& folder, bool smoke);
