// The confusion-matrix form: the real, predicted and weight columns, the analysis file and
// its texts.
#include "formtest.h"
#include "ui_interface_actionconfusionmatrix.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QScrollArea>
#include <QtTest>

using namespace FormHarness;
using namespace SharedFacts;

namespace {

// Key shared by the registration in the constructor and the translation check.
const QString kType = QStringLiteral("ConfusionMatrix_teaser");
const QString kForm = QStringLiteral("Interface_ActionConfusionMatrix");

// Joins the form's own facts with two calls for the column selectors. They are split because the
// two class selectors are described with the text "...", while pbWeight is described without that
// argument.
QVector<Fact> formFacts()
{
    return SharedFacts::join({
        {
            {kForm, "", "windowTitle", kForm},
            {"label", "QLabel", "text", "Column with Real Class Label:"},
            {"label_2", "QLabel", "text", "Column with Predicted Class Label:"},
            {"label_4", "QLabel", "text", "Column with \"Row-Weight\":"},
            {"label_3", "QLabel", "text", "Output Analysis File:"},
            {"leFile", "QLineEdit", "text", ""},
            {"leFile", "QLineEdit", "parent", "widget"},
            {"pbBrowse", "QPushButton", "text", "Browse"},
            {"pbBrowse", "QPushButton", "styleSheet", ""},
            {"pbBrowse", "QPushButton", "parent", "widget"},
            {"pbOpenLog", "QPushButton", "text", "Open Analysis File"},
            {"pbOpenLog", "QPushButton", "styleSheet", ""},
            {"pbOpenLog", "QPushButton", "parent", kForm},
        },
        columnSelectors({"pbRealClass", "pbPredictedClass"}, "..."),
        columnSelectors({"pbWeight"}),
    });
}

} // namespace

// Start values come from the overrides. The slots add two checks of their own: that the form has
// no scroll area, and that its texts are translated under the form's name.
class TestConfusionMatrix : public FormTest {
    Q_OBJECT

public:
    // The expected size is 417 by 172. The facts state no minimum size for this form.
    TestConfusionMatrix()
        : FormTest({underTest<Ui::Interface_ActionConfusionMatrix>(kType, kForm, QSize(417, 172))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        c.plainWidgets = true;
        c.noInputLimits = true;
        // "Browse", "Open Analysis File" and the selectors do nothing else.
        c.inertButtons =
            QStringList{"pbRealClass", "pbPredictedClass", "pbWeight", "pbBrowse", "pbOpenLog"};
        return c;
    }

private slots:
    // findChild searches all levels and returns null when nothing matches, so this also rules out
    // a nested scroll area. It fits the fact that pbOpenLog has the form itself as parent.
    void hasNoScrollArea() { QVERIFY(!form()->findChild<QScrollArea*>()); }

    // The "..." of the class selectors goes through translation like the other texts.
    void everyTextIsTranslatedUnderTheFormName()
    {
        FORM_VERIFY(checkEveryTextTranslated(kType, kForm));
    }
};

QTEST_MAIN(TestConfusionMatrix)
#include "tst_confusionmatrix.moc"
