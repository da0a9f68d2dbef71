// The quantile form: the columns, the plain and the clever quantile groups with their start
// values and ranges, the N-tiles or percentiles choice, and the open-E label.
#include "formtest.h"
#include "ui_interface_actionquantile.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QLabel>
#include <QtTest>

using namespace FormHarness;
using namespace SharedFacts;

namespace {

// Checks start values and limits through the tables given to FormTest, then how the buttons affect
// one another and how the texts are translated. The slots that click or translate build fresh
// panels, because a clicked box or a translated label would otherwise carry over into other
// checks. kForm serves as window title, scroll area parent and translation context alike.
const QString kType = QStringLiteral("Quantile_teaser");
const QString kForm = QStringLiteral("Interface_ActionQuantile");
// U+0190, latin capital letter open E.
const QString kEpsilonLabel = QStringLiteral("Multiply last boundary by (1+\u0190). \u0190=?");

// Rows special to this form come first, and the shared helpers add the scroll area, the column
// buttons and the spin boxes. Each spin box starts at its own minimum: 2 for sbN and sbCleverN, 5
// for sbMinBinSize.
QVector<Fact> formFacts()
{
    return SharedFacts::join({
        {
            {kForm, "", "windowTitle", kForm},
            {kForm, "", "minimumSize", QSize(400, 0)},
            {"label", "QLabel", "text", "Columns to process:"},
            {"label_2", "QLabel", "text", "Partitionning Column:"},
            {"groupBox", "QGroupBox", "title", "Quantile computation"},
            {"cbQuantile", "QCheckBox", "text", "Compute Quantile"},
            {"cbQuantile", "QCheckBox", "checked", true},
            {"cbQuantile", "QCheckBox", "parent", "groupBox"},
            {"rbNTile", "QRadioButton", "text", "Compute N-tiles where N=?"},
            {"rbNTile", "QRadioButton", "checked", true},
            {"rbNTile", "QRadioButton", "parent", "groupBox"},
            {"rbPercentile", "QRadioButton", "text", "Compute these percentiles only:"},
            {"rbPercentile", "QRadioButton", "checked", false},
            {"rbPercentile", "QRadioButton", "parent", "groupBox"},
            {"lePercentile", "QLineEdit", "text", ""},
            {"dddd", "QGroupBox", "title", "Clever Quantile computation"},
            {"cbCleverQuantile", "QCheckBox", "text", "Compute Clever Quantile"},
            {"cbCleverQuantile", "QCheckBox", "checked", false},
            {"cbCleverQuantile", "QCheckBox", "parent", "dddd"},
            {"label_3", "QLabel", "text", "Compute Clever N-tiles where N=?"},
            {"label_4", "QLabel", "text", "Absolute minimum number of items in one bin:"},
            {"sbMinBinSize", "QSpinBox", "parent", "dddd"},
            {"label_5", "QLabel", "text", kEpsilonLabel},
            {"leEpsilon", "QLineEdit", "text", ""},
            {"leEpsilon", "QLineEdit", "alignment",
             QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter))},
            {"leEpsilon", "QLineEdit", "parent", "dddd"},
        },
        SharedFacts::scrollArea("scrollArea", kForm, true),
        columnSelectors({"pbColToProcess", "pbPartitionVar"}),
        spinBox("sbN", 2, kMaxCount, 2),
        spinBox("sbCleverN", 2, kMaxCount, 2),
        spinBox("sbMinBinSize", 5, kMaxCount, 5),
    });
}

} // namespace

class TestQuantile : public FormTest {
    Q_OBJECT

public:
    TestQuantile()
        : FormTest({underTest<Ui::Interface_ActionQuantile>(kType, kForm, QSize(502, 398))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // These repeat the limits passed to spinBox in formFacts, so both lists have to change
        // together.
        c.ranges = {
            {"sbN", 2, kMaxCount}, {"sbCleverN", 2, kMaxCount}, {"sbMinBinSize", 5, kMaxCount}};
        c.plainWidgets = true;
        c.noInputLimits = true;
        // The check boxes switch their computation only, and the choice between N-tiles and
        // percentiles stays.
        c.inertButtons =
            QStringList{"cbQuantile", "cbCleverQuantile", "pbColToProcess", "pbPartitionVar"};
        return c;
    }

private slots:
    // Every widget stays usable once the N-tiles box is clicked.
    void quantileBoxKeepsWidgetsPlain()
    {
        Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        // cbQuantile starts checked, so this click switches it off. A form that greyed out the
        // N-tile widgets in response would fail the check that follows.
        built.form->findChild<QAbstractButton*>("cbQuantile")->click();
        FORM_VERIFY(checkPlainWidgets(built.form));
    }

    // One set of two buttons: choosing either must clear the other. The set is added as test data
    // for the slot below.
    void nTilesOrPercentiles_data() { addRadioSets({{"rbNTile", "rbPercentile"}}); }
    void nTilesOrPercentiles() { FORM_VERIFY(verifyRadioSetsOnPanel(kType)); }

    // The check boxes beside the radio buttons are no part of their choice.
    void checkBoxesStandApart()
    {
        Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        // rbNTile, rbPercentile and cbQuantile share the parent groupBox, where Qt makes radio
        // buttons exclusive among themselves but leaves check boxes alone.
        FORM_VERIFY(checkIndependent(built.form, {"rbPercentile", "rbNTile"},
                                     {"cbQuantile", "cbCleverQuantile"}));
    }

    // The open E goes to the translation as UTF-8, so a translation keyed by it is found.
    void openEIsLookedUpAsUtf8()
    {
        // Has to exist before the panel is built, so that the form's texts are looked up while it
        // is in place, and it stays alive to the end of the slot.
        const BracketTranslator translator(kForm);
        Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        auto* label = built.form->findChild<QLabel*>("label_5");
        QVERIFY(label);
        QCOMPARE(label->text(), '[' + kEpsilonLabel + ']');
        // The label holds the letter twice. Its UTF-8 form is the two bytes C6 90; read as Latin-1
        // they would become two other characters each time, and the count would be 0.
        QCOMPARE(label->text().count(QChar(0x0190)), 2);
    }

    // Translations are found by context as well as by source text. The context expected here is
    // the form name, so renaming the form would orphan its existing translations.
    void everyTextIsTranslatedUnderTheFormName()
    {
        FORM_VERIFY(checkEveryTextTranslated(kType, kForm));
    }
};

QTEST_MAIN(TestQuantile)
#include "tst_quantile.moc"
