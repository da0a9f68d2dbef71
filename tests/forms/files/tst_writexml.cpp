// The XML writer's panel: its widgets and texts, layouts, link captions, radio
// set, start state and translation step.
#include "formtest.h"
#include "ui_interface_actionwritexml.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QtTest>
#include <actionitem.h>
#include <updateclasswidget.h>

using namespace FormHarness;
using namespace SharedFacts;

// Checks the XML writer's form partly through tables and partly through slots. facts() and cases()
// hand expected values to the FormTest base, mixing shared writer builders with rows for what is
// special here, such as the XML formatting group. The slots cover what needs more than a table
// row: shapes and link labels run once per row of their _data functions, and the others look at
// radio exclusivity, start values, an escaped ampersand and a repeated translation step. The radio
// and translation slots work on widgets they build themselves, the others on form().
class TestWriteXml : public FormTest {
    Q_OBJECT

public:
    TestWriteXml()
        : FormTest({underTest<Ui::Interface_ActionWriteXML>(
              "writeXML_teaser", "Interface_ActionWriteXML", QSize(758, 547))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

    FormCases cases(const QString&) const override
    {
        FormCases c;
        c.inertButtons = QStringList{"pbBrowse", "pbTestVar", "pbPrefix", "pbAddLevel", "pbAdd",
                                     "pbDelete", "pbUp",      "pbDown",   "pbSuffix"};
        // The same targets stand in linkLabels_data(), next to their captions. A link that is
        // added or renumbered has to change in both places.
        c.linkTargets = {{"lblOpen", {"#1", "#2", "#3"}}, {"lblDownload", {"#1"}}};
        return c;
    }

private slots:
    void shapes_data();
    void shapes() { FORM_VERIFY(verifyShape(form())); }
    void linkLabels_data();
    void linkLabels();
    void rowSelectionIsExclusive();
    void startState();
    void ampersandIsShownOnce();
    void translationStepRunTwice();
};

// Builds the table piece by piece: shared builders for what the writer forms have in common,
// written rows for the rest. The order of the pieces follows the form and not any dependency
// between them.
QVector<Fact> TestWriteXml::facts(const QString&) const
{
    QVector<Fact> f;
    f += QVector<Fact>({
        {"Interface_ActionWriteXML", "", "windowTitle", "Interface_ActionWriteXML"},
        // Unlike the JSON form, no minimum size.
        {"Interface_ActionWriteXML", "", "minimumSize", QSize(0, 0)},
    });
    f += QVector<Fact>(writerPages());
    f += QVector<Fact>(fileNameAndModeGroup("groupBox_3", "Open File in FOXE"));
    // The two extra rows pin the boxes side by side, in columns 0 and 1 of row 1. They need the
    // explicit QVector type because a bare braced list cannot stand to the right of a plus.
    f += QVector<Fact>(writerCheckBoxes("check for column name collision",
                                        "Create ouput directory if it does not exists",
                                        "scrollAreaWidgetContents") +
                       QVector<Fact>{{"cbCheckNameCollision", "QCheckBox", "cell", "1,0,1,1"},
                                     {"cbCreateDir", "QCheckBox", "cell", "1,1,1,1"}});
    f += QVector<Fact>(writerRowSelection());
    f += QVector<Fact>(outputFormatCombos(75));
    f += QVector<Fact>({
        {"cbComma", "QCheckBox", "text", "use \"comma\" as decimal separator for floats"},
        {"cbComma", "QCheckBox", "checked", false},
        {"cbComma", "QCheckBox", "parent", "groupBox"},
        // XML formatting group.
        {"groupBox_2", "QGroupBox", "title", "XML Formatting"},
        {"cbHumanReadable", "QCheckBox", "text", "Make it human readable"},
        {"cbHumanReadable", "QCheckBox", "checked", false},
        {"label_10", "QLabel", "text", "    Starting indentation Level:"},
        {"leIndentationStart", "QLineEdit", "text", ""},
        {"label_11", "QLabel", "text", "Character Encoding:"},
        {"label_11", "QLabel", "layoutOrder", QStringList{"label_11", "cmbCharEncoding"}},
        {"cmbCharEncoding", "QComboBox", "items", xmlEncodings()},
        {"cmbCharEncoding", "QComboBox", "parent", "groupBox_2"},
    });
    f += QVector<Fact>(levelPage("Repeat :"));
    // The spacer between label_4 and the buttons is part of the expected order, so moving it
    // behind pbDelete would fail this row.
    f += QVector<Fact>({{"label_4", "QLabel", "layoutOrder",
                         QStringList{"label_4", "<spacer>", "pbAdd", "pbDelete"}}});
    return f;
}

void TestWriteXml::shapes_data()
{
    // QTest needs the columns declared before the first row is added, so this call comes ahead of
    // both addShapes() calls.
    addShapeColumns();
    addShapes(writerShapes("Interface_ActionWriteXML", "groupBox_3", 0, 0));
    // The human readable box, the indentation label and its edit take columns 0, 1 and 2 of row 0.
    // The encoding entry, "1,0,1,3", lies in the row beneath and spans the same three columns.
    addShapes({
        {"cbComma", "grid", "2,0,1,4"},
        {"cbAlways", "grid", "3,0,1,4"},
        {"groupBox_2", "grid", "4,0,1,2"},
        {"groupBox_2", "layout", "vspacing=3 top=5 bottom=3"},
        {"cbHumanReadable", "grid", "0,0,1,1"},
        {"label_10", "grid", "0,1,1,1"},
        {"leIndentationStart", "grid", "0,2,1,1"},
        {"in:cmbCharEncoding", "grid", "1,0,1,3"},
        {"cmbCharEncoding", "policy", "Expanding Fixed 0 0"},
    });
}

// The captions column holds only the words inside the links, while shown holds the whole visible
// line with its separators. The three links of lblOpen thus give three captions but one shown text
// joined by dashes.
void TestWriteXml::linkLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("shown");
    QTest::newRow("open") << "lblOpen" << QStringList{"#1", "#2", "#3"}
                          << QStringList{"Open File", "Open File in FOXE", "Open Directory"}
                          << "Open File - Open File in FOXE - Open Directory";
    // The dash stands before the caption, outside it.
    QTest::newRow("download") << "lblDownload" << QStringList{"#1"} << QStringList{"Download File"}
                              << "- Download File";
}

void TestWriteXml::linkLabels()
{
    QFETCH(QString, label);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, captions);
    QFETCH(QString, shown);
    auto* l = form()->findChild<QLabel*>(label);
    FORM_VERIFY(FormHarness::checkLinks(l, targets, captions));
    QTextDocument doc;
    // Passing the markup through a document strips the tags, which leaves the text a user reads.
    // This also catches a wrong separator, which lies outside the captions checked above.
    doc.setHtml(l->text());
    QCOMPARE(doc.toPlainText(), shown);
    // The open links must match their alignment exactly, right and vertically centred. For the
    // download label only the left flag is tested, so its vertical alignment may be anything.
    if (label == QLatin1String("lblOpen"))
        QCOMPARE(l->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    else
        QVERIFY(l->alignment() & Qt::AlignLeft);
}

void TestWriteXml::rowSelectionIsExclusive()
{
    // Uses a panel of its own, so whatever state the check leaves on the radio buttons stays out
    // of form().
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeXML_teaser"));
    QVERIFY(built.form);
    FORM_VERIFY(
        FormHarness::checkRadioSets(built.form, {{"rbWriteSelectedRows", "rbWriteAllRows"}}));
}

void TestWriteXml::startState()
{
    // The this-> is needed: the local variable is already in scope in its own initializer and
    // would hide the form() method.
    QWidget* form = this->form();
    FORM_VERIFY(FormHarness::checkCombosAtFirstItem(form));
    auto* table = form->findChild<QTableView*>(QStringLiteral("tableView"));
    QVERIFY(table);
    QVERIFY(!table->model());
    // Only the name collision box starts ticked.
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        QCOMPARE(box->isChecked(), box->objectName() == QLatin1String("cbCheckNameCollision"));
    // findChildren() searches at all depths and so also returns the edit inside an editable combo
    // box. That one shows the current item and is rightly not empty, hence the skip by parent.
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }
}

void TestWriteXml::ampersandIsShownOnce()
{
    auto* box = form()->findChild<QCheckBox*>(QStringLiteral("cbAlways"));
    QVERIFY(box);
    // "&&" is an escaped ampersand: no keyboard mnemonic comes out of it.
    QVERIFY(QKeySequence::mnemonic(box->text()).isEmpty());
    // The mnemonic check alone would also pass for a text without an ampersand. This line makes
    // sure that the doubled one is really there.
    QVERIFY(box->text().contains(QLatin1String("prefix && suffix")));
}

void TestWriteXml::translationStepRunTwice()
{
    FormHarness::Direct<Ui::Interface_ActionWriteXML> built(2);
    const Ui::Interface_ActionWriteXML& ui = built.ui;
    // After a repeated step each combo must still hold its list once. A step that added items
    // instead of replacing their texts would double them.
    FORM_VERIFY(checkRetranslated(&built.widget, QStringLiteral("Interface_ActionWriteXML"),
                                  QSize(758, 547),
                                  {{"cmbDatabaseMode", writingModes()},
                                   {"cmbNullString", nullOutput()},
                                   {"cbFloatToString", floatFormats()},
                                   {"cmbNullNumber", numericNullOutput()},
                                   {"cmbNaN", nanOutput()},
                                   {"cmbCharEncoding", xmlEncodings()}}));
    // Compares the raw markup, link numbers included, where linkLabels() compares the visible
    // text.
    QCOMPARE(ui.lblOpen->text(), "<html>" + linkCaption(1, "Open File") + " - " +
                                     linkCaption(2, "Open File in FOXE") + " - " +
                                     linkCaption(3, "Open Directory"));
    // Without a catalogue entry the source text shows.
    QCOMPARE(ui.label_10->text(), QStringLiteral("    Starting indentation Level:"));
}

QTEST_MAIN(TestWriteXml)
#include "tst_writexml.moc"
