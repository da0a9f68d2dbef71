// The groups that several file writer and reader forms share, the shared combo
// lists and the translation step, across the Parquet, Tableau, QVX and SAS forms.
#include "formtest.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include "ui_interface_actionreadparquet.h"
#include "ui_interface_actionwritecsvclass.h"
#include "ui_interface_actionwriteparquet.h"
#include "ui_interface_actionwritesas.h"
#include "ui_interface_actionwritetableau.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

using namespace FormHarness;

namespace {

// Filled during static initialisation, before QTEST_MAIN's main creates the application object.
// The Tableau and the QVX rows both take their expected items from here, so a format added to one
// form alone fails in the rows of the other.
const QStringList dateFormats = SharedFacts::dateFormats();
const QStringList elapsedUnits = SharedFacts::elapsedUnits();
// Shared by the key storage rows of the Parquet writer and the SAS writer, whose lists differ only
// in their first item. The comparison is exact, so a change of wording in one form needs its own
// literal here.
const QString keyStorageSigned = "Signed 32-Bit Integer (cannot store numbers greater the 2E9)";
const QString keyStorage64 = "64-Bit Integer (can store all numbers but uses more space)";

// What a row compares of two groups.
enum Detail {
    // The values are separate bits, so a row can combine them: 0x1 | 0x2 gives 3 and asks for
    // both, while 0 compares the groups without texts and without inner names.
    WithTexts = 0x1,       // texts, titles and combo items
    WithObjectNames = 0x2, // object names of the widgets inside the group
};

// Maps a form's object name to a function that sets it up without the plug-in. The key has to
// equal the root object name of the form, case included, because listsAfterTwoTranslations() looks
// the form up by it and then compares it with objectName().
const std::map<QString, UiForm>& formBuilders()
{
    // Being local and static, the map is filled on the first call, which comes from a running test
    // and so after the application object exists. Later calls get the same map.
    static const std::map<QString, UiForm> builders{
        {"Interface_ActionReadParquet", uiForm<Ui::Interface_ActionReadParquet>()},
        {"Interface_ActionWriteParquet", uiForm<Ui::Interface_ActionWriteParquet>()},
        {"Interface_ActionWriteTableau", uiForm<Ui::Interface_ActionWriteTableau>()},
        {"interface_actionWriteCSVClass", uiForm<Ui::interface_actionWriteCSVClass>()},
        {"Interface_ActionWriteSAS", uiForm<Ui::Interface_ActionWriteSAS>()},
    };
    return builders;
}

// The form built on a plain widget; set-up counts as the first of its translations.
std::unique_ptr<QWidget> buildForm(const QString& form, int translations)
{
    // The lookup uses find() because the map is const and has no operator[]. An unknown name ends
    // as a null pointer, which the caller has to check before using the form.
    const auto builder = formBuilders().find(form);
    return builder == formBuilders().end() ? nullptr
                                           : buildDirect(builder->second, translations - 1);
}

// Returns null both when the form was not built and when it has no descendant of that name, so
// callers need only one check. The result is a widget inside built.form and must not be used after
// that form is gone. The form itself is not found by its own name, as findChild() looks at
// descendants only.
QWidget* group(const Built& built, const QString& name)
{
    return built.form ? built.form->findChild<QWidget*>(name) : nullptr;
}

} // namespace

// Checks what the file forms have in common, as table-driven tests. Qt Test pairs the slots by
// name: it runs the function ending in _data first, then the plain one once for each row, where
// QFETCH reads the row's values by column name. Renaming one of a pair without the other breaks
// the link. The class has no fields, so rows pass nothing to one another through it; each test
// gets its form from build(), buildForm() or, for the clicks, from the harness by type name.
class SharedGroups : public QObject {
    Q_OBJECT
private slots:
    void groupIsAlike_data();
    void groupIsAlike();
    void listsAfterTwoTranslations_data();
    void listsAfterTwoTranslations();
    void typedSpinBoxValue_data();
    void typedSpinBoxValue();
    void layouts_data();
    void layouts();
    void radioSets_data();
    void radioSets();
    void buttonsChangeNothing_data();
    void buttonsChangeNothing();
    void spacers_data();
    void spacers();
};

// A row names two forms and one group in each, then says how closely they must agree. Most rows
// keep the Tableau writer as one side, so that the forms are tied to each other through it without
// a row for each pair.
void SharedGroups::groupIsAlike_data()
{
    QTest::addColumn<QString>("typeA");
    QTest::addColumn<QString>("groupA");
    QTest::addColumn<QString>("typeB");
    QTest::addColumn<QString>("groupB");
    // The column is an int and not a Detail because rows combine the bits or pass 0. Qt Test wants
    // the streamed type to match the column exactly, hence the int(...) around a single
    // enumerator; combining two with | already gives an int.
    QTest::addColumn<int>("detail");

    // Same texts on both forms: compare everything but the label names, which differ.
    QTest::newRow("string dates, Tableau/QVX") << "writeTableau_teaser"
                                               << "groupBox_3"
                                               << "writeQVX_teaser"
                                               << "groupBox_10" << int(WithTexts);
    // The two roots have different names, groupBox and groupBox_11. That does not matter here or
    // in the rows that do compare names, since WithObjectNames is about the widgets inside the
    // group.
    QTest::newRow("elapsed dates, Tableau/QVX") << "writeTableau_teaser"
                                                << "groupBox"
                                                << "writeQVX_teaser"
                                                << "groupBox_11" << int(WithTexts);
    // The date-time titles differ ("Date - Times" and "Date-Times"): compare the shape only.
    QTest::newRow("string date-times, Tableau/QVX") << "writeTableau_teaser"
                                                    << "groupBox_5"
                                                    << "writeQVX_teaser"
                                                    << "groupBox_5" << 0;
    QTest::newRow("elapsed date-times, Tableau/QVX") << "writeTableau_teaser"
                                                     << "groupBox_6"
                                                     << "writeQVX_teaser"
                                                     << "groupBox_6" << 0;
    // Both sides come from the same form type. Together with the rows above this ties the string
    // groups for dates and date-times on both forms to one shape, so a change to one of the four
    // has to be made in the others too.
    QTest::newRow("string group, dates/date-times") << "writeTableau_teaser"
                                                    << "groupBox_3"
                                                    << "writeTableau_teaser"
                                                    << "groupBox_5" << 0;

    // Equals 3. Used where a group was carried over whole, with the same texts and the same inner
    // names on both forms.
    const int all = WithTexts | WithObjectNames;
    // Adds six rows, each against the Tableau group. The formatted name is a temporary that lives
    // to the end of the statement, and newRow() makes its own copy. The plain const char* values
    // are stored as QString, so they fit the columns.
    for (const char* type : {"writeQVX_teaser", "writeParquet_teaser", "writeSAS_teaser",
                             "writeXML_teaser", "writeJSON_teaser", "writeExcel_teaser"})
        QTest::newRow(qPrintable(QStringLiteral("row selection, Tableau/%1").arg(type)))
            << "writeTableau_teaser"
            << "groupBox_4" << type << "groupBox_4" << all;
    // The root names differ, groupBoxColumnSelection and groupBox_2, yet the inner names must
    // match. Code that finds the widgets by name can therefore serve both groups, as long as it
    // does not rely on the name of the root.
    QTest::newRow("column selection, Tableau/QVX") << "writeTableau_teaser"
                                                   << "groupBoxColumnSelection"
                                                   << "writeQVX_teaser"
                                                   << "groupBox_2" << all;
    QTest::newRow("column selection, Tableau/Parquet") << "writeTableau_teaser"
                                                       << "groupBoxColumnSelection"
                                                       << "writeParquet_teaser"
                                                       << "groupBox_2" << all;
    // Here Tableau stands second, so its description is reported as the actual one and that of the
    // spreadsheet writer as the expected one. The outcome is the same either way round.
    QTest::newRow("column selection, spreadsheet writer/Tableau")
        << "writeExcel_teaser"
        << "groupBox_2"
        << "writeTableau_teaser"
        << "groupBoxColumnSelection" << all;
    QTest::newRow("download row, QVX/Parquet") << "writeQVX_teaser"
                                               << "wWeb"
                                               << "writeParquet_teaser"
                                               << "wWeb" << all;
    QTest::newRow("download row, QVX/SAS") << "writeQVX_teaser"
                                           << "wWeb"
                                           << "writeSAS_teaser"
                                           << "wWeb" << all;
    // The splitting texts name each form's file kind.
    QTest::newRow("file splitting, JSON/QVX") << "writeJSON_teaser"
                                              << "groupBox_3"
                                              << "writeQVX_teaser"
                                              << "groupBox_3" << int(WithObjectNames);
    // The root is a single combo box and not a group box. This works because group() looks for any
    // QWidget. With both bits set, the items of the two combos have to agree as well.
    QTest::newRow("file name source, spreadsheet/Parquet reader") << "readExcel_teaser"
                                                                  << "cmbFileName"
                                                                  << "ReadParquet_teaser"
                                                                  << "cmbFileName" << all;
}

// Describes both groups under the same options and compares the results as text. Adding a widget
// to one form's group therefore fails the row until the other form follows or the row asks for
// less detail.
void SharedGroups::groupIsAlike()
{
    QFETCH(QString, typeA);
    QFETCH(QString, groupA);
    QFETCH(QString, typeB);
    QFETCH(QString, groupB);
    QFETCH(int, detail);
    // Both forms are kept in locals to the end of the test, because wa and wb point into them. Two
    // are built even when typeA and typeB are equal.
    const Built a = build(typeA);
    const Built b = build(typeB);
    QWidget* wa = group(a, groupA);
    QWidget* wb = group(b, groupB);
    // The message names the form and the group that is missing. It also appears if the form could
    // not be built at all, since group() returns null in that case too.
    QVERIFY2(wa, qPrintable(typeA + ": no " + groupA));
    QVERIFY2(wb, qPrintable(typeB + ": no " + groupB));
    Description how;
    // Both options are set in every row, so the defaults of Description play no part in them. A
    // detail of 1 turns texts on and names off, 2 does the reverse and 3 turns both on.
    how.texts = detail & WithTexts;
    how.objectNames = detail & WithObjectNames;
    // The second form comes first because QCOMPARE takes the actual value before the expected one:
    // typeA is the reference. Joining the lines makes their order count too.
    QCOMPARE(describe(wb, how).join('\n'), describe(wa, how).join('\n'));
}

// Each row gives the complete list of one combo box. Running the translation twice matters because
// a step that appended items rather than setting their texts would double the list: "Key", "Float"
// would become four entries and fail against the two expected.
void SharedGroups::listsAfterTwoTranslations_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("Tableau cbDateFormat") << "Interface_ActionWriteTableau"
                                          << "cbDateFormat" << dateFormats;
    QTest::newRow("Tableau cbDateTimeFormat") << "Interface_ActionWriteTableau"
                                              << "cbDateTimeFormat" << dateFormats;
    QTest::newRow("Tableau cbETUnitDate") << "Interface_ActionWriteTableau"
                                          << "cbETUnitDate" << elapsedUnits;
    QTest::newRow("Tableau cbETUnitDateTime") << "Interface_ActionWriteTableau"
                                              << "cbETUnitDateTime" << elapsedUnits;
    // The QVX combos have the same names and the same expected lists as the Tableau ones. Only the
    // form differs, so a failure on one side alone shows that the forms have drifted apart.
    QTest::newRow("QVX cbDateTimeFormat") << "interface_actionWriteCSVClass"
                                          << "cbDateTimeFormat" << dateFormats;
    QTest::newRow("QVX cbDateFormat") << "interface_actionWriteCSVClass"
                                      << "cbDateFormat" << dateFormats;
    QTest::newRow("QVX cbETUnitDateTime") << "interface_actionWriteCSVClass"
                                          << "cbETUnitDateTime" << elapsedUnits;
    QTest::newRow("QVX cbETUnitDate") << "interface_actionWriteCSVClass"
                                      << "cbETUnitDate" << elapsedUnits;
    // The first item is written out in the row because it names a limit that applies to this
    // format only. The other two come from the constants shared with the SAS row.
    QTest::newRow("Parquet writer cmbKeyStorage")
        << "Interface_ActionWriteParquet"
        << "cmbKeyStorage"
        << QStringList{"Unsigned 32-Bit Integer (best option but Spark incompatible)",
                       keyStorageSigned, keyStorage64};
    QTest::newRow("SAS cmbKeyStorage")
        << "Interface_ActionWriteSAS"
        << "cmbKeyStorage"
        << QStringList{"Unsigned 32-Bit Integer (best option)", keyStorageSigned, keyStorage64};
    // The blanks at the end of the first two items belong to the expected texts. The comparison is
    // exact, so an editor that trims strings would break this row.
    QTest::newRow("SAS cmbColumnName")
        << "Interface_ActionWriteSAS"
        << "cmbColumnName"
        << QStringList{"Use the same Column Names as in Brivanto (possibly truncated) ",
                       "Use the same Column Names as in Brivanto (abort if truncation) ",
                       "Column Names are C1,C2,.. and Column Labels are Brivanto Column Names"};
    QTest::newRow("Parquet reader cmbFileName")
        << "Interface_ActionReadParquet"
        << "cmbFileName" << QStringList{"Constant Filename:", "From input pin"};
    QTest::newRow("Parquet reader cmbInt64ToKey") << "Interface_ActionReadParquet"
                                                  << "cmbInt64ToKey" << QStringList{"Key", "Float"};
}

// Builds the form directly, translates it twice in all and then reads the combo box as a user
// would find it: its items, its selection and whether text can be typed into it.
void SharedGroups::listsAfterTwoTranslations()
{
    QFETCH(QString, form);
    QFETCH(QString, combo);
    QFETCH(QStringList, items);
    // The 2 includes the translation done by set-up, so buildForm() hands 1 to buildDirect(). The
    // count has to be at least 1, as 0 would hand on -1.
    const std::unique_ptr<QWidget> widget = buildForm(form, 2);
    // Stops the row here if the form name is not a key of formBuilders(). Without this check the
    // next line would go through a null pointer.
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), form);
    auto* box = widget->findChild<QComboBox*>(combo);
    QVERIFY(box);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    // Compares number, order and wording in one go, so doubled, missing and swapped items all fail
    // here.
    QCOMPARE(shown, items);
    // A second translation must not move the selection. An empty combo box has index -1, so
    // passing this line after the comparison above also proves that items.first() below has an
    // entry to return.
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->currentText(), items.first());
    QVERIFY(!box->isEditable());
}

// The input is kept as text because it is typed key by key, and some inputs, such as "2.5" and
// "-5", are not numbers an int column could hold. The last column is the value the box ends up
// with, not the one that was typed.
void SharedGroups::typedSpinBoxValue_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    // Below the minimum the box keeps its value; digits past the maximum are refused.
    QTest::newRow("page size below 16") << "writeParquet_teaser"
                                        << "sbPageSize"
                                        << "15" << 16;
    // The smallest step above the minimum of 16 is taken as it stands, so the box does not round
    // to even numbers or to powers of two.
    QTest::newRow("page size 17") << "writeParquet_teaser"
                                  << "sbPageSize"
                                  << "17" << 17;
    // Nine nines make 999999999, which is the maximum. A tenth would make 9999999999, so that key
    // is refused and the first nine digits stay.
    QTest::newRow("page size too long") << "writeParquet_teaser"
                                        << "sbPageSize"
                                        << "9999999999" << 999999999;
    // The same rule as for the page size with another limit: 4 is below the minimum, so the box
    // goes back to 5.
    QTest::newRow("row group below 5") << "writeParquet_teaser"
                                       << "sbRowGroupSize"
                                       << "4" << 5;
    QTest::newRow("row group too long") << "writeParquet_teaser"
                                        << "sbRowGroupSize"
                                        << "9999999999" << 999999999;
    QTest::newRow("block size 0") << "writeQVX_teaser"
                                  << "sbBlockSize"
                                  << "0" << 1;
    // The box takes whole numbers only. The 2 is accepted, the point is refused and the 5 is then
    // added to what is there, which gives 25 and not 2 or 3.
    QTest::newRow("block size fraction") << "writeQVX_teaser"
                                         << "sbBlockSize"
                                         << "2.5" << 25;
    QTest::newRow("block size too long") << "writeQVX_teaser"
                                         << "sbBlockSize"
                                         << "9999999999" << 999999999;
    // The range has no negative numbers, so the minus sign is refused as it is typed and the 5
    // that follows stands alone.
    QTest::newRow("f2 negative") << "writeSAS_teaser"
                                 << "sbVarCharF2"
                                 << "-5" << 5;
    // The first four digits give 1000, which is still in range. The last 0 would make 10000, so it
    // is refused and 1000 remains.
    QTest::newRow("f2 too long") << "writeSAS_teaser"
                                 << "sbVarCharF2"
                                 << "10000" << 1000;
    // Zero is a valid entry here, unlike in the block size box, where typing 0 leaves the minimum
    // of 1.
    QTest::newRow("f2 zero") << "writeSAS_teaser"
                             << "sbVarCharF2"
                             << "0" << 0;
}

// Types into the box first and then tries both ends of its range. The second part reads the limits
// from the box itself, so it holds for each row whatever the range is.
void SharedGroups::typedSpinBoxValue()
{
    QFETCH(QString, type);
    QFETCH(QString, spinBox);
    QFETCH(QString, typed);
    QFETCH(int, value);
    const Built built = build(type);
    QVERIFY(built.form);
    auto* box = built.form->findChild<QSpinBox*>(spinBox);
    QVERIFY(box);
    QCOMPARE(typeIntoSpinBox(box, typed), value);
    // The arrow keys stop at the ends of the range.
    box->setValue(box->maximum());
    // Starting at the maximum, one step up must change nothing. If the box were set to wrap, the
    // key would take it round to the minimum and the comparison would fail.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), box->maximum());
    box->setValue(box->minimum());
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->value(), box->minimum());
}

// Each row states the class, spacing and margins of one layout. A layout is named by a widget:
// with holding false it is the layout set on that widget, with holding true it is the nested
// layout in which that widget sits.
void SharedGroups::layouts_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("holding");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QVector<int>>("numbers"); // spacing, vertical spacing, l, t, r, b

    const QString grid = "QGridLayout", hbox = "QHBoxLayout", vbox = "QVBoxLayout";
    // -1 is the style's default; nested box layouts have no margins of their own.
    auto add = [&](const char* type, const QString& owner, bool holding, const QString& cls,
                   QVector<int> numbers) {
        // The row name is put together from the form and the widget, for example
        // "writeTableau_teaser rbHyper (holding)". The suffix keeps the two ways of naming a
        // layout apart in the test report.
        QTest::newRow(
            qPrintable(QStringLiteral("%1 %2%3").arg(type, owner, holding ? " (holding)" : "")))
            << QString(type) << owner << holding << cls << numbers;
    };
    // For box layouts that add no frame of their own: 6 between the items and no margins. The
    // vertical entry is ignored for box layouts, so its -1 has no effect.
    const QVector<int> flat{6, -1, 0, 0, 0, 0};
    // Read in the column's order this is default spacing, 2 between rows, and margins of default,
    // 3, default, 3. For a grid, layouts() turns it into "class=QGridLayout hspacing=d
    // margins=d,3,d,3 vspacing=2".
    const QVector<int> selection{-1, 2, -1, 3, -1, 3};
    // Differs from the selection groups only in the space between rows, 3 instead of 2.
    const QVector<int> dateGroup{-1, 3, -1, 3, -1, 3};
    const QVector<int> splitting{-1, 3, -1, 3, -1, 5};

    add("ReadParquet_teaser", "Interface_ActionReadParquet", false, hbox, flat);
    add("ReadParquet_teaser", "tab", false, grid, {-1, 3, -1, 3, -1, 0});
    add("ReadParquet_teaser", "groupBox1", false, hbox, {5, -1, -1, 3, -1, 3});
    // The small row around this combo box is a nested layout with no widget of its own, so it is
    // named by a widget it holds.
    add("ReadParquet_teaser", "cmbInt64ToKey", true, hbox, flat);
    add("ReadParquet_teaser", "cbAbortMissing", true, hbox, flat);
    add("ReadParquet_teaser", "tab_2", false, grid, {-1, 3, -1, 3, -1, 0});

    add("writeParquet_teaser", "Interface_ActionWriteParquet", false, vbox, flat);
    add("writeParquet_teaser", "tab", false, grid, {-1, 3, -1, 5, -1, 0});
    add("writeParquet_teaser", "wWeb", false, hbox, flat);
    add("writeParquet_teaser", "sbPageSize", true, hbox, flat);
    add("writeParquet_teaser", "cmbKeyStorage", true, hbox, flat);
    add("writeParquet_teaser", "tab_2", false, vbox, flat);
    add("writeParquet_teaser", "scrollAreaWidgetContents", false, grid, {-1, 3, -1, 5, -1, 0});
    add("writeParquet_teaser", "groupBox_2", false, grid, selection);
    add("writeParquet_teaser", "groupBox_4", false, grid, selection);
    add("writeParquet_teaser", "groupBox", false, grid, splitting);

    add("writeTableau_teaser", "Interface_ActionWriteTableau", false, vbox, flat);
    add("writeTableau_teaser", "tab", false, vbox, flat);
    add("writeTableau_teaser", "scrollAreaWidgetContents_2", false, grid, {-1, 3, -1, 3, -1, 0});
    add("writeTableau_teaser", "rbHyper", true, hbox, flat);
    add("writeTableau_teaser", "rbNewTDE", true, hbox, flat);
    // The loop variable hides the helper function group() inside the loop. The four date groups
    // must share one set of numbers, in line with groupIsAlike(), which compares these same groups
    // with others.
    for (const char* group : {"groupBox_3", "groupBox_5", "groupBox", "groupBox_6"})
        add("writeTableau_teaser", group, false, grid, dateGroup);
    add("writeTableau_teaser", "cbETUnitDate", true, hbox, flat);
    add("writeTableau_teaser", "leRefDateTime", true, hbox, flat);
    add("writeTableau_teaser", "groupBox_2", false, grid, {-1, 6, -1, 3, -1, 3});
    add("writeTableau_teaser", "tab_2", false, vbox, flat);
    add("writeTableau_teaser", "scrollAreaWidgetContents", false, vbox, {3, -1, -1, 3, -1, 0});
    add("writeTableau_teaser", "groupBoxColumnSelection", false, grid, selection);
    add("writeTableau_teaser", "groupBox_4", false, grid, selection);

    add("writeQVX_teaser", "interface_actionWriteCSVClass", false, hbox, flat);
    add("writeQVX_teaser", "tab", false, vbox, flat);
    add("writeQVX_teaser", "scrollAreaWidgetContents_2", false, grid, {-1, 5, -1, 5, -1, 0});
    add("writeQVX_teaser", "wWeb", false, hbox, flat);
    // Two more groups than in the Tableau form, because this form also has string and elapsed
    // variants for times. All six use the same numbers.
    for (const char* group :
         {"groupBox_5", "groupBox_10", "groupBox_8", "groupBox_6", "groupBox_11", "groupBox_9"})
        add("writeQVX_teaser", group, false, grid, dateGroup);
    add("writeQVX_teaser", "cbETUnitDate", true, hbox, flat);
    add("writeQVX_teaser", "leRefDate", true, hbox, flat);
    add("writeQVX_teaser", "groupBox_7", false, grid, {-1, 3, -1, 5, -1, 3});
    add("writeQVX_teaser", "tab_2", false, vbox, flat);
    add("writeQVX_teaser", "scrollAreaWidgetContents", false, vbox, {3, -1, -1, 3, -1, 0});
    add("writeQVX_teaser", "groupBox", false, vbox, {2, -1, -1, 3, -1, 3});
    add("writeQVX_teaser", "sbBlockSize", true, hbox, flat);
    add("writeQVX_teaser", "groupBox_12", false, grid, {-1, 3, -1, 5, -1, 3});
    add("writeQVX_teaser", "groupBox_2", false, grid, selection);
    add("writeQVX_teaser", "groupBox_4", false, grid, selection);
    add("writeQVX_teaser", "groupBox_3", false, grid, splitting);
    // The left margin of 20 indents the row under the option above it. The other three margins are
    // 0, so the row adds no height beyond its contents.
    add("writeQVX_teaser", "widgetAN", false, hbox, {6, -1, 20, 0, 0, 0});

    // This form's outermost layout is a grid, unlike the box layouts of the others. It needs both
    // spacings given, so flat cannot be used: its -1 would ask for the default vertical spacing.
    add("writeSAS_teaser", "Interface_ActionWriteSAS", false, grid, {6, 6, 0, 0, 0, 0});
    add("writeSAS_teaser", "tab", false, grid, {-1, 3, -1, 5, -1, 0});
    add("writeSAS_teaser", "wWeb", false, hbox, flat);
    add("writeSAS_teaser", "cmbColumnName", true, hbox, flat);
    add("writeSAS_teaser", "groupBox", false, grid, {-1, 3, -1, 5, -1, 3});
    // The bottom margin is left to the style here, whereas the other pages with a grid of their
    // own set it to 0.
    add("writeSAS_teaser", "tab_3", false, grid, {-1, 3, -1, 5, -1, -1});
    add("writeSAS_teaser", "pbComputeNewObservedLen", true, hbox, flat);
    add("writeSAS_teaser", "pbCopyLens", true, hbox, flat);
    add("writeSAS_teaser", "tab_2", false, vbox, flat);
    add("writeSAS_teaser", "scrollAreaWidgetContents", false, grid, {-1, 3, -1, 5, -1, 0});
    add("writeSAS_teaser", "groupBox_2", false, grid, selection);
    add("writeSAS_teaser", "groupBox_4", false, grid, selection);
}

// Turns a row's six numbers into the settings text that checkLayout() expects, so the rows can
// stay short and the text format is written in one place.
void SharedGroups::layouts()
{
    QFETCH(QString, type);
    QFETCH(QString, owner);
    QFETCH(bool, holding);
    QFETCH(QString, className);
    QFETCH(QVector<int>, numbers);
    // The code below reads up to index 5, so a row with too few numbers has to stop here.
    QCOMPARE(numbers.size(), 6);
    const Built built = build(type);
    QVERIFY(built.form);
    // A negative number becomes "d", the mark for the style's default; others are written as they
    // are. So -1 gives "d" and 0 gives "0", which keeps a default margin apart from one set to
    // nothing.
    auto value = [&numbers](int i) {
        return numbers[i] < 0 ? QStringLiteral("d") : QString::number(numbers[i]);
    };
    QString settings = QStringLiteral("class=%1 hspacing=%2 margins=%3,%4,%5,%6")
                           .arg(className, value(0), value(2), value(3), value(4), value(5));
    // Only a grid has separate horizontal and vertical spacing. A vertical number given for a box
    // layout is dropped without notice, so it should not be relied on as a check.
    if (className == QLatin1String("QGridLayout"))
        settings += QStringLiteral(" vspacing=") + value(1);
    // The prefix "in:" asks for the layout that holds the named widget instead of the one set on
    // it.
    FORM_VERIFY(checkLayout(built.form, holding ? "in:" + owner : owner, settings));
}

// Lists the radio buttons that belong together, by object name. A new button on a form has to be
// added to its set here, or the set is checked without it.
void SharedGroups::radioSets_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVector<QStringList>>("sets");
    const QStringList columns{"rbProcessSelectedColumns", "rbProcessAllColumns"};
    const QStringList rows{"rbWriteSelectedRows", "rbWriteAllRows"};
    const QStringList split{"rbSplitOnVariable", "rbOneFile"};
    // Each set is exclusive and leaves the others alone, also where two sets share a parent.
    QTest::newRow("Parquet reader")
        << "ReadParquet_teaser"
        << QVector<QStringList>{{"rbFromSecondPin", "rbCustomColumns", "rbReallAllColumns"}};
    QTest::newRow("Parquet writer")
        << "writeParquet_teaser" << QVector<QStringList>{columns, rows, split};
    QTest::newRow("Tableau writer")
        << "writeTableau_teaser"
        << QVector<QStringList>{{"rbHyper", "rbTDE"}, {"rbNewTDE", "rbUpdateTDE"}, columns, rows};
    QTest::newRow("QVX writer") << "writeQVX_teaser" << QVector<QStringList>{columns, rows, split};
    // Two pairs of this form's own, followed by the column and row sets it shares with the other
    // writers. It has no pair for splitting files.
    QTest::newRow("SAS writer") << "writeSAS_teaser"
                                << QVector<QStringList>{{"rbFloat53", "rbFloat24"},
                                                        {"rbAbort", "rbTruncate"},
                                                        columns,
                                                        rows};
}

void SharedGroups::radioSets()
{
    QFETCH(QString, type);
    QFETCH(QVector<QStringList>, sets);
    const Built built = build(type);
    QVERIFY(built.form);
    FORM_VERIFY(checkRadioSets(built.form, sets));
}

// Names the buttons to click on each form, including those that look as if they open a dialog or
// move rows. The lists are kept by hand, so a new button is not covered until it is added.
void SharedGroups::buttonsChangeNothing_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("Parquet reader")
        << "ReadParquet_teaser" << QStringList{"pbBrowse", "pbAddColumns", "pbRemoveColumns"};
    QTest::newRow("Parquet writer")
        << "writeParquet_teaser"
        << QStringList{"pbBrowse", "pbDownload", "pbColumnSelectionList", "pbTestVar",
                       "pbSplitVariable"};
    QTest::newRow("Tableau writer")
        << "writeTableau_teaser"
        << QStringList{"pbBrowse",       "pbDateColumn",         "pbDateTimeColumn",
                       "pbDateETColumn", "pbDateTimeETColumn",   "pbSpatialColumn",
                       "pbTestVar",      "pbColumnSelectionList"};
    QTest::newRow("QVX writer")
        << "writeQVX_teaser"
        << QStringList{
               "pbBrowse",        "pbDownload",         "pbTimeColumn",          "pbDateTimeColumn",
               "pbDateColumn",    "pbDateTimeETColumn", "pbDateETColumn",        "pbTimeETColumn",
               "pbDualIntString", "pbDualDoubleString", "pbColumnSelectionList", "pbTestVar",
               "pbSplitVariable"};
    QTest::newRow("SAS writer") << "writeSAS_teaser"
                                << QStringList{"pbComputeNewObservedLen",
                                               "pbUseAllSuggestedLen",
                                               "pbCopyLens",
                                               "pbAdd",
                                               "pbRemove",
                                               "pbBrowse",
                                               "pbDownload",
                                               "pbColumnSelectionList",
                                               "pbTestVar"};
}

// Hands over the type name instead of a built form, unlike the other tests here, so building the
// form is left to the harness function.
void SharedGroups::buttonsChangeNothing()
{
    QFETCH(QString, type);
    QFETCH(QStringList, buttons);
    // Nothing fills the column tables either: describe() tells each table's model.
    FORM_VERIFY(checkClicksChangeNothing(type, buttons));
}

// An expected entry reads as an optional width and height, then the horizontal and the vertical
// size policy. "20x100 Minimum/Expanding" is thus a spacer of 20 by 100 that grows downwards.
void SharedGroups::spacers_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QStringList>("expected");
    // Where a size is given, the spacer has it; the others only take the spare room.
    const QString web = "58x31 Expanding/Minimum";
    QTest::newRow("Parquet reader, standard page")
        << "ReadParquet_teaser"
        << "tab" << QStringList{"Expanding/Minimum", "Expanding/Minimum", "Minimum/Expanding"};
    QTest::newRow("Parquet writer, standard page")
        << "writeParquet_teaser"
        << "tab" << QStringList{"Expanding/Minimum", "Expanding/Minimum", "20x2 Minimum/Expanding"};
    // The same text is used for the download rows of the Parquet, QVX and SAS writers, which
    // groupIsAlike() also compares with each other.
    QTest::newRow("Parquet writer, download row") << "writeParquet_teaser"
                                                  << "wWeb" << QStringList{web};
    QTest::newRow("Parquet writer, advanced page")
        << "writeParquet_teaser"
        << "scrollAreaWidgetContents" << QStringList{"Minimum/Expanding"};
    QTest::newRow("Tableau writer, standard page")
        << "writeTableau_teaser"
        << "scrollAreaWidgetContents_2"
        << QStringList{"Expanding/Minimum", "Expanding/Minimum", "20x100 Minimum/Expanding"};
    QTest::newRow("Tableau writer, advanced page")
        << "writeTableau_teaser"
        << "scrollAreaWidgetContents" << QStringList{"Minimum/Expanding"};
    // This page has a single spacer, the one that takes the height left below the groups. The
    // Tableau page also expects two that grow sideways.
    QTest::newRow("QVX writer, standard page")
        << "writeQVX_teaser"
        << "scrollAreaWidgetContents_2" << QStringList{"20x65 Minimum/Expanding"};
    QTest::newRow("QVX writer, download row") << "writeQVX_teaser"
                                              << "wWeb" << QStringList{web};
    QTest::newRow("QVX writer, advanced page")
        << "writeQVX_teaser"
        << "scrollAreaWidgetContents" << QStringList{"Minimum/Expanding"};
    QTest::newRow("SAS writer, standard page") << "writeSAS_teaser"
                                               << "tab" << QStringList{"30x2 Minimum/Expanding"};
    QTest::newRow("SAS writer, download row") << "writeSAS_teaser"
                                              << "wWeb" << QStringList{web};
    // Three spacers that all grow sideways and differ only in their preferred size, so the sizes
    // are what tells them apart.
    QTest::newRow("SAS writer, string columns")
        << "writeSAS_teaser"
        << "tab_3"
        << QStringList{"107x20 Expanding/Minimum", "242x20 Expanding/Minimum",
                       "286x27 Expanding/Minimum"};
    QTest::newRow("SAS writer, advanced page")
        << "writeSAS_teaser"
        << "scrollAreaWidgetContents" << QStringList{"20x116 Minimum/Expanding"};
}

// Looks at one owner widget per row, so a spacer elsewhere on the form needs a row of its own.
void SharedGroups::spacers()
{
    QFETCH(QString, type);
    QFETCH(QString, owner);
    QFETCH(QStringList, expected);
    const Built built = build(type);
    QVERIFY(built.form);
    FORM_VERIFY(checkSpacers(built.form, owner, expected));
}

QTEST_MAIN(SharedGroups)
#include "tst_sharedgroups.moc"
