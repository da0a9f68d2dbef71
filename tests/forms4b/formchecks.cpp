/*
 * Compares Qt forms, the panels around them and their layouts with expected values held in Qt Test
 * tables. For each table one function declares the columns, another streams rows in that same
 * order, and a verify function fetches the row and returns an empty string or a text naming the
 * first mismatch. FormTest ties these together: initTestCase builds one panel per form into
 * Panels, and the layout, grid cell and spacer tests only read from those. The panel and set-up
 * tests create their own instances instead, because they examine the building itself. The
 * remaining helpers turn a live form into plain strings, so that expected and found states can be
 * compared and printed.
 */
#include "formchecks.h"

#include "formharness.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace FormChecks {

// Works from the panel inwards and returns at the first mismatch, so each later step may rely on
// what the earlier ones proved.
QString checkPanel(const QString& typeName, const QString& formName)
{
    // Must outlive the whole check: panel and the form used below are plain pointers taken from
    // it.
    FormHarness::Built built = FormHarness::build(typeName);
    if (!built.panel)
        return QStringLiteral("no panel for %1").arg(typeName);
    UpdateClassWidget* panel = built.panel.get();
    if (panel->size() != QSize(566, 321))
        return QStringLiteral("panel size %1x%2").arg(panel->width()).arg(panel->height());
    // The cast gives null both for a panel without a layout and for one with another kind of
    // layout, so one message covers both.
    auto* layout = qobject_cast<QVBoxLayout*>(panel->layout());
    if (!layout || layout->objectName() != QLatin1String("verticalLayout"))
        return QStringLiteral("panel has no vertical layout \"verticalLayout\"");
    if (layout->spacing() != 6 || layout->contentsMargins() != QMargins(0, 0, 0, 0))
        return QStringLiteral("panel layout spacing %1 or margins set").arg(layout->spacing());
    // The count is tested first so that item 0 exists. The form is tested for null before the
    // comparison because widget() is null for a spacer or nested layout, and two nulls would count
    // as a match.
    if (layout->count() != 1 || !built.form || layout->itemAt(0)->widget() != built.form)
        return QStringLiteral("panel layout holds %1 items, not only the form")
            .arg(layout->count());
    if (built.form->parentWidget() != panel)
        return QStringLiteral("form is not a child of the panel");
    if (built.form->objectName() != formName)
        return QStringLiteral("form is named %1").arg(built.form->objectName());
    return QString();
}

// Compares two snapshots of the same widget, one taken after set-up and one after two further
// translation runs. A step that appended combo items instead of replacing them would turn "0:A|B"
// into "0:A|B|A|B" and be reported under the combo's name.
QString checkSetupAndTranslation(const UiForm& ui, const QString& formName, const QString& title,
                                 const QSize& size)
{
    QWidget w;
    ui.setupUi(&w);
    if (w.objectName() != formName)
        return QStringLiteral("form is named %1").arg(w.objectName());
    if (w.windowTitle() != title)
        return QStringLiteral("window title %1").arg(w.windowTitle());
    if (w.size() != size)
        return QStringLiteral("size %1x%2").arg(w.width()).arg(w.height());
    const QString combos = FormHarness::checkCombosAtFirstItem(&w);
    if (!combos.isEmpty())
        return combos;
    const QMap<QString, QString> afterSetup = snapshot(&w);
    ui.retranslateUi(&w);
    ui.retranslateUi(&w);
    const QMap<QString, QString> afterTwoMore = snapshot(&w);
    // Walks only the names of the first snapshot, and value() gives an empty string for a name
    // that is gone. Widgets that were added, or that vanished with an empty text, therefore show
    // up only through the size comparison after the loop.
    for (auto it = afterSetup.cbegin(); it != afterSetup.cend(); ++it) {
        if (afterTwoMore.value(it.key()) != it.value())
            return QStringLiteral("translating again changed %1 to \"%2\"")
                .arg(it.key(), afterTwoMore.value(it.key()));
    }
    return afterTwoMore.size() == afterSetup.size() ? QString()
                                                    : QStringLiteral("widgets came or went");
}

// Columns have to be declared before any row is added. Their order must match the streaming in
// setupRow, and their names and types must match the QFETCH lines in verifySetupRow.
void addSetupColumns()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("items");
}

void setupRow(const char* name, const QString& formName, const QString& title, const QSize& size,
              const QString& combo, const QStringList& items)
{
    QTest::newRow(name) << formName << title << size << combo << items;
}

// Runs the general check first and looks at the row's combo box only when that passes. uiFor
// receives the form's object name from the row and supplies the steps to run.
QString verifySetupRow(const std::function<UiForm(const QString&)>& uiFor)
{
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QString, combo);
    QFETCH(QStringList, items);
    const UiForm ui = uiFor(form);
    const QString problem = checkSetupAndTranslation(ui, form, title, size);
    // An empty combo name, the default in setupRow, marks a row without a combo box check, so the
    // general result is final.
    if (!problem.isEmpty() || combo.isEmpty())
        return problem;
    // A second widget is needed because the one inside checkSetupAndTranslation is destroyed when
    // that function returns. The same sequence of one set-up and two translations is repeated, so
    // doubled items would appear in the list compared next.
    QWidget w;
    ui.setupUi(&w);
    ui.retranslateUi(&w);
    ui.retranslateUi(&w);
    const QString itemsFault = FormHarness::checkFact(&w, {combo, "QComboBox", "items", items});
    if (!itemsFault.isEmpty())
        return itemsFault;
    return FormHarness::checkFact(&w, {combo, "QComboBox", "currentIndex", 0});
}

Panels::Panels() = default;

Panels::~Panels() = default;

// Stops at the first type that gives no form; types built before it stay in the map. A type listed
// twice replaces its earlier entry.
bool Panels::build(const QStringList& types)
{
    for (const QString& type : types) {
        FormHarness::Built built = FormHarness::build(type);
        if (!built.form)
            return false;
        // Moving hands the panel over to the map, which keeps it for as long as this object lives,
        // so pointers from form() can be used across test functions.
        m_built[type] = std::move(built);
    }
    return true;
}

// Gives null for a type that was never passed to build. The layout, cell and spacer checks pass
// the result on to helpers that dereference it, so their rows may only name types from the
// fixture's form list.
QWidget* Panels::form(const QString& type) const
{
    const auto it = m_built.find(type);
    return it == m_built.end() ? nullptr : it->second.form;
}

FormTest::FormTest(QVector<QPair<QString, QString>> forms) : m_forms(std::move(forms)) {}

FormTest::~FormTest() = default;

void FormTest::addPanelRows() const
{
    addPanelColumns();
    for (const auto& f : m_forms)
        panelRow(f.first, f.second);
}

// Qt Test runs this before the other test functions and skips them all when it fails, so the table
// checks never start with a partly filled m_panels.
void FormTest::initTestCase()
{
    QVERIFY(FormHarness::plugin());
    QStringList types;
    for (const auto& f : m_forms)
        types.append(f.first);
    QVERIFY(m_panels.build(types));
}

void FormTest::panel()
{
    // Comparing with an empty string, rather than testing a bool, puts the returned problem text
    // into the failure output.
    QCOMPARE(verifyPanelRow(), QString());
}

void FormTest::setupAndTranslation_data()
{
    addSetupColumns();
    setupRows();
}

void FormTest::setupAndTranslation()
{
    // The lambda binds this object, since uiFor is a virtual member that the subclass implements
    // while verifySetupRow takes a free callable.
    QCOMPARE(verifySetupRow([this](const QString& name) { return uiFor(name); }), QString());
}

void FormTest::layouts_data()
{
    addLayoutColumns();
    layoutRows();
}

void FormTest::layouts()
{
    QCOMPARE(verifyLayoutRow(m_panels), QString());
}

void FormTest::gridCells_data()
{
    addCellColumns();
    cellRows();
}

void FormTest::gridCells()
{
    QCOMPARE(verifyCellRow(m_panels), QString());
}

void FormTest::spacerSizes_data()
{
    addSpacerColumns();
    spacerRows();
}

void FormTest::spacerSizes()
{
    QCOMPARE(verifySpacerRow(m_panels), QString());
}

void addPanelColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("form");
}

void panelRow(const QString& type, const QString& formName)
{
    QTest::newRow(qPrintable(type)) << type << formName;
}

// Builds the panel up to three times: in checkPanel, under the context recorder, and once more for
// the combo boxes. No step sees a panel that an earlier one used.
QString verifyPanelRow()
{
    QFETCH(QString, type);
    QFETCH(QString, form);
    QString problem = checkPanel(type, form);
    if (!problem.isEmpty())
        return problem;
    const QStringList contexts = contextsWhileBuilding(type);
    // The lists must be equal, so a second context, or none, fails just as a wrong name does.
    if (contexts != QStringList{form})
        return QStringLiteral("texts looked up in %1").arg(contexts.join(QLatin1Char(',')));
    FormHarness::Built built = FormHarness::build(type);
    // The form is not tested for null here, because checkPanel has already returned early for a
    // type that gives none.
    return FormHarness::checkCombosAtFirstItem(built.form);
}

void addLayoutColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("expected");
}

void layoutRow(const QString& type, const QString& layout, const char* setting, int expected)
{
    QTest::addRow("%s %s.%s", qPrintable(type), qPrintable(layout), setting)
        << type << layout << QString::fromLatin1(setting) << expected;
}

// Compares as text because layoutValue returns either a number or a message. With 6 expected, "6"
// passes, "9" is reported as "spacing is 9", and a message such as "no layout x" can never equal a
// number.
QString verifyLayoutRow(const Panels& panels)
{
    QFETCH(QString, type);
    QFETCH(QString, layout);
    QFETCH(QString, setting);
    QFETCH(int, expected);
    const QString value = layoutValue(panels.form(type), layout, setting);
    return value == QString::number(expected) ? QString()
                                              : QStringLiteral("%1 is %2").arg(setting, value);
}

void addCellColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");
}

void cellRow(const QString& type, const char* name, const char* cell)
{
    QTest::addRow("%s %s", qPrintable(type), name)
        << type << QString::fromLatin1(name) << QString::fromLatin1(cell);
}

// gridCell gives an empty string for a name that stands in no grid, so a row with an empty cell
// asserts exactly that.
QString verifyCellRow(const Panels& panels)
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, cell);
    const QString found = gridCell(panels.form(type), name);
    return found == cell ? QString() : QStringLiteral("%1 stands at \"%2\"").arg(name, found);
}

void addSpacerColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("spacers");
}

void spacerRow(const QString& type, const QString& holder, const QStringList& expected)
{
    QTest::addRow("%s %s", qPrintable(type), qPrintable(holder)) << type << holder << expected;
}

QString verifySpacerRow(const Panels& panels)
{
    QFETCH(QString, type);
    QFETCH(QString, holder);
    QFETCH(QStringList, spacers);
    // The qualification is required: QFETCH has just declared a local variable named spacers,
    // which hides the function.
    const QStringList found = FormChecks::spacers(panels.form(type), holder);
    // An unknown holder yields a list with one message in it, which fails the comparison and is
    // printed like a wrong spacer.
    return found == spacers ? QString()
                            : QStringLiteral("spacers %1").arg(found.join(QLatin1Char(',')));
}

void addBufferSizeColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
}

void bufferSizeRows(const QString& type)
{
    // Kept in a variable so that the pointer from constData() stays valid for all the rows below.
    const QByteArray t = type.toLatin1();
    QTest::addRow("%s top", t.constData()) << type << "999" << 999;
    // The fourth digit is refused.
    QTest::addRow("%s over", t.constData()) << type << "1000" << 100;
    // Zero is below the minimum: the box keeps its value.
    QTest::addRow("%s zero", t.constData()) << type << "0" << 1;
    // With a minimum of 1 the box takes no minus sign, so only the 5 arrives.
    QTest::addRow("%s negative", t.constData()) << type << "-5" << 5;
    // The point is refused in an integer box while both digits are kept, which gives 25 rather
    // than 2.
    QTest::addRow("%s fraction", t.constData()) << type << "2.5" << 25;
}

QString verifyBufferSizeRow()
{
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    FormHarness::Built built = FormHarness::build(type);
    auto* box = built.form ? built.form->findChild<QSpinBox*>("sbBufferSize") : nullptr;
    if (!box)
        return QStringLiteral("no sbBufferSize");
    // The starting value matters to the row that types zero, since the box is expected to fall
    // back to it.
    if (box->value() != 1)
        return QStringLiteral("starts at %1").arg(box->value());
    const int value = typeIntoSpinBox(box, typed);
    if (value != shown)
        return QStringLiteral("typing %1 shows %2").arg(typed).arg(value);
    return FormHarness::checkRange(built.form, QStringLiteral("sbBufferSize"), 1, 999);
}

// The limits 1 and 999 and the start value 1 also appear in verifyBufferSizeRow and in the rows of
// bufferSizeRows; change them together.
QVector<FormHarness::Fact> bufferSizeFacts()
{
    return {
        {"label_5", "QLabel", "text", QStringLiteral("Minimum Input Buffer Size:")},
        {"sbBufferSize", "QSpinBox", "minimumWidth", 60},
        {"sbBufferSize", "QSpinBox", "minimum", 1},
        {"sbBufferSize", "QSpinBox", "maximum", 999},
        {"sbBufferSize", "QSpinBox", "value", 1},
        // "MB" is a label of its own, not a suffix.
        {"sbBufferSize", "QSpinBox", "suffix", QString()},
        {"label_6", "QLabel", "text", QStringLiteral("MB")},
    };
}

QStringList contextsWhileBuilding(const QString& typeName)
{
    // Has to exist before the build starts, because the lookups happen while the form is being set
    // up.
    FormHarness::ContextRecorder recorder;
    FormHarness::Built built = FormHarness::build(typeName);
    // This text takes the place of a context name, so verifyPanelRow fails and prints it.
    if (!built.form)
        return {QStringLiteral("no form")};
    // Qt's own classes look up their texts too (QGuiApplication, QTabBar, ...).
    QStringList contexts = recorder.contexts();
    // The filter goes by the first letter alone, so a form under test must not have a context that
    // starts with Q.
    contexts.erase(std::remove_if(contexts.begin(), contexts.end(),
                                  [](const QString& c) { return c.startsWith(QLatin1Char('Q')); }),
                   contexts.end());
    return contexts;
}

// Gives each widget one string under its object name, so names need to be unique: a later widget
// with the same name overwrites the earlier entry. Widgets of kinds not listed below leave no
// entry, and changes to them go unseen by the callers that compare snapshots.
QMap<QString, QString> snapshot(QWidget* form)
{
    QMap<QString, QString> texts;
    texts.insert(form->objectName(), form->windowTitle());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Unnamed widgets cannot be keyed, and names starting with "qt_" belong to the inner parts
        // of Qt's own widgets, such as the line edit inside a spin box.
        const QString key = w->objectName();
        if (key.isEmpty() || key.startsWith(QLatin1String("qt_")))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.insert(key, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.insert(key, button->text() + (button->isChecked() ? QStringLiteral(" [x]")
                                                                    : QStringLiteral(" [ ]")));
        else if (auto* spin = qobject_cast<QSpinBox*>(w))
            texts.insert(key, QString::number(spin->value()));
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts.insert(key, box->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts.insert(key, edit->text());
        else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items.append(combo->itemText(i));
            // The index comes first, then the items: "0:A|B" for two items with the first chosen,
            // "-1:" for an empty box. A change of choice alone therefore alters the string.
            texts.insert(key, QString::number(combo->currentIndex()) + QLatin1Char(':') +
                                  items.join(QLatin1Char('|')));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // Only the number of top-level rows is recorded, not the cell contents.
            texts.insert(key, view->model()
                                  ? QStringLiteral("rows %1").arg(view->model()->rowCount())
                                  : QStringLiteral("no model"));
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            QStringList titles;
            for (int i = 0; i < tabs->count(); ++i)
                titles.append(tabs->tabText(i));
            texts.insert(key, QString::number(tabs->currentIndex()) + QLatin1Char(':') +
                                  titles.join(QLatin1Char('|')));
        }
    }
    return texts;
}

QString clicksChangeNothing(QWidget* form, const QStringList& buttons)
{
    for (const QString& name : buttons) {
        auto* button = form->findChild<QAbstractButton*>(name);
        if (!button)
            return QStringLiteral("%1: no such button").arg(name);
        // Brings forward the page holding the button in every tab widget around it, nested ones
        // included. This must come before the first snapshot, because the current tab index is
        // part of it and would otherwise look like an effect of the click.
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(button))
                    tabs->setCurrentIndex(i);
            }
        }
        const bool wasChecked = button->isChecked();
        QMap<QString, QString> before = snapshot(form);
        // The signal count tells a click that was taken from one that was ignored, for instance by
        // a disabled button.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        if (clicked.count() != 1)
            return QStringLiteral("%1 did not take the click").arg(name);
        // A checkable button has to flip, and any other must keep its state. An exclusive button
        // that is already checked stays checked when clicked, so it would be reported here.
        if (button->isChecked() != (button->isCheckable() ? !wasChecked : wasChecked))
            return QStringLiteral("%1 did not toggle as it should").arg(name);
        // The button's own check state may change; nothing else may.
        QMap<QString, QString> after = snapshot(form);
        before.remove(name);
        after.remove(name);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (after.value(it.key()) != it.value())
                return QStringLiteral("clicking %1 changed %2").arg(name, it.key());
        }
    }
    return QString();
}

QString clicksChangeNothing(const QString& typeName, const QStringList& buttons)
{
    FormHarness::Built built = FormHarness::build(typeName);
    if (!built.form)
        return QStringLiteral("no form for %1").arg(typeName);
    // The whole panel is shown and awaited, not just the form, so that the layouts have placed the
    // buttons before the mouse events are aimed at them.
    built.panel->show();
    if (!QTest::qWaitForWindowExposed(built.panel.get()))
        return QStringLiteral("panel of %1 not shown").arg(typeName);
    return clicksChangeNothing(built.form, buttons);
}

// Tries the name as a layout first and then as a widget whose layout is meant. The form is
// compared separately because findChild searches only below it. The form itself must not be null.
QString layoutValue(QWidget* form, const QString& layoutName, const QString& what)
{
    auto* layout = form->findChild<QLayout*>(layoutName);
    if (!layout) {
        auto* holder =
            form->objectName() == layoutName ? form : form->findChild<QWidget*>(layoutName);
        layout = holder ? holder->layout() : nullptr;
    }
    if (!layout)
        return QStringLiteral("no layout %1").arg(layoutName);
    const QMargins m = layout->contentsMargins();
    auto* grid = qobject_cast<QGridLayout*>(layout);
    int value = 0;
    // For a grid this is -1 when the two spacings differ, for example 6 across and 9 down; such
    // rows need "hspacing" and "vspacing". For other layouts those two settings fall back to the
    // single spacing.
    if (what == QLatin1String("spacing"))
        value = layout->spacing();
    else if (what == QLatin1String("hspacing"))
        value = grid ? grid->horizontalSpacing() : layout->spacing();
    else if (what == QLatin1String("vspacing"))
        value = grid ? grid->verticalSpacing() : layout->spacing();
    else if (what == QLatin1String("left"))
        value = m.left();
    else if (what == QLatin1String("top"))
        value = m.top();
    else if (what == QLatin1String("right"))
        value = m.right();
    else if (what == QLatin1String("bottom"))
        value = m.bottom();
    else if (what == QLatin1String("count"))
        value = layout->count();
    else
        return QStringLiteral("unknown setting %1").arg(what);
    return QString::number(value);
}

namespace {

// Accepts null, which is what an empty grid cell gives, and returns an empty string for it. An
// unnamed widget or layout also gives an empty string.
QString itemName(QLayoutItem* item)
{
    if (!item)
        return QString();
    if (item->widget())
        return item->widget()->objectName();
    if (item->layout())
        return item->layout()->objectName();
    if (item->spacerItem())
        return QStringLiteral("spacer");
    return QStringLiteral("?");
}

} // namespace

// Searches every grid below the form and returns the first match. For example, "0,1,1,2" is row 0,
// column 1, one row high and two columns wide. All spacers share the name "spacer", so that name
// finds only the first one.
QString gridCell(QWidget* form, const QString& name)
{
    for (QGridLayout* grid : form->findChildren<QGridLayout*>()) {
        for (int i = 0; i < grid->count(); ++i) {
            if (itemName(grid->itemAt(i)) != name)
                continue;
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return QStringLiteral("%1,%2,%3,%4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
        }
    }
    return QString();
}

// Takes the grid's own object name only, with no fallback to a widget's name as in layoutValue. An
// item spanning columns 1 and 2 is found at either column.
QString gridItemAt(QWidget* form, const QString& layoutName, int row, int column)
{
    auto* grid = form->findChild<QGridLayout*>(layoutName);
    if (!grid)
        return QStringLiteral("no grid %1").arg(layoutName);
    return itemName(grid->itemAtPosition(row, column));
}

namespace {

// Descends where an item is itself a layout, at that item's place in the order. Widget items match
// neither branch, which keeps the spacers inside child widgets out of the list.
void collectSpacers(QLayout* layout, QStringList* out)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QSpacerItem* spacer = item->spacerItem()) {
            const QSize hint = spacer->sizeHint();
            // Horizontal expansion decides: a 40x20 spacer that expands sideways becomes "40x20
            // wide". One that expands both ways is wide too, and one that expands in neither
            // direction counts as tall.
            const bool wide = spacer->expandingDirections() & Qt::Horizontal;
            out->append(QStringLiteral("%1x%2 %3")
                            .arg(hint.width())
                            .arg(hint.height())
                            .arg(wide ? QStringLiteral("wide") : QStringLiteral("tall")));
        } else if (item->layout()) {
            collectSpacers(item->layout(), out);
        }
    }
}

} // namespace

QStringList spacers(QWidget* form, const QString& holder)
{
    QWidget* w = form->objectName() == holder ? form : form->findChild<QWidget*>(holder);
    QStringList out;
    if (!w || !w->layout())
        return {QStringLiteral("no layout on %1").arg(holder)};
    collectSpacers(w->layout(), &out);
    return out;
}

// Selecting everything first makes the typed text replace the old value instead of extending it.
// Return then commits the entry: "1000" passes through 1, 10 and 100 before its last digit is
// refused at a maximum of 999, while "0" below a minimum of 1 is only an unfinished entry and is
// corrected at this point.
int typeIntoSpinBox(QSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    return box->value();
}

} // namespace FormChecks
