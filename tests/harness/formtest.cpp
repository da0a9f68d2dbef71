/*
 * Runs a fixed set of QtTest functions over a list of forms. initTestCase builds one panel per
 * form that has a type, and tests that only read share it through form(); tests that type, click
 * or change values mostly build a fresh one. The _data functions turn facts and cases into rows,
 * and column names tie them to the QFETCH calls, some of which sit in the verify functions further
 * down. Those helpers return an empty string when the check holds and otherwise a text that
 * describes the fault.
 */
#include "formtest.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace FormHarness {

FormTest::FormTest(QVector<FormUnderTest> forms) : m_forms(std::move(forms)) {}

FormTest::~FormTest() = default;

// With this empty default, factsOnPanel checks just what facts() lists.
QVector<Fact> FormTest::panelFacts(const QString&) const
{
    return {};
}

// With this empty default, factsAfterTranslatingTwice checks just what facts() lists.
QVector<Fact> FormTest::setupFacts(const QString&) const
{
    return {};
}

// Empty cases give the case-driven data functions no rows, so the tests that depend on them skip.
FormCases FormTest::cases(const QString&) const
{
    return {};
}

// A form with a type is found by that type alone; its formName serves as key only when the type is
// empty. With a single form under test an empty key is enough. The pointer leads into m_forms and
// null means no match.
const FormUnderTest* FormTest::find(const QString& key) const
{
    if (key.isEmpty() && m_forms.size() == 1)
        return &m_forms.first();
    for (const FormUnderTest& f : m_forms) {
        if (f.type == key || (f.type.isEmpty() && f.formName == key))
            return &f;
    }
    return nullptr;
}

// A key that is unknown, or whose form has no built panel, yields a shared empty Built, so form()
// returns null instead of failing. Callers have to check for that.
const Built& FormTest::built(const QString& type) const
{
    static const Built none;
    const FormUnderTest* f = find(type);
    const auto it = f ? m_built.find(f->type) : m_built.end();
    return it == m_built.end() ? none : it->second;
}

QWidget* FormTest::form(const QString& type) const
{
    return built(type).form;
}

// QtTest runs this before the other test functions and gives up on them if it fails, so a missing
// plug-in or panel is reported once, here.
void FormTest::initTestCase()
{
    QVERIFY(plugin());
    for (const FormUnderTest& f : m_forms) {
        // A form without a type has no catalogue entry to build from; it is covered by the tests
        // that use its ui directly.
        if (f.type.isEmpty())
            continue;
        Built b = FormHarness::build(f.type);
        QVERIFY2(b.form, qPrintable(f.type + QLatin1String(": no form")));
        // Moving the Built keeps its form pointer valid, because the panel stays at the same place
        // on the heap.
        m_built[f.type] = std::move(b);
    }
}

void FormTest::panel_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("form");
    for (const FormUnderTest& f : m_forms) {
        if (!f.type.isEmpty())
            QTest::newRow(qPrintable(f.type)) << f.type << f.formName;
    }
}

void FormTest::panel()
{
    // QtTest calls a test function once even when its data function added no row. QFETCH would
    // then have nothing to read, so the missing tag is turned into a skip. The other row-driven
    // tests guard themselves the same way.
    if (!QTest::currentDataTag())
        QSKIP("no form under test has a panel");
    QFETCH(QString, type);
    QFETCH(QString, form);
    FORM_VERIFY(checkPanel(type, form));
    // Texts of the form have to be looked up under the form's own name and no other context.
    QCOMPARE(contextsWhileBuilding(type), QStringList{form});
    // this-> is needed because the fetched variable form hides the member function. find() cannot
    // return null here, as type was taken from m_forms.
    FORM_VERIFY(checkCombosAtFirstItem(this->form(type), find(type)->panelChoices));
}

void FormTest::setUp_data()
{
    QTest::addColumn<QString>("form");
    // Forms without a type are included, so rows are keyed by formName, which setUp compares again
    // to find its entry.
    for (const FormUnderTest& f : m_forms)
        QTest::newRow(qPrintable(f.formName)) << f.formName;
}

void FormTest::setUp()
{
    QFETCH(QString, form);
    for (const FormUnderTest& f : m_forms) {
        if (f.formName == form)
            FORM_VERIFY(checkSetUp(f.ui, f.formName, f.size));
    }
}

// Adds the rows for both fact tests. onPanel leaves out forms without a type and picks panelFacts
// over setupFacts; what facts() returns goes into both, so it must hold on the plug-in's panel as
// well as on a form set up directly.
void FormTest::addFactRows(bool onPanel) const
{
    addFactColumns();
    // The form under test the row is about, as form() and find() take it.
    QTest::addColumn<QString>("underTest");
    for (const FormUnderTest& f : m_forms) {
        if (onPanel && f.type.isEmpty())
            continue;
        // Follows the rule in find(), so the stored key leads back to the same entry.
        const QString key = f.type.isEmpty() ? f.formName : f.type;
        const QVector<Fact> rows = facts(key) + (onPanel ? panelFacts(key) : setupFacts(key));
        // With several forms the tag names the form too.
        const QByteArray prefix = m_forms.size() == 1 ? QByteArray() : key.toUtf8() + ' ';
        for (const Fact& fact : rows) {
            // With one form a tag reads "okButton.text"; with several, a form with key A gives "A
            // okButton.text".
            const QByteArray tag = prefix + fact.objectName.toUtf8() + '.' + fact.property;
            QTest::newRow(tag.constData())
                << fact.objectName << fact.className << fact.property << fact.expected << key;
        }
    }
}

void FormTest::factsOnPanel_data()
{
    addFactRows(true);
}

void FormTest::factsOnPanel()
{
    if (!QTest::currentDataTag())
        QSKIP("no facts about a panel");
    QFETCH(QString, underTest);
    // Rows share the panel from initTestCase, which works because verifyFact reads the widget
    // without changing it.
    QWidget* w = form(underTest);
    QVERIFY(w);
    FORM_VERIFY(verifyFact(w));
}

void FormTest::factsAfterTranslatingTwice_data()
{
    addFactRows(false);
}

void FormTest::factsAfterTranslatingTwice()
{
    if (!QTest::currentDataTag())
        QSKIP("no facts");
    QFETCH(QString, underTest);
    const FormUnderTest* f = find(underTest);
    QVERIFY(f);
    // Each row gets its own widget, made from the entry's ui and not from a panel, so forms
    // without a type can be checked too.
    const std::unique_ptr<QWidget> w = buildDirect(f->ui, 2);
    FORM_VERIFY(verifyFact(w.get()));
}

// Pairs each type with its cases. Forms without a type are left out because the tests fed from
// here need a panel.
QVector<QPair<QString, FormCases>> FormTest::panelCases() const
{
    QVector<QPair<QString, FormCases>> all;
    for (const FormUnderTest& f : m_forms) {
        if (!f.type.isEmpty())
            all.append({f.type, cases(f.type)});
    }
    return all;
}

// With one form the row name alone is the tag; with several the type goes in front, so equal
// widget names on two forms stay apart.
QByteArray FormTest::tag(const QString& type, const QString& row) const
{
    return (m_forms.size() == 1 ? row : type + QLatin1Char(' ') + row).toUtf8();
}

// type comes first and addRangeColumns adds name, minimum and maximum, so each row has to stream
// its values in that order.
void FormTest::spinBoxRanges_data()
{
    QTest::addColumn<QString>("type");
    addRangeColumns();
    for (const auto& c : panelCases()) {
        for (const SpinRange& r : c.second.ranges)
            QTest::newRow(tag(c.first, r.name).constData())
                << c.first << r.name << r.minimum << r.maximum;
    }
}

void FormTest::spinBoxRanges()
{
    if (!QTest::currentDataTag())
        QSKIP("no spin box ranges among the cases");
    QFETCH(QString, type);
    // Works on a fresh panel for each row, so typed values cannot leak into the shared one.
    FORM_VERIFY(verifyRangeOnPanel(type));
}

void FormTest::radioSetsExclusive_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVector<QStringList>>("sets");
    for (const auto& c : panelCases()) {
        // The single set is wrapped in a vector so that this test and radioSetsIndependent can
        // share verifyRadioSetsOnPanel. A set must not be empty, since its first name makes the
        // tag.
        for (const QStringList& set : c.second.radioSets)
            QTest::newRow(tag(c.first, set.first()).constData())
                << c.first << QVector<QStringList>{set};
    }
}

void FormTest::radioSetsExclusive()
{
    if (!QTest::currentDataTag())
        QSKIP("no radio sets among the cases");
    QFETCH(QString, type);
    FORM_VERIFY(verifyRadioSetsOnPanel(type));
}

// Adds a row for each ordered pair of different sets: sets that begin with r1 and r4 give "r1/r4"
// and "r4/r1". A form with one set gives no row.
void FormTest::radioSetsIndependent_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVector<QStringList>>("sets");
    for (const auto& c : panelCases()) {
        for (const QStringList& a : c.second.radioSets) {
            for (const QStringList& b : c.second.radioSets) {
                if (a != b)
                    QTest::newRow(
                        tag(c.first, a.first() + QLatin1Char('/') + b.first()).constData())
                        << c.first << QVector<QStringList>{a, b};
            }
        }
    }
}

void FormTest::radioSetsIndependent()
{
    if (!QTest::currentDataTag())
        QSKIP("no two radio sets on one form among the cases");
    QFETCH(QString, type);
    FORM_VERIFY(verifyRadioSetsOnPanel(type));
}

// One row per expected item: a list named codes with three items gives "codes[0]" to "codes[2]",
// each with a count of 3. A list without items adds no row and so goes unchecked.
void FormTest::codeListItems_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    for (const auto& c : panelCases()) {
        for (const CodeList& list : c.second.codeLists) {
            for (int i = 0; i < list.items.size(); ++i)
                QTest::newRow(
                    tag(c.first, QStringLiteral("%1[%2]").arg(list.list).arg(i)).constData())
                    << c.first << list.list << i << list.items.at(i) << int(list.items.size());
        }
    }
}

void FormTest::codeListItems()
{
    if (!QTest::currentDataTag())
        QSKIP("no code lists among the cases");
    QFETCH(QString, type);
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, count);
    QWidget* w = form(type);
    QVERIFY(w);
    const QStringList texts = listTexts(w, list);
    // The size is compared first because at(index) needs a valid index, and because surplus items
    // at the end would match no row.
    QVERIFY2(texts.size() == count, qPrintable(QStringLiteral("%1 holds %2 items, expected %3")
                                                   .arg(list)
                                                   .arg(texts.size())
                                                   .arg(count)));
    QCOMPARE(texts.at(index), text);
}

void FormTest::passwordsStayMasked_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");
    for (const auto& c : panelCases()) {
        for (const QString& field : c.second.passwords)
            QTest::newRow(tag(c.first, field).constData()) << c.first << field;
    }
}

void FormTest::passwordsStayMasked()
{
    if (!QTest::currentDataTag())
        QSKIP("no password fields among the cases");
    QFETCH(QString, type);
    QFETCH(QString, field);
    // Typing leaves text in the field and shows the window, so the shared panel is not used here.
    Built b = FormHarness::build(type);
    QVERIFY(b.form);
    FORM_VERIFY(checkMaskedWhileTyping(b.form, qPrintable(field)));
}

void FormTest::widgetsPlain_data()
{
    QTest::addColumn<QString>("type");
    for (const auto& c : panelCases()) {
        if (c.second.plainWidgets)
            QTest::newRow(qPrintable(c.first)) << c.first;
    }
}

void FormTest::widgetsPlain()
{
    if (!QTest::currentDataTag())
        QSKIP("no form whose widgets stay plain among the cases");
    QFETCH(QString, type);
    const FormCases c = cases(type);
    QWidget* w = form(type);
    QVERIFY(w);
    FORM_VERIFY(checkPlainWidgets(w, c.notPlain));
    // noInputLimits counts only together with plainWidgets, as a form without the latter gets no
    // row in this test.
    if (c.noInputLimits)
        FORM_VERIFY(checkNoInputLimits(w));
}

void FormTest::clicksChangeNothingElse_data()
{
    QTest::addColumn<QString>("type");
    for (const auto& c : panelCases()) {
        // One row covers both kinds of click target, so a form needs just one of the two lists to
        // be tested.
        if (!c.second.inertButtons.isEmpty() || !c.second.linkTargets.isEmpty())
            QTest::newRow(qPrintable(c.first)) << c.first;
    }
}

void FormTest::clicksChangeNothingElse()
{
    if (!QTest::currentDataTag())
        QSKIP("no buttons or link labels among the cases");
    QFETCH(QString, type);
    const FormCases c = cases(type);
    FORM_VERIFY(checkClicksChangeNothing(type, c.inertButtons, c.linkTargets));
}

// Compares the panel's frame step by step and reports the first difference. It builds its own
// panel, which is never shown, so the size is the one set during creation and not one adjusted by
// a window system.
QString checkPanel(const QString& typeName, const QString& formName)
{
    Built built = FormHarness::build(typeName);
    if (!built.panel)
        return QStringLiteral("no panel for %1").arg(typeName);
    UpdateClassWidget* panel = built.panel.get();
    if (panel->size() != QSize(566, 321))
        return QStringLiteral("panel size %1x%2").arg(panel->width()).arg(panel->height());
    auto* layout = qobject_cast<QVBoxLayout*>(panel->layout());
    if (!layout || layout->objectName() != QLatin1String("verticalLayout"))
        return QStringLiteral("panel has no vertical layout \"verticalLayout\"");
    if (layout->spacing() != 6 || layout->contentsMargins() != QMargins(0, 0, 0, 0))
        return QStringLiteral("panel layout spacing %1 or margins set").arg(layout->spacing());
    // built.form is also null when the panel has no child widget or several, so this message can
    // appear although the layout count is 1.
    if (layout->count() != 1 || !built.form || layout->itemAt(0)->widget() != built.form)
        return QStringLiteral("panel layout holds %1 items, not only the form")
            .arg(layout->count());
    if (built.form->parentWidget() != panel)
        return QStringLiteral("form is not a child of the panel");
    if (built.form->objectName() != formName)
        return QStringLiteral("form is named %1").arg(built.form->objectName());
    return QString();
}

QStringList contextsWhileBuilding(const QString& typeName)
{
    // Must exist before the build so that it hears the lookups made during it. Being declared
    // first, it also outlives the Built.
    ContextRecorder recorder;
    Built built = FormHarness::build(typeName);
    // Returned as if it were a context, so the comparison in the caller fails with a readable
    // reason.
    if (!built.form)
        return {QStringLiteral("no form")};
    return formContexts(recorder);
}

// Checks a form without the plug-in: name, size, translation context and combo boxes after set-up,
// then whether translating again leaves everything described as it was. An invalid size, such as a
// default QSize, switches the size check off.
QString checkSetUp(const UiForm& ui, const QString& formName, const QSize& size)
{
    QWidget w;
    QStringList contexts;
    {
        // The block limits recording to setupUi, so the translations run further down do not enter
        // contexts.
        ContextRecorder recorder;
        ui.setupUi(&w);
        contexts = formContexts(recorder);
    }
    if (w.objectName() != formName)
        return QStringLiteral("form is named %1").arg(w.objectName());
    if (size.isValid() && w.size() != size)
        return QStringLiteral("size %1x%2").arg(w.width()).arg(w.height());
    if (contexts != QStringList{formName})
        return QStringLiteral("texts looked up in %1").arg(contexts.join(QLatin1Char(',')));
    const QString combos = checkCombosAtFirstItem(&w);
    if (!combos.isEmpty())
        return combos;
    Description everyWidget;
    everyWidget.layoutTree = false;
    const QStringList afterSetup = describe(&w, everyWidget);
    const QString title = w.windowTitle();
    // Two runs, because a retranslateUi that adds to what is there instead of replacing it shows
    // up when it is repeated.
    ui.retranslateUi(&w);
    ui.retranslateUi(&w);
    const QStringList afterTwoMore = describe(&w, everyWidget);
    // Compares the common part first so that the message can quote the line that changed. If lines
    // were merely appended, say two before and three after, the loop finds nothing and the size
    // check below reports it.
    for (int i = 0; i < afterSetup.size() && i < afterTwoMore.size(); ++i) {
        if (afterTwoMore.at(i) != afterSetup.at(i))
            return QStringLiteral("translating again changed \"%1\" to \"%2\"")
                .arg(afterSetup.at(i), afterTwoMore.at(i));
    }
    if (afterTwoMore.size() != afterSetup.size())
        return QStringLiteral("translating again made widgets come or go");
    if (w.windowTitle() != title)
        return QStringLiteral("translating again changed the window title to %1")
            .arg(w.windowTitle());
    // Checked again because filling a combo box anew can move its current item.
    return checkCombosAtFirstItem(&w);
}

// Leaves out the type column, which the caller adds itself or replaces by a fixed type passed to
// verifyRangeOnPanel.
void addRangeColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
}

// Takes the type as an argument and the rest from the current data row, so it can be called only
// from a test function with the columns of addRangeColumns.
QString verifyRangeOnPanel(const QString& type)
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    Built built = FormHarness::build(type);
    return built.form ? checkRange(built.form, name, minimum, maximum) : QStringLiteral("no panel");
}

// Suits a test with a fixed type: it adds no type column, and verifyRadioSetsOnPanel receives the
// type from its caller. Each set needs at least one name for its tag.
void addRadioSets(const QList<QStringList>& sets)
{
    QTest::addColumn<QVector<QStringList>>("sets");
    for (const QStringList& set : sets)
        QTest::newRow(qPrintable(set.first())) << QVector<QStringList>{set};
}

// Builds a panel per row because the clicks are not undone.
QString verifyRadioSetsOnPanel(const QString& type)
{
    QFETCH(QVector<QStringList>, sets);
    Built built = FormHarness::build(type);
    return built.form ? checkRadioSets(built.form, sets) : QStringLiteral("no panel");
}

// The values are streamed in column order, and verifyAlikeGroups fetches them by the same names. A
// new column needs a change in both functions and in the stream below.
void addAlikeGroupRows(const QVector<AlikeGroups>& rows)
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("landedType");
    QTest::addColumn<QString>("landedGroup");
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QStringList>("textless");
    for (const AlikeGroups& r : rows)
        QTest::newRow(r.row) << r.type << r.group << r.landedType << r.landedGroup << r.leftOut
                             << r.textless;
}

QString verifyAlikeGroups()
{
    QFETCH(QString, type);
    QFETCH(QString, group);
    QFETCH(QString, landedType);
    QFETCH(QString, landedGroup);
    QFETCH(QStringList, leftOut);
    QFETCH(QStringList, textless);
    return checkGroupsAlike(type, group, landedType, landedGroup, leftOut, textless);
}

void addChoiceRows(const QVector<Choice>& rows)
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("index");
    // The tag joins combo and index, so index 2 of a combo box named mode reads "mode 2".
    for (const Choice& r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(r.combo).arg(r.index)))
            << r.type << r.combo << r.index;
}

QString verifyChoiceChangesNothing()
{
    QFETCH(QString, type);
    QFETCH(QString, combo);
    QFETCH(int, index);
    return checkChoiceChangesNothing(type, combo, index);
}

// Lets a test run on a form fresh from set-up and again after two further translations; the test
// function reads the number from extraTranslations.
void addTranslationRuns()
{
    QTest::addColumn<int>("extraTranslations");
    QTest::newRow("after set-up") << 0;
    QTest::newRow("after two more translations") << 2;
}

void addBufferSizeColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
}

// Each row types a text into a box that starts at 1 and gives the value expected afterwards. A
// refused character is dropped while the ones around it are kept, which explains the odd-looking
// results.
void addBufferSizeRows(const QString& type)
{
    const QByteArray t = type.toLatin1();
    QTest::addRow("%s top", t.constData()) << type << "999" << 999;
    // The fourth digit is refused.
    QTest::addRow("%s over", t.constData()) << type << "1000" << 100;
    // Zero is below the minimum: the box keeps its value.
    QTest::addRow("%s zero", t.constData()) << type << "0" << 1;
    // The minus sign is refused, which leaves 5.
    QTest::addRow("%s negative", t.constData()) << type << "-5" << 5;
    // The decimal point is refused, so the digits run together as 25.
    QTest::addRow("%s fraction", t.constData()) << type << "2.5" << 25;
}

QString verifyBufferSizeRow()
{
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    Built built = FormHarness::build(type);
    auto* box = built.form ? built.form->findChild<QSpinBox*>("sbBufferSize") : nullptr;
    if (!box)
        return QStringLiteral("no sbBufferSize");
    // The row for typed zero expects the old value to survive, so its result means something only
    // if the box really starts at 1.
    if (box->value() != 1)
        return QStringLiteral("starts at %1").arg(box->value());
    const int value = typeIntoSpinBox(box, typed);
    if (value != shown)
        return QStringLiteral("typing %1 shows %2").arg(typed).arg(value);
    // Runs on the same box after the typed text, so the limits are also tested from the value that
    // typing left.
    return checkRange(built.form, QStringLiteral("sbBufferSize"), 1, 999);
}

void addLayoutSettingColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("expected");
}

void addLayoutSetting(const QString& type, const QString& layout, const char* setting, int expected)
{
    QTest::addRow("%s %s.%s", qPrintable(type), qPrintable(layout), setting)
        << type << layout << QString::fromLatin1(setting) << expected;
}

// Joins setting and number into one text for checkLayout: spacing with 6 becomes "spacing=6". The
// type column is not read here; the caller uses it to choose the form it passes in.
QString verifyLayoutSetting(QWidget* form)
{
    QFETCH(QString, layout);
    QFETCH(QString, setting);
    QFETCH(int, expected);
    return checkLayout(form, layout, setting + QLatin1Char('=') + QString::number(expected));
}

void addCellColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");
}

void addCell(const QString& type, const char* name, const char* cell)
{
    QTest::addRow("%s %s", qPrintable(type), name)
        << type << QString::fromLatin1(name) << QString::fromLatin1(cell);
}

// Compares positions as text, so the cell in the table must be written exactly as gridCell prints
// it.
QString verifyCell(QWidget* form)
{
    QFETCH(QString, name);
    QFETCH(QString, cell);
    const QString found = gridCell(form, name);
    return found == cell ? QString() : QStringLiteral("%1 stands at \"%2\"").arg(name, found);
}

void addSpacerColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("spacers");
}

void addSpacers(const QString& type, const QString& holder, const QStringList& expected)
{
    QTest::addRow("%s %s", qPrintable(type), qPrintable(holder)) << type << holder << expected;
}

// The list is compared for the layout holder named in the row; as with the other row checks, the
// form has to be the one for the row's type.
QString verifySpacers(QWidget* form)
{
    QFETCH(QString, holder);
    QFETCH(QStringList, spacers);
    return checkSpacers(form, holder, spacers);
}

// QFETCH declares a local variable, so this wrapper lets a test use the row's type directly inside
// an expression.
QString rowType()
{
    QFETCH(QString, type);
    return type;
}

// Skips unnamed widgets, Qt's own qt_ helpers, the names in except and the children of a tab bar,
// whose scroll buttons are hidden while the tabs fit. isHidden() is true only for a widget hidden
// in its own right, so this works on a panel that was never shown. The form itself is not among
// the widgets visited.
QString checkPlainWidgets(QWidget* form, const QStringList& except)
{
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            except.contains(w->objectName()) || qobject_cast<QTabBar*>(w->parentWidget()))
            continue;
        if (!w->isEnabled())
            return w->objectName() + QLatin1String(" is disabled");
        // A tab widget hides the pages it does not show.
        if (w->isHidden() && !qobject_cast<QStackedWidget*>(w->parentWidget()))
            return w->objectName() + QLatin1String(" is hidden");
    }
    return checkNoToolTips(form);
}

// Unlike checkPlainWidgets, shows the panel and asks for real visibility, turning to each tab page
// in turn because only the current one can be visible.
QString checkShownWidgetsPlain(const QString& type)
{
    Built built = FormHarness::build(type);
    if (!built.form)
        return QStringLiteral("no panel");
    built.panel->show();
    if (!QTest::qWaitForWindowExposed(built.panel.get()))
        return QStringLiteral("panel not shown");
    auto* tabs = built.form->findChild<QTabWidget*>();
    // Without a tab widget the body runs once over the whole form.
    for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
        if (tabs)
            tabs->setCurrentIndex(page);
        for (QWidget* w : built.form->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // With a tab widget, a pass looks at the pages themselves and at what lies on the
            // current page; widgets outside the tab widget are passed over.
            if (tabs && tabs->indexOf(w) < 0 && !tabs->currentWidget()->isAncestorOf(w))
                continue;
            if (!w->toolTip().isEmpty())
                return w->objectName() + QLatin1String(" has a tool tip");
            if (!w->isEnabled())
                return w->objectName() + QLatin1String(" is disabled");
            // Pages are exempt because the ones not selected are hidden by the tab widget.
            if (!w->isVisible() && !(tabs && tabs->indexOf(w) >= 0))
                return w->objectName() + QLatin1String(" is not visible");
        }
    }
    return QString();
}

QString checkNoInputLimits(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->buddy())
            return label->objectName() + QLatin1String(" has a buddy");
    }
    // Takes the default from a fresh line edit, so the check does not depend on a number written
    // down here.
    const int unlimited = QLineEdit().maxLength();
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        // Spin boxes contain a line edit named with the qt_ prefix that has a validator of its
        // own; it would be reported as a limit otherwise.
        if (edit->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (edit->validator() || !edit->inputMask().isEmpty() || edit->maxLength() != unlimited)
            return edit->objectName() + QLatin1String(" limits its input");
    }
    return QString();
}

// Types a word and compares what the field stores with what it displays. The field has to start
// empty, since text already there would make the stored value differ. The window stays shown and
// the word stays in the field, so pass a form that no other test relies on.
QString checkMaskedWhileTyping(QWidget* form, const char* name)
{
    auto* field = form->findChild<QLineEdit*>(QLatin1String(name));
    if (!field)
        return QLatin1String(name) + QLatin1String(": no such line edit");
    // The window is shown before the focus is set because a widget in a hidden window cannot hold
    // the focus yet.
    form->window()->show();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("secret"));
    if (field->text() != QLatin1String("secret"))
        return QLatin1String(name) + QLatin1String(" holds ") + field->text();
    // The mode alone is not trusted: a masked display must not contain the first letter of the
    // typed word either.
    if (field->echoMode() != QLineEdit::Password ||
        field->displayText().contains(QLatin1String("s")))
        return QLatin1String(name) + QLatin1String(" shows ") + field->displayText();
    return QString();
}

} // namespace FormHarness
