// The Parquet reader form.
#include "formtest.h"
#include "ui_interface_actionreadparquet.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QAbstractItemView>
#include <QTabWidget>
#include <QTest>

using namespace FormHarness;

// Checks the Parquet reader form against a table of expected property values and tries its column
// table on a live panel. The constructor ties the generated form class to a type key and an
// expected size, and columnTable() passes the same key to build(). facts() supplies the
// expectations as rows of object name, class, property and value. columnTable() covers what such
// rows can't express: the table's base class, its missing model and its height once shown.
class TestReadParquet : public FormTest {
    Q_OBJECT

public:
    TestReadParquet()
        : FormTest({underTest<Ui::Interface_ActionReadParquet>(
              "ReadParquet_teaser", "Interface_ActionReadParquet", QSize(555, 213))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

private slots:
    void columnTable();
};

// The argument is ignored because this class registers a single type. The rows for the file name
// group come from SharedFacts, which is given the names of the group box and of the page that
// holds it.
QVector<Fact> TestReadParquet::facts(const QString&) const
{
    // Cell values read row, column, row span, column span. The radio buttons and push buttons fill
    // columns 0 to 4 of row 0, so "1,0,1,5" puts the table below them across all five columns.
    return SharedFacts::fileNameGroup("groupBox1", "tab") +
           QVector<Fact>{
               {"Interface_ActionReadParquet", "", "windowTitle", "Interface_ActionReadParquet"},
               {"tabWidget", "QTabWidget", "tabs",
                QStringList{"Standard Parameters", "Column Selection"}},
               {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
               {"tabWidget", "QTabWidget", "currentIndex", 0},
               {"cmbFileName", "QComboBox", "sizePolicy",
                policy(QSizePolicy::Fixed, QSizePolicy::Fixed)},
               {"cmbFileName", "QComboBox", "parent", "groupBox1"},
               {"label", "QLabel", "text", "Read 64-bit Integers as a Column of the type: "},
               {"cmbInt64ToKey", "QComboBox", "items", QStringList{"Key", "Float"}},
               {"cmbInt64ToKey", "QComboBox", "currentText", "Key"},
               {"cbAbortMissing", "QCheckBox", "text", "Abort If File Missing   "},
               {"cbAbortMissing", "QCheckBox", "checked", false},
               {"cbOutputFilenames", "QCheckBox", "text",
                "Output Filenames as an additionnal column"},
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
               {"label", "QLabel", "layoutOrder",
                QStringList{"label", "cmbInt64ToKey", "<spacer>"}},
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
           };
}

void TestReadParquet::columnTable()
{
    // This test resizes and shows the panel and switches its tab, so it works on a panel of its
    // own.
    const Built built = build("ReadParquet_teaser");
    QVERIFY(built.form);
    // The lookup uses the Qt base class, so the test needs no declaration of MyTable. The
    // inherits() check then confirms by class name that the widget is a table view.
    auto* table = built.form->findChild<QAbstractItemView*>("tableView");
    QVERIFY(table);
    QVERIFY(table->inherits("QTableView"));
    // Building the panel must leave the view without a model.
    QVERIFY(!table->model());

    // However small the panel, the table keeps its 50 pixels.
    built.panel->resize(40, 40);
    built.panel->show();
    // The table sits on "tab_2", the page at index 1, while the form opens on index 0. Without
    // this switch the table would stay hidden and isVisible() would fail.
    built.form->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    QVERIFY(table->isVisible());
    // The second argument prints the actual height when the check fails.
    QVERIFY2(table->height() >= 50, qPrintable(QString::number(table->height())));
}

// The test class is declared in a .cpp file, so its generated moc code has to be included here,
// after the class.
QTEST_MAIN(TestReadParquet)
#include "tst_readparquet.moc"
