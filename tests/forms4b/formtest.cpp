/*
 * Runs table-driven checks on form panels and reports faults as text: a verify function fetches
 * the current row, asks the harness and returns an empty string on success, or a sentence on what
 * differs, which the test slot compares with an empty string. initTestCase() builds the panels of
 * the listed types into m_panels, where the layout, cell and spacer slots read them. The panel and
 * buffer size checks build panels of their own, so the shared ones stay as built. A data slot must
 * add its columns before its rows, and a row must stream its values in column order.
 */
#include "formtest.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QLayout>
#include <QSpinBox>
#include <QTest>

namespace FileForms {

// Later checks lean on earlier ones: the panel exists before its size is read, the layout is a
// QVBoxLayout before its spacing is read, and the form is set before its parent and name are read.
// Keep that order when adding a check, or a missing part crashes the test instead of giving a
// message.
QString checkPanel(const QString& typeName, const QString& formName)
{
    FormHarness::Built built = FormHarness::build(typeName);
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
    // The count is tested first because itemAt(0) is null in an empty layout, and widget() must
    // not be called on that.
    if (layout->count() != 1 || !built.form || layout->itemAt(0)->widget() != built.form)
        return QStringLiteral("panel layout holds %1 items, not only the form")
            .arg(layout->count());
    if (built.form->parentWidget() != panel)
        return QStringLiteral("form is not a child of the panel");
    if (built.form->objectName() != formName)
        return QStringLiteral("form is named %1").arg(built.form->objectName());
    return QString();
}

// Works on a bare QWidget without the plug-in, so the size and title seen here are the ones
// setupUi() itself sets, before a panel's layout can resize the form.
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
    FormHarness::Description everyWidget;
    everyWidget.layoutTree = false;
    const QStringList afterSetup = FormHarness::describe(&w, everyWidget);
    // The setupUi() that uic generates already translates once, so these are the second and third
    // runs. A step that appended combo items instead of setting their texts would make the lists
    // grow and differ from afterSetup.
    ui.retranslateUi(&w);
    ui.retranslateUi(&w);
    const QStringList afterTwoMore = FormHarness::describe(&w, everyWidget);
    // The loop ends with the shorter list, so a changed line is reported with both texts. When the
    // common part agrees, the size comparison in the last return still catches added or lost
    // lines.
    for (int i = 0; i < afterSetup.size() && i < afterTwoMore.size(); ++i) {
        if (afterTwoMore.at(i) != afterSetup.at(i))
            return QStringLiteral("translating again changed \"%1\" to \"%2\"")
                .arg(afterSetup.at(i), afterTwoMore.at(i));
    }
    if (w.windowTitle() != title)
        return QStringLiteral("translating again changed the window title to %1")
            .arg(w.windowTitle());
    return afterTwoMore.size() == afterSetup.size() ? QString()
                                                    : QStringLiteral("widgets came or went");
}

void addSetupColumns()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("items");
}

// Leaving out combo and items gives an empty combo name, on which verifySetupRow() stops after the
// general check.
void setupRow(const char* name, const QString& formName, const QString& title, const QSize& size,
              const QString& combo, const QStringList& items)
{
    QTest::newRow(name) << formName << title << size << combo << items;
}

// The caller supplies uiFor because the generated form class is known only to the test; the row
// carries just the form's name.
QString verifySetupRow(const std::function<UiForm(const QString&)>& uiFor)
{
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QString, combo);
    QFETCH(QStringList, items);
    const UiForm ui = uiFor(form);
    const QString problem = checkSetupAndTranslation(ui, form, title, size);
    // Two cases leave here: a fault, returned as its message, and a row without a combo box, for
    // which problem is empty and so means success.
    if (!problem.isEmpty() || combo.isEmpty())
        return problem;
    // checkSetupAndTranslation() worked on a widget local to it, so the combo box is checked on a
    // second one that has gone through the same three translations.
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

// Stops at the first type without a form and keeps the panels built before it. Naming a type twice
// replaces its panel, which leaves pointers obtained from form() for the former one invalid.
bool Panels::build(const QStringList& types)
{
    for (const QString& type : types) {
        FormHarness::Built built = FormHarness::build(type);
        if (!built.form)
            return false;
        m_built[type] = std::move(built);
    }
    return true;
}

// The widget still belongs to the stored panel: callers must not delete it or use it after this
// object is gone. A type that was not built gives null.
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

// Qt Test runs this before the other slots and skips them when it fails. The tests can therefore
// use form() for the listed types without a null check.
void FormTest::initTestCase()
{
    QVERIFY(FormHarness::plugin());
    QStringList types;
    for (const auto& f : m_forms)
        types.append(f.first);
    QVERIFY(m_panels.build(types));
}

// QCOMPARE prints both strings on failure, so the returned sentence appears in the test log. A
// null and an empty QString compare equal, so either one passes.
void FormTest::panel()
{
    QCOMPARE(verifyPanelRow(), QString());
}

void FormTest::setupAndTranslation_data()
{
    addSetupColumns();
    setupRows();
}

// The lambda ties the virtual uiFor() to this object, so the subclass decides which generated form
// is set up for a name.
void FormTest::setupAndTranslation()
{
    QCOMPARE(verifySetupRow([this](const QString& name) { return uiFor(name); }), QString());
}

void FormTest::layouts_data()
{
    addLayoutColumns();
    layoutRows();
}

// Reads the shared panel of the row's type; a check added here must not alter it, since the grid
// cell and spacer tests look at the same widgets.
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

// Builds the panel anew for its three steps: structure, translation contexts and combo choices.
// checkPanel() comes first because it reports a missing form, which the combo check would
// otherwise be handed.
QString verifyPanelRow()
{
    QFETCH(QString, type);
    QFETCH(QString, form);
    QString problem = checkPanel(type, form);
    if (!problem.isEmpty())
        return problem;
    // The list must hold the form's name and nothing else: an empty list fails, as does a second
    // context.
    const QStringList contexts = contextsWhileBuilding(type);
    if (contexts != QStringList{form})
        return QStringLiteral("texts looked up in %1").arg(contexts.join(QLatin1Char(',')));
    FormHarness::Built built = FormHarness::build(type);
    return FormHarness::checkCombosAtFirstItem(built.form);
}

void addLayoutColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("expected");
}

// The row tag joins the three names, for example "ReadCoda_teaser widget.left", so a failure
// points to one setting.
void layoutRow(const QString& type, const QString& layout, const char* setting, int expected)
{
    QTest::addRow("%s %s.%s", qPrintable(type), qPrintable(layout), setting)
        << type << layout << QString::fromLatin1(setting) << expected;
}

// The setting and the number are joined into the one string the harness takes: "left" and 0 become
// "left=0".
QString verifyLayoutRow(const Panels& panels)
{
    QFETCH(QString, type);
    QFETCH(QString, layout);
    QFETCH(QString, setting);
    QFETCH(int, expected);
    return FormHarness::checkLayout(panels.form(type), layout,
                                    setting + QLatin1Char('=') + QString::number(expected));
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

// The cell is compared as text, so the row must spell it exactly as gridCell() does, commas
// included and without spaces.
QString verifyCellRow(const Panels& panels)
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, cell);
    const QString found = FormHarness::gridCell(panels.form(type), name);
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
    return FormHarness::checkSpacers(panels.form(type), holder, spacers);
}

void addBufferSizeColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
}

// The typed text takes the place of the starting 1. With "-5" the minus sign is refused, since the
// range has no negative values, and 5 remains; with "2.5" the point is refused and the digits join
// to 25.
void bufferSizeRows(const QString& type)
{
    const QByteArray t = type.toLatin1();
    QTest::addRow("%s top", t.constData()) << type << "999" << 999;
    // The fourth digit is refused.
    QTest::addRow("%s over", t.constData()) << type << "1000" << 100;
    // Zero is below the minimum: the box keeps its value.
    QTest::addRow("%s zero", t.constData()) << type << "0" << 1;
    QTest::addRow("%s negative", t.constData()) << type << "-5" << 5;
    QTest::addRow("%s fraction", t.constData()) << type << "2.5" << 25;
}

// A panel of its own is needed for each row, because the typed value stays in the box and the next
// row expects to start at 1.
QString verifyBufferSizeRow()
{
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    FormHarness::Built built = FormHarness::build(type);
    auto* box = built.form ? built.form->findChild<QSpinBox*>("sbBufferSize") : nullptr;
    if (!box)
        return QStringLiteral("no sbBufferSize");
    if (box->value() != 1)
        return QStringLiteral("starts at %1").arg(box->value());
    const int value = FormHarness::typeIntoSpinBox(box, typed);
    if (value != shown)
        return QStringLiteral("typing %1 shows %2").arg(typed).arg(value);
    // The range check comes last, so that the keys it presses cannot affect the typed value
    // compared above.
    return FormHarness::checkRange(built.form, QStringLiteral("sbBufferSize"), 1, 999);
}

// A fact reads as object name, class, property and expected value. Both the CODA and the dBase
// facts take in this list, so a change here alters both tests.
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
    // The recorder must exist before the panel is built, or the lookups made during set-up would
    // go unrecorded.
    FormHarness::ContextRecorder recorder;
    FormHarness::Built built = FormHarness::build(typeName);
    // This text is no context name, so the comparison in verifyPanelRow() fails and reports "texts
    // looked up in no form".
    if (!built.form)
        return {QStringLiteral("no form")};
    return FormHarness::formContexts(recorder);
}

} // namespace FileForms
