// The bag-of-words form: the column to bag and its prefix, the output size limits X and Y, the
// stemmer choice with its empty list, and the output options.
#include "formtest.h"
#include "ui_interface_actionbagofwordclass.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace FormHarness;

namespace {

// Key of the form in this program. The constructor registers the form under it, and the tests pass
// it to build() and verifyRadioSetsOnPanel(), so they must all use the same string.
const QString kType = QStringLiteral("BagOfWord_teaser");

// Returns the expected start state as rows of object name, class, property and value. The form
// itself is the row with an empty class. The literal table comes first, a loop adds the facts the
// two column buttons share, and join() puts the scroll area facts behind them.
QVector<Fact> formFacts()
{
    // Not const, because the loop below appends to it. Both spin boxes start at their minimum, X
    // at 1 and Y at 5. An empty "items" goes with "currentIndex" -1, which is what a QComboBox
    // reports when it holds nothing.
    QVector<Fact> f = {
        {"Interface_actionBagOfWordClass", "", "windowTitle", "Interface_actionBagOfWord"},
        {"Interface_actionBagOfWordClass", "", "minimumSize", QSize(420, 0)},
        {"label_8", "QLabel", "text", "Column to Bag:"},
        {"label", "QLabel", "text", "Column Name Prefix:"},
        {"lePrefixColName", "QLineEdit", "text", ""},
        {"lePrefixColName", "QLineEdit", "parent", "scrollAreaWidgetContents"},

        {"groupBox_2", "QGroupBox", "title", "Output size"},
        {"label_3", "QLabel", "text",
         "Create a column for all the words that appears in at least X documents."},
        {"label_4", "QLabel", "text", "X="},
        {"sbMinWordCount", "QSpinBox", "minimum", 1},
        {"sbMinWordCount", "QSpinBox", "maximum", 999999999},
        {"sbMinWordCount", "QSpinBox", "singleStep", 1},
        {"sbMinWordCount", "QSpinBox", "value", 1},
        {"sbMinWordCount", "QSpinBox", "parent", "groupBox_2"},
        {"label_2", "QLabel", "text", "Ignore all Words that are longer than Y characters."},
        {"label_5", "QLabel", "text", "Y="},
        {"sbMaxWordLength", "QSpinBox", "minimum", 5},
        {"sbMaxWordLength", "QSpinBox", "maximum", 999999999},
        {"sbMaxWordLength", "QSpinBox", "singleStep", 1},
        {"sbMaxWordLength", "QSpinBox", "value", 5},
        {"sbMaxWordLength", "QSpinBox", "parent", "groupBox_2"},

        {"groupBox", "QGroupBox", "title", "Stemmer"},
        {"rbNoStemmer", "QRadioButton", "text", "No Stemmer"},
        {"rbNoStemmer", "QRadioButton", "checked", false},
        {"rbNoStemmer", "QRadioButton", "parent", "groupBox"},
        {"rbConstantStemmer", "QRadioButton", "text", "This constant stemmer:"},
        {"rbConstantStemmer", "QRadioButton", "checked", true},
        {"rbConstantStemmer", "QRadioButton", "parent", "groupBox"},
        {"cbStemmer", "QComboBox", "items", QStringList{}},
        {"cbStemmer", "QComboBox", "currentIndex", -1},
        {"cbStemmer", "QComboBox", "editable", false},
        {"cbStemmer", "QComboBox", "parent", "groupBox"},
        {"rbVariableStemmer", "QRadioButton", "text",
         "The stemmer for the language\nspecified inside the column:"},
        {"rbVariableStemmer", "QRadioButton", "checked", false},
        {"rbVariableStemmer", "QRadioButton", "parent", "groupBox"},
        {"pbLanguage", "QPushButton", "parent", "groupBox"},

        {"cbEOBL", "QCheckBox", "text", "Handle End Of Book Line"},
        {"cbEOBL", "QCheckBox", "checked", false},
        {"cbTFIDF", "QCheckBox", "text", "Output TF/IDF instead of simple word count"},
        {"cbTFIDF", "QCheckBox", "checked", false},
    };
    // Adds three facts for each of the two buttons, six in all. The parent of pbLanguage is
    // already stated in the table above, so it is not repeated here.
    for (const char* name : {"pbColumnToBag", "pbLanguage"}) {
        f.append({name, "QPushButton", "text", ""});
        f.append({name, "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
        f.append({name, "QPushButton", "flat", false});
    }
    return SharedFacts::join(
        {f, SharedFacts::scrollArea("scrollArea", "Interface_actionBagOfWordClass", true)});
}

} // namespace

// facts() and cases() describe the form to the FormTest base, while the private slots check the
// stemmer group. Qt Test runs each slot as a test and pairs it with the slot of the same name
// ending in _data, so the two must be renamed together.
class TestBagOfWordClass : public FormTest {
    Q_OBJECT

public:
    // Registers one form. Its size is 420 by 315, and the width equals the minimum width of 420
    // stated in formFacts().
    TestBagOfWordClass()
        : FormTest({underTest<Ui::Interface_actionBagOfWordClass>(
              kType, "Interface_actionBagOfWordClass", QSize(420, 315))})
    {
    }

protected:
    // The argument is ignored because this class registers a single form. A second form would need
    // a choice here and in cases().
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // These limits repeat the minimum and maximum facts in formFacts(), so a changed limit has
        // to be edited in both places.
        c.ranges = {{"sbMinWordCount", 1.0, 999999999.0}, {"sbMaxWordLength", 5.0, 999999999.0}};
        // Every widget starts enabled and shown, and none has a tool tip.
        c.plainWidgets = true;
        c.inertButtons = QStringList{"pbColumnToBag", "pbLanguage"};
        return c;
    }

private slots:
    void stemmerRadiosAreExclusive_data()
    {
        // The outer braces hold the list of sets and the inner ones hold one set, here the three
        // radio buttons of the Stemmer group.
        addRadioSets({{"rbNoStemmer", "rbConstantStemmer", "rbVariableStemmer"}});
    }
    void stemmerRadiosAreExclusive() { FORM_VERIFY(verifyRadioSetsOnPanel(kType)); }

    // Whatever stemmer source is chosen, the stemmer list and the language button stay
    // usable, and the list offers nothing to choose.
    void stemmerChoiceChangesNothingElse_data()
    {
        // The column name and type must match the QFETCH in the test. The rows cover the two radio
        // buttons that start unchecked; rbConstantStemmer starts checked, so clicking it would
        // change nothing.
        QTest::addColumn<QString>("radio");
        QTest::newRow("no stemmer") << "rbNoStemmer";
        QTest::newRow("from a column") << "rbVariableStemmer";
    }
    void stemmerChoiceChangesNothingElse()
    {
        QFETCH(QString, radio);
        Built panel = build(kType);
        QVERIFY(panel.form);
        panel.panel->show();
        // Wait for the window before reading the button's height, so that the click position comes
        // from the finished layout.
        QVERIFY(QTest::qWaitForWindowExposed(panel.panel.get()));
        auto* button = panel.form->findChild<QRadioButton*>(radio);
        // A radio button reacts on its indicator and text, not on blank space to the right, so the
        // click goes near the left edge. With a height of 20 it lands at (6, 10).
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
        // Proves that the click took effect. Without this the checks below would also pass after a
        // missed click, since they expect the start state.
        QVERIFY(button->isChecked());
        auto* stemmers = panel.form->findChild<QComboBox*>("cbStemmer");
        QVERIFY(stemmers->isEnabled());
        QVERIFY(panel.form->findChild<QPushButton*>("pbLanguage")->isEnabled());
        QCOMPARE(stemmers->count(), 0);
        QCOMPARE(stemmers->currentIndex(), -1);
    }
};

QTEST_MAIN(TestBagOfWordClass)
#include "tst_bagofwordclass.moc"
