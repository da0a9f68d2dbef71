// Parquet reader and writer forms, built through the plug-in.
#include "formharness.h"
#include "groupfacts.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QSizePolicy>
#include <QTabWidget>
#include <QTest>

using namespace FormHarness;

// Checks the Parquet reader and writer forms object by object. The two _data functions list
// expected properties as rows of object name, class, property and value, and the test sharing the
// name runs once per row on a form built anew, so no run sees what another changed. The remaining
// tests cover what a single property can't tell: the height the table gets once shown, its missing
// model, and which page holds the check boxes.
class ParquetForms : public QObject {
    Q_OBJECT
private slots:
    void readerFacts_data();
    void readerFacts();
    void readerColumnTable();
    void writerFacts_data();
    void writerFacts();
    void writerStandardPageHasNoCheckBoxes();
};

// Qt Test pairs this with readerFacts through the _data suffix, so the two have to be renamed
// together.
void ParquetForms::readerFacts_data()
{
    // The columns have to exist before a row can be added.
    addFactColumns();
    // A cell reads row, column, row span, column span: the table's 1,0,1,5 puts it in row 1 across
    // columns 0 to 4, below the three radio buttons and two push buttons at 0,0 to 0,4. A
    // layoutOrder names the whole run of neighbours, spacers included, so a widget added to such a
    // run needs its place in the list.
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
        // Where the rows stand.
        {"groupBox1", "QGroupBox", "cell", "0,0,1,1"},
        {"cmbFileName", "QComboBox", "layoutOrder",
         QStringList{"cmbFileName", "leFilename", "pbBrowse"}},
        {"label", "QLabel", "layoutOrder", QStringList{"label", "cmbInt64ToKey", "<spacer>"}},
        {"cbAbortMissing", "QCheckBox", "layoutOrder",
         QStringList{"cbAbortMissing", "cbOutputFilenames", "<spacer>"}},
        {"cbOutputFilenames", "QCheckBox", "sizePolicy",
         policy(QSizePolicy::Fixed, QSizePolicy::Fixed)},
        {"rbReallAllColumns", "QRadioButton", "cell", "0,0,1,1"},
        {"rbFromSecondPin", "QRadioButton", "cell", "0,1,1,1"},
        {"rbCustomColumns", "QRadioButton", "cell", "0,2,1,1"},
        {"pbAddColumns", "QPushButton", "cell", "0,3,1,1"},
        {"pbRemoveColumns", "QPushButton", "cell", "0,4,1,1"},
        {"tableView", "MyTable", "cell", "1,0,1,5"},
    });
}

void ParquetForms::readerFacts()
{
    const Built built = build("ReadParquet_teaser");
    // Only the form is passed; the fact to compare comes from the current data row.
    FORM_VERIFY(verifyFact(built.form));
}

void ParquetForms::readerColumnTable()
{
    // The panel hangs on a smart pointer inside built, so built has to stay in scope as long as
    // the widgets are used.
    const Built built = build("ReadParquet_teaser");
    QVERIFY(built.form);
    auto* table = built.form->findChild<QAbstractItemView*>("tableView");
    QVERIFY(table);
    // The class is asked for by name through the meta-object, which needs no header for MyTable.
    QVERIFY(table->inherits("QTableView"));
    QVERIFY(!table->model());

    // However small the panel, the table keeps its 50 pixels.
    built.panel->resize(40, 40);
    // The window has to be shown and the second page made current before measuring: a tab widget
    // hides its other pages, and a hidden page has no settled layout.
    built.panel->show();
    built.form->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
    // Waits for the window system; on a timeout this is false and the test stops before it reads a
    // height.
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    // True only if the ancestors are visible too, so it also proves that the page switch worked.
    QVERIFY(table->isVisible());
    // The layout may give more than the minimum, hence no exact comparison; the message shows the
    // height found.
    QVERIFY2(table->height() >= 50, qPrintable(QString::number(table->height())));
}

void ParquetForms::writerFacts_data()
{
    using namespace GroupFacts;
    // Kept local to this function, so that the short names of the shared row builders don't spread
    // over the file.
    addFactColumns();
    // Joins the rows special to this form with shared ones, which take the object names and
    // parents that differ here. The false for scrollArea leaves out the demand for a switched-off
    // horizontal bar. Both spin boxes start at their minimum, 16 and 5, so a changed minimum needs
    // a changed value row as well. On the second page the cells count rows 0 to 4: two check
    // boxes, then three groups.
    addFacts(join({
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
        writerCheckBoxes("check for column name collision", "scrollAreaWidgetContents"),
        columnSelection("groupBox_2"),
        rowSelection("groupBox_4"),
        fileSplitting("groupBox", "Parquet"),
    }));
}

void ParquetForms::writerFacts()
{
    // The name starts with a small w, unlike the reader's capital R; both are passed on exactly as
    // written.
    const Built built = build("writeParquet_teaser");
    FORM_VERIFY(verifyFact(built.form));
}

void ParquetForms::writerStandardPageHasNoCheckBoxes()
{
    const Built built = build("writeParquet_teaser");
    QVERIFY(built.form);
    auto* tabs = built.form->findChild<QTabWidget*>("tabWidget");
    QVERIFY(tabs);
    // findChildren searches the whole subtree, so a check box nested in wWeb would be found too.
    QVERIFY(tabs->widget(0)->findChildren<QCheckBox*>().isEmpty());
    // Without its third row the splitting group has no advanced naming.
    QVERIFY(!built.form->findChild<QWidget*>("cbAdvancedNames"));
    QVERIFY(!built.form->findChild<QWidget*>("widgetAN"));
    // The two are cbCheckNameCollision and cbCreateDir from writerCheckBoxes; a further check box
    // anywhere on this page breaks the count.
    QCOMPARE(tabs->widget(1)->findChildren<QCheckBox*>().size(), 2);
}

// Supplies main with a QApplication, which widgets need. The moc include has to follow because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(ParquetForms)
#include "tst_parquetforms.moc"
