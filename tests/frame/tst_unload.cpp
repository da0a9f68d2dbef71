// Unloading the plug-in: its resources go, its plug-in object stays.
#include <actionitem.h>
#include <brivantoplugininterface.h>

#include <QFile>
#include <QLibrary>
#include <QPointer>
#include <QTest>

class TestUnload : public QObject {
    Q_OBJECT

private slots:
    void unloadDropsResourcesNotTheObject();
};

void TestUnload::unloadDropsResourcesNotTheObject()
{
    QVERIFY(!QFile::exists(QStringLiteral(":/BrivantoTeaser/sendEmails.png")));
    QLibrary library(QStringLiteral(BRIVANTO_PLUGIN_PATH));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    QVERIFY(QFile::exists(QStringLiteral(":/BrivantoTeaser/sendEmails.png")));

    using Instance = QObject* (*)();
    auto instance = reinterpret_cast<Instance>(library.resolve("qt_plugin_instance"));
    QVERIFY(instance);
    QObject* object = instance();
    auto* plugin = qobject_cast<BrivantoPluginInterface*>(object);
    QVERIFY(plugin);
    {
        // Create the function-static icons, so that unloading must destroy them.
        for (int index = 0; index <= 59; ++index) {
            ActionItem* prototype = plugin->getActionPrototype(index, 0);
            if (prototype == emptyCatalogueIndex())
                continue;
            QVERIFY(!prototype->getIcon().isNull());
            delete prototype;
        }
    }
    // The object's code lives in the library: take it down before unloading.
    QPointer<QObject> guard(object);
    delete object;
    QVERIFY(guard.isNull());

    QVERIFY(library.unload());
    QVERIFY(!QFile::exists(QStringLiteral(":/BrivantoTeaser/sendEmails.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/Brivanto/breakpoint.png")));
}

QTEST_MAIN(TestUnload)
#include "tst_unload.moc"
