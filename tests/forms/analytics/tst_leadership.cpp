// The leadership form: the matrix of six independent algorithm boxes, the stopping criteria,
// its arc selection group on pin 0 and the community columns on pin 1.
#include "formtest.h"
#include "ui_interface_actionleadership.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QCheckBox>
#include <QKeySequence>
#include <QTabWidget>
#include <QtTest>

using namespace FormHarness;

namespace {

// Holds the form to a table of expected widget properties and a set of behaviour cases, both
// handed to FormTest through its overrides, then drives the widgets in private slots. Slots that
// change a widget build their own panel from kType, while the tab text slot just reads what form()
// returns. kAlgorithms feeds the property table, the inert button list and the click test, so all
// three follow one order of the boxes.
const QString kType = QStringLiteral("Leadership_teaser");
const QString kForm = QStringLiteral("Interface_ActionLeadership");

// The position in this list gives each box its expected caption and grid cell in formFacts, so
// inserting or reordering a name changes what is expected of the others.
const QStringList kAlgorithms = {"cbAlgo1", "cbAlgo2", "cbAlgo3", "cbAlgo4", "cbAlgo5", "cbAlgo6"};

// A row reads object name, class, property, expected value; the form's own row leaves the class
// empty. Cells read row, column, row span, column span: label_3 at "0,1,1,3" lies over columns 1
// to 3, above the three headings in row 1.
QVector<Fact> formFacts()
{
    QVector<Fact> f = {
        {kForm, "", "windowTitle", kForm},
        {"tabWidget", "QTabWidget", "minimumHeight", 150},
        {"tabWidget", "QTabWidget", "layoutName", "horizontalLayout"},
        // The doubled ampersand shows one ampersand.
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Connections && Communities"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},

        // Standard Parameters
        {"groupBox_3", "QGroupBox", "title", "Compute Leadership"},
        {"groupBox_3", "QGroupBox", "parent", "scrollAreaWidgetContents"},
        {"label_3", "QLabel", "text", "Best contact in neighboring community is the Node with:"},
        {"label_3", "QLabel", "alignment", "AlignCenter"},
        {"label_3", "QLabel", "cell", "0,1,1,3"},
        {"label_9", "QLabel", "text", "Heaviest connection\nWeight"},
        {"label_9", "QLabel", "cell", "1,1,1,1"},
        // Five and four trailing blanks.
        {"label_10", "QLabel", "text", "Highest Leadership\nRanking     "},
        {"label_10", "QLabel", "cell", "1,2,1,1"},
        {"label_4", "QLabel", "text",
         "Highest Leadership\nRanking weighted by\nconnection weight    "},
        {"label_4", "QLabel", "cell", "1,3,1,1"},
        {"label_12", "QLabel", "text", "Simple Normalization"},
        {"label_12", "QLabel", "cell", "2,0,1,1"},
        {"label_13", "QLabel", "text", "Use community size\nfor Normalization"},
        {"label_13", "QLabel", "cell", "3,0,1,1"},
        {"groupBox_4", "QGroupBox", "title", "Stopping criterias"},
        {"label_11", "QLabel", "text", "Max number of iterations:"},
        {"sbMaxNIteration", "QSpinBox", "minimum", 10},
        {"sbMaxNIteration", "QSpinBox", "maximum", 999999999},
        {"sbMaxNIteration", "QSpinBox", "singleStep", 100},
        {"sbMaxNIteration", "QSpinBox", "value", 1000},
        {"sbMaxNIteration", "QSpinBox", "parent", "groupBox_4"},
        {"label_14", "QLabel", "text",
         "Stop when largest change in Leadership\nRanking between 2 iterations is below:"},
        {"leMinDelta", "QLineEdit", "text", ""},
        {"leMinDelta", "QLineEdit", "cell", "1,1,1,1"},
        {"cbSeparateComponents", "QCheckBox", "text", "Treat disconnected components separately"},
        {"cbSeparateComponents", "QCheckBox", "checked", false},
        {"cbSeparateComponents", "QCheckBox", "layoutOrder",
         QStringList{"groupBox_3", "groupBox_4", "cbSeparateComponents", "<spacer>"}},

        // Connections && Communities
        {"groupBox_2", "QGroupBox", "title", "Communities on PIN 1"},
        {"groupBox_2", "QGroupBox", "parent", "scrollAreaWidgetContents_2"},
        {"label", "QLabel", "text", "Node ID:"},
        {"label", "QLabel", "cell", "0,0,1,1"},
        {"label_2", "QLabel", "text", "Node Community:"},
        {"label_2", "QLabel", "cell", "1,0,1,1"},
        {"pbNodeID", "QPushButton", "cell", "0,1,1,1"},
        {"pbCommunityID", "QPushButton", "cell", "1,1,1,1"},
    };
    // Three boxes to a row, right of the row labels in column 0. For cbAlgo5, i is 4: row 2 + 4 /
    // 3 = 3 and column 1 + 4 % 3 = 2, so the cell is "3,2,1,1" and the caption "(5)".
    for (int i = 0; i < kAlgorithms.size(); ++i) {
        const QString& name = kAlgorithms[i];
        f.append({name, "QCheckBox", "text", QStringLiteral("(%1)").arg(i + 1)});
        f.append({name, "QCheckBox", "checked", false});
        // Sibling boxes with autoExclusive set would uncheck one another;
        // algorithmBoxesAreIndependent tests the same rule with clicks.
        f.append({name, "QCheckBox", "autoExclusive", false});
        f.append(
            {name, "QCheckBox", "cell", QStringLiteral("%1,%2,1,1").arg(2 + i / 3).arg(1 + i % 3)});
    }
    for (const char* name : {"pbNodeID", "pbCommunityID"}) {
        f.append({name, "QPushButton", "text", ""});
        f.append({name, "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
        f.append({name, "QPushButton", "sizePolicy",
                  policy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed)});
        f.append({name, "QPushButton", "flat", false});
    }
    return SharedFacts::join({
        f,
        SharedFacts::scrollArea("scrollArea", "tab", true),
        SharedFacts::scrollArea("scrollArea_2", "tab_2", true),
        SharedFacts::arcSelection({"Connections (Arcs) from A to B on PIN 0", "ID", false,
                                   "label_8", "scrollAreaWidgetContents_2"}),
    });
}

} // namespace

class TestLeadership : public FormTest {
    Q_OBJECT

public:
    TestLeadership()
        : FormTest({underTest<Ui::Interface_ActionLeadership>(kType, kForm, QSize(546, 293))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // The limits of sbMaxNIteration repeat its minimum and maximum rows in formFacts, so a new
        // limit has to go into both places.
        c.ranges = {{"sbMaxNIteration", 10, 999999999}, {"sbMaxNodeIdx", 100000000, 999999999}};
        c.plainWidgets = true;
        c.noInputLimits = true;
        c.inertButtons = QStringList{"pbA",      "pbB",           "pbWeight",
                                     "pbNodeID", "pbCommunityID", "cbSeparateComponents"} +
                         kAlgorithms;
        return c;
    }

private slots:
    // One step of the arrow keys is 100 iterations.
    void iterationsStepByHundred()
    {
        Built built = build(kType);
        QVERIFY(built.form);
        auto* box = built.form->findChild<QSpinBox*>("sbMaxNIteration");
        QVERIFY(box);
        // One step up from the start value 1000 gives 1100, then two steps down give 900. The
        // minimum of 10 is too far away to clamp either result.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->value(), 1100);
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->value(), 900);
    }

    // Any number of the six combinations may be chosen: checking each in turn leaves the
    // others checked, and unchecking one leaves the rest.
    void algorithmBoxesAreIndependent()
    {
        Built built = build(kType);
        QVERIFY(built.form);
        built.panel->show();
        // The clicks need a laid-out window, since the click point is worked out from the height
        // of the box.
        QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
        QList<QCheckBox*> boxes;
        for (const QString& name : kAlgorithms)
            boxes << built.form->findChild<QCheckBox*>(name);
        // findChild returns null for a name it cannot find, and click would dereference it.
        QVERIFY(!boxes.contains(nullptr));
        auto click = [](QCheckBox* box) {
            // Six pixels from the left edge aims at the indicator. Without a position, mouseClick
            // takes the widget's centre, which can miss the area a check box reacts to when the
            // layout makes it wider than its caption.
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        };
        // After click i, boxes 0 to i must be checked and the rest clear: with i = 2 the first
        // three are on. An exclusive group would have dropped the earlier ones.
        for (int i = 0; i < boxes.size(); ++i) {
            click(boxes[i]);
            for (int j = 0; j < boxes.size(); ++j)
                QVERIFY2(boxes[j]->isChecked() == (j <= i), qPrintable(kAlgorithms[j]));
        }
        click(boxes[2]);
        for (int j = 0; j < boxes.size(); ++j)
            QVERIFY2(boxes[j]->isChecked() == (j != 2), qPrintable(kAlgorithms[j]));
    }

    // The doubled ampersand shows one ampersand and makes no keyboard shortcut.
    void tabShowsOneAmpersand()
    {
        auto* tabs = form()->findChild<QTabWidget*>("tabWidget");
        QVERIFY(tabs);
        QVERIFY(QKeySequence::mnemonic(tabs->tabText(1)).isEmpty());
        // tabText returns the raw caption with both ampersands. The replace works on that returned
        // copy, so the tab keeps its text.
        QCOMPARE(tabs->tabText(1).replace("&&", "&"), QString("Connections & Communities"));
    }
};

// The moc output is included below because a Q_OBJECT class defined in a .cpp file needs its
// meta-object code in the same translation unit.
QTEST_MAIN(TestLeadership)
#include "tst_leadership.moc"
