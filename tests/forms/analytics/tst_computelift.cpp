// The lift form: output file, title, the target, prediction and weight columns, the two
// AUCTop weights and its texts.
#include "formtest.h"
#include "ui_interface_actioncomputelift.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QLineEdit>
#include <QtTest>

using namespace FormHarness;
using namespace SharedFacts;

namespace {

// Passed to the constructor, to build() and to the translation check, which must all mean the same
// form.
const QString kType = QStringLiteral("ComputeLift_teaser");
// Serves as window title, object name and, in the last test, the name under which the texts are
// translated.
const QString kForm = QStringLiteral("Interface_actionComputeLift");
// Both flags belong to the expected value: the field is aligned right and also centred vertically,
// so AlignRight alone would not be equal to it.
const QVariant kRight = QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));

// Joins three groups: the form's own facts, its scroll area and its three column selectors.
// "Browse" and "Open Lift File" are listed by hand with an empty style sheet, since they are
// ordinary buttons and not selectors.
QVector<Fact> formFacts()
{
    return SharedFacts::join({
        {
            {kForm, "", "windowTitle", kForm},
            {kForm, "", "minimumSize", QSize(340, 0)},
            {"label_3", "QLabel", "text", "Output Lift File:"},
            {"leFile", "QLineEdit", "text", ""},
            {"leFile", "QLineEdit", "parent", "widget"},
            {"pbBrowse", "QPushButton", "text", "Browse"},
            {"pbBrowse", "QPushButton", "styleSheet", ""},
            {"pbBrowse", "QPushButton", "parent", "widget"},
            {"pbOpenLift", "QPushButton", "text", "Open Lift File"},
            {"pbOpenLift", "QPushButton", "styleSheet", ""},
            {"label_4", "QLabel", "text", "Graph Title:"},
            {"leTitle", "QLineEdit", "text", ""},
            {"label", "QLabel", "text", "Real Target:"},
            {"label_2", "QLabel", "text", "Predictions/Scores/Probabilities:"},
            {"label_5", "QLabel", "text", "Row Weight(optional):"},
            {"label_6", "QLabel", "text", "AUCTop:  w1="},
            {"leW1", "QLineEdit", "text", ""},
            {"leW1", "QLineEdit", "alignment", kRight},
            {"leW1", "QLineEdit", "parent", "widget_2"},
            {"label_7", "QLabel", "text", "  w2="},
            {"leW2", "QLineEdit", "text", ""},
            {"leW2", "QLineEdit", "alignment", kRight},
            {"leW2", "QLineEdit", "parent", "widget_2"},
            {"cbCreateDir", "QCheckBox", "text", "Create ouput directory if it does not exists"},
            {"cbCreateDir", "QCheckBox", "checked", false},
        },
        SharedFacts::scrollArea("scrollArea", kForm, false),
        columnSelectors({"pbTarget", "pbPredictions", "pbWeight"}),
    });
}

} // namespace

// The overrides state the start values, including the alignment of the weight fields.
// weightsStandRight() then checks the visible effect of that alignment with typed text.
class TestComputeLift : public FormTest {
    Q_OBJECT

public:
    // The expected size of 696 by 472 is well above the minimum width of 340 given in the facts.
    TestComputeLift()
        : FormTest({underTest<Ui::Interface_actionComputeLift>(kType, kForm, QSize(696, 472))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        c.plainWidgets = true;
        c.noInputLimits = true;
        // "Browse", "Open Lift File", the selectors and the check box do nothing else.
        c.inertButtons = QStringList{"pbBrowse",      "pbOpenLift", "pbTarget",
                                     "pbPredictions", "pbWeight",   "cbCreateDir"};
        return c;
    }

private slots:
    // Typed weights stand at the right edge of their fields.
    void weightsStandRight()
    {
        Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        built.panel->show();
        // The field widths and the cursor position are only meaningful once the window has been
        // laid out.
        QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
        for (const char* name : {"leW1", "leW2"}) {
            auto* edit = built.form->findChild<QLineEdit*>(name);
            QVERIFY(edit);
            // The field starts empty, so after typing the text is exactly "0.5" and the cursor
            // stands behind its last character.
            QTest::keyClicks(edit, "0.5");
            QCOMPARE(edit->text(), QString("0.5"));
            // The cursor position shows where the text ends. In a field 100 wide its right edge
            // must lie beyond 75. With left alignment these three characters would end near the
            // left side.
            const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            // The name is the failure message, so the log tells which of the two fields failed.
            QVERIFY2(cursor.right() > edit->width() * 3 / 4, name);
        }
    }

    void everyTextIsTranslatedUnderTheFormName()
    {
        FORM_VERIFY(checkEveryTextTranslated(kType, kForm));
    }
};

QTEST_MAIN(TestComputeLift)
#include "tst_computelift.moc"
