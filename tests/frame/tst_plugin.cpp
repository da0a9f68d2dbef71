// The plug-in's entry points and plug-in object, loaded as the host loads them.
#include <actionitem.h>
#include <brivantoplugininterface.h>
#include <pluginverification.h>

#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QTest>

// Loads the plug-in library from its path, resolves its exported C functions by name, and checks
// what they return. initTestCase runs first and fills m_instance, through which later tests fetch
// the plug-in object; QTest skips those tests if it fails. The object is shared between tests, and
// instanceIsKeptUntilDeleted replaces it, so each test asks for it afresh instead of storing a
// pointer.
class TestPlugin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void verificationText();
    void metaData();
    void instanceIsKeptUntilDeleted();
    void objectCast_data();
    void objectCast();
    void simpleOperations();
    void resourcesWhileLoaded();

private:
    using Instance = QObject* (*)();
    QLibrary m_library{QStringLiteral(BRIVANTO_PLUGIN_PATH)};
    Instance m_instance = nullptr;
};

void TestPlugin::initTestCase()
{
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    // resolve() returns null when the symbol is not exported, hence the check before any test
    // calls through the pointer.
    m_instance = reinterpret_cast<Instance>(m_library.resolve("qt_plugin_instance"));
    QVERIFY(m_instance);
}

void TestPlugin::verificationText()
{
    using Verification = const char* (*)();
    auto verification =
        reinterpret_cast<Verification>(m_library.resolve("qt_plugin_query_verification_data"));
    QVERIFY(verification);
    const QString text = QString::fromLatin1(verification());
    QCOMPARE(text, QStringLiteral(BRIVANTO_PLUGIN_VERIFICATION_DATA));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // split() keeps empty parts, so exactly 4 also means the text has no trailing newline; one
    // would give a fifth, empty entry.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("pattern=QT_PLUGIN_VERIFICATION_DATA"));
    // qVersion() is the Qt version at run time, so the plug-in's text must match the Qt this test
    // runs with.
    QCOMPARE(lines[1], QStringLiteral("version=") + QLatin1String(qVersion()));
    QVERIFY(lines[2] == QLatin1String("debug=false") || lines[2] == QLatin1String("debug=true"));
    // buildkey=OS ARCH COMPILER MODE full-config, the mode agreeing with the debug line.
    QVERIFY(lines[3].startsWith(QLatin1String("buildkey=")));
    // mid(9) drops the 9 characters of "buildkey=", leaving OS at index 0, mode at 3 and
    // full-config at 4. A space inside a field would break the count of 5.
    const QStringList key = lines[3].mid(9).split(QLatin1Char(' '));
    QCOMPARE(key.size(), 5);
    QCOMPARE(key[3], lines[2] == QLatin1String("debug=false") ? QStringLiteral("release")
                                                              : QStringLiteral("debug"));
    QCOMPARE(key[4], QStringLiteral("full-config"));
}

void TestPlugin::metaData()
{
    // metaData() reads the description embedded in the library file, so no plug-in object is
    // created here.
    QPluginLoader loader(QStringLiteral(BRIVANTO_PLUGIN_PATH));
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral("BrivantoPluginInterface/1.0"));
    QCOMPARE(loader.metaData().value(QStringLiteral("className")).toString(),
             QStringLiteral("MyBrivantoTeaserPlugin"));
}

void TestPlugin::instanceIsKeptUntilDeleted()
{
    // QPointer turns null once its object is destroyed, so it never dangles after the delete
    // below.
    QPointer<QObject> first = m_instance();
    QVERIFY(first);
    QCOMPARE(m_instance(), first.data());
    QCOMPARE(QLatin1String(first->metaObject()->className()),
             QLatin1String("MyBrivantoTeaserPlugin"));
    QCOMPARE(QLatin1String(first->metaObject()->superClass()->className()),
             QLatin1String("QObject"));
    QVERIFY(!first->parent());

    delete first.data();
    // After the delete the entry point has to build a new object and keep returning it. The new
    // address is not compared with the old one, since the allocator may reuse the same memory.
    QObject* second = m_instance();
    QVERIFY(second);
    QCOMPARE(m_instance(), second);
}

void TestPlugin::objectCast_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("expected"); // 0 null, 1 the object, 2 the interface part

    QTest::newRow("class name") << QByteArray("MyBrivantoTeaserPlugin") << 1;
    QTest::newRow("interface") << QByteArray("BrivantoPluginInterface") << 2;
    QTest::newRow("interface identifier") << QByteArray("BrivantoPluginInterface/1.0") << 2;
    QTest::newRow("QObject") << QByteArray("QObject") << 1;
    QTest::newRow("other") << QByteArray("QWidget") << 0;
    // The version is part of the identifier string, so 2.0 must give null although 1.0 matches.
    QTest::newRow("other version") << QByteArray("BrivantoPluginInterface/2.0") << 0;
}

void TestPlugin::objectCast()
{
    QFETCH(QByteArray, name);
    QFETCH(int, expected);
    QObject* object = m_instance();
    // qobject_cast to an interface looks it up by its declared identifier and returns null if the
    // object does not know it.
    auto* interface = qobject_cast<BrivantoPluginInterface*>(object);
    QVERIFY(interface);
    // The interface part is a second base: not at the object's start.
    QVERIFY(static_cast<void*>(interface) != static_cast<void*>(object));

    void* cast = object->qt_metacast(name.constData());
    // qt_metacast returns a bare void*, so the address must already be that of the right base. For
    // "BrivantoPluginInterface", expected is 2 and the wanted address is the interface part; the
    // object's start would be wrong there.
    void* wanted = expected == 1   ? static_cast<void*>(object)
                   : expected == 2 ? static_cast<void*>(interface)
                                   : nullptr;
    QCOMPARE(cast, wanted);
    QCOMPARE(object->qt_metacast(nullptr), static_cast<void*>(nullptr));
}

void TestPlugin::simpleOperations()
{
    auto* plugin = qobject_cast<BrivantoPluginInterface*>(m_instance());
    QVERIFY(plugin);
    // QCOMPARE compares doubles with a small relative tolerance, not bit for bit.
    QCOMPARE(plugin->getVersion(), 4.2);
    QCOMPARE(plugin->reservedQuery1(), 0);
    QCOMPARE(plugin->reservedQuery2(), 0);
    plugin->reservedHook();
    QCOMPARE(plugin->loadFromXML(XMLNode::emptyNode()), 0);
    // The first call passes an empty node, this one a node with an attribute; both must return 0.
    // Reading "X12" back afterwards shows that loadFromXML left the caller's node intact.
    const XMLNode node = XMLNode::parseString(wide(QStringLiteral("<Message envelope='X12'/>")));
    QCOMPARE(plugin->loadFromXML(node), 0);
    QCOMPARE(node.attribute(QStringLiteral("envelope")), QStringLiteral("X12"));
}

void TestPlugin::resourcesWhileLoaded()
{
    // Paths starting with ":/" are looked up in Qt's resource system, not on disk, so this relies
    // on the library loaded in initTestCase.
    QVERIFY(QFile::exists(QStringLiteral(":/BrivantoTeaser/sendEmails.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/BrivantoTeaser/teaser_messages.txt")));
    // The host's own resources come from the core library.
    QVERIFY(QFile::exists(QStringLiteral(":/Brivanto/breakpoint.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/images/bookmark.svg")));
}

QTEST_MAIN(TestPlugin)
#include "tst_plugin.moc"
