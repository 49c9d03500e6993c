/*
 * Checks the error boundary and tracing helpers against a scratch home from TestHome. Guarded and
 * GuardedOr run a lambda and catch what it throws. They record it through MessageService, with the
 * module as the title and "procedure: " as the start of the text, and return a fallback value. The
 * exception log is checked to be written only while App().TracingEnabled is set. MessageService is
 * checked to answer from a queue of scripted replies.
 */
#include <QtTest>

#include <QFile>

#include "TestHome.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"

class TestErrorPath : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boundaryReportsModuleAndProcedure();
    void boundaryReturnsFallback();
    void emptyDescriptionStillReported();
    void logWrittenOnlyWhileTracing();
    void scriptedAnswers();
};

void TestErrorPath::boundaryReportsModuleAndProcedure() {
    TestHome home;
    // The UPDATE on a missing table throws inside the lambda; the checks below show that the
    // engine's text, naming the table, reaches the recorded message.
    Guarded("frmMain", "SwitchWebDisplay",
            [] { App().Db().Execute("UPDATE NoSuchTable SET x = 1"); });
    const auto errors = MessageService::Instance().Errors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().title, QString("frmMain"));
    QVERIFY(errors.first().text.startsWith("SwitchWebDisplay: "));
    QVERIFY(errors.first().text.contains("NoSuchTable"));
}

void TestErrorPath::boundaryReturnsFallback() {
    TestHome home;
    // A throwing lambda that returns int gives 0 from Guarded.
    const int value = Guarded("modTest", "Count", []() -> int { throw AppError::NotSupported(); });
    QCOMPARE(value, 0);
    const QString text =
        GuardedOr("modTest", "Name", QString("fallback"), []() -> QString { throw 42; });
    QCOMPARE(text, QString("fallback"));
    // Both failures were recorded; the first one carries the NotSupported text.
    QCOMPARE(MessageService::Instance().Errors().size(), 2);
    QVERIFY(MessageService::Instance().Errors().first().text.contains(
        "Object doesn't support this action"));
}

void TestErrorPath::emptyDescriptionStillReported() {
    TestHome home;
    ReportError("modTest", "Empty", QString());
    QCOMPARE(MessageService::Instance().Errors().size(), 1);
    // An empty description still keeps the procedure prefix, so the message is never blank.
    QCOMPARE(MessageService::Instance().Errors().first().text, QString("Empty: "));
}

void TestErrorPath::logWrittenOnlyWhileTracing() {
    TestHome home;
    const QString log = home.Path() + "/TrainKVRNExceptions.LOG";
    App().Logger.SetLogFilePath(log);
    App().Logger.SetEnabled(true);
    // With tracing off, not even ReportError creates the log, although the logger itself is
    // enabled.
    App().TracingEnabled = false;
    TraceEntry("modTest", "A");
    TraceMessage("modTest", "A", "milestone");
    ReportError("modTest", "A", "failure");
    QVERIFY(!QFile::exists(log));

    App().TracingEnabled = true;
    TraceEntry("modTest", "B");
    // The newline in the description becomes a space, so each call writes exactly one
    // tab-separated line: two calls, two lines.
    ReportError("modTest", "B", "it broke\non two lines");
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[1].contains("\tmodTest\tB\tit broke on two lines"));
}

void TestErrorPath::scriptedAnswers() {
    TestHome home;
    MessageService& m = MessageService::Instance();
    // Queued answers are used in order by the next ShowMessage or Prompt.
    m.QueueAnswer("Yes");
    QCOMPARE(m.ShowMessage("Confirmation", "Sure?", QString(), true, true, false, false),
             QString("Yes"));
    // Nothing queued: the safest button, and the miss is on record.
    QCOMPARE(m.ShowMessage("Warning", "Save?", QString(), true, true, false, true),
             QString("Cancel"));
    // The history records that this reply did not come from the queue.
    QVERIFY(!m.History().last().answered);
    // With the queue empty, Prompt returns the kCancelled sentinel instead of a typed text.
    QCOMPARE(m.Prompt("Name", "Type a name"), MessageService::kCancelled);
    m.QueueAnswer("Tender");
    QCOMPARE(m.Prompt("Name", "Type a name"), QString("Tender"));
}

QTEST_GUILESS_MAIN(TestErrorPath)
#include "test_error_path.moc"
