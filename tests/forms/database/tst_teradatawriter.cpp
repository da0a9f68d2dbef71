// The Teradata writer form: its five pages, start values, steps, ranges, the masked
// password, the four radio sets and the script fields that do not wrap.
#include "formtest.h"
#include "ui_interface_actionteradatawriter.h"

#include <QTableView>
#include <QtTest>

using namespace FormHarness;

namespace {

// The constructor and rowLengthTakesTypedValue both refer to the form by this key, so a change
// here reaches the registration and the build together.
const QString kType = QStringLiteral("TeradataWriter_teaser");

// The rows are grouped by page, in the order of the tabs. Page names do not follow that order: the
// pages are tab, tab_4, tab_2, tab_3 and tab_5, so "Performance" at index 2 is tab_2 and "Create
// Table" at index 1 is tab_4. Whoever moves a page has to change the tabs row and the pages row in
// step, as both are compared as ordered lists.
QVector<Fact> formFacts()
{
    // Six lists are joined into one: the table of this form, three shared sets for the scroll
    // areas, a single extra row, and the shared set for the row selection box groupBox_4. The
    // scroll areas sit on tab, tab_2 and tab_5, which are the Standard, Performance and Advanced
    // pages. Label texts are compared exactly, so leading blanks, double blanks and line breaks in
    // them are part of the expectation.
    return SharedFacts::join({
        {
            {"Interface_ActionTeradataWriter", "", "windowTitle", "Interface_ActionTeradataWriter"},
            {"tabWidget", "QTabWidget", "currentIndex", 0},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{"Standard Parameters", "Create Table", "Performance",
                         "FastLoad Connection", "Advanced Parameters"}},
            {"tabWidget", "QTabWidget", "pages",
             QStringList{"tab", "tab_4", "tab_2", "tab_3", "tab_5"}},

            // Standard Parameters
            {"groupBox", "QGroupBox", "title", "Connection"},
            {"label_2", "QLabel", "text", "Login:"},
            {"leLogin", "QLineEdit", "text", ""},
            {"leLogin", "QLineEdit", "echoMode", "Normal"},
            {"label_3", "QLabel", "text", "         Password:"},
            {"lePassword", "QLineEdit", "text", ""},
            {"lePassword", "QLineEdit", "echoMode", "Password"},
            {"label", "QLabel", "text", "TDPID (Teradata Server IP):"},
            {"leTDPID", "QLineEdit", "text", ""},
            {"label_4", "QLabel", "text", "Table Name"},
            {"leTable", "QLineEdit", "text", ""},
            {"groupBox_2", "QGroupBox", "title", "Columns to Insert"},
            {"rbInsertAll", "QRadioButton", "text", "All the columns"},
            {"rbInsertAll", "QRadioButton", "checked", true},
            {"rbInsertUD", "QRadioButton", "text", "Some columns:"},
            {"rbInsertUD", "QRadioButton", "checked", false},
            {"pbColumns", "QPushButton", "text", ""},
            {"pbColumns", "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()},
            {"pbColumns", "QPushButton", "flat", false},
            {"cbCheckColumnNames", "QCheckBox", "text",
             "Check that all Inserted Columns have admissible names inside Teradata\n"
             "(de-activate at your own risks)"},
            {"cbCheckColumnNames", "QCheckBox", "checked", false},

            // Create Table
            {"groupBox_6", "QGroupBox", "title", "ODBC Connection"},
            {"label_19", "QLabel", "text", "Connection Name:"},
            {"cbODBCLink", "QComboBox", "items", QStringList()},
            {"cbODBCLink", "QComboBox", "editable", false},
            {"pbManageODBC", "QPushButton", "text", " Manage Connections "},
            {"pbRetrieveCreate", "QPushButton", "text", ""},
            {"label_18", "QLabel", "text",
             "The default \"FastLoad Script\" contains a \"Create Table\" statement. You can "
             "Retrieve& Edit\nthis  \"Create Table\" statement here. The \"Create Table\" "
             "Statement is:"},
            {"pteCreateTable", "QPlainTextEdit", "plainText", ""},
            {"pteCreateTable", "QPlainTextEdit", "lineWrapMode", "NoWrap"},

            // Performance
            {"groupBox_5", "QGroupBox", "title", "Number of Simultaneous Connection(s)"},
            {"groupBox_5", "QGroupBox", "flat", true},
            {"label_10", "QLabel", "text", "Try to open maximum"},
            {"sbMaxSession", "QSpinBox", "value", 0},
            {"label_11", "QLabel", "text", "simultaneous sessions to load data."},
            {"label_14", "QLabel", "text",
             "        (Use \"0\" to indicate that you want as many sessions as AMP's) "},
            {"label_12", "QLabel", "text", "Abort Loading if less than "},
            {"sbMinSession", "QSpinBox", "value", 1},
            {"label_13", "QLabel", "text", "sessions were actually opened."},
            {"groupBox_7", "QGroupBox", "title", "Optimize Row length (in Bytes)"},
            {"groupBox_7", "QGroupBox", "flat", true},
            {"label_20", "QLabel", "text", "By default, all String columns have the same size: "},
            {"spMaxStringLength", "QSpinBox", "singleStep", 100},
            {"spMaxStringLength", "QSpinBox", "value", 100},
            {"label_7", "QLabel", "text", "Bytes (1 char=1 to 4 Bytes)"},
            {"pbOptimize", "QPushButton", "text",
             "Run \"FastLoad\" to automatically get optimized column sizes"},
            {"pbAdd", "QPushButton", "text", "Add"},
            {"pbRemove", "QPushButton", "text", "Remove"},

            // FastLoad Connection
            {"groupBox_3", "QGroupBox", "title", "FastLoad (32 bit) Connection"},
            {"groupBox_3", "QGroupBox", "flat", false},
            {"label_5", "QLabel", "text", "Filepath to \"FastLoad.exe\":"},
            {"leFastLoadPath", "QLineEdit", "text", ""},
            {"pbBrowse", "QPushButton", "text", "Browse"},
            {"label_16", "QLabel", "text", "Additional Command-Line options:"},
            {"leFLOptions", "QLineEdit", "text", ""},
            {"label_8", "QLabel", "text", "Inter-Process Memory Window Size"},
            {"spMemoryBufferSize", "QSpinBox", "minimumWidth", 100},
            {"spMemoryBufferSize", "QSpinBox", "value", 1},
            {"label_6", "QLabel", "text", "MB"},
            {"label_15", "QLabel", "text",
             "Optionally, You can customize here your FastLoad Script:"},
            {"pbReset", "QPushButton", "text", "Reset"},
            {"pteScript", "QPlainTextEdit", "plainText", ""},
            {"pteScript", "QPlainTextEdit", "lineWrapMode", "NoWrap"},

            // Advanced Parameters
            {"groupBox_8", "QGroupBox", "title", "Data Type Conversions"},
            {"groupBox_8", "QGroupBox", "flat", true},
            {"groupBox_11", "QGroupBox", "title", "Final Database Defined Type is CHAR/VARCHAR"},
            {"label_9", "QLabel", "text", "Destination field is too short:"},
            {"rbVCAbort", "QRadioButton", "text", "Report Error"},
            {"rbVCAbort", "QRadioButton", "checked", true},
            {"rbVCTruncate", "QRadioButton", "text", "Truncate"},
            {"rbVCTruncate", "QRadioButton", "checked", false},
            {"groupBox_12", "QGroupBox", "title", "Final Database Defined Type is DECIMAL/NUMBER"},
            {"cbUseInt32", "QCheckBox", "text",
             "Use INTEGER instead of BIGINT for the columns of the \"key\" Type (do not use\n"
             "unless you know what you are doing)"},
            {"cbUseInt32", "QCheckBox", "checked", false},
            {"groupBox_10", "QGroupBox", "title", "Final Database Defined Type is FLOAT"},
            {"label_27", "QLabel", "text", "If not-a-number:"},
            {"rbFLOATAbort", "QRadioButton", "text", "Report Error"},
            {"rbFLOATAbort", "QRadioButton", "checked", true},
            {"rbFLOATNull", "QRadioButton", "text", "set to null"},
            {"rbFLOATNull", "QRadioButton", "checked", false},
            {"rbFLOATNan", "QRadioButton", "text", "set as NaN"},
            {"rbFLOATNan", "QRadioButton", "checked", false},
            {"rbFLOAT0", "QRadioButton", "text", "set to \"0\""},
            {"rbFLOAT0", "QRadioButton", "checked", false},
            {"groupBox_9", "QGroupBox", "title", "Debug"},
            {"groupBox_9", "QGroupBox", "flat", true},
            {"cbOutputScript", "QCheckBox", "text", "Output FastLoad Script in Log"},
            {"cbOutputScript", "QCheckBox", "checked", false},
            {"cbDebug", "QCheckBox", "text", "Output FastLoad Execution Trace  in Log"},
            {"cbDebug", "QCheckBox", "checked", false},
            {"groupBox_13", "QGroupBox", "title", "Status"},
            {"groupBox_13", "QGroupBox", "flat", true},
            {"label_17", "QLabel", "text", "Status Column Name:"},
            {"leStatusName", "QLineEdit", "text", ""},
        },
        SharedFacts::scrollArea("scrollArea", "tab", true),
        SharedFacts::scrollArea("scrollArea_2", "tab_2", true),
        // Unlike the other two, this page scrolls sideways when it must.
        SharedFacts::scrollArea("scrollArea_3", "tab_5", false),
        {{"scrollArea_3", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAsNeeded"}},
        SharedFacts::rowSelection({"groupBox_4", "Rows to Insert", "Insert", 4}),
    });
}

// Each inner list is one exclusive choice, and the four choices are independent: picking
// rbFLOATNan must clear rbFLOATAbort but leave rbVCAbort alone. Radio buttons exclude each other
// within one parent or button group, so moving a button to another box in the form can change
// which set it belongs to. In the sets that formFacts describes button by button, exactly one
// member starts checked.
const QList<QStringList> kRadioSets = {
    {"rbInsertAll", "rbInsertUD"},
    {"rbWriteAllRows", "rbWriteSelectedRows"},
    {"rbVCAbort", "rbVCTruncate"},
    {"rbFLOATAbort", "rbFLOATNull", "rbFLOATNan", "rbFLOAT0"},
};

} // namespace

class TestTeradataWriter : public FormTest {
    Q_OBJECT

public:
    // The object name passed here is the one that the windowTitle row in formFacts looks up, so
    // the two have to agree.
    TestTeradataWriter()
        : FormTest({underTest<Ui::Interface_ActionTeradataWriter>(
              kType, "Interface_ActionTeradataWriter", QSize(511, 372))})
    {
    }

protected:
    // The one form registered above makes the argument irrelevant.
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    // Members that are not assigned keep the defaults of FormCases. No code lists are given here:
    // the form's cbODBCLink is expected to start without any items, so it has no fixed texts whose
    // index could be compared.
    FormCases cases(const QString&) const override
    {
        FormCases c;
        // The start values in formFacts are the lower limits: 0, 1, 100 and 1. For sbMaxSession
        // the 0 has a meaning of its own, given by the text of label_14: as many sessions as there
        // are AMPs. The upper limit of spMaxStringLength is not on its step grid: from 100 in
        // steps of 100 the box reaches 32700, and the next step stops at 32768 because a spin box
        // clamps to its maximum.
        c.ranges = {{"sbMaxSession", 0, 9999},
                    {"sbMinSession", 1, 9999},
                    {"spMaxStringLength", 100, 32768},
                    {"spMemoryBufferSize", 1, 2000}};
        // The sets are kept in a constant outside the class, so this function just hands them on.
        c.radioSets = kRadioSets;
        // This is the field whose echoMode row expects "Password"; leLogin, next to it on the
        // page, is expected to show its text.
        c.passwords = QStringList{"lePassword"};
        c.plainWidgets = true;
        c.noInputLimits = true;
        // These nine buttons are expected to have no effect in this form, even those whose caption
        // promises one, such as "Browse" or "Reset". A button that is given something to do has to
        // leave this list.
        c.inertButtons =
            QStringList{"pbColumns", "pbTestVar", "pbManageODBC", "pbRetrieveCreate", "pbOptimize",
                        "pbAdd",     "pbRemove",  "pbBrowse",     "pbReset"};
        return c;
    }

private slots:
    // A table view has a null model until setModel() is called, so this shows that setting up the
    // form attaches no data to the row selection table.
    void tableHasNoModel() { QVERIFY(!form()->findChild<QTableView*>("tableView")->model()); }

    // A size between two steps is taken as typed.
    void rowLengthTakesTypedValue()
    {
        // The value is typed into a form built for this slot, not into the one that form()
        // returns.
        Built built = build(kType);
        QVERIFY(built.form);
        // The lookup needs both the name and the class to match; if the field became another kind
        // of widget, the result would be null and the check below would stop the slot.
        auto* box = built.form->findChild<QSpinBox*>("spMaxStringLength");
        QVERIFY(box);
        // 1234 lies inside the range 100 to 32768 but is no multiple of 100. If the box rounded to
        // its step, the result would be 1200 or 1300. The single step governs the arrows and not
        // typed input, and this keeps it so.
        QCOMPARE(typeIntoSpinBox(box, QStringLiteral("1234")), 1234);
    }
};

// This supplies main() with an application object for widgets. The moc output is included after it
// because the class is declared in this source file.
QTEST_MAIN(TestTeradataWriter)
#include "tst_teradatawriter.moc"
