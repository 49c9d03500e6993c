/*
 * Runs the report command: parses options, opens the database if none is open, finds the
 * collection by name, and turns the report name into a catalogue choice. It prepares the report
 * through ReportCatalogue, then writes it as PDF through ReportRenderer, as RTF through
 * ReportBuilder and ReportRtf, or as both. Each expected problem is thrown as a Failure with its
 * exit code, so Run alone prints it, adds the usage text for code 2 and returns. AppError and
 * standard exceptions print their text and return 1.
 */
#include "search/ReportCommand.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include "collections/CCaptionSet.h"
#include "collections/CaptionFields.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/Connection.h"
#include "core/HomeFolder.h"
#include "core/Recordset.h"
#include "core/TextRoutines.h"
#include "core/modDatabase.h"
#include "search/CReports.h"
#include "search/InventoryColumns.h"
#include "search/ReportBuilder.h"
#include "search/ReportCatalogue.h"
#include "search/ReportPictures.h"
#include "search/ReportRenderer.h"
#include "search/ReportRtf.h"

namespace {
const QString kWithout = QStringLiteral(" without pictures");

// An expected stop: code 1 for a failed run, 2 for wrong use, with the text for the error stream.
struct Failure {
    int code;
    QString text;
};

QString Usage() {
    return QStringLiteral(
        "Usage: gaugemark report --collection NAME --report NAME [--order FIELD] "
        "[--hide-pictures] [--pdf OUT.pdf] [--rtf OUT.rtf]");
}

// The open database: the program's own in a run of the program, or the one
// a caller (a test) has opened already.
void EnsureDatabase() {
    // An open database is kept, and HomeFolder is then left as it is.
    if (App().HasDb()) {
        return;
    }
    App().HomeFolder = HomeFolder::Resolve();
    const QString path = QDir(App().HomeFolder).filePath(kDatabaseFileName);
    if (!QFileInfo::exists(path)) {
        throw Failure{1, QStringLiteral("There is no Gaugemark database at %1.")
                             .arg(QDir::toNativeSeparators(path))};
    }
    // The path is checked first, so a missing database stops with code 1 before anything is
    // opened.
    App().ChattelsConnection = OpenDatabaseFile(path);
}

std::pair<qint32, int> FindCollection(const QString& name) {
    // Matches the name case-insensitively, both as given and after ReplaceQuotes. No match and
    // more than one match both stop with code 2; the second row is read only to detect that.
    Recordset rs =
        App().Db().OpenRecordset(QStringLiteral("SELECT ID, CollectionType FROM Collections "
                                                "WHERE CollectionName = ? COLLATE NOCASE "
                                                "OR CollectionName = ? COLLATE NOCASE ORDER BY ID"),
                                 {name, ReplaceQuotes(name)});
    if (rs.AtEnd()) {
        throw Failure{2, QStringLiteral("There is no collection named \"%1\".").arg(name)};
    }
    const std::pair<qint32, int> found{rs.Field(0).toInt(), rs.Field(1).toInt()};
    rs.MoveNext();
    if (!rs.AtEnd()) {
        throw Failure{2, QStringLiteral("More than one collection is named \"%1\".").arg(name)};
    }
    return found;
}

// "Entry" in any case, or "(order of entry)", gives 0. Otherwise a sortable field name matched
// case-insensitively gives its code, then a caption of this collection is tried, and failing both
// the error lists the fields.
int SortCodeFor(const QString& order, qint32 collection) {
    if (order.compare(QStringLiteral("Entry"), Qt::CaseInsensitive) == 0 ||
        order == QLatin1String("(order of entry)")) {
        return 0;
    }
    for (const QString& field : SortableFields()) {
        if (field.compare(order, Qt::CaseInsensitive) == 0) {
            return SortCodeForField(field);
        }
    }
    // A caption of the collection names its field too.
    const QString field = CCaptionSet::FieldNameForCaption(collection, order);
    if (!field.isEmpty()) {
        return SortCodeForField(field);
    }
    throw Failure{2, QStringLiteral("\"%1\" is not a field to order by. Fields: Entry, %2.")
                         .arg(order, SortableFields().join(QStringLiteral(", ")))};
}

void Write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a short write or failed commit leaves any
    // earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw Failure{1, QStringLiteral("%1 could not be written: %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString())};
    }
}

// Rendered beside the target and moved into place, so a failed render never
// leaves a half-written file.
int WritePdf(const CReport& report, const QString& path) {
    QTemporaryFile part(
        QFileInfo(path).absoluteDir().filePath(QStringLiteral(".report-XXXXXX.pdf")));
    // Opened only to reserve a name beside the target, then closed so the renderer can write that
    // path itself.
    if (!part.open()) {
        throw Failure{1, QStringLiteral("%1 could not be written: %2")
                             .arg(QDir::toNativeSeparators(path), part.errorString())};
    }
    part.close();
    QString error;
    if (!ReportRenderer::RenderToFile(report, part.fileName(), &error)) {
        throw Failure{1, error};
    }
    // The old target is removed first because QFile::rename does not overwrite. If the rename
    // still fails, the temporary file is removed when part goes out of scope.
    QFile::remove(path);
    if (!QFile::rename(part.fileName(), path)) {
        throw Failure{
            1, QStringLiteral("%1 could not be written.").arg(QDir::toNativeSeparators(path))};
    }
    // Auto removal is turned off only after the rename, since the file now lives at the target.
    part.setAutoRemove(false);
    return 0;
}
}  // namespace

int ReportCommand::Run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    const QCommandLineOption collection(QStringLiteral("collection"),
                                        QStringLiteral("The collection's name."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption reportName(
        QStringLiteral("report"), QStringLiteral("The report's name."), QStringLiteral("NAME"));
    const QCommandLineOption order(QStringLiteral("order"),
                                   QStringLiteral("The field the items are ordered by."),
                                   QStringLiteral("FIELD"));
    const QCommandLineOption hidePictures(QStringLiteral("hide-pictures"),
                                          QStringLiteral("Leave the pictures out."));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("Write a PDF file."),
                                 QStringLiteral("OUT"));
    const QCommandLineOption rtf(QStringLiteral("rtf"), QStringLiteral("Write an RTF file."),
                                 QStringLiteral("OUT"));
    parser.addOptions({collection, reportName, order, hidePictures, pdf, rtf});
    try {
        // The parser takes the first entry as the program name, so "report" is dropped and a fixed
        // name put in its place: {"report", "--pdf", "a.pdf"} is parsed with "--pdf" as the first
        // option.
        if (!parser.parse(QStringList{QStringLiteral("gaugemark")} + arguments.mid(1))) {
            throw Failure{2, parser.errorText()};
        }
        if (!parser.isSet(collection) || !parser.isSet(reportName) ||
            (!parser.isSet(pdf) && !parser.isSet(rtf)) || !parser.positionalArguments().isEmpty()) {
            throw Failure{2, QStringLiteral("A collection, a report and at least one of --pdf "
                                            "and --rtf are needed.")};
        }
        // Each output folder is checked before the database is opened, so a bad path stops with
        // code 2 and nothing is read.
        for (const QCommandLineOption* option : {&pdf, &rtf}) {
            if (parser.isSet(*option) &&
                !QFileInfo(QFileInfo(parser.value(*option)).absolutePath()).isDir()) {
                throw Failure{2, QStringLiteral("There is no folder for %1.")
                                     .arg(QDir::toNativeSeparators(parser.value(*option)))};
            }
        }
        EnsureDatabase();
        const auto [collectionId, type] = FindCollection(parser.value(collection));
        QString name = parser.value(reportName).trimmed();
        ReportCatalogue::Choice choice;
        choice.hidePictures = parser.isSet(hidePictures);
        // "Library without pictures" is chopped to "Library" with pictures hidden, so it matches
        // an offered name; ReportFor adds the suffix back.
        if (name.endsWith(kWithout, Qt::CaseInsensitive)) {
            name.chop(kWithout.size());
            choice.hidePictures = true;
        }
        QString offered;
        // The match keeps the catalogue's spelling, so "detail" selects "Detail".
        for (const QString& candidate : ReportCatalogue::OfferedFor(type)) {
            if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
                offered = candidate;
            }
        }
        if (offered.isEmpty()) {
            throw Failure{2,
                          QStringLiteral("This collection has no report named \"%1\". "
                                         "Reports: %2.")
                              .arg(parser.value(reportName),
                                   ReportCatalogue::OfferedFor(type).join(QStringLiteral(", ")))};
        }
        choice.selected = offered;
        const bool listing = offered == QLatin1String("Detail") || offered == QLatin1String("List");
        choice.title = ReportCatalogue::TitleFor(offered);
        // Only summaries start each item on a new page, and Library and Custom Inventory are not
        // ordered.
        choice.newPage = ReportCatalogue::IsSummary(offered);
        choice.ordered =
            offered != QLatin1String("Library") && offered != QLatin1String("Custom Inventory");
        // Without --order, Detail and List use sort code 8 and other reports 14. A bad --order
        // stops here with code 2.
        choice.sortCode = parser.isSet(order) ? SortCodeFor(parser.value(order), collectionId)
                          : listing           ? 8
                                              : 14;
        CReports set;
        set.MainAppPath = App().HomeFolder;
        set.FunctionType = type;
        CReport* report = ReportCatalogue::Prepare(set, choice, collectionId, type);
        // A name the set lacks and a report that is not available both stop with code 1.
        if (!report || !report->Available()) {
            throw Failure{1,
                          QStringLiteral("The report \"%1\" is not available yet.").arg(offered)};
        }
        // Custom inventory takes the collection's chosen columns, in their order, as its fields
        // and captions.
        if (report->ReportKind() == CReport::Kind::CustomInventory) {
            for (const InventoryColumn& column : InventoryColumns(collectionId)) {
                if (column.chosen) {
                    report->InventoryFields << column.field;
                    report->InventoryCaptions << column.caption;
                }
            }
        }
        if (parser.isSet(rtf)) {
            // Built before anything is written, so a failure writes nothing.
            const ReportDocument doc = ReportBuilder::Build(*report);
            ReportPictures pictures(ReportPictures::DefaultCache(App().HomeFolder));
            const QByteArray bytes = ReportRtf::Write(doc, ReportPaper::ForLocale(), pictures);
            // With both outputs, the PDF is written after the RTF bytes exist but before the RTF
            // file, so a failed PDF leaves no RTF file.
            if (parser.isSet(pdf)) {
                WritePdf(*report, parser.value(pdf));
                out << "Wrote " << QDir::toNativeSeparators(parser.value(pdf)) << Qt::endl;
            }
            Write(parser.value(rtf), bytes);
            out << "Wrote " << QDir::toNativeSeparators(parser.value(rtf)) << Qt::endl;
        } else {
            WritePdf(*report, parser.value(pdf));
            out << "Wrote " << QDir::toNativeSeparators(parser.value(pdf)) << Qt::endl;
        }
        return 0;
    } catch (const Failure& failure) {
        err << failure.text << Qt::endl;
        if (failure.code == 2) {
            err << Usage() << Qt::endl;
        }
        return failure.code;
    } catch (const AppError& error) {
        err << error.Description() << Qt::endl;
    } catch (const std::exception& error) {
        err << QString::fromLocal8Bit(error.what()) << Qt::endl;
    }
    return 1;
}
