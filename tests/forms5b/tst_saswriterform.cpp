// SAS file writer form, built through the plug-in.
#include "formharness.h"
#include "formshape.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace FormHarness;

namespace {

// Checks the SAS writer form through a table of single properties and through tests that operate
// it. The pairs of radio button names defined here feed a second table, whose test makes sure that
// a choice in one pair leaves another pair alone. Further tests cover the string choice that
// starts empty, the limits of the f1 spin box, and push buttons that must not alter the form. As
// each run builds its own form, the tests may click freely without putting anything back.
const QString white = "QPushButton  { background-color: #FFFFFF; }";
// The order inside a pair matters, because radioPairs clicks the last name of the other pair. Here
// that is rbFloat24, which is not ticked at the start, so the click really changes something.
const QStringList floatPair{"rbFloat53", "rbFloat24"};
// Neither of these two starts ticked, unlike the other pairs, where the first name is the default.
const QStringList stringPair{"rbAbort", "rbTruncate"};
const QStringList columnPair{"rbProcessAllColumns", "rbProcessSelectedColumns"};
const QStringList rowPair{"rbWriteAllRows", "rbWriteSelectedRows"};

// Builds the expected value for a sizePolicy fact. Two size policies are equal only if their
// stretch factors agree too, so a widget with stretch needs the third argument, as the f1 and f2
// spin boxes do with 1.
QVariant policy(QSizePolicy::Policy h, QSizePolicy::Policy v, int horizontalStretch = 0)
{
    QSizePolicy p(h, v);
    p.setHorizontalStretch(horizontalStretch);
    return QVariant::fromValue(p);
}

} // namespace

class SasWriterForm : public QObject {
    Q_OBJECT
private slots:
    void facts_data();
    void facts();
    void radioPairs_data();
    void radioPairs();
    void noStringChoiceAtSetUp();
    void securityFactorF1Steps();
    void buttonsChangeNothing();
};

// Rows for facts(), grouped by page in the order the tabs appear.
void SasWriterForm::facts_data()
{
    addFactColumns();
    // The f1 box is checked both as number 1.2 and as text 1.20, since two decimals are displayed.
    // With the starting factors 1.2 and 10, the formula in label_2 gives 20 x 1.2 + 10 = 34 for an
    // observed length of 20, and 1 x 1.2 + 10 = 11.2 for an empty column. The unticked rows for
    // both rbAbort and rbTruncate are intended: noStringChoiceAtSetUp relies on the same state.
    addFacts({
        {"Interface_ActionWriteSAS", "", "windowTitle", "Interface_ActionWriteSAS"},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "String Columns", "Advanced Parameters"}},
        // The second page is the one named tab_3.
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_3", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "minimumHeight", 160},
        // Standard Parameters.
        {"label", "QLabel", "text", "FileName:"},
        {"leFilename", "QLineEdit", "text", ""},
        {"leFilename", "QLineEdit", "parent", "tab"},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"wWeb", "QWidget", "parent", "tab"},
        {"pbDownload", "QPushButton", "text", " Download Destination File "},
        {"pbDownload", "QPushButton", "parent", "wWeb"},
        {"label_6", "QLabel", "text", "Column's Names:"},
        {"label_6", "QLabel", "sizePolicy", policy(QSizePolicy::Fixed, QSizePolicy::Preferred)},
        {"cmbColumnName", "QComboBox", "currentText",
         "Use the same Column Names as in Brivanto (possibly truncated) "},
        {"groupBox", "QGroupBox", "title", "Column Storage options"},
        {"labelKey", "QLabel", "text", "Store \"Key\" columns as:  "},
        {"cmbKeyStorage", "QComboBox", "currentText", "Unsigned 32-Bit Integer (best option)"},
        {"cmbKeyStorage", "QComboBox", "parent", "groupBox"},
        {"labelFloat", "QLabel", "text", "Store \"Float\" columns as:  "},
        {"rbFloat53", "QRadioButton", "text", "use \"DOUBLE\" (64 bits)"},
        {"rbFloat53", "QRadioButton", "checked", true},
        {"rbFloat24", "QRadioButton", "text", "use \"FLOAT\" (32 bits)"},
        {"rbFloat24", "QRadioButton", "checked", false},
        {"label_8", "QLabel", "text", "When a \"String\" column is too small:   "},
        {"rbAbort", "QRadioButton", "text", "Abort Execution"},
        {"rbAbort", "QRadioButton", "checked", false},
        {"rbTruncate", "QRadioButton", "text", "Truncate with Warnings"},
        {"rbTruncate", "QRadioButton", "checked", false},
        // String Columns.
        {"pbComputeNewObservedLen", "QPushButton", "text",
         "Compute New \"Observed Length\" for All Strings"},
        {"pbComputeNewObservedLen", "QPushButton", "parent", "tab_3"},
        {"pbUseAllSuggestedLen", "QPushButton", "text",
         "Use All \"Suggested Length\" as \"Final Length\""},
        {"label_2", "QLabel", "text",
         "Suggested Length of Text Field= max(observed_length,1) x security_factor_f1 + "
         "security_factor_f2"},
        {"label_4", "QLabel", "text", "f1:"},
        {"dsbVarCharF1", "QDoubleSpinBox", "minimum", 0.0},
        {"dsbVarCharF1", "QDoubleSpinBox", "maximum", 10.0},
        {"dsbVarCharF1", "QDoubleSpinBox", "singleStep", 0.1},
        {"dsbVarCharF1", "QDoubleSpinBox", "decimals", 2},
        {"dsbVarCharF1", "QDoubleSpinBox", "value", 1.2},
        {"dsbVarCharF1", "QDoubleSpinBox", "text", "1.20"},
        {"dsbVarCharF1", "QDoubleSpinBox", "sizePolicy",
         policy(QSizePolicy::Minimum, QSizePolicy::Fixed, 1)},
        {"label_5", "QLabel", "text", "f2:"},
        {"sbVarCharF2", "QSpinBox", "minimum", 0},
        {"sbVarCharF2", "QSpinBox", "maximum", 9999},
        {"sbVarCharF2", "QSpinBox", "value", 10},
        {"sbVarCharF2", "QSpinBox", "sizePolicy",
         policy(QSizePolicy::Minimum, QSizePolicy::Fixed, 1)},
        {"pbCopyLens", "QPushButton", "text", "Copy \"Suggested Length\" into \"Final Length\""},
        {"pbAdd", "QPushButton", "text", "Add Column"},
        {"pbRemove", "QPushButton", "text", "Remove"},
        {"tableView", "MyTable", "parent", "tab_3"},
        {"tableView", "MyTable", "selectionBehavior", "SelectRows"},
        // Advanced Parameters.
        {"tab_2", "QWidget", "minimumWidth", 550},
        {"scrollArea", "QScrollArea", "parent", "tab_2"},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        {"cbCheckNameCollision", "QCheckBox", "text", "check for column name collision"},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbCheckNameCollision", "QCheckBox", "parent", "scrollAreaWidgetContents"},
        {"cbCreateDir", "QCheckBox", "text", "Create ouput directory if it does not exists"},
        {"cbCreateDir", "QCheckBox", "checked", false},
        {"groupBox_2", "QGroupBox", "title", "Column Selection"},
        {"rbProcessAllColumns", "QRadioButton", "text", "Write all columns"},
        {"rbProcessAllColumns", "QRadioButton", "checked", true},
        {"rbProcessSelectedColumns", "QRadioButton", "text", "Write only these columns:"},
        {"pbColumnSelectionList", "QPushButton", "text", "..."},
        {"pbColumnSelectionList", "QPushButton", "styleSheet", white},
        {"groupBox_4", "QGroupBox", "title", "Row Selection"},
        {"rbWriteAllRows", "QRadioButton", "text", "Write all rows"},
        {"rbWriteAllRows", "QRadioButton", "checked", true},
        {"rbWriteSelectedRows", "QRadioButton", "text", "Write only the rows where"},
        {"pbTestVar", "QPushButton", "text", ""},
        {"pbTestVar", "QPushButton", "styleSheet", white},
        {"lblEqualTo", "QLabel", "text", "is equal to:"},
        {"leEqualValue", "QLineEdit", "text", ""},
    });
}

void SasWriterForm::facts()
{
    const Built built = build("writeSAS_teaser");
    // Returns an empty text when the property matches, otherwise the message shown below.
    const QString problem = verifyFact(built.form);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Names the pair under test and the pair that must stay as it is.
void SasWriterForm::radioPairs_data()
{
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QStringList>("other");
    // The two pairs of the storage group share one parent, yet are separate choices.
    QTest::newRow("float, then string") << floatPair << stringPair;
    // The float and string pairs are run in both directions, as they are the ones at risk: Qt
    // makes radio buttons with one parent exclusive by default unless button groups separate them.
    QTest::newRow("string, then float") << stringPair << floatPair;
    QTest::newRow("columns, then rows") << columnPair << rowPair;
    // This row and the next pair a choice on the advanced page with one on the first page.
    QTest::newRow("columns, then float") << columnPair << floatPair;
    QTest::newRow("rows, then string") << rowPair << stringPair;
}

// Clicks the last button of the other pair before checking. In the row "float, then string" that
// ticks rbTruncate, so the string pair has a selection that could be lost; without the click it
// would have none, and a wrongly cleared button would go unnoticed.
void SasWriterForm::radioPairs()
{
    QFETCH(QStringList, set);
    QFETCH(QStringList, other);
    const Built built = build("writeSAS_teaser");
    QVERIFY(built.form);
    // Give the other pair a choice first, so a stray unselect would show.
    built.form->findChild<QAbstractButton*>(other.last())->click();
    // Runs before the exclusiveness check, while the other pair still holds the choice just made.
    QString problem = checkIndependent(built.form, set, other);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = checkExclusive(built.form, set);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Starts with neither string button ticked, then picks one and looks at the effect on its partner
// and on the float pair in the same group box.
void SasWriterForm::noStringChoiceAtSetUp()
{
    const Built built = build("writeSAS_teaser");
    QVERIFY(built.form);
    auto* abort = built.form->findChild<QAbstractButton*>("rbAbort");
    auto* truncate = built.form->findChild<QAbstractButton*>("rbTruncate");
    QVERIFY(abort && truncate);
    QVERIFY(!abort->isChecked() && !truncate->isChecked());
    // Aims at the indicator near the left edge, because the centre of a wide radio button may lie
    // outside the area that reacts.
    QTest::mouseClick(truncate, Qt::LeftButton, {}, QPoint(4, truncate->height() / 2));
    QVERIFY(truncate->isChecked());
    QVERIFY(!abort->isChecked());
    // The float default must survive the click, although all four buttons share one parent.
    QVERIFY(built.form->findChild<QAbstractButton*>("rbFloat53")->isChecked());
}

// Walks the f1 box through an ordinary step and both ends of its range, 0 to 10, with a step of
// 0.1.
void SasWriterForm::securityFactorF1Steps()
{
    const Built built = build("writeSAS_teaser");
    QVERIFY(built.form);
    auto* f1 = built.form->findChild<QDoubleSpinBox*>("dsbVarCharF1");
    QVERIFY(f1);
    // One key press adds a single step: 1.2 becomes 1.3, displayed with two decimals.
    QTest::keyClick(f1, Qt::Key_Up);
    QCOMPARE(f1->text(), QStringLiteral("1.30"));
    // Half a step below the maximum: 9.95 + 0.1 would be 10.05, so the box has to stop at 10.
    f1->setValue(9.95);
    QTest::keyClick(f1, Qt::Key_Up);
    QCOMPARE(f1->value(), 10.0);
    // A further press at the limit must neither pass it nor wrap round to 0.
    QTest::keyClick(f1, Qt::Key_Up);
    QCOMPARE(f1->value(), 10.0);
    // The same at the lower end: 0.05 - 0.1 would be -0.05, so the value is held at 0.
    f1->setValue(0.05);
    QTest::keyClick(f1, Qt::Key_Down);
    QCOMPARE(f1->value(), 0.0);
    QCOMPARE(f1->text(), QStringLiteral("0.00"));
}

// Compares a description of the whole form from before and after clicking nine push buttons.
void SasWriterForm::buttonsChangeNothing()
{
    const Built built = build("writeSAS_teaser");
    QVERIFY(built.form);
    const int all = FormShape::WithTexts | FormShape::WithObjectNames;
    // Has to be taken before the first click, as it is the reference for the comparison after the
    // loop.
    const QStringList before = FormShape::describe(built.form, all);
    for (const char* name :
         {"pbComputeNewObservedLen", "pbUseAllSuggestedLen", "pbCopyLens", "pbAdd", "pbRemove",
          "pbBrowse", "pbDownload", "pbColumnSelectionList", "pbTestVar"}) {
        auto* button = built.form->findChild<QAbstractButton*>(name);
        QVERIFY2(button, name);
        // A new spy for each button, connected before the click, so its count starts at 0.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        // Exactly one signal shows that the button was enabled and hit; otherwise an unchanged
        // form would prove nothing.
        QCOMPARE(clicked.count(), 1);
    }
    // Joined into one text, so that QCOMPARE compares and reports strings instead of list
    // elements.
    QCOMPARE(FormShape::describe(built.form, all).join('\n'), before.join('\n'));
    auto* table = built.form->findChild<QAbstractItemView*>("tableView");
    QVERIFY(table);
    // Adding, removing and copying must not have given the table a model either.
    QVERIFY(!table->model());
}

QTEST_MAIN(SasWriterForm)
#include "tst_saswriterform.moc"
