// The phonetic encoding form: the columns to encode, the maximum code length in Qt's default
// range and the three encoding options.
#include "formtest.h"
#include "ui_interface_actionphoneticencoding.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QScrollArea>
#include <QtTest>

using namespace FormHarness;

namespace {

// Pins down a small form through a property table and behaviour cases, which FormTest receives
// from the two overrides. The one slot of its own covers what a table of present widgets cannot
// express, that a kind of widget is absent.
const QString kType = QStringLiteral("PhoneticEncoding_teaser");

// The spin box rows spell out the values a QSpinBox has when nothing is set: 0 to 99, step 1,
// value 0. The caption of cbVowels ends in two blanks, which belong to the expected text. cbAlt
// sits directly in the form, unlike the other two options, which share a container.
QVector<Fact> formFacts()
{
    return {
        {"Interface_ActionPhoneticEncoding", "", "windowTitle", "Interface_ActionPhoneticEncoding"},
        {"label", "QLabel", "text", "Columns to phonetic encode:"},
        {"pbColumns", "QPushButton", "text", ""},
        {"pbColumns", "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()},
        {"label_2", "QLabel", "text", "Maximum Length:"},
        {"sbMaxLength", "QSpinBox", "minimum", 0},
        {"sbMaxLength", "QSpinBox", "maximum", 99},
        {"sbMaxLength", "QSpinBox", "singleStep", 1},
        {"sbMaxLength", "QSpinBox", "value", 0},
        {"sbMaxLength", "QSpinBox", "minimumWidth", 100},
        {"label_3", "QLabel", "text", "characters"},
        {"cbVowels", "QCheckBox", "text", "encode non-initial vowels  "},
        {"cbVowels", "QCheckBox", "checked", false},
        {"cbVowels", "QCheckBox", "parent", "widget"},
        {"cbConsonants", "QCheckBox", "text", "encode consonants as exactly as possible"},
        {"cbConsonants", "QCheckBox", "checked", false},
        {"cbConsonants", "QCheckBox", "parent", "widget"},
        {"cbAlt", "QCheckBox", "text", "output alternative phonetic encoding"},
        {"cbAlt", "QCheckBox", "checked", false},
        {"cbAlt", "QCheckBox", "parent", "Interface_ActionPhoneticEncoding"},
    };
}

} // namespace

class TestPhoneticEncoding : public FormTest {
    Q_OBJECT

public:
    TestPhoneticEncoding()
        : FormTest({underTest<Ui::Interface_ActionPhoneticEncoding>(
              kType, "Interface_ActionPhoneticEncoding", QSize(473, 140))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Same limits as the sbMaxLength rows in formFacts; keep the two in step.
        c.ranges = {{"sbMaxLength", 0.0, 99.0}};
        // Every widget starts enabled and shown, and none has a tool tip.
        c.plainWidgets = true;
        c.inertButtons = QStringList{"pbColumns", "cbVowels", "cbConsonants", "cbAlt"};
        return c;
    }

private slots:
    // Without a name, findChild searches the whole widget tree for the type, so a scroll area at
    // any depth would fail this.
    void hasNoScrollArea() { QVERIFY(!form()->findChild<QScrollArea*>()); }
};

QTEST_MAIN(TestPhoneticEncoding)
#include "tst_phoneticencoding.moc"
