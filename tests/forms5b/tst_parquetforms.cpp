// Parquet reader and writer forms, built through the plug-in.
#include "formharness.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QSizePolicy>
#include <QTabWidget>
#include <QTest>

using namespace FormHarness;

namespace {

const QString white = "QPushButton  { background-color: #FFFFFF; }";

QVariant policy(QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    return QVariant::fromValue(QSizePolicy(h, v));
}

} // namespace

class ParquetForms : public QObject {
    Q_OBJECT
private slots:
    void readerFacts_data();
    void readerFacts();
    void readerColumnChoiceIsExclusive();
    void readerColumnTable();
    void writerFacts_data();
    void writerFacts();
    void writerRadioSets();
    void writerStandardPageHasNoCheckBoxes();
};

void ParquetForms::readerFacts_data()
{
    addFactColumns();
    addFacts({
        {"Interface_ActionReadParquet", "", "windowTitle", "Interface_ActionReadParquet"},
        {"tabWidget", "QTabWidget", "tabs", QStringList{"Standard Parameters", "Column Selection"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"groupBox1", "QGroupBox", "title", "FileName"},
        {"groupBox1", "QGroupBox", "parent", "tab"},
        {"cmbFileName", "QComboBox", "items", QStringList{"Constant Filename:", "From input pin"}},
        {"cmbFileName", "QComboBox", "currentIndex", 0},
        {"cmbFileName", "QComboBox", "minimumWidth", 135},
        {"cmbFileName", "QComboBox", "sizePolicy", policy(QSizePolicy::Fixed, QSizePolicy::Fixed)},
        {"cmbFileName", "QComboBox", "styleSheet", "QComboBox  { background-color: #FFFFFF; }"},
        {"cmbFileName", "QComboBox", "frame", false},
        {"cmbFileName", "QComboBox", "parent", "groupBox1"},
        {"leFilename", "QLineEdit", "text", ""},
        {"leFilename", "QLineEdit", "parent", "groupBox1"},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"label", "QLabel", "text", "Read 64-bit Integers as a Column of the type: "},
        {"cmbInt64ToKey", "QComboBox", "items", QStringList{"Key", "Float"}},
        {"cmbInt64ToKey", "QComboBox", "currentText", "Key"},
        {"cbAbortMissing", "QCheckBox", "text", "Abort If File Missing   "},
        {"cbAbortMissing", "QCheckBox", "checked", false},
        {"cbOutputFilenames", "QCheckBox", "text", "Output Filenames as an additionnal column"},
        {"cbOutputFilenames", "QCheckBox", "checked", false},
        {"rbReallAllColumns", "QRadioButton", "text", "Read All Columns"},
        {"rbReallAllColumns", "QRadioButton", "checked", true},
        {"rbFromSecondPin", "QRadioButton", "text", "From second input pin"},
        {"rbFromSecondPin", "QRadioButton", "checked", false},
        {"rbCustomColumns", "QRadioButton", "text", "Custom Selection:"},
        {"rbCustomColumns", "QRadioButton", "checked", false},
        {"pbAddColumns", "QPushButton", "text", "Add Columns"},
        {"pbRemoveColumns", "QPushButton", "text", "Remove"},
        {"tableView", "MyTable", "parent", "tab_2"},
        {"tableView", "MyTable", "minimumHeight", 50},
    });
}

void ParquetForms::readerFacts()
{
    const Built built = build("ReadParquet_teaser");
    const QString problem = verifyFact(built.form);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ParquetForms::readerColumnChoiceIsExclusive()
{
    const Built built = build("ReadParquet_teaser");
    QVERIFY(built.form);
    const QString problem =
        checkExclusive(built.form, {"rbFromSecondPin", "rbCustomColumns", "rbReallAllColumns"});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ParquetForms::readerColumnTable()
{
    const Built built = build("ReadParquet_teaser");
    QVERIFY(built.form);
    auto* table = built.form->findChild<QAbstractItemView*>("tableView");
    QVERIFY(table);
    QVERIFY(table->inherits("QTableView"));
    QVERIFY(!table->model());

    // However small the panel, the table keeps its 50 pixels.
    built.panel->resize(40, 40);
    built.panel->show();
    built.form->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    QVERIFY(table->isVisible());
    QVERIFY2(table->height() >= 50, qPrintable(QString::number(table->height())));
}

void ParquetForms::writerFacts_data()
{
    addFactColumns();
    addFacts({
        {"Interface_ActionWriteParquet", "", "windowTitle", "Interface_ActionWriteParquet"},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Advanced Parameters"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "minimumHeight", 160},
        {"label", "QLabel", "text", "Parquet FileName:"},
        {"label", "QLabel", "parent", "tab"},
        {"leFilename", "QLineEdit", "text", ""},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"wWeb", "QWidget", "parent", "tab"},
        {"pbDownload", "QPushButton", "text", " Download Destination File "},
        {"pbDownload", "QPushButton", "parent", "wWeb"},
        {"label_2", "QLabel", "text", "(Uncompressed) Page Size:"},
        {"sbPageSize", "QSpinBox", "minimum", 16},
        {"sbPageSize", "QSpinBox", "maximum", 999999999},
        {"sbPageSize", "QSpinBox", "value", 16},
        {"sbPageSize", "QSpinBox", "suffix", ""},
        {"label_4", "QLabel", "text", "KB          (Compressed) Row Group Size:"},
        {"sbRowGroupSize", "QSpinBox", "minimum", 5},
        {"sbRowGroupSize", "QSpinBox", "maximum", 999999999},
        {"sbRowGroupSize", "QSpinBox", "value", 5},
        {"sbRowGroupSize", "QSpinBox", "suffix", ""},
        {"label_5", "QLabel", "text", "MB"},
        {"label_3", "QLabel", "text", "Store Columns with the Key type as:  "},
        {"cmbKeyStorage", "QComboBox", "currentText",
         "Unsigned 32-Bit Integer (best option but Spark incompatible)"},
        {"tab_2", "QWidget", "minimumWidth", 550},
        {"scrollArea", "QScrollArea", "parent", "tab_2"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"cbCheckNameCollision", "QCheckBox", "text", "check for column name collision"},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbCheckNameCollision", "QCheckBox", "parent", "scrollAreaWidgetContents"},
        {"cbCreateDir", "QCheckBox", "text", "Create ouput directory if it does not exists"},
        {"cbCreateDir", "QCheckBox", "checked", false},
        {"cbCreateDir", "QCheckBox", "parent", "scrollAreaWidgetContents"},
        {"groupBox_2", "QGroupBox", "title", "Column Selection"},
        {"rbProcessAllColumns", "QRadioButton", "text", "Write all columns"},
        {"rbProcessAllColumns", "QRadioButton", "checked", true},
        {"rbProcessSelectedColumns", "QRadioButton", "text", "Write only these columns:"},
        {"rbProcessSelectedColumns", "QRadioButton", "checked", false},
        {"pbColumnSelectionList", "QPushButton", "text", "..."},
        {"pbColumnSelectionList", "QPushButton", "parent", "groupBox_2"},
        {"groupBox_4", "QGroupBox", "title", "Row Selection"},
        {"rbWriteAllRows", "QRadioButton", "text", "Write all rows"},
        {"rbWriteAllRows", "QRadioButton", "checked", true},
        {"rbWriteSelectedRows", "QRadioButton", "text", "Write only the rows where"},
        {"pbTestVar", "QPushButton", "text", ""},
        {"pbTestVar", "QPushButton", "styleSheet", white},
        {"lblEqualTo", "QLabel", "text", "is equal to:"},
        {"leEqualValue", "QLineEdit", "text", ""},
        {"leEqualValue", "QLineEdit", "parent", "groupBox_4"},
        {"groupBox", "QGroupBox", "title", "Parquet file splitting"},
        {"rbOneFile", "QRadioButton", "text", "Create one Parquet File (do not split)"},
        {"rbOneFile", "QRadioButton", "checked", true},
        {"rbSplitOnVariable", "QRadioButton", "text",
         "Split into several Parquet files based on the variable:"},
        {"rbSplitOnVariable", "QRadioButton", "checked", false},
        {"pbSplitVariable", "QPushButton", "text", ""},
        {"pbSplitVariable", "QPushButton", "styleSheet", white},
        {"pbSplitVariable", "QPushButton", "parent", "groupBox"},
    });
}

void ParquetForms::writerFacts()
{
    const Built built = build("writeParquet_teaser");
    const QString problem = verifyFact(built.form);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void ParquetForms::writerRadioSets()
{
    const Built built = build("writeParquet_teaser");
    QVERIFY(built.form);
    const QStringList columns{"rbProcessSelectedColumns", "rbProcessAllColumns"};
    const QStringList rows{"rbWriteSelectedRows", "rbWriteAllRows"};
    const QStringList split{"rbSplitOnVariable", "rbOneFile"};
    for (const QStringList& set : {columns, rows, split}) {
        const QString problem = checkExclusive(built.form, set);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    for (const auto& pair :
         {qMakePair(columns, rows), qMakePair(rows, split), qMakePair(split, columns)}) {
        const QString problem = checkIndependent(built.form, pair.first, pair.second);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void ParquetForms::writerStandardPageHasNoCheckBoxes()
{
    const Built built = build("writeParquet_teaser");
    QVERIFY(built.form);
    auto* tabs = built.form->findChild<QTabWidget*>("tabWidget");
    QVERIFY(tabs);
    QVERIFY(tabs->widget(0)->findChildren<QCheckBox*>().isEmpty());
    // Without its third row the splitting group has no advanced naming.
    QVERIFY(!built.form->findChild<QWidget*>("cbAdvancedNames"));
    QVERIFY(!built.form->findChild<QWidget*>("widgetAN"));
    QCOMPARE(tabs->widget(1)->findChildren<QCheckBox*>().size(), 2);
}

QTEST_MAIN(ParquetForms)
#include "tst_parquetforms.moc"
