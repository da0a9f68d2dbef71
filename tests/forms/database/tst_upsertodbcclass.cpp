// The ODBC upsert form: its four pages, start values, ranges, radio sets, the lists whose
// index the engine reads, and its three SQL fields, which are the library's editing-finished
// fields and keep their cursor over a focus change inside the panel.
#include "formtest.h"
#include "ui_interface_actionupsertodbcclass.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace FormHarness;

namespace {

// The key is shared by the registration in the constructor and the two slots that build their own
// panel.
const QString kType = QStringLiteral("upsertODBC_teaser");

// Object names are matched with their exact case, and this form has its own spelling: the tab
// widget is "tabwidget" in lower case, the third page is called "widget", and the window title
// lacks the "Class" that ends the object name. The main table comes first, then the loop adds the
// SQL fields, and the shared sets are joined at the end.
QVector<Fact> formFacts()
{
    QVector<Fact> f = {
        {"Interface_actionUpsertODBCClass", "", "windowTitle", "Interface_actionUpsertODBC"},
        {"Interface_actionUpsertODBCClass", "", "minimumSize", QSize(430, 0)},
        {"tabwidget", "QTabWidget", "currentIndex", 0},
        {"tabwidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Advanced Parameters", "Init Session",
                     "Close Session"}},
        {"tabwidget", "QTabWidget", "pages", QStringList{"tab", "tab_2", "widget", "tab_3"}},

        // Standard Parameters
        {"groupBox", "QGroupBox", "title", "Connection"},
        {"label_10", "QLabel", "text", "Connection Name:"},
        {"cbODBCLink", "QComboBox", "items", QStringList()},
        {"cbODBCLink", "QComboBox", "editable", false},
        {"pbManageODBC", "QPushButton", "text", " Manage Connections "},
        {"label", "QLabel", "text", "Table Name"},
        {"leTable", "QLineEdit", "text", ""},
        {"pbSelectTable", "QPushButton", "text", "Select Table"},
        {"label_2", "QLabel", "text", "Operation:"},
        {"rbInsert", "QRadioButton", "checked", true},
        {"rbUpdate", "QRadioButton", "checked", false},
        {"rbDelete", "QRadioButton", "checked", false},
        {"rbUpdateElseInsert", "QRadioButton", "checked", false},
        {"labelPK", "QLabel", "text", "Primary Keys:"},
        {"pbPrimaryKeys", "QPushButton", "text", ""},
        {"pbPrimaryKeys", "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()},
        {"groupBox_2", "QGroupBox", "title", "Columns to insert/update"},
        {"rbInsertAll", "QRadioButton", "text", "All the columns"},
        {"rbInsertAll", "QRadioButton", "checked", false},
        {"rbInsertUD", "QRadioButton", "text", "Some columns:"},
        {"rbInsertUD", "QRadioButton", "checked", true},
        {"pbColumnsToUpdate", "QPushButton", "text", ""},
        {"pbColumnsToUpdate", "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()},
        {"cbOnlyCommited", "QCheckBox", "text",
         "pass-trough to the output pins only the commited columns"},
        {"cbOnlyCommited", "QCheckBox", "checked", false},

        // Advanced Parameters
        {"labelBulk", "QLabel", "text", "BULK operations: Insert"},
        {"spBufferRowSize", "QSpinBox", "minimumWidth", 100},
        {"spBufferRowSize", "QSpinBox", "value", 1},
        {"label_12", "QLabel", "text", "row(s) in one go."},
        {"groupBoxCommit", "QGroupBox", "title", "Transactions-Related Options"},
        {"rbAutoCommit", "QRadioButton", "text", "Use auto-commit (i.e. 1 operation =  1 commit)"},
        {"rbAutoCommit", "QRadioButton", "checked", true},
        {"rbTransaction", "QRadioButton", "text", "Group X operations inside one transaction. X=?"},
        {"rbTransaction", "QRadioButton", "checked", false},
        {"spCommitSize", "QSpinBox", "value", 2},
        {"cbAllowStrangeChars", "QCheckBox", "text",
         "Allow \"strange\" characters in Column's Names\n"
         "(Do not change unless you know what you are doing)"},
        {"cbAllowStrangeChars", "QCheckBox", "checked", false},
        {"label_9", "QLabel", "text", "Write column names between:"},
        {"label_3", "QLabel", "text", "Status Column Name:"},
        {"leStatusColName", "QLineEdit", "text", ""},
        {"label_4", "QLabel", "text", "Character Encoding:"},
        {"groupBox_3", "QGroupBox", "title",
         "Workaround for \"SQL-Describe-Param\" Error: To limit the \"Select\" to 1 row:"},
        {"label_5", "QLabel", "text", "After SELECT keyword:"},
        {"leTop11", "QLineEdit", "text", ""},
        {"label_7", "QLabel", "text", "At the end:"},
        {"leTop12", "QLineEdit", "text", ""},
        {"cbCheckMeta", "QCheckBox", "text",
         "Check that the Brivanto Columns with floating-point meta-type are inserted\n"
         "inside database fields with floating-point meta-type. (Do not change unless\n"
         "you know what you are doing).\n"},
        {"cbCheckMeta", "QCheckBox", "checked", false},
        {"groupBox_5", "QGroupBox", "title",
         "Custom SQL Expression (Use only if you know what you are doing)"},
        {"label_8", "QLabel", "text", "SQL command generation:"},
        {"pbSQLDefault", "QPushButton", "text", "Get Default"},

        // Init Session, Close Session
        {"label_11", "QLabel", "text", "SQL Command To Initialize SQL Session:"},
        {"label_13", "QLabel", "text", "SQL Command To Close SQL Session:"},
    };
    // The three SQL fields are the library's editing-finished fields with Qt's defaults.
    for (const char* name : {"pteSQL", "pteSQLInit", "pteSQLClose"}) {
        // Each pass adds three rows, nine in all. The class asked for is KPlainTextEdit, so
        // replacing one of the fields by a plain QPlainTextEdit would not satisfy these rows.
        f.append({name, "KPlainTextEdit", "plainText", ""});
        f.append({name, "KPlainTextEdit", "lineWrapMode", "WidgetWidth"});
        f.append({name, "KPlainTextEdit", "readOnly", false});
    }
    // The parents pin down where each field lives: pteSQL inside the custom SQL box, pteSQLInit
    // directly on the Init Session page and pteSQLClose directly on the Close Session page. The
    // page numbers in sqlFieldKeepsCursor_data rest on this.
    f.append({"pteSQL", "KPlainTextEdit", "parent", "groupBox_5"});
    f.append({"pteSQLInit", "KPlainTextEdit", "parent", "widget"});
    f.append({"pteSQLClose", "KPlainTextEdit", "parent", "tab_3"});
    return SharedFacts::join({
        f,
        SharedFacts::scrollArea("scrollArea", "tab", true),
        SharedFacts::scrollArea("scrollArea_2", "tab_2", true),
        SharedFacts::rowSelection({"groupBox_4", "Row Selection", "Process", 4}),
        {{"pbTestVar", "QPushButton", "sizePolicy",
          policy(QSizePolicy::Expanding, QSizePolicy::Fixed, 2)},
         {"leEqualValue", "QLineEdit", "sizePolicy",
          policy(QSizePolicy::Expanding, QSizePolicy::Fixed, 1)}},
    });
}

// The order within a set does not tell which button starts checked: formFacts expects rbInsertUD,
// the second of its set, to be on and rbInsertAll to be off.
const QList<QStringList> kRadioSets = {
    {"rbInsert", "rbUpdate", "rbDelete", "rbUpdateElseInsert"},
    {"rbInsertAll", "rbInsertUD"},
    {"rbAutoCommit", "rbTransaction"},
    {"rbWriteAllRows", "rbWriteSelectedRows"},
};

} // namespace

class TestUpsertOdbcClass : public FormTest {
    Q_OBJECT

public:
    TestUpsertOdbcClass()
        : FormTest({underTest<Ui::Interface_actionUpsertODBCClass>(
              kType, "Interface_actionUpsertODBCClass", QSize(770, 361))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    FormCases cases(const QString&) const override
    {
        FormCases c;
        // spCommitSize begins at 2 because a group of one operation per commit is what
        // rbAutoCommit already offers. Both lower limits are also the start values in formFacts.
        c.ranges = {{"spBufferRowSize", 1, 200000}, {"spCommitSize", 2, 999999999}};
        c.radioSets = kRadioSets;
        // The index is the position in the list, so for cmbQuotes 0 means no quotes and 1 means
        // double quotes. For cmbSQLMode index 1 is the manual mode, the one that
        // sqlModeChangesNothingElse selects.
        c.codeLists = {
            {"cmbQuotes",
             {"Nothing", "Double Quotes (\") (Teradata, Oracle, PostgreSQL)",
              "Square Brackets ([]) (SQLServer)", "Backtick (`) (MySql)"}},
            {"cmbCharEncoding", {"UTF-16 (usually the fastest)", "UTF-8", "Latin1"}},
            {"cmbSQLMode", {"automatic", "manual (defined here below)"}},
            {"in:rbInsert", {"insert", "update", "delete", "Update... else insert"}},
        };
        c.plainWidgets = true;
        // A click on any of these six is expected to have no effect in the form, so a button that
        // gains an action has to be taken out.
        c.inertButtons = QStringList{"pbManageODBC",      "pbSelectTable", "pbPrimaryKeys",
                                     "pbColumnsToUpdate", "pbTestVar",     "pbSQLDefault"};
        return c;
    }

private slots:
    // Inside the panel each SQL field starts at the start of its text on its first focus, puts
    // the cursor back where the user left it and reports the end of the edit on leaving.
    void sqlFieldKeepsCursor_data()
    {
        // The page is the tab index that holds the field, counted from 0: 1 is Advanced
        // Parameters, 2 is Init Session and 3 is Close Session.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("page");
        QTest::newRow("pteSQL") << "pteSQL" << 1;
        QTest::newRow("pteSQLInit") << "pteSQLInit" << 2;
        QTest::newRow("pteSQLClose") << "pteSQLClose" << 3;
    }
    // The focus goes back and forth between the tab bar and the field: in for the first time, out
    // once the cursor was moved by keys, and in again after code has moved the cursor. Each change
    // is waited for before the next check, since the field does its work on focus events.
    void sqlFieldKeepsCursor()
    {
        QFETCH(QString, field);
        QFETCH(int, page);
        Built built = build(kType);
        QVERIFY(built.form);
        auto* tabs = built.form->findChild<QTabWidget*>("tabwidget");
        // The plug-in holds its own copy of the widget classes, so look them up by name.
        auto* edit = built.form->findChild<QPlainTextEdit*>(field);
        QVERIFY(tabs && edit);
        built.panel->show();
        QApplication::setActiveWindow(built.panel.get());
        QVERIFY(QTest::qWaitForWindowActive(built.panel.get()));
        // A field on a hidden page cannot receive the focus, so its page is brought to the front
        // first.
        tabs->setCurrentIndex(page);
        QWidget* other = tabs->tabBar();
        // Parking the focus on the tab bar makes the later setFocus() on the field a real change,
        // with a focus event to react to.
        other->setFocus(Qt::OtherFocusReason);
        QVERIFY(QTest::qWaitFor([other] { return other->hasFocus(); }));

        edit->setPlainText(QStringLiteral("SELECT a\nFROM t"));
        // textCursor() returns a copy, so a new position has no effect on the field until
        // setTextCursor() hands it back.
        QTextCursor cursor = edit->textCursor();
        // The position is deliberately not 0. Otherwise the check after the first focus would pass
        // even if the field had left its cursor alone.
        cursor.setPosition(11);
        edit->setTextCursor(cursor);
        edit->setFocus(Qt::OtherFocusReason);
        QVERIFY(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
        QCOMPARE(edit->textCursor().position(), 0);

        // The first line has 8 characters and a line break, so the second line starts at 9. Down
        // goes from 0 to 9, and two presses of Right lead to 11, between "FR" and "OM".
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Right);
        QTest::keyClick(edit, Qt::Key_Right);
        QCOMPARE(edit->textCursor().position(), 11);
        // The spy is created just before the field loses the focus, so its count covers this one
        // departure. The signal is given by name because the pointer's type, QPlainTextEdit, does
        // not declare editingFinished().
        QSignalSpy finished(edit, SIGNAL(editingFinished()));
        other->setFocus(Qt::OtherFocusReason);
        QVERIFY(QTest::qWaitFor([other] { return other->hasFocus(); }));
        QCOMPARE(finished.count(), 1);

        // Something else moves the cursor while the field has no focus.
        cursor.setPosition(3);
        // The field now stands at 3 while the user left it at 11, so the next focus shows which of
        // the two it goes by.
        edit->setTextCursor(cursor);
        edit->setFocus(Qt::OtherFocusReason);
        QVERIFY(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
        QCOMPARE(edit->textCursor().position(), 11);
        // Typing proves that the restored position is where text is really inserted: the x lands
        // at 11 and turns "FROM" into "FRxOM".
        QTest::keyClicks(edit, QStringLiteral("x"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("SELECT a\nFRxOM t"));
    }

    // The custom SQL field stays editable whichever generation mode is chosen.
    void sqlModeChangesNothingElse()
    {
        Built built = build(kType);
        QVERIFY(built.form);
        auto* mode = built.form->findChild<QComboBox*>("cmbSQLMode");
        QVERIFY(mode);
        // The mode box is named in the last list because the test itself changes it. Both
        // descriptions need the same options to be comparable.
        const QStringList before = describe(built.form, {true, true, false, {}, {"cmbSQLMode"}});
        // The list has two modes, so switching to index 1, the manual one, covers the change that
        // could affect the SQL field.
        mode->setCurrentIndex(1);
        QCOMPARE(describe(built.form, {true, true, false, {}, {"cmbSQLMode"}}), before);
    }
};

QTEST_MAIN(TestUpsertOdbcClass)
#include "tst_upsertodbcclass.moc"
