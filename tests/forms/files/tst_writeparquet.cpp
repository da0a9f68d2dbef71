// The Parquet writer form.
#include "formtest.h"
#include "ui_interface_actionwriteparquet.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

using namespace FormHarness;

// Compares the Parquet writer's form with a list of expected properties and then checks which page
// holds check boxes. The constructor names the form for FormTest, and facts() supplies the
// expected values, partly from rows written here and partly from helpers shared with other writer
// forms. The one slot of its own builds a separate form and looks for widgets that must be absent,
// which rows describing existing widgets do not cover.
class TestWriteParquet : public FormTest {
    Q_OBJECT

public:
    TestWriteParquet()
        : FormTest({underTest<Ui::Interface_ActionWriteParquet>(
              "writeParquet_teaser", "Interface_ActionWriteParquet", QSize(826, 191))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

private slots:
    void standardPageHasNoCheckBoxes();
};

QVector<Fact> TestWriteParquet::facts(const QString&) const
{
    using namespace SharedFacts;
    // Literal rows and shared helper results are joined into one list. The helpers take the name
    // of the page they describe: "tab" is the standard page and "tab_2" the advanced one. Units
    // stand in labels, as the spin boxes have empty suffixes: label_4 begins with the "KB" of
    // sbPageSize and goes on with the caption of sbRowGroupSize, so the row reads 16 KB and then 5
    // MB. Both spin boxes start at their minimum.
    return join({
        {
            {"Interface_ActionWriteParquet", "", "windowTitle", "Interface_ActionWriteParquet"},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{"Standard Parameters", "Advanced Parameters"}},
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
            {"tabWidget", "QTabWidget", "currentIndex", 0},
            {"tabWidget", "QTabWidget", "minimumHeight", 160},
        },
        fileNameRow("Parquet FileName:", "tab"),
        downloadRow("tab"),
        {
            {"label", "QLabel", "cell", "0,0,1,1"},
            {"wWeb", "QWidget", "cell", "1,0,1,3"},
            {"label_2", "QLabel", "text", "(Uncompressed) Page Size:"},
            {"label_2", "QLabel", "cell", "2,0,1,1"},
            {"sbPageSize", "QSpinBox", "minimum", 16},
            {"sbPageSize", "QSpinBox", "maximum", 999999999},
            {"sbPageSize", "QSpinBox", "value", 16},
            {"sbPageSize", "QSpinBox", "suffix", ""},
            {"sbPageSize", "QSpinBox", "layoutOrder",
             QStringList{"sbPageSize", "label_4", "sbRowGroupSize", "label_5", "<spacer>"}},
            {"label_4", "QLabel", "text", "KB          (Compressed) Row Group Size:"},
            {"sbRowGroupSize", "QSpinBox", "minimum", 5},
            {"sbRowGroupSize", "QSpinBox", "maximum", 999999999},
            {"sbRowGroupSize", "QSpinBox", "value", 5},
            {"sbRowGroupSize", "QSpinBox", "suffix", ""},
            {"label_5", "QLabel", "text", "MB"},
            {"label_3", "QLabel", "text", "Store Columns with the Key type as:  "},
            {"label_3", "QLabel", "layoutOrder",
             QStringList{"label_3", "cmbKeyStorage", "<spacer>"}},
            {"cmbKeyStorage", "QComboBox", "currentText",
             "Unsigned 32-Bit Integer (best option but Spark incompatible)"},
            {"tab_2", "QWidget", "minimumWidth", 550},
            {"cbCheckNameCollision", "QCheckBox", "cell", "0,0,1,1"},
            {"cbCreateDir", "QCheckBox", "cell", "1,0,1,2"},
            {"groupBox_2", "QGroupBox", "cell", "2,0,1,2"},
            {"groupBox_4", "QGroupBox", "cell", "3,0,1,2"},
            {"groupBox", "QGroupBox", "cell", "4,0,1,2"},
        },
        scrollArea("scrollArea", "tab_2", false),
        writerCheckBoxes("check for column name collision",
                         "Create ouput directory if it does not exists",
                         "scrollAreaWidgetContents"),
        columnSelection("groupBox_2"),
        rowSelection({"groupBox_4", "Row Selection", "Write", 4}),
        fileSplitting("groupBox", "Parquet"),
    });
}

void TestWriteParquet::standardPageHasNoCheckBoxes()
{
    const Built built = build("writeParquet_teaser");
    QVERIFY(built.form);
    auto* tabs = built.form->findChild<QTabWidget*>("tabWidget");
    QVERIFY(tabs);
    // The search goes through all descendants, so a check box nested in a group on this page would
    // be found too.
    QVERIFY(tabs->widget(0)->findChildren<QCheckBox*>().isEmpty());
    // Without its third row the splitting group has no advanced naming.
    QVERIFY(!built.form->findChild<QWidget*>("cbAdvancedNames"));
    // Looked up as a plain QWidget, so a widget of whatever class fails the test if it bears this
    // name.
    QVERIFY(!built.form->findChild<QWidget*>("widgetAN"));
    // The two are cbCheckNameCollision and cbCreateDir from facts(); adding a check box to the
    // page means changing this number.
    QCOMPARE(tabs->widget(1)->findChildren<QCheckBox*>().size(), 2);
}

QTEST_MAIN(TestWriteParquet)
#include "tst_writeparquet.moc"
