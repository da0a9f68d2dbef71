// The encryption form: direction, columns and key source on the first page, prefix and length
// extraction, the Row selection group and Base64 output on the second; the key field is masked.
#include "formtest.h"
#include "ui_interface_actionencrypt.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace FormHarness;

namespace {

// Tests the encryption form, first as it looks when new and then as it reacts to typing, clicks
// and a second translation. formFacts() lists the expected start values, kRadioSets the exclusive
// choices, and cases() hands the latter to FormTest with the one numeric range. The slots cover
// what depends on a sequence of actions, such as a key source that stays chosen when clicked
// twice. Tests on the built form start from kType, while the translation test uses Direct to reach
// the ui members and call retranslateUi() itself.
const QString kType = QStringLiteral("Encrypt_teaser");
// Four widgets share this tip: the button that creates a key, and the label, field and browse
// button of the key file. Because of them cases() leaves plainWidgets unset, since that flag
// expects a form without tool tips.
const QString kExpertTip = QStringLiteral("Switch to Expert-User-Mode to change this parameter.");

// Neither rbFile nor rbString is checked in a new form, although rbEncrypt is;
// keySourceCannotBeCleared() starts from that state. Further rows for groupBox_4 come from
// rowSelection().
QVector<Fact> formFacts()
{
    return SharedFacts::join({
        {
            {"interface_actionEncrypt", "", "windowTitle", "interface_actionEncrypt"},
            {"interface_actionEncrypt", "", "minimumSize", QSize(350, 0)},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{"General Parameters", "Extra Parameters"}},
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
            {"tabWidget", "QTabWidget", "currentIndex", 0},

            // General Parameters.
            {"widget", "QWidget", "parent", "tab"},
            {"rbEncrypt", "QRadioButton", "text", "Encrypt"},
            {"rbEncrypt", "QRadioButton", "checked", true},
            {"rbDecrypt", "QRadioButton", "text", "Decrypt"},
            {"rbDecrypt", "QRadioButton", "checked", false},
            {"label_2", "QLabel", "text", "Columns to process:"},
            {"pbColumnList", "QPushButton", "text", ""},
            {"pbColumnList", "QPushButton", "styleSheet", ""},
            {"pbColumnList", "QPushButton", "flat", false},
            {"groupBoxKey", "QGroupBox", "title", "Encryption Key"},
            {"pbCreateKey", "QPushButton", "text", "Create new key"},
            {"pbCreateKey", "QPushButton", "toolTip", kExpertTip},
            {"pbCreateKey", "QPushButton", "parent", "groupBoxKey"},
            {"label_6", "QLabel", "text", "Encryption Key is stored: "},
            {"rbFile", "QRadioButton", "text", "in a file:"},
            {"rbFile", "QRadioButton", "checked", false},
            {"rbFile", "QRadioButton", "parent", "groupBoxKey"},
            {"rbString", "QRadioButton", "text", "in a string:"},
            {"rbString", "QRadioButton", "checked", false},
            {"labelFile", "QLabel", "text", "Filename:"},
            {"labelFile", "QLabel", "toolTip", kExpertTip},
            {"leFilenameKey", "QLineEdit", "text", ""},
            {"leFilenameKey", "QLineEdit", "toolTip", kExpertTip},
            {"pbBrowse", "QPushButton", "text", "Browse"},
            {"pbBrowse", "QPushButton", "toolTip", kExpertTip},
            {"pbBrowse", "QPushButton", "minimumWidth", 50},
            {"labelKey", "QLabel", "text", "Key:"},
            {"leKey", "QLineEdit", "text", ""},
            {"leKey", "QLineEdit", "echoMode", "Password"},
            {"leKey", "QLineEdit", "parent", "groupBoxKey"},

            // Extra Parameters.
            {"groupBox_2", "QGroupBox", "title", "Prefixes"},
            {"cbExtractPrefix", "QCheckBox", "text", "Extract Original Prefixes"},
            {"cbExtractPrefix", "QCheckBox", "checked", false},
            {"label_3", "QLabel", "text", "Prefixes Length:"},
            {"sbPrefixLength", "QSpinBox", "minimum", 1},
            {"sbPrefixLength", "QSpinBox", "maximum", 999999999},
            {"sbPrefixLength", "QSpinBox", "value", 1},
            {"sbPrefixLength", "QSpinBox", "parent", "groupBox_2"},
            {"label_5", "QLabel", "text", "Column Names (containing the prefixes) start with:"},
            {"lePrefixName", "QLineEdit", "text", "Prefix_"},
            {"groupBox_3", "QGroupBox", "title", "Lengths"},
            {"cbExtractLength", "QCheckBox", "text", "Extract Original Lengths"},
            {"cbExtractLength", "QCheckBox", "checked", false},
            {"label_4", "QLabel", "text", "Column Names (containing the lengths) start with:"},
            {"leLengthName", "QLineEdit", "text", "Length_"},
            {"leLengthName", "QLineEdit", "parent", "groupBox_3"},
            {"groupBox_4", "QGroupBox", "parent", "scrollAreaWidgetContents"},
            {"pbTestVar", "QPushButton", "sizePolicy",
             policy(QSizePolicy::Expanding, QSizePolicy::Fixed, 2)},
            {"leEqualValue", "QLineEdit", "sizePolicy",
             policy(QSizePolicy::Expanding, QSizePolicy::Fixed, 1)},
            {"cbBase64", "QCheckBox", "text", "encrypt to base64"},
            {"cbBase64", "QCheckBox", "checked", false},
            {"cbBase64", "QCheckBox", "parent", "scrollAreaWidgetContents"},
        },
        SharedFacts::scrollArea("scrollArea_2", "tab", true),
        SharedFacts::scrollArea("scrollArea", "tab_2", true),
        SharedFacts::rowSelection({"groupBox_4", "Row Selection", "Process", 4}),
    });
}

// Each inner list is one set of radio buttons in which checking one unchecks the other. The sets
// must stay apart: choosing Decrypt must not touch the key source, for example.
const QList<QStringList> kRadioSets = {
    {"rbEncrypt", "rbDecrypt"},
    {"rbFile", "rbString"},
    {"rbWriteAllRows", "rbWriteSelectedRows"},
};

} // namespace

class TestEncrypt : public FormTest {
    Q_OBJECT

public:
    TestEncrypt()
        : FormTest({underTest<Ui::interface_actionEncrypt>(kType, "interface_actionEncrypt",
                                                           QSize(761, 530))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        c.ranges = {{"sbPrefixLength", 1.0, 999999999.0}};
        c.radioSets = kRadioSets;
        return c;
    }

private slots:
    // The key never shows in clear, not even while it is typed.
    void keyIsAlwaysMasked()
    {
        // The echoMode row in formFacts() sees the field at rest; this test types into it.
        // QLineEdit also has a mode that shows the text during editing and masks it afterwards,
        // which a look at the finished field would miss.
        Built panel = build(kType);
        QVERIFY(panel.form);
        FORM_VERIFY(checkMaskedWhileTyping(panel.form, "leKey"));
    }

    // Once a key source is chosen, clicking it again does not return to neither.
    void keySourceCannotBeCleared()
    {
        Built panel = build(kType);
        QVERIFY(panel.form);
        // The panel has to be on screen before the clicks, because the position is worked out from
        // the button's height, and that is settled when the layout has run.
        panel.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.panel.get()));
        auto* file = panel.form->findChild<QRadioButton*>("rbFile");
        auto* string = panel.form->findChild<QRadioButton*>("rbString");
        // Aims at the round indicator near the left edge. The middle of a stretched radio button
        // can lie beyond its text, where a click does nothing.
        const QPoint indicator(6, file->height() / 2);
        QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier, indicator);
        // The first click picks the file source, the second is the one under test: an exclusive
        // radio button stays checked when clicked again.
        QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier, indicator);
        QVERIFY(file->isChecked());
        QVERIFY(!string->isChecked());
    }

    // No widget follows the key source, and the buttons open nothing.
    void choicesChangeNothingElse()
    {
        // The check boxes are listed too: ticking cbExtractPrefix, for example, must leave the
        // prefix length and column name fields as they were.
        FORM_VERIFY(checkClicksChangeNothing(kType, {"rbString", "pbCreateKey", "pbBrowse",
                                                     "pbColumnList", "pbTestVar", "cbExtractPrefix",
                                                     "cbExtractLength", "cbBase64"}));
    }

    // A second translation puts the column name prefixes back; choices and values stay.
    void translationRestoresPrefixes()
    {
        Direct<Ui::interface_actionEncrypt> direct;
        // The values differ from the start values, so that kept and restored can be told apart:
        // "P_" against "Prefix_", Decrypt against Encrypt, 4 against 1.
        direct.ui.lePrefixName->setText("P_");
        direct.ui.leLengthName->setText("L_");
        direct.ui.leKey->setText("secret");
        direct.ui.rbDecrypt->setChecked(true);
        direct.ui.sbPrefixLength->setValue(4);
        // retranslateUi() writes the form's own texts again, so the two names set above are lost.
        // Code that fills these fields has to do so after translating, or its values are
        // overwritten.
        direct.ui.retranslateUi(&direct.widget);
        QCOMPARE(direct.ui.lePrefixName->text(), QString("Prefix_"));
        QCOMPARE(direct.ui.leLengthName->text(), QString("Length_"));
        QCOMPARE(direct.ui.leKey->text(), QString("secret"));
        QVERIFY(direct.ui.rbDecrypt->isChecked());
        QCOMPARE(direct.ui.sbPrefixLength->value(), 4);
    }
};

QTEST_MAIN(TestEncrypt)
#include "tst_encrypt.moc"
