// SAS file writer form, built through the plug-in.
#include "formchecks.h"
#include "formtest.h"
#include "ui_interface_actionwritesas.h"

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

// Checks the SAS writer's form, most of it by comparing widgets with the rows that facts()
// returns. FormTest gets the form's type, name and size from the constructor. The slots add what a
// list of start values cannot show: how the radio buttons react to a click, how the factor f1
// steps and stops at its limits, and that no tool tips are set. Each slot builds its own form, so
// a click or a changed value does not carry over to the next one.
const QString white = FormHarness::whiteButtonStyle;

} // namespace

class TestWriteSas : public FormTest {
    Q_OBJECT

public:
    TestWriteSas()
        : FormTest({underTest<Ui::Interface_ActionWriteSAS>(
              "writeSAS_teaser", "Interface_ActionWriteSAS", QSize(850, 295))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

private slots:
    void noStringChoiceAtSetUp();
    void securityFactorF1Steps();
    void noToolTips();
};

QVector<Fact> TestWriteSas::facts(const QString&) const
{
    using namespace SharedFacts;
    // Joins the rows written here with those from shared helpers. The two factors belong to the
    // formula in label_2: with the start values 1.2 and 10, an observed length of 20 gives 20 x
    // 1.2 + 10 = 34, and the max() makes an observed length of 0 count as 1. The value 1.2 shows
    // as "1.20" because the box has two decimals. rbAbort and rbTruncate both start unchecked,
    // unlike the float pair, where rbFloat53 is on. Widgets in a nested row are described by
    // layoutOrder, the others by their grid cell.
    return join({
        {
            {"Interface_ActionWriteSAS", "", "windowTitle", "Interface_ActionWriteSAS"},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{"Standard Parameters", "String Columns", "Advanced Parameters"}},
            // The second page is the one named tab_3.
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_3", "tab_2"}},
            {"tabWidget", "QTabWidget", "currentIndex", 0},
            {"tabWidget", "QTabWidget", "minimumHeight", 160},
            // Standard Parameters.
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
            {"pbCopyLens", "QPushButton", "text",
             "Copy \"Suggested Length\" into \"Final Length\""},
            {"pbAdd", "QPushButton", "text", "Add Column"},
            {"pbRemove", "QPushButton", "text", "Remove"},
            {"tableView", "MyTable", "parent", "tab_3"},
            {"tableView", "MyTable", "selectionBehavior", "SelectRows"},
            // Advanced Parameters.
            {"tab_2", "QWidget", "minimumWidth", 550},
            {"pbColumnSelectionList", "QPushButton", "styleSheet", white},
            // Where the rows stand.
            {"label", "QLabel", "cell", "0,0,1,1"},
            {"wWeb", "QWidget", "cell", "1,0,1,3"},
            {"label_6", "QLabel", "layoutOrder", QStringList{"label_6", "cmbColumnName"}},
            {"groupBox", "QGroupBox", "cell", "3,0,1,3"},
            {"cmbKeyStorage", "QComboBox", "cell", "0,1,1,2"},
            {"rbFloat53", "QRadioButton", "cell", "1,1,1,1"},
            {"rbFloat24", "QRadioButton", "cell", "1,2,1,1"},
            {"rbAbort", "QRadioButton", "cell", "2,1,1,1"},
            {"rbTruncate", "QRadioButton", "cell", "2,2,1,1"},
            {"pbComputeNewObservedLen", "QPushButton", "layoutOrder",
             QStringList{"<spacer>", "pbComputeNewObservedLen", "pbUseAllSuggestedLen"}},
            {"label_2", "QLabel", "cell", "1,0,1,5"},
            {"label_2", "QLabel", "alignment", "AlignLeading|AlignVCenter"},
            {"label_4", "QLabel", "cell", "2,0,1,1"},
            {"dsbVarCharF1", "QDoubleSpinBox", "cell", "2,1,1,1"},
            {"label_5", "QLabel", "cell", "2,2,1,1"},
            {"sbVarCharF2", "QSpinBox", "cell", "2,3,1,1"},
            {"pbCopyLens", "QPushButton", "layoutOrder",
             QStringList{"pbCopyLens", "<spacer>", "pbAdd", "pbRemove"}},
            {"tableView", "MyTable", "cell", "4,0,1,5"},
            {"cbCheckNameCollision", "QCheckBox", "cell", "0,0,1,1"},
            {"cbCreateDir", "QCheckBox", "cell", "1,0,1,2"},
            {"groupBox_2", "QGroupBox", "cell", "2,0,1,2"},
            {"groupBox_4", "QGroupBox", "cell", "3,0,1,2"},
            {"rbWriteAllRows", "QRadioButton", "cell", "0,0,1,4"},
        },
        fileNameRow("FileName:", "tab"),
        downloadRow("tab"),
        scrollArea("scrollArea", "tab_2", false),
        writerCheckBoxes("check for column name collision",
                         "Create ouput directory if it does not exists",
                         "scrollAreaWidgetContents"),
        columnSelection("groupBox_2"),
        rowSelection({"groupBox_4", "Row Selection", "Write", 4}),
    });
}

void TestWriteSas::noStringChoiceAtSetUp()
{
    const Built built = build("writeSAS_teaser");
    QVERIFY(built.form);
    auto* abort = built.form->findChild<QAbstractButton*>("rbAbort");
    auto* truncate = built.form->findChild<QAbstractButton*>("rbTruncate");
    // Both pointers are used without further checks below, so a renamed button has to end the slot
    // here.
    QVERIFY(abort && truncate);
    // Neither answer is preselected, so code that reads this pair must be ready to find both
    // buttons off.
    QVERIFY(!abort->isChecked() && !truncate->isChecked());
    // Aims 4 pixels from the left edge, on the indicator, because a radio button stretched by its
    // layout ignores clicks beyond its indicator and text.
    QTest::mouseClick(truncate, Qt::LeftButton, {}, QPoint(4, truncate->height() / 2));
    QVERIFY(truncate->isChecked());
    QVERIFY(!abort->isChecked());
    // Radio buttons under one parent exclude each other unless they are put into separate button
    // groups. If the two pairs were ever merged, the click on rbTruncate would switch rbFloat53
    // off, and this line would notice.
    QVERIFY(built.form->findChild<QAbstractButton*>("rbFloat53")->isChecked());
}

void TestWriteSas::securityFactorF1Steps()
{
    const Built built = build("writeSAS_teaser");
    QVERIFY(built.form);
    auto* f1 = built.form->findChild<QDoubleSpinBox*>("dsbVarCharF1");
    QVERIFY(f1);
    // The Up key adds one single step of 0.1, taking the start value from 1.20 to 1.30.
    QTest::keyClick(f1, Qt::Key_Up);
    // Comparing the text also checks that two decimals are shown.
    QCOMPARE(f1->text(), QStringLiteral("1.30"));
    // Less than one step below the maximum: 9.95 + 0.1 would be 10.05, so the box has to stop at
    // 10.0 instead of refusing the step.
    f1->setValue(9.95);
    QTest::keyClick(f1, Qt::Key_Up);
    QCOMPARE(f1->value(), 10.0);
    // A second press at the limit shows that the value stays there and does not wrap round to 0.
    QTest::keyClick(f1, Qt::Key_Up);
    QCOMPARE(f1->value(), 10.0);
    // The same at the lower end: 0.05 - 0.1 would be negative, and the minimum of 0.0 holds it.
    f1->setValue(0.05);
    QTest::keyClick(f1, Qt::Key_Down);
    QCOMPARE(f1->value(), 0.0);
    // The limit keeps both decimals in the display too, and no minus sign is left over from the
    // step below zero.
    QCOMPARE(f1->text(), QStringLiteral("0.00"));
}

void TestWriteSas::noToolTips()
{
    const Built built = build("writeSAS_teaser");
    QVERIFY(built.form);
    // Covers the whole form in one call, so a tool tip added to one of its widgets later on has to
    // be allowed for here.
    FORM_VERIFY(FormHarness::checkNoToolTips(built.form));
}

QTEST_MAIN(TestWriteSas)
#include "tst_writesas.moc"
