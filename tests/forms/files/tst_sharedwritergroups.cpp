// The groups and rows that several writer forms share are built alike in each:
// the same widgets, sizes, policies, cells, layouts and start states, differing
// only in their texts and in the widgets one form has of its own.
#include "formtest.h"

#include <QtTest>
#include <actionitem.h>
#include <updateclasswidget.h>

class TestSharedWriterGroups : public QObject {
    Q_OBJECT

private slots:
    void builtAlike_data();
    void builtAlike();
};

void TestSharedWriterGroups::builtAlike_data()
{
    QTest::addColumn<QString>("firstType");
    QTest::addColumn<QString>("firstRoot");
    QTest::addColumn<QString>("secondType");
    QTest::addColumn<QString>("secondRoot");
    QTest::addColumn<QStringList>("textsThatDiffer");
    QTest::addColumn<QStringList>("onlyInSecond");
    QTest::addColumn<bool>("sameOwnLayout");
    const QString xml = QStringLiteral("writeXML_teaser");
    const QString json = QStringLiteral("writeJSON_teaser");
    QTest::newRow("row selection, spreadsheet and XML")
        << "writeExcel_teaser"
        << "groupBox_4" << xml << "groupBox_4" << QStringList() << QStringList() << true;
    QTest::newRow("row selection, XML and JSON")
        << xml << "groupBox_4" << json << "groupBox_4" << QStringList() << QStringList() << true;
    QTest::newRow("download row, XML and JSON")
        << xml << "wWeb" << json << "wWeb" << QStringList{"lblOpen"} << QStringList() << true;
    // Only the open captions and the group's own top margin differ.
    QTest::newRow("file name and mode, XML and JSON")
        << xml << "groupBox_3" << json << "groupBox_2" << QStringList{"lblOpen"} << QStringList()
        << false;
    // The JSON level page adds a check box to the "Repeat" label.
    QTest::newRow("level page, XML and JSON")
        << xml << "tab_2" << json << "tab_2" << QStringList{"label_4"}
        << QStringList{"cbCommaSeparated"} << true;
    // The Parquet writer leaves out the indented third row and names its own file kind.
    QTest::newRow("file splitting, Parquet and JSON")
        << "writeParquet_teaser"
        << "groupBox" << json << "groupBox_3" << QStringList{"rbOneFile", "rbSplitOnVariable"}
        << QStringList{"widgetAN", "cbAdvancedNames"} << true;
}

void TestSharedWriterGroups::builtAlike()
{
    QFETCH(QString, firstType);
    QFETCH(QString, firstRoot);
    QFETCH(QString, secondType);
    QFETCH(QString, secondRoot);
    QFETCH(QStringList, textsThatDiffer);
    QFETCH(QStringList, onlyInSecond);
    QFETCH(bool, sameOwnLayout);
    FormHarness::Built first = FormHarness::build(firstType);
    FormHarness::Built second = FormHarness::build(secondType);
    QVERIFY(first.form && second.form);
    QWidget* a = first.form->findChild<QWidget*>(firstRoot);
    QWidget* b = second.form->findChild<QWidget*>(secondRoot);
    QVERIFY(a && b);
    FormHarness::Description how;
    how.layoutTree = false;
    how.textless = textsThatDiffer;
    const QStringList left = FormHarness::describe(a, how);
    QVERIFY(!left.isEmpty());
    how.leftOut = onlyInSecond;
    QCOMPARE(FormHarness::describe(b, how), left);
    if (sameOwnLayout)
        QCOMPARE(FormHarness::layoutText(b->layout()), FormHarness::layoutText(a->layout()));
}

QTEST_MAIN(TestSharedWriterGroups)
#include "tst_sharedwritergroups.moc"
