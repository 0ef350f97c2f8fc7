// The application's title from the name of the file the program is started
// from: this test program copies itself under each name of the shared table
// and starts the copy, which checks the title it was given and the caption
// of an error box.
#include "FormFixture.h"

#include "application/TApplication.h"
#include "behaviour/TitleCases.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <cstdlib>

namespace {

// Names the case a started copy checks.
constexpr const char* caseVariable = "TIRELON_TITLE_CASE";

} // namespace

// The copies' starter.
class TitleTest : public QObject {
    Q_OBJECT

private slots:
    void startedFrom_data();
    void startedFrom();
};

void TitleTest::startedFrom_data()
{
    QTest::addColumn<int>("index");
    const auto cases = behaviour::titleCases();
    for (std::size_t index = 0; index < cases.size(); ++index)
        QTest::newRow(cases[index].file) << static_cast<int>(index);
}

void TitleTest::startedFrom()
{
    QFETCH(int, index);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy
        = folder.filePath(QString::fromUtf8(behaviour::titleCases()[static_cast<std::size_t>(index)].file));
    // A copy, not a link: the program's path is read with its links resolved.
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QProcess started;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(caseVariable), QString::number(index));
    started.setProcessEnvironment(environment);
    started.setProcessChannelMode(QProcess::MergedChannels);
    started.start(copy, {});
    QVERIFY2(started.waitForFinished(60000), "the copy did not end");
    const QByteArray output = started.readAll();
    QVERIFY2(started.exitStatus() == QProcess::NormalExit && started.exitCode() == 0, output.constData());
}

// A copy, started under one of the names.
class StartedCopy : public QObject {
    Q_OBJECT

public:
    explicit StartedCopy(const behaviour::TitleCase& each)
        : case_(each)
    {
    }

private slots:
    void hasTheTitleOfItsFileName();

private:
    const behaviour::TitleCase& case_;
};

void StartedCopy::hasTheTitleOfItsFileName()
{
    const QString title = QString::fromUtf8(case_.title);
    QCOMPARE(platform::TApplication::instance()->title(), title);
    FormFixture fixture;
    fixture.edit(1)->setText(QStringLiteral("a"));
    QString caption;
    FormFixture::whileMessageIsOpen([&] { QTest::mouseClick(fixture.button(), Qt::LeftButton); },
        [&](QMessageBox& box) { caption = box.windowTitle(); });
    QCOMPARE(caption, title);
}

int main(int argc, char** argv)
{
    const auto application = platform::TApplication::create(argv[0]);
    const char* const copyCase = std::getenv(caseVariable);
    if (copyCase == nullptr) {
        TitleTest test;
        return QTest::qExec(&test, argc, argv);
    }
    StartedCopy test(behaviour::titleCases()[std::strtoul(copyCase, nullptr, 10)]);
    return QTest::qExec(&test, argc, argv);
}

#include "TitleTest.moc"
