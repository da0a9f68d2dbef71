// The pieces that several file writer and reader forms share, the shared combo
// lists and the translation step, across the Parquet, Tableau, QVX and SAS forms.
#include "formharness.h"
#include "formshape.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include "ui_interface_actionreadparquet.h"
#include "ui_interface_actionwritecsvclass.h"
#include "ui_interface_actionwriteparquet.h"
#include "ui_interface_actionwritesas.h"
#include "ui_interface_actionwritetableau.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

using namespace FormHarness;

namespace {

// The list test compares these texts character for character and in order, so they repeat the
// forms' own spelling and spacing. Four rows use the list, for the date and date-time boxes of the
// Tableau and QVX forms. Its first entry is also the text each of those boxes must show at the
// start.
const QStringList dateFormats{"User-Specifed format:",         "System Date Format (short)",
                              "System Date Format (long)",     "System Time Format (short)",
                              "System Time Format (long)",     "System Date-Time Format (short)",
                              "System Date-Time Format (long)"};
// Order matters as much as content: "second" comes first because the box must stand on item 0 and
// show that text.
const QStringList elapsedUnits{"second", "minute", "hour", "day", "week"};
// The Parquet and SAS writers share this entry and the next one. Their first key storage entry
// differs in wording, so each row spells that one out itself.
const QString keyStorageSigned = "Signed 32-Bit Integer (cannot store numbers greater the 2E9)";
const QString keyStorage64 = "64-Bit Integer (can store all numbers but uses more space)";

using FormBuilder = std::function<std::unique_ptr<QWidget>(int translations)>;

// Maps a form's name to a function that builds it straight from its generated Ui class, without
// going through build(). The key is also the object name the finished widget must carry, and both
// users of the map compare the two, so a class filed under the wrong key fails there. Lookup is
// case-sensitive: the QVX entry starts with a small "i".
const std::map<QString, FormBuilder>& formBuilders()
{
    // Created on the first call and kept until the program ends. Callers compare an iterator from
    // one call with end() from another, which works only because each call returns a reference to
    // this same map.
    static const std::map<QString, FormBuilder> builders{
        {"Interface_ActionReadParquet", &FormShape::buildForm<Ui::Interface_ActionReadParquet>},
        {"Interface_ActionWriteParquet", &FormShape::buildForm<Ui::Interface_ActionWriteParquet>},
        {"Interface_ActionWriteTableau", &FormShape::buildForm<Ui::Interface_ActionWriteTableau>},
        {"interface_actionWriteCSVClass", &FormShape::buildForm<Ui::interface_actionWriteCSVClass>},
        {"Interface_ActionWriteSAS", &FormShape::buildForm<Ui::Interface_ActionWriteSAS>},
    };
    return builders;
}

// Searches the form's descendants at any depth, so the form's own name is not found. A build that
// gave no form and a name that is not on the form both come back as null, and the caller has to
// test for that before using the result.
QWidget* piece(const Built& built, const QString& name)
{
    return built.form ? built.form->findChild<QWidget*>(name) : nullptr;
}

} // namespace

// Checks that forms which repeat the same group, list or row really repeat it, and that lists,
// translation contexts, sizes and number boxes behave as expected. Qt Test runs a slot ending in
// _data first and then calls its partner once per row. The slots share no state, since each row
// builds its own widgets. Tests of the finished panel go through build(), while the list and size
// tests take the bare form from formBuilders(), where they can choose the number of translation
// passes.
class SharedPieces : public QObject {
    Q_OBJECT
private slots:
    void pieceIsAlike_data();
    void pieceIsAlike();
    void listsAfterTwoTranslations_data();
    void listsAfterTwoTranslations();
    void translationContext_data();
    void translationContext();
    void panelCombosStartAtFirstItem_data();
    void panelCombosStartAtFirstItem();
    void formSize_data();
    void formSize();
    void typedSpinBoxValue_data();
    void typedSpinBoxValue();
};

void SharedPieces::pieceIsAlike_data()
{
    // These names and types have to match the QFETCH lines in pieceIsAlike(). Qt Test turns the
    // plain string literals in the rows into QString values, which is why the columns are declared
    // as QString.
    QTest::addColumn<QString>("typeA");
    QTest::addColumn<QString>("pieceA");
    QTest::addColumn<QString>("typeB");
    QTest::addColumn<QString>("pieceB");
    // Flags for FormShape::describe(), where 0 asks for neither texts nor object names. Qt Test
    // checks the type of each value put into a row, so a single flag is cast to int to fit this
    // column.
    QTest::addColumn<int>("detail");

    using namespace FormShape;
    // Same texts on both forms: compare everything but the label names, which differ.
    QTest::newRow("string dates, Tableau/QVX") << "writeTableau_teaser"
                                               << "groupBox_3"
                                               << "writeQVX_teaser"
                                               << "groupBox_10" << int(WithTexts);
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
    // Both sides come from the same form type here. With the string rows above, this ties the date
    // and date-time groups of both forms to one common shape.
    QTest::newRow("string group, dates/date-times") << "writeTableau_teaser"
                                                    << "groupBox_3"
                                                    << "writeTableau_teaser"
                                                    << "groupBox_5" << 0;

    // The strictest comparison: texts and object names both have to agree. As a plain int it fits
    // the detail column without a cast.
    const int all = WithTexts | WithObjectNames;
    // Adds four rows, each measured against the Tableau form, so writers that pass are also alike
    // among themselves. The row name is built in a temporary string, which is fine because
    // newRow() keeps its own copy.
    for (const char* type :
         {"writeQVX_teaser", "writeParquet_teaser", "writeSAS_teaser", "writeXML_teaser"})
        QTest::newRow(qPrintable(QStringLiteral("row selection, Tableau/%1").arg(type)))
            << "writeTableau_teaser"
            << "groupBox_4" << type << "groupBox_4" << all;
    // The two group boxes have different names although object names are being compared. The row
    // therefore relies on describe() leaving out the name of the widget it is given and reporting
    // only the names inside it.
    QTest::newRow("column selection, Tableau/QVX") << "writeTableau_teaser"
                                                   << "groupBoxColumnSelection"
                                                   << "writeQVX_teaser"
                                                   << "groupBox_2" << all;
    QTest::newRow("column selection, Tableau/Parquet") << "writeTableau_teaser"
                                                       << "groupBoxColumnSelection"
                                                       << "writeParquet_teaser"
                                                       << "groupBox_2" << all;
    // QVX is the reference for this row and the next, so together they also hold Parquet and SAS
    // to the same download row.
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
    // Compares a single combo box instead of a group, and on two reader forms instead of writers.
    QTest::newRow("file name source, spreadsheet/Parquet reader") << "readExcel_teaser"
                                                                  << "cmbFileName"
                                                                  << "ReadParquet_teaser"
                                                                  << "cmbFileName" << all;
}

void SharedPieces::pieceIsAlike()
{
    QFETCH(QString, typeA);
    QFETCH(QString, pieceA);
    QFETCH(QString, typeB);
    QFETCH(QString, pieceB);
    QFETCH(int, detail);
    // Both panels are built afresh for each row, even when typeA and typeB are the same, so the
    // two widgets compared are never one and the same object.
    const Built a = build(typeA);
    const Built b = build(typeB);
    QWidget* wa = piece(a, pieceA);
    QWidget* wb = piece(b, pieceB);
    // A failed QVERIFY2 leaves the function at once, so describe() is not reached with a null
    // widget. The message names the form and the piece that could not be found.
    QVERIFY2(wa, qPrintable(typeA + ": no " + pieceA));
    QVERIFY2(wb, qPrintable(typeB + ": no " + pieceB));
    // Each description is joined into one text, so the order of its lines counts as well as their
    // content. Form A is the expected side and form B the actual one.
    QCOMPARE(FormShape::describe(wb, detail).join('\n'),
             FormShape::describe(wa, detail).join('\n'));
}

void SharedPieces::listsAfterTwoTranslations_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("combo");
    // Holds the complete list the box should show, in order. Each row needs at least one entry,
    // because the test calls first() on it.
    QTest::addColumn<QStringList>("items");

    QTest::newRow("Tableau cbDateFormat") << "Interface_ActionWriteTableau"
                                          << "cbDateFormat" << dateFormats;
    QTest::newRow("Tableau cbDateTimeFormat") << "Interface_ActionWriteTableau"
                                              << "cbDateTimeFormat" << dateFormats;
    QTest::newRow("Tableau cbETUnitDate") << "Interface_ActionWriteTableau"
                                          << "cbETUnitDate" << elapsedUnits;
    QTest::newRow("Tableau cbETUnitDateTime") << "Interface_ActionWriteTableau"
                                              << "cbETUnitDateTime" << elapsedUnits;
    QTest::newRow("QVX cbDateTimeFormat") << "interface_actionWriteCSVClass"
                                          << "cbDateTimeFormat" << dateFormats;
    QTest::newRow("QVX cbDateFormat") << "interface_actionWriteCSVClass"
                                      << "cbDateFormat" << dateFormats;
    QTest::newRow("QVX cbETUnitDateTime") << "interface_actionWriteCSVClass"
                                          << "cbETUnitDateTime" << elapsedUnits;
    QTest::newRow("QVX cbETUnitDate") << "interface_actionWriteCSVClass"
                                      << "cbETUnitDate" << elapsedUnits;
    // Only the first entry differs from the SAS row below: here it mentions Spark. The two shared
    // constants supply the rest.
    QTest::newRow("Parquet writer cmbKeyStorage")
        << "Interface_ActionWriteParquet"
        << "cmbKeyStorage"
        << QStringList{"Unsigned 32-Bit Integer (best option but Spark incompatible)",
                       keyStorageSigned, keyStorage64};
    QTest::newRow("SAS cmbKeyStorage")
        << "Interface_ActionWriteSAS"
        << "cmbKeyStorage"
        << QStringList{"Unsigned 32-Bit Integer (best option)", keyStorageSigned, keyStorage64};
    // The first two entries end in a space. It belongs to the expected text, and trimming it here
    // would make the comparison fail.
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

void SharedPieces::listsAfterTwoTranslations()
{
    QFETCH(QString, form);
    QFETCH(QString, combo);
    QFETCH(QStringList, items);
    const auto builder = formBuilders().find(form);
    // Stops a row whose form name is not in the map before the iterator is dereferenced.
    QVERIFY(builder != formBuilders().end());
    // Asks for two translation passes, as happens when texts are set again on a living form. A
    // pass that added entries instead of replacing them would show up in the count: the five
    // elapsed time units would become ten.
    const std::unique_ptr<QWidget> widget = builder->second(2);
    QCOMPARE(widget->objectName(), form);
    auto* box = widget->findChild<QComboBox*>(combo);
    QVERIFY(box);
    // Collects the entries so that one comparison covers their number, order and wording together.
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    QCOMPARE(shown, items);
    // Refilling a list can move or clear the selection, so the current item is checked separately
    // from the contents.
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->currentText(), items.first());
    // In an editable box the current text comes from its line edit and could be something outside
    // the list. Ruling that out keeps the choice limited to the entries compared above.
    QVERIFY(!box->isEditable());
}

void SharedPieces::translationContext_data()
{
    QTest::addColumn<QString>("type");
    // Serves two checks: the only translation context the form may use, and the object name it
    // must have.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("windowTitle");
    QTest::newRow("Parquet reader") << "ReadParquet_teaser"
                                    << "Interface_ActionReadParquet"
                                    << "Interface_ActionReadParquet";
    QTest::newRow("Parquet writer") << "writeParquet_teaser"
                                    << "Interface_ActionWriteParquet"
                                    << "Interface_ActionWriteParquet";
    QTest::newRow("Tableau writer") << "writeTableau_teaser"
                                    << "Interface_ActionWriteTableau"
                                    << "Interface_ActionWriteTableau";
    // The QVX form's title drops the "Class" that its name and context carry.
    QTest::newRow("QVX writer") << "writeQVX_teaser"
                                << "interface_actionWriteCSVClass"
                                << "interface_actionWriteCSV";
    QTest::newRow("SAS writer") << "writeSAS_teaser"
                                << "Interface_ActionWriteSAS"
                                << "Interface_ActionWriteSAS";
}

void SharedPieces::translationContext()
{
    QFETCH(QString, type);
    QFETCH(QString, context);
    QFETCH(QString, windowTitle);
    // Has to exist before build() runs, because the lookups of interest happen while the form is
    // being put together.
    ContextRecorder recorder;
    const Built built = build(type);
    QVERIFY(built.form);
    // Qt's own widgets look up their texts under their class names.
    QStringList formContexts = recorder.contexts();
    // The test is on a capital Q at the start. The contexts expected here begin with "I" or "i"
    // and stay in the list, but a form whose own context began with Q would be dropped along with
    // Qt's.
    formContexts.erase(std::remove_if(formContexts.begin(), formContexts.end(),
                                      [](const QString& c) { return c.startsWith('Q'); }),
                       formContexts.end());
    // Exactly one entry must remain. No context at all, a second one or a repeated one fails the
    // row.
    QCOMPARE(formContexts, QStringList{context});
    QCOMPARE(built.form->objectName(), context);
    QCOMPARE(built.form->windowTitle(), windowTitle);
}

void SharedPieces::panelCombosStartAtFirstItem_data()
{
    QTest::addColumn<QString>("type");
    for (const char* type : {"ReadParquet_teaser", "writeParquet_teaser", "writeTableau_teaser",
                             "writeQVX_teaser", "writeSAS_teaser"})
        QTest::newRow(type) << type;
}

void SharedPieces::panelCombosStartAtFirstItem()
{
    QFETCH(QString, type);
    const Built built = build(type);
    QVERIFY(built.form);
    // Keeps the test from passing on nothing: a panel without combo boxes would give the check
    // below no box to object to.
    QVERIFY(!built.form->findChildren<QComboBox*>().isEmpty());
    // An empty string means no problem was found; otherwise the text becomes the failure message.
    const QString problem = checkCombosAtFirstItem(built.form);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void SharedPieces::formSize_data()
{
    QTest::addColumn<QString>("form");
    // Width first, then height, so the Parquet reader is expected to be 555 wide and 213 high.
    QTest::addColumn<QSize>("size");
    QTest::newRow("Parquet reader") << "Interface_ActionReadParquet" << QSize(555, 213);
    QTest::newRow("Parquet writer") << "Interface_ActionWriteParquet" << QSize(826, 191);
    QTest::newRow("Tableau writer") << "Interface_ActionWriteTableau" << QSize(600, 539);
    QTest::newRow("QVX writer") << "interface_actionWriteCSVClass" << QSize(548, 443);
    QTest::newRow("SAS writer") << "Interface_ActionWriteSAS" << QSize(850, 295);
}

void SharedPieces::formSize()
{
    QFETCH(QString, form);
    QFETCH(QSize, size);
    const auto builder = formBuilders().find(form);
    QVERIFY(builder != formBuilders().end());
    // One translation pass is enough here, unlike in the list test. The size is read without this
    // test showing the widget first.
    const std::unique_ptr<QWidget> widget = builder->second(1);
    QCOMPARE(widget->size(), size);
    QCOMPARE(widget->objectName(), form);
}

void SharedPieces::typedSpinBoxValue_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    // Below the minimum the box keeps its value; digits past the maximum are refused.
    QTest::newRow("page size below 16") << "writeParquet_teaser"
                                        << "sbPageSize"
                                        << "15" << 16;
    // After the "1" the text is still below 16, yet typing has to go on so that the "7" can
    // complete a valid 17.
    QTest::newRow("page size 17") << "writeParquet_teaser"
                                  << "sbPageSize"
                                  << "17" << 17;
    // Ten nines are typed. The first nine give 999999999, the tenth would go past the maximum and
    // is refused, so nine digits remain.
    QTest::newRow("page size too long") << "writeParquet_teaser"
                                        << "sbPageSize"
                                        << "9999999999" << 999999999;
    QTest::newRow("row group below 5") << "writeParquet_teaser"
                                       << "sbRowGroupSize"
                                       << "4" << 5;
    QTest::newRow("row group too long") << "writeParquet_teaser"
                                        << "sbRowGroupSize"
                                        << "9999999999" << 999999999;
    QTest::newRow("block size 0") << "writeQVX_teaser"
                                  << "sbBlockSize"
                                  << "0" << 1;
    // The point is not accepted in a whole-number box, while the digits around it are, so "2", "."
    // and "5" end up as 25.
    QTest::newRow("block size fraction") << "writeQVX_teaser"
                                         << "sbBlockSize"
                                         << "2.5" << 25;
    QTest::newRow("block size too long") << "writeQVX_teaser"
                                         << "sbBlockSize"
                                         << "9999999999" << 999999999;
    // The minus sign is refused in the same way and only the 5 arrives.
    QTest::newRow("f2 negative") << "writeSAS_teaser"
                                 << "sbVarCharF2"
                                 << "-5" << 5;
    // The keys give 1, 10, 100 and 1000; the fifth would make 10000 and is refused.
    QTest::newRow("f2 too long") << "writeSAS_teaser"
                                 << "sbVarCharF2"
                                 << "10000" << 1000;
    // Zero is a valid entry in this box, whereas the block size box above answers the same key
    // with 1.
    QTest::newRow("f2 zero") << "writeSAS_teaser"
                             << "sbVarCharF2"
                             << "0" << 0;
}

void SharedPieces::typedSpinBoxValue()
{
    QFETCH(QString, type);
    QFETCH(QString, spinBox);
    QFETCH(QString, typed);
    QFETCH(int, value);
    const Built built = build(type);
    QVERIFY(built.form);
    auto* box = built.form->findChild<QSpinBox*>(spinBox);
    QVERIFY(box);
    // Selects the present text so that the first key replaces it. Without this the digits would be
    // added to the old number.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
    // Enter makes the box settle on a value when the text is not acceptable yet, such as 15 where
    // the minimum is 16.
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(box->value(), value);
    // The arrow keys stop at the ends of the range.
    box->setValue(box->maximum());
    // If the box were set to wrap around, this key would jump from the maximum to the minimum and
    // the comparison would fail. The Down key below tests the other end in the same way.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), box->maximum());
    box->setValue(box->minimum());
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->value(), box->minimum());
}

// Supplies main(), which sets up the application object and runs the slots. The moc file is
// included after it because a Q_OBJECT class defined in a .cpp file needs its generated code
// compiled in the same unit.
QTEST_MAIN(SharedPieces)
#include "tst_sharedpieces.moc"
