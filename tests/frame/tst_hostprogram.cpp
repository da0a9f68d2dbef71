// The host program run against the built plug-in, as a user runs it.
#include "expectedtypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode;
    QString out;
    QString err;
};

Run host(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BRIVANTO_HOST_PATH),
                  QStringList{QStringLiteral("--plugin"), QStringLiteral(BRIVANTO_PLUGIN_PATH)} +
                      arguments);
    if (!process.waitForFinished(120000))
        return {-1, QString(), QStringLiteral("did not finish")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QJsonObject findNamed(const QJsonObject& node, const QString& name)
{
    if (node.value(QStringLiteral("objectName")).toString() == name)
        return node;
    for (const QJsonValue& child : node.value(QStringLiteral("children")).toArray()) {
        const QJsonObject found = findNamed(child.toObject(), name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

class TestHostProgram : public QObject {
    Q_OBJECT

private slots:
    void list();
    void saveThenLoadRebuildsAll();
    void dump();
    void render();
    void errors_data();
    void errors();
};

void TestHostProgram::list()
{
    const Run run = host({QStringLiteral("--list")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), expectedTypes().size());
    for (int i = 0; i < lines.size(); ++i) {
        const ExpectedType& e = expectedTypes()[i];
        const QString expected =
            QStringLiteral("%1\t%2\t%3\t%4")
                .arg(e.index)
                .arg(QLatin1String(e.typeName), e.groups.join(QLatin1Char(',')),
                     QLatin1String(e.helpTopic));
        QCOMPARE(lines[i], expected);
    }
}

void TestHostProgram::saveThenLoadRebuildsAll()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("graph.xml"));
    QCOMPARE(host({QStringLiteral("--save"), file}).exitCode, 0);
    const Run run = host({QStringLiteral("--load"), file});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 58);
    for (int i = 0; i < lines.size(); ++i) {
        const ExpectedType& e = expectedTypes()[i];
        QCOMPARE(lines[i], QStringLiteral("%1\t%2\trebuilt A=%3 B=%4 C=%5 D=%6")
                               .arg(e.index)
                               .arg(QLatin1String(e.typeName))
                               .arg(e.baseValueA)
                               .arg(e.baseValueB)
                               .arg(int(e.baseFlagC))
                               .arg(e.baseValueD));
    }
}

void TestHostProgram::dump()
{
    const Run run = host({QStringLiteral("--dump"), QStringLiteral("writeXML_teaser")});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject panel = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(panel.value(QStringLiteral("class")).toString(), QStringLiteral("ActionPanel"));
    QCOMPARE(panel.value(QStringLiteral("geometry")).toArray(), (QJsonArray{0, 0, 566, 321}));
    const QJsonObject layout = panel.value(QStringLiteral("layout")).toObject();
    QCOMPARE(layout.value(QStringLiteral("objectName")).toString(),
             QStringLiteral("verticalLayout"));
    QCOMPARE(layout.value(QStringLiteral("spacing")).toInt(), 6);
    const QJsonObject form = findNamed(panel, QStringLiteral("Interface_ActionWriteXML"));
    QVERIFY(!form.isEmpty());
    QCOMPARE(form.value(QStringLiteral("windowTitle")).toString(),
             QStringLiteral("Interface_ActionWriteXML"));
}

void TestHostProgram::render()
{
    QTemporaryDir dir;
    QCOMPARE(host({QStringLiteral("--render"), dir.path()}).exitCode, 0);
    const QStringList pictures = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    QCOMPARE(pictures.size(), 58);
    QVERIFY(pictures.contains(QStringLiteral("30_writeXML_teaser.png")));
    // At least the panel's own size; larger where the form needs more room.
    const QSize size = QImage(dir.filePath(QStringLiteral("30_writeXML_teaser.png"))).size();
    QVERIFY(size.width() >= 566 && size.height() >= 321);
    // The further pages of a panel go beside, one picture each.
    const QStringList pages =
        QDir(dir.filePath(QStringLiteral("pages"))).entryList({QStringLiteral("52_*.png")});
    QCOMPARE(pages, QStringList({"52_createTable_teaser_1.png", "52_createTable_teaser_2.png",
                                 "52_createTable_teaser_3.png", "52_createTable_teaser_4.png"}));
}

void TestHostProgram::errors_data()
{
    QTest::addColumn<QString>("document"); // written to a file and loaded; empty: no file
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("malformed document")
        << "<Graph><Action type=\"readExcel_teaser\"" << QStringList() << "not a graph document";
    QTest::newRow("empty document") << " " << QStringList() << "not a graph document";
    QTest::newRow("unknown type") << "<Graph><Action type=\"nope\"/></Graph>" << QStringList()
                                  << "not rebuilt";
    QTest::newRow("missing file") << QString()
                                  << QStringList{QStringLiteral("--load"),
                                                 QStringLiteral("/nonexistent/g.xml")}
                                  << "/nonexistent/g.xml";
    QTest::newRow("unknown dump type")
        << QString() << QStringList{QStringLiteral("--dump"), QStringLiteral("nope")}
        << "unknown type nope";
    QTest::newRow("not a plug-in")
        << QString()
        << QStringList{QStringLiteral("--plugin"), QStringLiteral(BRIVANTO_HOST_PATH),
                       QStringLiteral("--list")}
        << "not a plug-in";
}

void TestHostProgram::errors()
{
    QFETCH(QString, document);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    if (!document.isNull()) {
        QFile file(dir.filePath(QStringLiteral("graph.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document.toUtf8());
        file.close();
        arguments = QStringList{QStringLiteral("--load"), file.fileName()};
    }
    const Run run = host(arguments);
    QVERIFY2(run.exitCode > 0, qPrintable(run.err));
    QVERIFY2(run.err.contains(message) || run.out.contains(message), qPrintable(run.err + run.out));
}

QTEST_MAIN(TestHostProgram)
#include "tst_hostprogram.moc"
