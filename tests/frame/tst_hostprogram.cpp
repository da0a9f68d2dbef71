// The host program run against the built plug-in, as a user runs it.
#include "expectedtypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What one finished run of the host left behind. The two outputs are kept apart, since several
// tests check that one of them stays empty.
struct Run {
    // The program's own code, or -1 when it was ended by a signal or did not finish in time. A
    // test that expects 1 therefore also shows that the host ended by itself.
    int exitCode;
    QString out;
    QString err;
};

// The host with the built plug-in (a later --plugin wins); with a shell command in
// front, the host runs under what it sets up (limits, ignored signals).
Run host(const QStringList& arguments, const QString& shellPrefix = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the host make and render widgets on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    // The good plug-in comes first, so a test can put its own --plugin after it and have that one
    // used instead.
    const QStringList hostArguments =
        QStringList{QStringLiteral("--plugin"), QStringLiteral(BRIVANTO_PLUGIN_PATH)} + arguments;
    // With a prefix, sh gets the host path as $0 and the arguments as $@, so they need no quoting
    // of their own. For the prefix "ulimit -f 2" the shell runs: ulimit -f 2; exec "$0" "$@".
    // Because of exec the host takes the shell's place, and its exit code or signal reaches
    // QProcess unchanged.
    if (shellPrefix.isEmpty())
        process.start(QStringLiteral(BRIVANTO_HOST_PATH), hostArguments);
    else
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"),
                                  shellPrefix + QStringLiteral("; exec \"$0\" \"$@\""),
                                  QStringLiteral(BRIVANTO_HOST_PATH)} +
                          hostArguments);
    // Two minutes at most. After that the result is -1 with a message in err, so the calling test
    // fails with a reason instead of waiting on.
    if (!process.waitForFinished(120000))
        return {-1, QString(), QStringLiteral("did not finish")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Searches depth first and looks at the node itself before its children, so the outermost match
// wins. An empty object means that nothing was found. A node without children gives an empty
// array, which ends the descent.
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

// Gives an empty result both for an empty file and for one that cannot be opened, so callers
// compare the content or check that it is not empty.
QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isPipe(const QString& fileName)
{
    struct stat node = {};
    // lstat looks at the name itself and does not follow a link. A pipe that had been replaced by
    // a regular file, or by a link, is thus reported as no pipe.
    return ::lstat(QFile::encodeName(fileName).constData(), &node) == 0 && S_ISFIFO(node.st_mode);
}

// What a save onto a regular file writes.
QByteArray regularSave()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("graph.xml"));
    // The text is read before the temporary folder goes away with this scope. A failed save gives
    // an empty result, which the callers check first, since comparing with an empty text would
    // prove nothing.
    return host({QStringLiteral("--save"), file}).exitCode == 0 ? readAll(file) : QByteArray();
}

} // namespace

// Each test starts the host as a process of its own and judges it by exit code, output and the
// files it leaves. The codes expected here are 0 for success, 1 for bad arguments, documents or
// saves, and 2 for a plug-in that cannot be used.
class TestHostProgram : public QObject {
    Q_OBJECT

private slots:
    void list();
    void saveThenLoadRebuildsAll();
    void dump();
    void render();
    void errors_data();
    void errors();
    void encodings_data();
    void encodings();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void saveIntoPipe_data();
    void saveIntoPipe();
    void failedSaveInPlace_data();
    void failedSaveInPlace();
    void saveThroughDescriptor_data();
    void saveThroughDescriptor();
    void damagedPlugin_data();
    void damagedPlugin();
};

void TestHostProgram::list()
{
    const Run run = host({QStringLiteral("--list")});
    QCOMPARE(run.exitCode, 0);
    // Skipping empty parts drops the piece after the last line end, which would otherwise count as
    // one line more.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), expectedTypes().size());
    for (int i = 0; i < lines.size(); ++i) {
        const ExpectedType& e = expectedTypes()[i];
        // Index, type name, groups and help topic stand between tabs, and empty fields keep their
        // tabs. The RemovePrefix_teaser line has "300_Graph Mining,200_Cleaning" as its third
        // field and ends in a tab, because it has no topic.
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
    // A second process loads the document, so nothing but the file carries over from the run that
    // saved it.
    const Run run = host({QStringLiteral("--load"), file});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 58);
    for (int i = 0; i < lines.size(); ++i) {
        const ExpectedType& e = expectedTypes()[i];
        // The flag is turned into a number to match the host's text. For index 26 the line ends in
        // "rebuilt A=2 B=1 C=1 D=2".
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
    QVERIFY2(!run.err.contains(QLatin1String("propagateSizeHints")), qPrintable(run.err));
    QJsonParseError error;
    const QJsonObject panel = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    // fromJson gives an empty document on a syntax error. This check names that cause before the
    // lookups below come back empty.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(panel.value(QStringLiteral("class")).toString(), QStringLiteral("ActionPanel"));
    // The four numbers are x, y, width and height; the size is the one the panel tests expect as
    // well.
    QCOMPARE(panel.value(QStringLiteral("geometry")).toArray(), (QJsonArray{0, 0, 566, 321}));
    const QJsonObject layout = panel.value(QStringLiteral("layout")).toObject();
    QCOMPARE(layout.value(QStringLiteral("objectName")).toString(),
             QStringLiteral("verticalLayout"));
    QCOMPARE(layout.value(QStringLiteral("spacing")).toInt(), 6);
    // The form may sit at any depth below the panel, so it is looked up by its object name.
    const QJsonObject form = findNamed(panel, QStringLiteral("Interface_ActionWriteXML"));
    QVERIFY(!form.isEmpty());
    QCOMPARE(form.value(QStringLiteral("windowTitle")).toString(),
             QStringLiteral("Interface_ActionWriteXML"));
}

void TestHostProgram::render()
{
    QTemporaryDir dir;
    const Run run = host({QStringLiteral("--render"), dir.path()});
    QCOMPARE(run.exitCode, 0);
    // Only what the program has to say; the offscreen platform's notices are dropped.
    QVERIFY2(!run.err.contains(QLatin1String("propagateSizeHints")), qPrintable(run.err));
    // Only names in the folder itself that end in .png are counted. The pages folder beside them
    // does not match, so the number stays at one picture per type.
    const QStringList pictures = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    QCOMPARE(pictures.size(), 58);
    QVERIFY(pictures.contains(QStringLiteral("30_writeXML_teaser.png")));
    // At least the panel's own size; larger where the form needs more room.
    const QSize size = QImage(dir.filePath(QStringLiteral("30_writeXML_teaser.png"))).size();
    QVERIFY(size.width() >= 566 && size.height() >= 321);
    // The further pages of a panel go beside, one picture each.
    const QStringList pages =
        QDir(dir.filePath(QStringLiteral("pages"))).entryList({QStringLiteral("52_*.png")});
    // QDir lists by name unless told otherwise, so the order of the four names is fixed.
    QCOMPARE(pages, QStringList({"52_createTable_teaser_1.png", "52_createTable_teaser_2.png",
                                 "52_createTable_teaser_3.png", "52_createTable_teaser_4.png"}));
}

void TestHostProgram::errors_data()
{
    // Written to "{dir}/graph.xml" and loaded; null: no file. In arguments, {dir} is the
    // test's folder, {pipe} a named pipe in it and {big} a file just over 16 MB.
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("absent"); // in neither output; empty: not checked

    // The three helpers build arguments or documents for the rows below. A row that gives a
    // document leaves its arguments empty, since the test then fills in --load itself.
    const auto load = [](const QString& file) {
        return QStringList{QStringLiteral("--load"), file};
    };
    const auto plugin = [](const QString& file) {
        return QStringList{QStringLiteral("--plugin"), file, QStringLiteral("--list")};
    };
    const auto attributes = [](int count) {
        QByteArray text = "<Graph><Action type=\"SendEmail_teaser\"";
        // The attributes are numbered a0, a1 and so on, because a repeated name would make the
        // document malformed for another reason than their number.
        for (int i = 0; i < count; ++i)
            text += " a" + QByteArray::number(i) + "=\"1\"";
        return text + "/></Graph>";
    };
    const QByteArray action = "<Action type=\"SendEmail_teaser\" version=\"2.08\"/>";

    // The text is 38 characters long, so column 39 is the place just after its end, where the
    // parser still wants more.
    QTest::newRow("malformed document")
        << QByteArray("<Graph><Action type=\"readExcel_teaser\"") << QStringList() << 1
        << "graph.xml:1:39: not a graph document: " << QString();
    // The second line has 16 characters, 8 for each tag, so the mismatch is reported at column 17,
    // right behind the wrong end tag.
    QTest::newRow("mismatched tags in words")
        << QByteArray("<Graph>\n<Action></Graph>") << QStringList() << 1
        << "graph.xml:2:17: not a graph document: Opening and ending tag mismatch." << QString();
    QTest::newRow("empty document")
        << QByteArray(" ") << QStringList() << 1
        << "not a graph document: the text holds no element" << QString();
    QTest::newRow("unknown type") << QByteArray("<Graph><Action type=\"nope\"/></Graph>")
                                  << QStringList() << 1 << "0\tnope\tnot rebuilt: unknown type"
                                  << QString();
    // Graph is level 1, so the 256th inner element is level 257, the first one too deep. It ends
    // at column 7 + 256 * 3 = 775, and the report names column 776. The limit must stop the parser
    // there, long before the 200000 levels are read.
    QTest::newRow("200000 levels")
        << "<Graph>" + QByteArray("<a>").repeated(200000) << QStringList() << 1
        << "graph.xml:1:776: not a graph document: elements nested more than 256 levels deep"
        << QString();
    // Column 8 is where the Action tag starts, after the 7 characters of the root tag. The report
    // points to the element, not to the attribute that was one too many.
    QTest::newRow("100000 attributes")
        << attributes(100000) << QStringList() << 1
        << "graph.xml:1:8: not a graph document: an element with more than 256 attributes"
        << QString();
    // The entity would expand to a valid action. The word "rebuilt" must be missing from both
    // outputs, which shows that the document was refused before an action was made from it.
    QTest::newRow("declarations")
        << "<!DOCTYPE Graph [<!ENTITY e '" + action + "'>]><Graph>&e;</Graph>" << QStringList() << 1
        << "graph.xml:1:1: not a graph document: a document type with declarations"
        << "rebuilt";
    QTest::newRow("NUL after the document")
        << "<Graph>" + action + "</Graph>\n" + QByteArray("\0<junk", 6) << QStringList() << 1
        << "graph.xml:2:1: a NUL character, which no XML document holds"
        << "rebuilt";
    // Before the byte come the 14 characters up to the opening quote and the 3 letters "caf",
    // which makes it column 18. The byte e9 begins a longer sequence in UTF-8, and the quote after
    // it cannot continue one.
    QTest::newRow("not UTF-8") << QByteArray("<Graph>\n<Action type=\"caf\xe9\"/></Graph>")
                               << QStringList() << 1 << "graph.xml:2:18: not valid UTF-8 text"
                               << "not rebuilt";
    // Column 31 is the first letter of the encoding name: the opening quote before it is the 30th
    // character.
    QTest::newRow("unsupported encoding")
        << "<?xml version=\"1.0\" encoding=\"x-none\"?><Graph>" + action + "</Graph>"
        << QStringList() << 1 << "graph.xml:1:31: the encoding x-none is not supported"
        << "rebuilt";
    QTest::newRow("other root") << "<Doc><Graph>" + action + "</Graph></Doc>" << QStringList() << 1
                                << "not a graph document: the root element is Doc, not Graph"
                                << "rebuilt";
    // One wrong element does not end the load: the action after it is still rebuilt, and the exit
    // code is 1 all the same. Both lines are in the message, so their order is checked too.
    QTest::newRow("other element")
        << "<Graph><Actoin type=\"SendEmail_teaser\" version=\"2.08\"/>" + action + "</Graph>"
        << QStringList() << 1
        << "0\tSendEmail_teaser\tnot rebuilt: Actoin is not an action element\n"
           "0\tSendEmail_teaser\trebuilt"
        << QString();
    QTest::newRow("missing file") << QByteArray() << load(QStringLiteral("/nonexistent/g.xml")) << 1
                                  << "/nonexistent/g.xml: No such file or directory" << QString();
    QTest::newRow("folder") << QByteArray() << load(QStringLiteral("{dir}")) << 1
                            << "{dir}: not a regular file" << QString();
    QTest::newRow("save onto a folder")
        << QByteArray() << QStringList{QStringLiteral("--save"), QStringLiteral("{dir}")} << 1
        << "{dir}: cannot save: " << QString();
    QTest::newRow("named pipe") << QByteArray() << load(QStringLiteral("{pipe}")) << 1
                                << "{pipe}: not a regular file" << QString();
    QTest::newRow("too large") << QByteArray() << load(QStringLiteral("{big}")) << 1
                               << "{big}: larger than 16 MB, too large for a graph document"
                               << QString();
    // Reading this device does not come to an end, so the kind of file has to be checked before
    // its content is read.
    QTest::newRow("endless device") << QByteArray() << load(QStringLiteral("/dev/zero")) << 1
                                    << "/dev/zero: not a regular file" << QString();
    QTest::newRow("unknown dump type")
        << QByteArray() << QStringList{QStringLiteral("--dump"), QStringLiteral("nope")} << 1
        << "unknown type nope" << QString();
    QTest::newRow("not a plug-in") << QByteArray() << plugin(QStringLiteral(BRIVANTO_HOST_PATH))
                                   << 2 << BRIVANTO_HOST_PATH ": not a plug-in" << QString();
    // QLibrary also tries names with a lib prefix when a file is missing. The absent text makes
    // sure that the message speaks of the given path alone.
    QTest::newRow("missing plug-in")
        << QByteArray() << plugin(QStringLiteral("{dir}/x.so")) << 2 << "{dir}/x.so: no such file"
        << "libx.so";
    // The good plug-in from host() stands earlier in the arguments. The missing type name shows
    // that the host does not fall back on it and print the list; the next row checks the same for
    // an empty path.
    QTest::newRow("no plug-in path after the option")
        << QByteArray() << QStringList{QStringLiteral("--list"), QStringLiteral("--plugin")} << 1
        << "brivanto-host: Missing value after '--plugin'."
        << "SendEmail_teaser";
    QTest::newRow("empty plug-in path")
        << QByteArray() << plugin(QString()) << 2 << "--plugin: the path is empty"
        << "SendEmail_teaser";
    QTest::newRow("folder as plug-in") << QByteArray() << plugin(QStringLiteral("{dir}")) << 2
                                       << "{dir}: not a regular file" << QString();
    // This library prints a line from its start-up code as soon as it is loaded. The line must not
    // appear, so the refusal has to come from looking at the file and not from loading it.
    QTest::newRow("foreign library") << QByteArray() << plugin(QStringLiteral(FOREIGN_LIBRARY_PATH))
                                     << 2 << FOREIGN_LIBRARY_PATH ": not a plug-in"
                                     << "start-up code ran";
    // A real Qt plug-in, so the metadata has to be compared. The interface name is read without
    // loading the library, which again the missing start-up line proves.
    QTest::newRow("plug-in for another interface")
        << QByteArray() << plugin(QStringLiteral(OTHER_PLUGIN_PATH)) << 2
        << OTHER_PLUGIN_PATH ": not a Brivanto plug-in (it offers "
                             "org.example.OtherInterface/1.0, not BrivantoPluginInterface/1.0)"
        << "start-up code ran";
    // The metadata names the right interface, so this plug-in passes the check above and is
    // refused only once its verification text is asked for.
    QTest::newRow("null verification text")
        << QByteArray() << plugin(QStringLiteral(NULL_VERIFICATION_PLUGIN_PATH)) << 2
        << NULL_VERIFICATION_PLUGIN_PATH ": the plug-in gives no verification text" << QString();
}

void TestHostProgram::errors()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, absent);
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString big = dir.filePath(QStringLiteral("big.xml"));
    // Must come before the placeholders are replaced, as it looks for the placeholder itself. The
    // size is 16777217 bytes, one more than 16 MB.
    if (arguments.contains(QStringLiteral("{big}"))) {
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(16 * 1024 * 1024 + 1)); // a hole: no disk space taken
    }
    // Null and empty mean different things here: a null document leaves the row's arguments as
    // they are, any other one is written to graph.xml and loaded.
    if (!document.isNull()) {
        QFile file(dir.filePath(QStringLiteral("graph.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
        file.close();
        arguments = QStringList{QStringLiteral("--load"), file.fileName()};
    }
    for (QString* text : {&message, &absent}) {
        text->replace(QLatin1String("{dir}"), dir.path());
        text->replace(QLatin1String("{pipe}"), pipe);
        text->replace(QLatin1String("{big}"), big);
    }
    // Replaces inside each argument, so "{dir}/x.so" becomes a full path and not only an argument
    // that is the placeholder alone.
    arguments.replaceInStrings(QStringLiteral("{pipe}"), pipe);
    arguments.replaceInStrings(QStringLiteral("{big}"), big);
    arguments.replaceInStrings(QStringLiteral("{dir}"), dir.path());

    const Run run = host(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Either output will do, because some of the expected texts are result lines and others are
    // error messages.
    QVERIFY2(run.err.contains(message) || run.out.contains(message), qPrintable(run.err + run.out));
    if (!absent.isEmpty())
        QVERIFY2(!run.err.contains(absent) && !run.out.contains(absent),
                 qPrintable(run.err + run.out));
}

// The byte-order mark decides, else the declaration; the type names show the decoding.
void TestHostProgram::encodings_data()
{
    QTest::addColumn<QByteArray>("document");

    const QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<Graph>\n"
                       "  <Action type=\"SendEmail_teaser\" version=\"2.08\"/>\n"
                       "  <Action type=\"caf\u00e9 \u00e0 la carte\"/>\n</Graph>\n");
    // The declaration says UTF-16 without a byte order, so the two UTF-16 documents differ only in
    // their mark and the order of the bytes.
    const QString utf16 = text.arg(QLatin1String("UTF-16"));
    QByteArray littleEndian("\xff\xfe");
    QByteArray bigEndian("\xfe\xff");
    // Each 16-bit unit becomes two bytes. The letter U+00E9 is written as e9 00 for little-endian
    // and as 00 e9 for big-endian.
    for (const QChar c : utf16) {
        littleEndian += char(c.unicode() & 0xff);
        littleEndian += char(c.unicode() >> 8);
        bigEndian += char(c.unicode() >> 8);
        bigEndian += char(c.unicode() & 0xff);
    }
    QTest::newRow("UTF-8") << text.arg(QLatin1String("UTF-8")).toUtf8();
    QTest::newRow("UTF-8 with mark") << "\xef\xbb\xbf" + text.arg(QLatin1String("UTF-8")).toUtf8();
    QTest::newRow("UTF-16 little-endian") << littleEndian;
    QTest::newRow("UTF-16 big-endian") << bigEndian;
    // Here the accented letters are single bytes that are not valid UTF-8, so the load succeeds
    // only if the host follows the declaration.
    QTest::newRow("ISO-8859-1") << text.arg(QLatin1String("ISO-8859-1")).toLatin1();
}

void TestHostProgram::encodings()
{
    QFETCH(QByteArray, document);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("graph.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document);
    file.close();
    const Run run = host({QStringLiteral("--load"), file.fileName()});
    QCOMPARE(run.exitCode, 1); // the second type is unknown
    // The output is read as UTF-8 whatever the document was written in, so the five documents must
    // give the same two lines.
    QCOMPARE(run.out, QStringLiteral("0\tSendEmail_teaser\trebuilt A=2 B=-1 C=0 D=2\n"
                                     "1\tcaf\u00e9 \u00e0 la carte\tnot rebuilt: unknown type\n"));
}

void TestHostProgram::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("shellPrefix");
    QTest::addColumn<QString>("message"); // empty: the host is stopped, nothing to say

    // The new document is 3 KB: a limit of 1 or 2 KB (sh counts in blocks of 512 or
    // 1024 bytes) stops it part-way, as a full disk would. Root obeys the limit too.
    QTest::newRow("size limit") << "trap '' XFSZ; ulimit -f 2"
                                << "graph.xml: cannot save: File too large";
    // Without the trap the size signal ends the host in the middle of writing. The row above
    // ignores that signal, which stays ignored across exec, so there the write fails with an error
    // the host can report.
    QTest::newRow("stopped by the size limit") << "ulimit -f 2" << QString();
}

void TestHostProgram::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, shellPrefix);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("graph.xml"));
    // With the spaces below the old text is 969 bytes long, so a file that was cut or partly
    // overwritten differs from it.
    QByteArray old("<?xml version=\"1.0\"?>\n<Graph>\n  <Action type=\"KNN_teaser\"/>\n</Graph>\n");
    old += QByteArray(900, ' ');
    {
        // The block closes the file, so the old text is on disk before the host starts.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(old), qint64(old.size()));
    }
    const Run run = host({QStringLiteral("--save"), file}, shellPrefix);
    // A host stopped by the signal gives -1 and one that reports the failure gives 1, so only the
    // second case is held to the exact code.
    QVERIFY2(run.exitCode != 0, qPrintable(run.err));
    if (!message.isEmpty()) {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), old);
    // Hidden files are listed too: no half-written file may stay beside the old one, even when a
    // signal ended the host and it could not tidy up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{QStringLiteral("graph.xml")});
}

void TestHostProgram::saveIntoPipe_data()
{
    QTest::addColumn<QString>("target"); // {pipe}: a named pipe with a reader; {link}: a link to it

    QTest::newRow("named pipe") << "{pipe}";
    QTest::newRow("link to a named pipe") << "{link}";
    // The host's standard output is itself a pipe here, made by QProcess to collect what the host
    // prints.
    QTest::newRow("standard output") << "/dev/stdout";
}

// Written into the pipe as a shell redirection would, the pipe left in place.
void TestHostProgram::saveIntoPipe()
{
    QFETCH(QString, target);
    const QByteArray expected = regularSave();
    QVERIFY(!expected.isEmpty());
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The link is made for each row, used or not, so the folder holds the same two names at the
    // end.
    QVERIFY(QFile::link(pipe, dir.filePath(QStringLiteral("link"))));
    target.replace(QLatin1String("{pipe}"), pipe);
    target.replace(QLatin1String("{link}"), dir.filePath(QStringLiteral("link")));

    // Open before the host runs, so that its open finds a reader; the document is far
    // smaller than what a pipe holds.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    // With O_NONBLOCK the open returns at once, although nobody has the pipe open for writing yet.
    // Without it the test would wait here for a writer that starts only later.
    QVERIFY(reader >= 0);
    const Run run = host({QStringLiteral("--save"), target});
    // One byte more than expected, so that extra output makes the received text longer and the
    // comparison fails.
    QByteArray received(expected.size() + 1, '\0');
    const ssize_t n = ::read(reader, received.data(), size_t(received.size()));
    ::close(reader);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // A failed read gives -1, which is taken as nothing received.
    received.resize(int(qMax<ssize_t>(n, 0)));
    // In this row the document came through QProcess and not through the named pipe. In the other
    // two rows nothing may be printed besides the saved document.
    if (target == QLatin1String("/dev/stdout"))
        received = run.out.toUtf8();
    else
        QVERIFY(run.out.isEmpty());
    QCOMPARE(received, expected);
    QVERIFY(isPipe(pipe));
    // QDir leaves out named pipes unless QDir::System is given, and a forgotten temporary file
    // would show up as a third name.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
             (QStringList{QStringLiteral("link"), QStringLiteral("pipe")}));
}

void TestHostProgram::failedSaveInPlace_data()
{
    QTest::addColumn<QString>("shellPrefix"); // {out}: a pipe whose reader has closed
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");

    // {out} becomes the number of the pipe's write end, which the shell then puts in place of
    // standard output. With no reader left, the first write to it fails.
    QTest::newRow("reader gone") << "exec 1>&{out}"
                                 << "/dev/stdout"
                                 << "/dev/stdout: cannot save: Broken pipe";
    QTest::newRow("reader gone, broken pipe signal ignored")
        << "trap '' PIPE; exec 1>&{out}"
        << "/dev/stdout"
        << "/dev/stdout: cannot save: Broken pipe";
    // The device /dev/full answers each write with the error for a full disk, so no shell set-up
    // is needed.
    QTest::newRow("full device") << QString() << "/dev/full"
                                 << "/dev/full: cannot save: No space left on device";
}

void TestHostProgram::failedSaveInPlace()
{
    QFETCH(QString, shellPrefix);
    QFETCH(QString, target);
    QFETCH(QString, message);
    const bool deviceNode = target == QLatin1String("/dev/full");
    if (deviceNode) {
        // Only once a pipe is shown to survive a save: a host that still replaced the
        // target would replace the machine's device node.
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // The pipe needs a reader, or the host could not open it for writing without waiting. What
        // the host writes is not looked at; only the pipe itself matters afterwards.
        const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        host({QStringLiteral("--save"), pipe});
        ::close(reader);
        QVERIFY2(isPipe(pipe), "a save replaces what it writes to; not tried on a device");
    }
    // The read end is closed before the host starts; the shell takes the write end as
    // the host's standard output.
    int ends[2] = {-1, -1};
    if (shellPrefix.contains(QLatin1String("{out}"))) {
        // pipe() leaves the descriptors open across exec, so the shell finds the write end under
        // the same number.
        QCOMPARE(::pipe(ends), 0);
        ::close(ends[0]);
        shellPrefix.replace(QLatin1String("{out}"), QString::number(ends[1]));
    }
    const Run run = host({QStringLiteral("--save"), target}, shellPrefix);
    // Stays at -1 in the row without a pipe, where there is nothing to close.
    if (ends[1] >= 0)
        ::close(ends[1]);
    QCOMPARE(run.exitCode, 1); // not ended by a signal
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    if (deviceNode) {
        struct stat node = {};
        QCOMPARE(::stat("/dev/full", &node), 0);
        // The device must still be a character device, not a regular file put in its place.
        QVERIFY(S_ISCHR(node.st_mode));
    }
}

void TestHostProgram::saveThroughDescriptor_data()
{
    // The shell opens {file}, which holds "keep\n", as it says, then runs the host
    // with the arguments; {link} is a link to /dev/stdout.
    QTest::addColumn<QString>("shellPrefix");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("front"); // what the file holds before the document
    QTest::addColumn<bool>("listed");      // the listing between front and document
    QTest::addColumn<QString>("message");  // empty: saved; else refused, the file kept

    const auto save = [](const QString& target) {
        return QStringList{QStringLiteral("--save"), target};
    };
    // The file already holds 5 bytes and is opened for appending, so the document must follow
    // them. A host that opened the path anew and cut the file would lose "keep".
    QTest::newRow("appending standard output")
        << "exec 1>>{file}" << save(QStringLiteral("/dev/stdout")) << QByteArray("keep\n") << false
        << QString();
    QTest::newRow("appending descriptor 3") << "exec 3>>{file}" << save(QStringLiteral("/dev/fd/3"))
                                            << QByteArray("keep\n") << false << QString();
    QTest::newRow("appending, through a link") << "exec 1>>{file}" << save(QStringLiteral("{link}"))
                                               << QByteArray("keep\n") << false << QString();
    // The shell empties the file, and the listing moves the descriptor's position on. The document
    // has to go through that same position; written from the start of the file it would cover the
    // listing.
    QTest::newRow("listing, then the document")
        << "exec 1>{file}"
        << QStringList{QStringLiteral("--list"), QStringLiteral("--save"),
                       QStringLiteral("/dev/stdout")}
        << QByteArray() << true << QString();
    QTest::newRow("standard output opened for writing")
        << "exec 1>{file}" << save(QStringLiteral("/dev/stdout")) << QByteArray() << false
        << QString();
    // Writing to a descriptor that is open only for reading fails with this error. The host must
    // not get round that by opening the file by its name.
    QTest::newRow("standard input, open only for reading")
        << "exec 0<{file}" << save(QStringLiteral("/dev/stdin")) << QByteArray() << false
        << "/dev/stdin: cannot save: Bad file descriptor";
    // The host's own descriptors are close-on-exec and start at 3 (Qt's event loop).
    QTest::newRow("descriptor not given")
        << "exec 3<&-" << save(QStringLiteral("/proc/self/fd/3")) << QByteArray() << false
        << "/proc/self/fd/3: cannot save: Bad file descriptor";
}

// Written through the descriptor the name stands for: where the shell pointed it, in
// its mode, after what the host wrote there first.
void TestHostProgram::saveThroughDescriptor()
{
    QFETCH(QString, shellPrefix);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, front);
    QFETCH(bool, listed);
    QFETCH(QString, message);
    // The same document saved to a regular file serves as the measure, and the listing comes from
    // a run of its own, so neither text is written out here.
    const QByteArray document = regularSave();
    QVERIFY(!document.isEmpty());
    const Run listing = host({QStringLiteral("--list")});
    QVERIFY(!listing.out.isEmpty());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    const QString link = dir.filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(QStringLiteral("/dev/stdout"), link));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write("keep\n"), qint64(5));
    }
    // Remembers the inode, which tells a file written in place from a new one with the same name
    // and content.
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
    shellPrefix.replace(QLatin1String("{file}"), file);
    arguments.replaceInStrings(QStringLiteral("{link}"), link);

    const Run run = host(arguments, shellPrefix);
    if (message.isEmpty()) {
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // For the listing row the front is empty, and the file must hold the listing followed
        // directly by the document. For the appending rows it is "keep", a line end and then the
        // document.
        QCOMPARE(readAll(file), front + (listed ? listing.out.toUtf8() : QByteArray()) + document);
    } else {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refused save leaves the 5 bytes as they were, so the host must not have emptied the
        // file before it noticed the error.
        QCOMPARE(readAll(file), QByteArray("keep\n"));
    }
    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino); // the file the shell opened, not a new one
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
             (QStringList{QStringLiteral("file"), QStringLiteral("link")}));
}

void TestHostProgram::damagedPlugin_data()
{
    QTest::addColumn<int>("percent"); // of the plug-in file that is kept

    QTest::newRow("2 %") << 2;
    QTest::newRow("half") << 50;
    QTest::newRow("99 %") << 99;
}

// A copy cut short, as by a broken download: refused, not mapped and run.
void TestHostProgram::damagedPlugin()
{
    QFETCH(int, percent);
    QFile original(QStringLiteral(BRIVANTO_PLUGIN_PATH));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("brivantoteaser.so"));
    QFile out(copy);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Keeps the front of the file. Multiplying before dividing loses less to rounding: of 1050
    // bytes, 99 percent is 103950 / 100 = 1039, while dividing first would give 990.
    out.write(original.read(original.size() * percent / 100));
    // Closing writes out what QFile still holds back, so the host sees the full length of the
    // shortened copy.
    out.close();
    const Run run = host({QStringLiteral("--plugin"), copy, QStringLiteral("--list")});
    QCOMPARE(run.exitCode, 2);
    // The text in the brackets is left open, since the reason given may differ with the length
    // kept.
    QVERIFY2(run.err.contains(copy + QStringLiteral(": not a plug-in (")), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

QTEST_MAIN(TestHostProgram)
#include "tst_hostprogram.moc"
