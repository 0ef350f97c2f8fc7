// What the central error display shows for a message: a full stop is added
// where the message ends in a character above ".".
#include "messages/ErrorDisplay.h"

#include <QTest>

class ErrorTextTest : public QObject {
    Q_OBJECT

private slots:
    void addsAFullStopByTheRule_data();
    void addsAFullStopByTheRule();
};

void ErrorTextTest::addsAFullStopByTheRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "value"
                            << "value.";
    QTest::newRow("full stop") << "done."
                               << "done.";
    QTest::newRow("comma is lower") << "a,"
                                    << "a,";
    QTest::newRow("slash is higher") << "a/"
                                     << "a/.";
    QTest::newRow("non-ASCII") << "błąd"
                               << "błąd.";
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorTextTest::addsAFullStopByTheRule()
{
    QFETCH(QString, message);
    QTEST(platform::ErrorDisplay::errorText(message), "shown");
}

QTEST_APPLESS_MAIN(ErrorTextTest)
#include "ErrorTextTest.moc"
