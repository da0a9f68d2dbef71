// The Oracle OCI form: its two pages, start values, the row buffer range, the masked password
// and the operating modes and date formats in the order the engine counts them.
#include "formtest.h"
#include "ui_interface_actionoci.h"

#include <QtTest>

using namespace FormHarness;

namespace {

// The constructor registers the form under this key and the slot below builds it by the same key,
// so both must go through this constant.
const QString kType = QStringLiteral("OracleOCI_teaser");

// Each row gives object name, class, property and expected value. A widget has one row per
// property checked, as leUser has for text and echoMode. The value's type follows the property: a
// number for currentIndex, a bool for checked, a list for tabs.
QVector<Fact> formFacts()
{
    return {
        // The title is another form's, as the form has always had it.
        {"Interface_ActionOCI", "", "windowTitle", "Interface_ActionSwapAB"},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Advanced Parameters"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},

        // Standard Parameters
        {"label_4", "QLabel", "text", "Operating Mode:"},
        {"cmbMode", "QComboBox", "editable", false},
        {"lConnectionString", "QLabel", "text", "Connection String:"},
        {"leConnString", "QLineEdit", "text", ""},
        {"luser", "QLabel", "text", "User:"},
        {"leUser", "QLineEdit", "text", ""},
        {"leUser", "QLineEdit", "echoMode", "Normal"},
        {"lpassword", "QLabel", "text", "Password:"},
        {"lePassword", "QLineEdit", "text", ""},
        {"lePassword", "QLineEdit", "echoMode", "Password"},
        {"label_2", "QLabel", "text", "SQL Command to execute:"},
        {"pbSQL", "QPushButton", "text", ""},
        {"pbSQL", "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()},
        // A plain Qt field, not one of the library's editors.
        {"pteSQLCode", "QPlainTextEdit", "plainText", ""},
        {"pteSQLCode", "QPlainTextEdit", "readOnly", false},

        // Advanced Parameters
        {"labelDownload", "QLabel", "text", ""},
        {"label", "QLabel", "text", "Row buffer size:"},
        {"sbRowbuffer", "QSpinBox", "value", 1},
        {"label_3", "QLabel", "text", "Extract DATE columns as:"},
        {"cbNumIsFloat", "QCheckBox", "text", "SQL \"NUM\" type is the Float type inside Brivanto"},
        {"cbNumIsFloat", "QCheckBox", "checked", false},
        {"cbTrim", "QCheckBox", "text", "Trim strings"},
        {"cbTrim", "QCheckBox", "checked", false},
        {"cbNewMode", "QCheckBox", "text", "New meta-data extraction mode"},
        {"cbNewMode", "QCheckBox", "checked", false},
        {"cbDebug", "QCheckBox", "text", "debug mode"},
        {"cbDebug", "QCheckBox", "checked", false},
    };
}

} // namespace

class TestOci : public FormTest {
    Q_OBJECT

public:
    TestOci()
        : FormTest(
              {underTest<Ui::Interface_ActionOCI>(kType, "Interface_ActionOCI", QSize(618, 398))})
    {
    }

protected:
    // The argument goes unused because the constructor registers a single form.
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    FormCases cases(const QString&) const override
    {
        FormCases c;
        // The lower limit 1 is also the start value that formFacts expects, so the two change
        // together.
        c.ranges = {{"sbRowbuffer", 1, 9999999}};
        // The position of a text in its list is its index: "yyyyMMdd" is index 1 of
        // cmbExtractDates. Reordering the texts changes the number that stands for each choice.
        c.codeLists = {{"cmbMode",
                        {"Static SQL command that returns some Rows",
                         "Static SQL command that does not return any Rows",
                         "Dynamic SQL command that does not return any Rows"}},
                       {"cmbExtractDates", {"yyyyMMdd hh:mm:ss", "yyyyMMdd"}}};
        c.passwords = QStringList{"lePassword"};
        c.plainWidgets = true;
        // The button opens nothing.
        c.inertButtons = QStringList{"pbSQL"};
        return c;
    }

private slots:
    // The operating mode shows, hides, enables and disables nothing.
    void choicesChangeNothingElse()
    {
        Built built = build(kType);
        QVERIFY(built.form);
        auto* mode = built.form->findChild<QComboBox*>("cmbMode");
        QVERIFY(mode);
        // The description taken here is the reference for the loop. cmbMode is named in the last
        // list because the loop changes it on purpose, and both calls must pass equal options or
        // the results would differ for another reason.
        const QStringList before = describe(built.form, {true, true, false, {}, {"cmbMode"}});
        // Index 0 comes last so that each step is a real change: setting the index a combo box
        // already has emits no change signal.
        for (int i : {1, 2, 0}) {
            mode->setCurrentIndex(i);
            QCOMPARE(describe(built.form, {true, true, false, {}, {"cmbMode"}}), before);
        }
    }
};

// The class is declared in a source file, so its moc output has to be included below it.
QTEST_MAIN(TestOci)
#include "tst_oci.moc"
