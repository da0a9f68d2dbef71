// The host services that plug-ins call: help, the modified mark, the pie-menu base size.
#include <hostevents.h>
#include <mainui.h>
#include <openhelp.h>

#include <QSignalSpy>
#include <QTest>

// Checks that host calls made through openHelp and MainUI reach HostEvents as signals and change
// the stored values. The signal tests attach a spy to the single HostEvents instance before
// calling. The modification count and pixel size are static in MainUI and outlive a test, so the
// tests put them back.
class TestHostServices : public QObject {
    Q_OBJECT

private slots:
    void openHelpPassesBothStrings_data();
    void openHelpPassesBothStrings();
    void documentWasModified();
    void pixelSize();
};

void TestHostServices::openHelpPassesBothStrings_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("second");
    QTest::newRow("topic, null") << QStringLiteral("5_25_7_send_e_mails") << QString();
    QTest::newRow("empty, null") << QStringLiteral("") << QString();
    QTest::newRow("topic, text") << QStringLiteral("5_2_23_read_qvx") << QStringLiteral("x");
}

void TestHostServices::openHelpPassesBothStrings()
{
    QFETCH(QString, topic);
    QFETCH(QString, second);
    // The spy records only emissions made after its construction, so it must exist before openHelp
    // runs.
    QSignalSpy help(HostEvents::instance(), &HostEvents::helpRequested);
    openHelp(topic, second);
    QCOMPARE(help.count(), 1);
    const QString gotTopic = help.at(0).at(0).toString();
    const QString gotSecond = help.at(0).at(1).toString();
    QCOMPARE(gotTopic, topic);
    // QString's == treats null and empty as equal, so only isNull() tells the "empty, null" row's
    // two strings apart.
    QCOMPARE(gotTopic.isNull(), topic.isNull()); // an empty topic is not a null one
    QCOMPARE(gotSecond, second);
    QCOMPARE(gotSecond.isNull(), second.isNull());
}

void TestHostServices::documentWasModified()
{
    MainUI::resetModificationCount();
    QSignalSpy modified(HostEvents::instance(), &HostEvents::documentModified);
    MainUI::documentWasModified();
    MainUI::documentWasModified();
    QCOMPARE(MainUI::modificationCount(), 2);
    QCOMPARE(modified.count(), 2);
    // Index 1 is the second emission; its argument carries the running count, 2, not a step of 1.
    QCOMPARE(modified.at(1).at(0).toInt(), 2);
    MainUI::resetModificationCount();
    QCOMPARE(MainUI::modificationCount(), 0);
}

void TestHostServices::pixelSize()
{
    const int before = MainUI::pixelSize();
    QVERIFY(before > 0);
    MainUI::setPixelSize(20);
    QCOMPARE(MainUI::pixelSize(), 20);
    MainUI::setPixelSize(before);
}

QTEST_MAIN(TestHostServices)
#include "tst_hostservices.moc"
