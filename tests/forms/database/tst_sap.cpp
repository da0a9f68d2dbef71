// The SAP table reader form: its three pages, start values, steps, ranges, the lists whose
// index the engine reads, the label buddies and the keyboard focus order, walked with real Tab
// presses on the shown panel.
#include "formtest.h"
#include "ui_interface_actionsap.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace FormHarness;

namespace {

// Both the registration in the constructor and the slots that build a panel of their own use this
// key.
const QString kType = QStringLiteral("SAPReader_teaser");

// The expectations come in three parts: the table written out here, the empty line edits added by
// the loop, and the shared rows for the two scroll areas. A new field belongs in the table if its
// start value is special, and in the loop's list if it is a line edit that starts empty.
QVector<Fact> formFacts()
{
    QVector<Fact> f = {
        {"Interface_ActionSAP", "", "windowTitle", "Interface_ActionSAP"},
        {"Interface_ActionSAP", "", "minimumSize", QSize(450, 0)},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Advanced Parameters", "Filter"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2", "tab_3"}},

        // Standard Parameters
        {"label", "QLabel", "text", "SAP Table Name:"},
        {"groupBox_2", "QGroupBox", "title", "Columns to Extract"},
        {"rbReadAll", "QRadioButton", "text", "All the columns"},
        {"rbReadAll", "QRadioButton", "checked", true},
        {"rbReadSome", "QRadioButton", "text", "Some columns:"},
        {"rbReadSome", "QRadioButton", "checked", false},
        {"pbColumns", "QPushButton", "text", ""},
        {"pbColumns", "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()},
        {"pbColumns", "QPushButton", "flat", false},
        {"rbReadFromPin", "QRadioButton", "text", "Read Columns given in input pin"},
        {"rbReadFromPin", "QRadioButton", "checked", false},
        {"label_15", "QLabel", "text", "Column's names in ouput:"},
        {"cmbColumnNames", "QComboBox", "editable", false},
        {"groupBox_3", "QGroupBox", "title", "Rows to Extract"},
        {"label_8", "QLabel", "text", "Extract from Row number:"},
        {"label_9", "QLabel", "text", "Quantity of Rows to extract:\n(use 0 for no limits)"},
        {"cbEmptyToNull", "QCheckBox", "text", "Convert all Empty cells to NULL cells"},
        {"cbEmptyToNull", "QCheckBox", "checked", false},

        // Advanced Parameters
        {"labelDownload", "QLabel", "text", ""},
        {"groupBox", "QGroupBox", "title", "SAP connection"},
        {"label_2", "QLabel", "text", "Host Name:"},
        {"label_3", "QLabel", "text", "Client:"},
        {"label_6", "QLabel", "text", "System Number:"},
        {"label_4", "QLabel", "text", "User:"},
        {"label_5", "QLabel", "text", "Password:"},
        {"lePassword", "QLineEdit", "echoMode", "Password"},
        {"label_13", "QLabel", "text", "Trace Level"},
        {"cmbTrace", "QComboBox", "editable", false},
        {"label_7", "QLabel", "text", "Language:"},
        {"label_14", "QLabel", "text", "SAPRouter String"},
        {"cbLoadBalancing", "QCheckBox", "text", "Load Balancing"},
        {"cbLoadBalancing", "QCheckBox", "checked", false},
        {"label_17", "QLabel", "text", "System ID:"},
        {"label_18", "QLabel", "text", "Group:"},
        {"groupBox_4", "QGroupBox", "title", "Extraction configuration"},
        {"label_10", "QLabel", "text",
         "ABAP function to call to run the extraction:\n"
         "(do not change unless you know what you are doing)"},
        {"cmbAbap", "QComboBox", "editable", true},
        {"cmbAbap", "QComboBox", "currentText", "/SAPDS/RFC_READ_TABLE"},
        {"label_11", "QLabel", "text", "Extract data by block of X rows. X=?"},
        {"leMaxExtract", "QLineEdit", "alignment", "AlignTrailing|AlignVCenter"},
        {"label_16", "QLabel", "text",
         "The given ABAP function can extract maximum Z\ncharacters per row. Z=?"},
        {"sbMaxChars", "QSpinBox", "value", 5},
        {"pbCopy", "QPushButton", "text", "Copy a default \"ZRFC_READ_TABLE\" into the clipboard."},
        {"groupBox_6", "QGroupBox", "title", "Throttling"},
        {"label_21", "QLabel", "text",
         "After extracting one data block, wait for W seconds\n"
         "before extracting the next block of X rows. W=?"},
        // A line edit despite its name.
        {"sbSleepW", "QLineEdit", "text", ""},
        {"sbSleepW", "QLineEdit", "alignment", "AlignTrailing|AlignVCenter"},
        {"sbSleepW", "QLineEdit", "minimumWidth", 10},
        {"groupBox_5", "QGroupBox", "title", "Management of SAP TIME OUT errors"},
        {"label_19", "QLabel", "text", "Number of Time-out errors before aborting:"},
        {"sbNRetry", "QSpinBox", "value", 0},
        {"label_20", "QLabel", "text",
         "After a Time-out error, wait for S seconds before running\n"
         "again the extraction of the current block of X rows. S=?"},
        {"sbSleep", "QSpinBox", "singleStep", 10},
        {"sbSleep", "QSpinBox", "value", 10},

        // Filter
        {"label_12", "QLabel", "text", "Row Filter (where clause):"},
        {"pteFilter", "QPlainTextEdit", "plainText", ""},
        {"pteFilter", "QPlainTextEdit", "lineWrapMode", "WidgetWidth"},
    };
    // Thirteen line edits share the same expectation, an empty text. lePassword therefore has its
    // echoMode row in the table and its text row from here, while sbSleepW has all its rows in the
    // table.
    for (const char* name :
         {"leTableName", "leRowSkip", "leRowCount", "leHostName", "leClient", "leSystemNumber",
          "leUser", "lePassword", "leLanguage", "leRouter", "leSysID", "leGroup", "leMaxExtract"})
        f.append({name, "QLineEdit", "text", ""});
    // The first two pages, tab and tab_2, each have a scroll area to describe; no such row is
    // given for the Filter page, tab_3.
    return SharedFacts::join({
        f,
        SharedFacts::scrollArea("scrollArea", "tab", true),
        SharedFacts::scrollArea("scrollArea_2", "tab_2", true),
    });
}

// The focus order the form sets, then the widgets it leaves to Qt's order.
const QStringList kFocusOrder = {"leTableName",   "rbReadAll",       "rbReadSome", "pbColumns",
                                 "rbReadFromPin", "cmbColumnNames",  "leRowSkip",  "leRowCount",
                                 "cbEmptyToNull", "leHostName",      "leClient",   "leSystemNumber",
                                 "leUser",        "lePassword",      "cmbTrace",   "leLanguage",
                                 "leRouter",      "cbLoadBalancing", "leSysID",    "leGroup",
                                 "cmbAbap",       "leMaxExtract",    "sbMaxChars", "pbCopy",
                                 "pteFilter",     "scrollArea_2",    "scrollArea", "sbSleepW",
                                 "sbNRetry",      "sbSleep",         "tabWidget"};

// A widget's name; the tab bar stands for its tab widget, whose focus it takes.
QString focusName(QWidget* w)
{
    // QApplication::focusWidget() returns null when no widget of the application has the focus, so
    // a comparison then shows a readable word in place of a name.
    if (!w)
        return QStringLiteral("(none)");
    // Both casts must succeed: a tab bar that stands outside a tab widget keeps its own object
    // name. The bar and its tab widget thus give the same name, which focusChain has to allow for.
    if (qobject_cast<QTabBar*>(w) && qobject_cast<QTabWidget*>(w->parentWidget()))
        return w->parentWidget()->objectName();
    return w->objectName();
}

} // namespace

class TestSap : public FormTest {
    Q_OBJECT

public:
    TestSap()
        : FormTest(
              {underTest<Ui::Interface_ActionSAP>(kType, "Interface_ActionSAP", QSize(479, 441))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Each lower limit is also the start value in formFacts: 5, 0 and 10. sbSleep also steps
        // by 10, so its first step up gives 20.
        c.ranges = {{"sbMaxChars", 5, 8192}, {"sbNRetry", 0, 999}, {"sbSleep", 10, 9999}};
        // The order is the one in which arrowsWalkColumnChoice moves through the buttons with the
        // Down key.
        c.radioSets = {{"rbReadAll", "rbReadSome", "rbReadFromPin"}};
        // Order matters, as the index is what counts: "full" is index 3 of cmbTrace. The first
        // cmbAbap entry is the currentText expected in formFacts, and the five entries are the
        // count that freeTextFields expects after a new translation, so a new function name
        // touches those places too.
        c.codeLists = {
            {"cmbColumnNames", {"from the SAP technical name", "from the Text description"}},
            {"cmbTrace", {"off", "brief", "verbose", "full"}},
            {"cmbAbap",
             {"/SAPDS/RFC_READ_TABLE", "BBP_RFC_READ_TABLE", "RFC_READ_TABLE",
              "Z_AW_RFC_READ_TABLE", "ZRFC_READ_TABLE"}}};
        c.passwords = QStringList{"lePassword"};
        c.plainWidgets = true;
        return c;
    }

private slots:
    // Qt Test pairs this slot with buddies() by its name and runs the test once per row. Sixteen
    // labels lead to a field and six have no buddy; those six are listed as well, so that a buddy
    // added to one of them is noticed.
    void buddies_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("buddy"); // empty: none
        const QList<QPair<QString, QString>> rows = {
            {"label", "leTableName"},   {"label_8", "leRowSkip"},  {"label_9", "leRowCount"},
            {"label_2", "leHostName"},  {"label_3", "leClient"},   {"label_6", "leSystemNumber"},
            {"label_4", "leUser"},      {"label_5", "lePassword"}, {"label_13", "cmbTrace"},
            {"label_7", "leLanguage"},  {"label_14", "leRouter"},  {"label_17", "leSysID"},
            {"label_18", "leGroup"},    {"label_10", "cmbAbap"},   {"label_11", "leMaxExtract"},
            {"label_16", "sbMaxChars"}, {"label_15", ""},          {"label_19", ""},
            {"label_20", ""},           {"label_21", ""},          {"label_12", ""},
            {"labelDownload", ""},
        };
        // The label's object name doubles as the row's tag, so a failure says which label is
        // wrong.
        for (const auto& r : rows)
            QTest::newRow(qPrintable(r.first)) << r.first << r.second;
    }
    void buddies()
    {
        // The names fetched must equal the column names given in buddies_data, and the types must
        // match too.
        QFETCH(QString, label);
        QFETCH(QString, buddy);
        auto* l = form()->findChild<QLabel*>(label);
        QVERIFY(l);
        // A label without a buddy gives a null QString here, which compares equal to the empty
        // text of the row.
        QCOMPARE(l->buddy() ? l->buddy()->objectName() : QString(), buddy);
        // No ampersand, so no shortcut.
        QVERIFY(!l->text().contains(QLatin1Char('&')));
    }

    // Every field of the order stands in the focus chain in that order, the boxes the form
    // leaves out of it after the scroll areas, the tab bar last.
    void focusChain()
    {
        // The focus chain is a ring without a natural beginning, so the walk needs a fixed start,
        // and that has to be the first entry of kFocusOrder for the lists to line up.
        QWidget* start = form()->findChild<QWidget*>("leTableName");
        QVERIFY(start);
        QStringList seen;
        QWidget* w = start;
        // The body runs before the test because the walk starts on the widget that also ends it; a
        // plain while loop would stop at once.
        do {
            const QString name = focusName(w);
            // The chain also holds widgets that are not in the list, such as inner parts of spin
            // boxes, and these are passed over. A name counts where it is first met, since the tab
            // widget and its bar both give "tabWidget".
            if (kFocusOrder.contains(name) && !seen.contains(name))
                seen << name;
            w = w->nextInFocusChain();
        } while (w != start);
        // Comparing the whole list also catches a field that has dropped out of the chain, because
        // the collected list is then shorter.
        QCOMPARE(seen, kFocusOrder);
    }

    // Tab from the first field of the page shown visits the page's fields in the order above
    // and comes back; a radio set is one stop. Tab in the filter field types a tab.
    void tabVisitsFields_data()
    {
        // The column "visits" holds the names in the order the focus reaches them, the starting
        // field included. The column "cycles" says whether one more Tab leads back to the first
        // name.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("visits");
        QTest::addColumn<bool>("cycles");
        // Of the three radio buttons just the checked one, rbReadAll, is listed. The focus then
        // goes to pbColumns, which lies between rbReadSome and rbReadFromPin in kFocusOrder, and
        // skips the other two buttons.
        QTest::newRow("Standard Parameters")
            << 0 << QStringList{"leTableName",    "rbReadAll",  "pbColumns",
                                "cmbColumnNames", "leRowSkip",  "leRowCount",
                                "cbEmptyToNull",  "scrollArea", "tabWidget"}
            << true;
        QTest::newRow("Advanced Parameters")
            << 1 << QStringList{"leHostName",      "leClient",   "leSystemNumber", "leUser",
                                "lePassword",      "cmbTrace",   "leLanguage",     "leRouter",
                                "cbLoadBalancing", "leSysID",    "leGroup",        "cmbAbap",
                                "leMaxExtract",    "sbMaxChars", "pbCopy",         "scrollArea_2",
                                "sbSleepW",        "sbNRetry",   "sbSleep",        "tabWidget"}
            << true;
        // The walk starts on the tab bar, because a Tab pressed in pteFilter does not leave it.
        // The first press moves into the field and the second stays there, hence the name given
        // twice and no return to the start.
        QTest::newRow("Filter") << 2 << QStringList{"tabWidget", "pteFilter", "pteFilter"} << false;
    }
    void tabVisitsFields()
    {
        QFETCH(int, page);
        QFETCH(QStringList, visits);
        QFETCH(bool, cycles);
        Built built = build(kType);
        QVERIFY(built.form);
        auto* tabs = built.form->findChild<QTabWidget*>("tabWidget");
        QVERIFY(tabs);
        // Wide enough for the three tab titles, so the tab bar shows no scroll buttons.
        built.panel->resize(800, 600);
        built.panel->show();
        // A widget gets the keyboard focus only while its window is active, so the activation is
        // requested and waited for before a field is focused.
        QApplication::setActiveWindow(built.panel.get());
        QVERIFY(QTest::qWaitForWindowActive(built.panel.get()));
        // The page has to be current before its first field is focused, since a widget on a hidden
        // page cannot take the focus yet.
        tabs->setCurrentIndex(page);
        // A row names the tab widget, but the focus itself sits on the tab bar, so the bar is the
        // widget to focus and to ask for hasFocus().
        QWidget* first = visits.first() == "tabWidget"
                             ? tabs->tabBar()
                             : built.form->findChild<QWidget*>(visits.first());
        QVERIFY(first);
        first->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitFor([first] { return first->hasFocus(); }));
        QStringList seen{focusName(QApplication::focusWidget())};
        // The starting field is already in the list, so n names need n - 1 presses, and a cycle
        // needs one more. The Standard page has 9 names and gets 9 presses, giving 10 entries; the
        // Filter page has 3 names and gets 2 presses.
        for (int i = 1; i < visits.size() + (cycles ? 1 : 0); ++i) {
            // The target is asked for anew on each round, because the press before has moved the
            // focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << focusName(QApplication::focusWidget());
        }
        // The expected list gets its first name again at the end to match the extra press. QFETCH
        // made a local copy, so the test data stay as they were.
        if (cycles)
            visits << visits.first();
        QCOMPARE(seen, visits);
    }

    // The arrow keys reach the other buttons of the column choice and choose them.
    void arrowsWalkColumnChoice()
    {
        Built built = build(kType);
        QVERIFY(built.form);
        built.panel->show();
        QApplication::setActiveWindow(built.panel.get());
        QVERIFY(QTest::qWaitForWindowActive(built.panel.get()));
        auto* all = built.form->findChild<QRadioButton*>("rbReadAll");
        auto* some = built.form->findChild<QRadioButton*>("rbReadSome");
        auto* pin = built.form->findChild<QRadioButton*>("rbReadFromPin");
        QVERIFY(all && some && pin);
        // This gives the button the focus without a click. It is the one checked at the start, so
        // the walk begins from the form's own choice.
        all->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitFor([all] { return all->hasFocus(); }));
        // Down moves the focus to the next button of the exclusive set and checks it in the same
        // step, which is why both states are tested together.
        QTest::keyClick(all, Qt::Key_Down);
        QVERIFY(some->hasFocus() && some->isChecked());
        QTest::keyClick(some, Qt::Key_Down);
        QVERIFY(pin->hasFocus() && pin->isChecked());
        // After rbReadFromPin the next stop is cmbColumnNames and not pbColumns, because pbColumns
        // stands before this button in the focus order.
        QTest::keyClick(pin, Qt::Key_Tab);
        QCOMPARE(focusName(QApplication::focusWidget()), QString("cmbColumnNames"));
    }

    // The fields for numbers take any text; the function module list takes a name of its own.
    void freeTextFields()
    {
        Built built = build(kType);
        QVERIFY(built.form);
        // The letters are the point of the typed text: a number validator would refuse them and
        // leave "12". The fields start empty, so the result is exactly what was typed.
        for (const char* name : {"leRowSkip", "leRowCount", "leMaxExtract", "sbSleepW"}) {
            auto* edit = built.form->findChild<QLineEdit*>(name);
            QVERIFY(edit);
            QTest::keyClicks(edit, QStringLiteral("12ab"));
            QCOMPARE(edit->text(), QStringLiteral("12ab"));
        }
        // This variant gives access to the generated ui object, which is needed to call
        // retranslateUi() further down.
        Direct<Ui::Interface_ActionSAP> direct;
        // With the default name selected the typed text replaces it; without this the keys would
        // be added to "/SAPDS/RFC_READ_TABLE".
        direct.ui.cmbAbap->lineEdit()->selectAll();
        QTest::keyClicks(direct.ui.cmbAbap->lineEdit(), QStringLiteral("Z_MY_READ_TABLE"));
        QCOMPARE(direct.ui.cmbAbap->currentText(), QStringLiteral("Z_MY_READ_TABLE"));
        // A new translation keeps what the user typed and the list once.
        direct.ui.retranslateUi(&direct.widget);
        QCOMPARE(direct.ui.cmbAbap->currentText(), QStringLiteral("Z_MY_READ_TABLE"));
        // The typed name is not a sixth entry, since an editable combo box adds its text to the
        // list on Return and no Return is pressed.
        QCOMPARE(direct.ui.cmbAbap->count(), 5);
    }

    // Neither button does anything; the copy button leaves the clipboard alone.
    void clicksChangeNothing()
    {
        // A known text is put in first, so that a copy made by pbCopy would show up as a
        // difference afterwards.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        FORM_VERIFY(checkClicksChangeNothing(kType, {"pbColumns", "pbCopy"}));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }
};

QTEST_MAIN(TestSap)
#include "tst_sap.moc"
