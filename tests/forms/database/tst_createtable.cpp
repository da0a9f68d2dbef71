// The create-table form: its five pages, start values, steps, ranges, radio sets across
// containers, the quoting list, and its script editor, which colours, numbers, folds and offers
// its pie menu inside the panel as a stand-alone script editor does.
#include "formtest.h"
#include "ui_interface_actioncreatetable.h"

#include <scriptedit.h>

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

using namespace FormHarness;

namespace {

// Used by the constructor to register the form and by ShownEditor::show() to build a panel for the
// editor tests.
const QString kType = QStringLiteral("createTable_teaser");
// The editor tests depend on the exact shape of this text. It has five lines, blocks 0 to 4: block
// 0 opens the brace, block 3 closes it and block 4 lies outside the function. It starts with the
// eight letters of "function", which the colour test looks for at position 0.
const QString kScript = QStringLiteral("function f() {\n  var a = 1;\n  return a;\n}\nf();");

// Joins the rows of this form with shared facts for the column selection group and the two scroll
// areas. The column selection facts bring texts for the two radio buttons that differ from the
// ones here, so without() removes these two entries, named as widget, dot, property. Left in, they
// would contradict the rows above them.
QVector<Fact> formFacts()
{
    return SharedFacts::join({
        {
            {"Interface_actionCreateTable", "", "windowTitle", "Interface_actionCreateTable"},
            {"Interface_actionCreateTable", "", "minimumSize", QSize(500, 200)},
            {"tabWidget", "QTabWidget", "currentIndex", 0},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{"General Settings", "Advanced Settings", "Manual Declarations",
                         "SQL statement", "For Expert Users"}},
            {"tabWidget", "QTabWidget", "pages",
             QStringList{"tab", "tab_2", "tab_3", "tab_9", "tab_4"}},

            // General Settings
            {"groupBox_8", "QGroupBox", "title", "Connection"},
            {"label_10", "QLabel", "text", "Connection Name:"},
            {"cbODBCLink", "QComboBox", "items", QStringList()},
            {"label_11", "QLabel", "text", "  Manage:"},
            {"pbManageODBC", "QPushButton", "text", "ODBC"},
            {"pbManageOleDB", "QPushButton", "text", "OleDB"},
            {"groupBox_21", "QGroupBox", "title", "Create Table"},
            {"label", "QLabel", "text", "Table name:"},
            {"leTableName", "QLineEdit", "text", ""},
            {"pbSelectTable", "QPushButton", "text", "Select Existing Table"},
            {"cbDropTable", "QCheckBox", "text", "include \"drop table if exists\" statement"},
            {"cbDropTable", "QCheckBox", "checked", true},
            {"cbIncludeSCD", "QCheckBox", "text",
             "add standard SCD columns (SCD_seq, SCD_from_date, SCD_to_Date,\n"
             "SCD_current_flag, SCD_active)"},
            {"cbIncludeSCD", "QCheckBox", "checked", false},
            {"groupBox_9", "QGroupBox", "title", "Column Names"},
            {"label_9", "QLabel", "text", "Write column names between:"},
            {"cbAllowStrangeChars", "QCheckBox", "text",
             "Allow \"strange\" characters in Column's Names\n"
             "(Do not change unless you know what you are doing)"},
            {"cbAllowStrangeChars", "QCheckBox", "checked", false},
            {"groupBox", "QGroupBox", "title", "Operating Mode"},
            {"rbO1", "QRadioButton", "checked", false},
            {"rbO2", "QRadioButton", "checked", false},
            {"rbO3", "QRadioButton", "checked", false},
            {"rbO4", "QRadioButton", "checked", false},
            {"rbO5", "QRadioButton", "checked", true},
            {"rbO6", "QRadioButton", "checked", false},

            // Advanced Settings: the Column selection group with its own texts; the two "..."
            // buttons keep the default look.
            {"rbProcessAllColumns", "QRadioButton", "text", "Process all columns"},
            {"rbProcessSelectedColumns", "QRadioButton", "text", "Process only these columns:"},
            {"pbColumnSelectionList", "QPushButton", "styleSheet", ""},
            {"groupBox_4", "QGroupBox", "title", "Primary key(s)"},
            {"rbAutoIncPK", "QRadioButton", "text",
             "Let DB manage an Auto-increment Primary Key with name:"},
            {"rbAutoIncPK", "QRadioButton", "checked", true},
            {"lePK", "QLineEdit", "text", "id"},
            {"rbPKList", "QRadioButton", "text", "List of primary key columns:"},
            {"rbPKList", "QRadioButton", "checked", false},
            {"rbPKList", "QRadioButton", "parent", "widget"},
            {"pbPKList", "QPushButton", "text", "..."},
            {"pbPKList", "QPushButton", "styleSheet", ""},
            {"cbPKIsNotNull", "QCheckBox", "text", "Primary key(s) is(are) always \"NOT NULL\""},
            {"cbPKIsNotNull", "QCheckBox", "checked", false},
            {"groupBox_3", "QGroupBox", "title", "Security margins"},
            {"label_2", "QLabel", "text",
             "Final length of field= max(observed_length,1) x security_factor_f1 + "
             "security_factor_f2"},
            {"groupBox_5", "QGroupBox", "title", "Varchar"},
            {"label_3", "QLabel", "text", "f1:"},
            {"dsbVarCharF1", "QDoubleSpinBox", "decimals", 2},
            {"dsbVarCharF1", "QDoubleSpinBox", "singleStep", 0.1},
            {"dsbVarCharF1", "QDoubleSpinBox", "value", 1.2},
            {"label_4", "QLabel", "text", "f2:"},
            {"sbVarCharF2", "QSpinBox", "value", 10},
            {"groupBox_6", "QGroupBox", "title", "Integer"},
            {"label_7", "QLabel", "text", "f1:"},
            {"dsbIntegerF1", "QDoubleSpinBox", "decimals", 2},
            {"dsbIntegerF1", "QDoubleSpinBox", "singleStep", 1.0},
            {"dsbIntegerF1", "QDoubleSpinBox", "value", 1.0},
            {"label_8", "QLabel", "text", "f2:"},
            {"sbIntegerF2", "QSpinBox", "value", 5},
            {"groupBox_7", "QGroupBox", "title", "Floating point numbers"},
            {"rbFloat53", "QRadioButton", "checked", true},
            {"rbFloat24", "QRadioButton", "checked", false},

            // Manual Declarations
            {"label_20", "QLabel", "text",
             "Manual declaration (this over-ride automatic column\ndeclaration) for these "
             "columns:"},
            {"pbAdd", "QPushButton", "text", "Add Column"},
            {"pbRemove", "QPushButton", "text", "Remove Column"},
            {"tableView", "QTableView", "selectionBehavior", "SelectRows"},

            // SQL statement
            {"label_30", "QLabel", "text", "Current SQL:"},
            {"cbLock1", "QCheckBox", "text", "lock statement to prevent any change"},
            {"cbLock1", "QCheckBox", "checked", false},
            {"pbDryRun", "QPushButton", "text", "dry-run (no apply SQL)"},
            {"pbApply1", "QPushButton", "text", "Apply SQL in DB"},
            {"pteSQL1", "QPlainTextEdit", "plainText", ""},

            // For Expert Users
            {"pbGetFromAllRows", "QPushButton", "text", "Get Meta-Data"},
            {"pbGenerateSQL", "QPushButton", "text", "Re-Generate SQL"},
            {"pbApply2", "QPushButton", "text", "Apply SQL in DB"},
            {"splitter", "QSplitter", "orientation", "Vertical"},
            {"splitter", "QSplitter", "minimumSize", QSize(0, 10)},
            {"splitter", "QSplitter", "styleSheet",
             "QSplitter::handle { background-color: #CAE1FF; }"},
            {"label_5", "QLabel", "text", "JavaScript script that generates the SQL code:"},
            {"pteCode", "ScriptEdit", "parent", "widget_3"},
            {"pteCode", "ScriptEdit", "lineWrapMode", "NoWrap"},
            {"pteCode", "ScriptEdit", "readOnly", false},
            {"pteCode", "ScriptEdit", "plainText", ""},
            {"label_6", "QLabel", "text", "Current SQL:"},
            {"cbLock2", "QCheckBox", "text", "lock statement to prevent any change"},
            {"cbLock2", "QCheckBox", "checked", false},
            {"pteSQL2", "QPlainTextEdit", "plainText", ""},
        },
        SharedFacts::without(SharedFacts::columnSelection("groupBox_2"),
                             {"rbProcessAllColumns.text", "rbProcessSelectedColumns.text"}),
        SharedFacts::scrollArea("scrollArea_2", "tab", true),
        SharedFacts::scrollArea("scrollArea", "tab_2", true),
    });
}

// Each inner list is one group in which a single button can be checked at a time. A group is
// listed by name because its buttons need not share a parent: rbPKList sits in a container called
// widget. formFacts() gives the start state of three groups: rbO5, rbAutoIncPK and rbFloat53 are
// checked.
const QList<QStringList> kRadioSets = {
    {"rbO1", "rbO2", "rbO3", "rbO4", "rbO5", "rbO6"},
    {"rbProcessAllColumns", "rbProcessSelectedColumns"},
    {"rbAutoIncPK", "rbPKList"},
    {"rbFloat53", "rbFloat24"},
};

// The panel's script editor, shown on its page, with kScript in it.
struct ShownEditor {
    // Holds the panel, while editor and margin are plain pointers into it. They are valid as long
    // as this object lives, so a test keeps its ShownEditor in a local variable until its last
    // check.
    Built built;
    QPlainTextEdit* editor = nullptr;
    QWidget* margin = nullptr;

    // Builds and shows the panel and fills in both pointers. It returns false as soon as a step
    // fails, and editor or margin may then still be null, so callers wrap the call in QVERIFY
    // before they touch either one.
    bool show()
    {
        built = build(kType);
        if (!built.form)
            return false;
        auto* tabs = built.form->findChild<QTabWidget*>("tabWidget");
        // The plug-in holds its own copy of the editor classes: reach them as Qt classes.
        editor = built.form->findChild<QPlainTextEdit*>("pteCode");
        if (!tabs || !editor)
            return false;
        // Index 4 is the page "For Expert Users", which holds the script editor. The form starts
        // on page 0, where the editor would be hidden and would have no real geometry to click on
        // or measure.
        tabs->setCurrentIndex(4);
        // The same size as the one given in the constructor. The size is set before the panel is
        // shown, so the editor is laid out once at its final size.
        built.panel->resize(733, 717);
        built.panel->show();
        if (!QTest::qWaitForWindowExposed(built.panel.get()))
            return false;
        // The text goes in once the window is exposed. The events it causes are then processed, so
        // that layout, margin and colours are up to date before a test reads positions or sends
        // clicks.
        editor->setPlainText(kScript);
        margin = editorMargin(editor);
        QCoreApplication::processEvents();
        return margin != nullptr;
    }

    // The margin is the editor's only unnamed child widget.
    static QWidget* editorMargin(QPlainTextEdit* e)
    {
        // The search stays at direct children, so unnamed widgets deeper down cannot be picked up
        // by mistake. Qt gives names to a scroll area's own viewport and scroll bar containers,
        // which is why they are passed over. The function is static so that it also serves the
        // stand-alone editor in scriptEditorMarginFolds().
        for (QWidget* w : e->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->objectName().isEmpty())
                return w;
        }
        return nullptr;
    }
};

// The colour ranges of a line, as "start+length:foreground".
QStringList colours(const QTextBlock& block)
{
    // The ranges come from the text layout, where a syntax highlighter puts its formats; they are
    // not part of the document's own character formats. A keyword of eight letters at the start of
    // a line gives an entry that begins with "0+8:" and ends with the colour name. As string
    // lists, two lines can be compared in one QCOMPARE, and a mismatch is readable.
    QStringList out;
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
        out << QStringLiteral("%1+%2:%3")
                   .arg(r.start)
                   .arg(r.length)
                   .arg(r.format.foreground().color().name());
    return out;
}

} // namespace

// FormTest is fed by the two overrides, as for the other forms. The slots that follow deal with
// the script editor, and each of them makes its own ShownEditor, so typed text, folds or an open
// menu in one test cannot affect the next.
class TestCreateTable : public FormTest {
    Q_OBJECT

public:
    TestCreateTable()
        : FormTest({underTest<Ui::Interface_actionCreateTable>(kType, "Interface_actionCreateTable",
                                                               QSize(733, 717))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Each entry is a spin box with its lowest and highest value. The start values in
        // formFacts() lie inside: 1.2 in 1 to 10, 10 in 0 to 9999, and 5 in 0 to 99. dsbIntegerF1
        // starts at 1.0, right on its lower limit.
        c.ranges = {{"dsbVarCharF1", 1, 10},
                    {"sbVarCharF2", 0, 9999},
                    {"dsbIntegerF1", 1, 99.99},
                    {"sbIntegerF2", 0, 99}};
        c.radioSets = kRadioSets;
        // A key is either the name of a combo box or "in:" with the name of a radio button, which
        // stands for the layout holding that button. The order of the texts matters as much as
        // their wording. Neighbouring string literals are joined, so the last list has six texts,
        // one for each of rbO1 to rbO6. The doubled "&&" is how Qt writes a visible ampersand, and
        // the text property keeps both characters.
        c.codeLists = {
            {"cmbQuotes",
             {"Nothing", "Double Quotes (\") (Teradata, Oracle, PostgreSQL)",
              "Square Brackets ([]) (SQLServer)", "Backtick (`) (MySql)"}},
            {"in:rbFloat53", {"use \"FLOAT(53)\"", "use \"FLOAT(24)\""}},
            {"in:rbO1",
             {"Simple pass-through", "Apply SQL, Pass-Through all rows",
              "Get approximate meta-data from first row, Generate&&Apply SQL, Pass-Through "
              "all rows",
              "Read all rows to extract exact meta-data, Generate&&Apply SQL, Pass-Through "
              "all rows",
              "Read all rows to extract exact meta-data, Generate&&Apply SQL, Pass SQL",
              "Read all rows to extract exact meta-data, Generate SQL, Pass SQL"}},
        };
        // The editor's pie menus stay hidden until a right click.
        c.plainWidgets = true;
        // These are object names, and scriptEditorPieMenu() finds the first of them by the same
        // string. The menus are children of the editor and so turn up among the form's widgets,
        // but being hidden they do not fit plainWidgets.
        c.notPlain = QStringList{"Root menu", "Edit menu"};
        // Besides the push buttons this includes two check boxes, cbLock1 and cbLock2: ticking a
        // lock has no effect elsewhere in the form.
        c.inertButtons = QStringList{"pbManageODBC",  "pbManageOleDB",
                                     "pbSelectTable", "pbColumnSelectionList",
                                     "pbPKList",      "pbAdd",
                                     "pbRemove",      "pbDryRun",
                                     "pbApply1",      "pbGetFromAllRows",
                                     "pbGenerateSQL", "pbApply2",
                                     "cbLock1",       "cbLock2"};
        return c;
    }

private slots:
    // The table for manual column declarations comes without a model, so the form shows no rows or
    // columns until one is set.
    void tableHasNoModel() { QVERIFY(!form()->findChild<QTableView*>("tableView")->model()); }

    // The editor colours a keyword as a stand-alone script editor does.
    void scriptEditorColoursKeywords()
    {
        // Compares the panel's editor with a ScriptEdit made here, given the same text. Expected
        // colours are not written down, so a changed colour scheme does not break the test as long
        // as both editors follow it.
        ShownEditor shown;
        QVERIFY(shown.show());
        ScriptEdit alone;
        alone.setPlainText(kScript);
        const QTextBlock first = shown.editor->document()->firstBlock();
        QCOMPARE(colours(first), colours(alone.document()->firstBlock()));
        // "function" has a colour of its own.
        bool coloured = false;
        // The comparison above would also pass if neither editor coloured anything. This loop
        // rules that out: one range must start at 0, be 8 long, the length of "function", and
        // carry a foreground of its own. The |= keeps a hit when later ranges do not match.
        for (const QTextLayout::FormatRange& r : first.layout()->formats())
            coloured |=
                r.start == 0 && r.length == 8 && r.format.hasProperty(QTextFormat::ForegroundBrush);
        QVERIFY(coloured);
        // Long lines do not wrap, and the text can be edited.
        QCOMPARE(shown.editor->lineWrapMode(), QPlainTextEdit::NoWrap);
        // setPlainText() leaves the cursor at the start of the document, so the typed characters
        // land in front of the first word and the line becomes "// function f() {". This would
        // fail if the editor were read-only.
        shown.editor->setFocus();
        QTest::keyClicks(shown.editor, QStringLiteral("// "));
        QVERIFY(shown.editor->toPlainText().startsWith(QStringLiteral("// function")));
    }

    // The margin shows line numbers beside the text and folds a block at a click on its box.
    void scriptEditorMarginFolds()
    {
        ShownEditor shown;
        QVERIFY(shown.show());
        QVERIFY(shown.margin->isVisible());
        ScriptEdit alone;
        alone.setPlainText(kScript);
        // This size differs from that of the panel's editor on purpose of the comparison below:
        // both hold the same five lines, so the margin must be equally wide whatever the size of
        // the editor.
        alone.resize(400, 300);
        alone.show();
        QVERIFY(QTest::qWaitForWindowExposed(&alone));
        QCOMPARE(shown.margin->width(), ShownEditor::editorMargin(&alone)->width());
        // Both rectangles are in the editor's coordinates, since margin and viewport are its
        // direct children. QRect::right() is the last column inside the rectangle, so a margin
        // from 0 with width 40 ends at 39 and passes beside a viewport that starts at 40. An
        // overlap of one pixel fails.
        QVERIFY(shown.margin->geometry().right() < shown.editor->viewport()->geometry().left());
        // Digits are painted: the margin is not one colour.
        const QImage picture = shown.margin->grab().toImage();
        // Collects the distinct colours of the painted margin. More than two are required, so a
        // background with one other flat colour, such as a plain border line, is not enough.
        QSet<QRgb> seen;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                seen.insert(picture.pixel(x, y));
        QVERIFY(seen.size() > 2);

        // The fold box of the first line, in the last column of the margin.
        const int spacing = shown.margin->fontMetrics().lineSpacing();
        // The click aims at the middle of a square one line high at the right edge of the margin.
        // With a spacing of 17 the quarter is 4 by integer division, so the point lies 17 - 8 = 9
        // pixels from the right edge and 8 pixels below the top of the line. Taking the spacing
        // from the font keeps the test independent of font size.
        const int quarter = spacing / 4;
        QTextCursor lineStart(shown.editor->document()->firstBlock());
        // cursorRect() answers in viewport coordinates, and the value is used as a height in the
        // margin. This relies on the two starting at the same height.
        const int top = shown.editor->cursorRect(lineStart).top();
        const QPoint box(shown.margin->width() - spacing + 2 * quarter, top + 2 * quarter);
        QTest::mouseClick(shown.margin, Qt::LeftButton, Qt::NoModifier, box);
        QTextDocument* doc = shown.editor->document();
        // Folding keeps the line with the opening brace, since it carries the box, and hides
        // blocks 1 to 3, including the closing brace. Block 4 is outside the function and must
        // stay, which shows that the fold ends at the matching brace and not at the end of the
        // text.
        QVERIFY(doc->findBlockByNumber(0).isVisible());
        QVERIFY(!doc->findBlockByNumber(1).isVisible());
        QVERIFY(!doc->findBlockByNumber(2).isVisible());
        QVERIFY(!doc->findBlockByNumber(3).isVisible());
        QVERIFY(doc->findBlockByNumber(4).isVisible());
        // The first line stayed visible, so its box has not moved and the same point opens the
        // fold again. One block from the middle of the fold stands for the three.
        QTest::mouseClick(shown.margin, Qt::LeftButton, Qt::NoModifier, box);
        QVERIFY(doc->findBlockByNumber(2).isVisible());
    }

    // A right click opens the editor's pie menu inside the panel.
    void scriptEditorPieMenu()
    {
        ShownEditor shown;
        QVERIFY(shown.show());
        // findChild() searches the editor's children by object name and finds the menu while it is
        // still hidden. It exists before the first click, and checking that it is hidden makes
        // sure that the click is what shows it.
        auto* root = shown.editor->findChild<QWidget*>(QStringLiteral("Root menu"));
        QVERIFY(root);
        QVERIFY(!root->isVisible());
        const QPoint at = shown.editor->viewport()->rect().center();
        // The click goes to the viewport, not to the editor, because that is the widget which
        // receives the mouse over the text of a scroll area.
        QTest::mouseClick(shown.editor->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QVERIFY(root->isVisible());
        // The menu opens centred on the click. Its geometry is compared with a global position,
        // since the geometry of a top-level window is given in screen coordinates; the click point
        // is relative to the viewport and has to be mapped first.
        QCOMPARE(root->geometry().center(), shown.editor->viewport()->mapToGlobal(at));
        // The key is sent to the menu itself, so the test does not depend on which widget has the
        // focus. Escape must hide the menu without a choice being made.
        QTest::keyClick(root, Qt::Key_Escape);
        QVERIFY(!root->isVisible());
    }
};

// Creates the application object that widgets need and runs the slots. The include after it brings
// in the generated code for the Q_OBJECT class, which is required here because the class is
// defined in a source file and not in a header.
QTEST_MAIN(TestCreateTable)
#include "tst_createtable.moc"
