/*
 * Loads the plug-in, builds panels from its catalogue and compares their widgets with expected
 * facts. plugin() feeds prototype(), which feeds build(); the resulting form is then handed to the
 * check functions, which return an empty string on success and otherwise a text about the first
 * mismatch. checkFact looks a property up among the harness's own names before it asks Qt's
 * meta-object system. The click and spin box checks drive the real widgets, so a form may end in
 * another state than it began. ContextRecorder stands apart and listens to translation lookups for
 * as long as it lives.
 */
#include "formharness.h"

#include <actionitem.h>
#include <brivantoplugininterface.h>
#include <updateclasswidget.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLayout>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QSizePolicy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

namespace FormHarness {

// Both statics are set on the first call, so a failed load is remembered too: later calls return
// null without another attempt and repeat the warning.
BrivantoPluginInterface* plugin()
{
    static QPluginLoader loader(QStringLiteral(BRIVANTO_PLUGIN_PATH));
    static BrivantoPluginInterface* instance =
        qobject_cast<BrivantoPluginInterface*>(loader.instance());
    if (!instance)
        qWarning("cannot load the plug-in: %s", qPrintable(loader.errorString()));
    return instance;
}

// Walks the catalogue from index 0 until getActionPrototype returns null, so an unknown typeName
// costs a full pass. The comparison is case-sensitive, the first match wins, and the caller owns
// the result.
std::unique_ptr<ActionItem> prototype(const QString& typeName)
{
    BrivantoPluginInterface* p = plugin();
    if (!p)
        return nullptr;
    for (int index = 0;; ++index) {
        ActionItem* action = p->getActionPrototype(index, 0);
        if (!action)
            return nullptr;
        // The marker for an empty index has to be skipped before owned takes the pointer, which
        // would otherwise delete it at the end of the pass.
        if (action == emptyCatalogueIndex())
            continue;
        // Taking ownership at once means that a prototype of another type is deleted before the
        // next index is tried.
        std::unique_ptr<ActionItem> owned(action);
        if (QLatin1String(action->getTypeName()) == typeName)
            return owned;
    }
}

// A step that fails leaves the later members null, so callers test form, or panel to tell the two
// failures apart. form belongs to panel and dangles once the Built is gone. Members are destroyed
// in reverse order, which takes down the panel before the action that created it.
Built build(const QString& typeName)
{
    Built built;
    built.action = prototype(typeName);
    if (!built.action)
        return built;
    built.panel.reset(built.action->createWidget(nullptr));
    if (built.panel) {
        const QList<QWidget*> children =
            built.panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // With no direct child or with several, form stays null, as no single widget could be
        // called the form.
        if (children.size() == 1)
            built.form = children.first();
    }
    return built;
}

// The names must match the QFETCH calls in verifyFact and the order must match the values streamed
// in addFacts. A caller may add columns after these if its own rows stream the extra values last.
void addFactColumns()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
}

void addFacts(const QVector<Fact>& facts)
{
    for (const Fact& f : facts) {
        // A fact about the text of okButton gets the tag "okButton.text".
        const QByteArray name = f.objectName.toUtf8() + '.' + f.property;
        QTest::newRow(name.constData()) << f.objectName << f.className << f.property << f.expected;
    }
}

QString verifyFact(QWidget* form)
{
    QFETCH(QString, objectName);
    QFETCH(QString, className);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    return checkFact(form, {objectName, className, property, expected});
}

namespace {

QWidget* findWidget(QWidget* form, const QString& name)
{
    // findChild searches descendants only, so the form itself is compared first; without this,
    // facts about its own properties would find no widget.
    if (form->objectName() == name)
        return form;
    return form->findChild<QWidget*>(name);
}

// Renders a value for failure messages. The types handled here have no generally useful
// toString(): a list of a and b becomes "[a|b]", and a size of 566 by 321 becomes "566x321".
QString describe(const QVariant& v)
{
    if (v.canConvert<QStringList>() && v.userType() == QMetaType::QStringList)
        return QLatin1Char('[') + v.toStringList().join(QLatin1String("|")) + QLatin1Char(']');
    if (v.userType() == QMetaType::QSizePolicy) {
        const QSizePolicy p = v.value<QSizePolicy>();
        // Policies are printed as their enum numbers, followed by the stretches: Preferred by
        // Fixed without stretch reads "5/0 0/0".
        return QStringLiteral("%1/%2 %3/%4")
            .arg(int(p.horizontalPolicy()))
            .arg(int(p.verticalPolicy()))
            .arg(p.horizontalStretch())
            .arg(p.verticalStretch());
    }
    if (v.userType() == QMetaType::QSize)
        return QStringLiteral("%1x%2").arg(v.toSize().width()).arg(v.toSize().height());
    return v.toString();
}

// The layout, among layout and those nested in it, whose own items include w.
QLayout* holdingLayout(QLayout* layout, QWidget* w)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(w) >= 0) {
        for (int i = 0; i < layout->count(); ++i) {
            if (layout->itemAt(i)->widget() == w)
                return layout;
        }
    }
    // Goes depth first through the nested layouts. layout() is null for widget and spacer items,
    // and the null check at the top ends the search there.
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = holdingLayout(layout->itemAt(i)->layout(), w))
            return inner;
    }
    return nullptr;
}

} // namespace

// Starts at the parent's layout because Qt makes a placed widget a child of the widget that owns
// the layout. A null w, a widget without a parent and one whose parent has no layout give null.
QLayout* holdingLayout(QWidget* w)
{
    return w && w->parentWidget() ? holdingLayout(w->parentWidget()->layout(), w) : nullptr;
}

namespace {

// known separates an unsupported name from a supported one with an empty value: a widget outside
// any layout still sets it to true and yields an empty string or list.
QVariant layoutProperty(QWidget* w, const QByteArray& property, bool* known)
{
    *known = true;
    QLayout* layout = FormHarness::holdingLayout(w);
    if (property == "layoutName")
        return layout ? layout->objectName() : QString();
    if (property == "layoutOrder") {
        QStringList list;
        for (int i = 0; layout && i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget())
                list.append(item->widget()->objectName());
            else if (item->layout())
                list.append(item->layout()->objectName());
            else
                list.append(QStringLiteral("<spacer>"));
        }
        return list;
    }
    if (property == "cell") {
        auto* grid = qobject_cast<QGridLayout*>(layout);
        if (!grid)
            return QString();
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // A widget in row 2, column 0 that spans one row and three columns gives "2,0,1,3".
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
        return QStringLiteral("%1,%2,%3,%4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
    }
    *known = false;
    return {};
}

QVariant pseudoProperty(QWidget* w, const QByteArray& property, bool* known)
{
    const QVariant fromLayout = layoutProperty(w, property, known);
    if (*known)
        return fromLayout;
    *known = true;
    if (property == "items") {
        // A widget of another class yields an empty list, not an error; a class name in the fact
        // is what catches that.
        auto* combo = qobject_cast<QComboBox*>(w);
        QStringList items;
        for (int i = 0; combo && i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return items;
    }
    if (property == "tabs" || property == "pages") {
        QStringList list;
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                list.append(property == "tabs" ? tabs->tabText(i) : tabs->widget(i)->objectName());
        } else if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
            for (int i = 0; i < stack->count(); ++i)
                list.append(stack->widget(i)->objectName());
        }
        return list;
    }
    if (property == "parent") {
        QWidget* p = w->parentWidget();
        // Qt places helpers of its own in between, named with a qt_ prefix, such as the stacked
        // widget inside a QTabWidget. Skipping them lets a page report the tab widget as its
        // parent.
        while (p && (p->objectName().isEmpty() || p->objectName().startsWith(QLatin1String("qt_"))))
            p = p->parentWidget();
        return p ? p->objectName() : QString();
    }
    if (property == "visibleTo") {
        // isVisibleTo answers as if the window were shown, so the form can stay off screen. The
        // window itself is answered separately, since it counts as hidden until it is shown.
        QWidget* top = w->window();
        return w == top || w->isVisibleTo(top);
    }
    *known = false;
    return {};
}

} // namespace

// The class is compared by exact name, so a subclass of the expected class fails; an empty
// className skips that comparison.
QString checkFact(QWidget* form, const Fact& fact)
{
    if (!form)
        return QStringLiteral("no form");
    QWidget* w = findWidget(form, fact.objectName);
    if (!w)
        return QStringLiteral("%1: no such widget").arg(fact.objectName);
    const QString className = QLatin1String(w->metaObject()->className());
    if (!fact.className.isEmpty() && className != fact.className)
        return QStringLiteral("%1: class %2, expected %3")
            .arg(fact.objectName, className, fact.className);

    bool known = false;
    QVariant actual = pseudoProperty(w, fact.property, &known);
    if (!known) {
        const int index = w->metaObject()->indexOfProperty(fact.property.constData());
        if (index < 0)
            return QStringLiteral("%1: no property %2")
                .arg(fact.objectName, QLatin1String(fact.property));
        const QMetaProperty p = w->metaObject()->property(index);
        actual = p.read(w);
        // An enum is turned into its key only when the expected value is a string, so a fact may
        // also give the number. An echoMode of 2 becomes "Password"; flags become their keys
        // joined by "|".
        if (p.isEnumType() && fact.expected.userType() == QMetaType::QString) {
            const QMetaEnum e = p.enumerator();
            actual = e.isFlag() ? QString::fromLatin1(e.valueToKeys(actual.toInt()))
                                : QString::fromLatin1(e.valueToKey(actual.toInt()));
        }
    }
    // Lets a table use a handy type: an expected int 6 is converted to double for a double
    // property. The failure text still prints the value as the table gave it.
    QVariant expected = fact.expected;
    if (expected.userType() != actual.userType() && expected.canConvert(actual.userType()))
        expected.convert(actual.userType());
    if (actual != expected)
        return QStringLiteral("%1.%2: \"%3\", expected \"%4\"")
            .arg(fact.objectName, QLatin1String(fact.property), describe(actual),
                 describe(fact.expected));
    return QString();
}

// Names are resolved before the first click, so a missing button is reported on an untouched form.
// The clicks are not undone: after a successful run the last enabled button stays checked.
QString checkExclusive(QWidget* form, const QStringList& radioNames)
{
    QList<QAbstractButton*> buttons;
    for (const QString& name : radioNames) {
        auto* b = form->findChild<QAbstractButton*>(name);
        if (!b)
            return QStringLiteral("%1: no such button").arg(name);
        buttons.append(b);
    }
    for (QAbstractButton* clicked : buttons) {
        // click() has no effect on a disabled button, so it could not become the checked one. It
        // is still expected to be unchecked after each click on another button.
        if (!clicked->isEnabled())
            continue;
        clicked->click();
        for (QAbstractButton* b : buttons) {
            if (b->isChecked() != (b == clicked))
                return QStringLiteral("after clicking %1, %2 is %3")
                    .arg(clicked->objectName(), b->objectName(),
                         b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        }
    }
    return QString();
}

// Works in one direction, clicking first and watching second; the reverse needs another call with
// the sets swapped. Missing names raise no error: one in first is passed over, one in second
// counts as unchecked.
QString checkIndependent(QWidget* form, const QStringList& first, const QStringList& second)
{
    auto states = [form](const QStringList& names) {
        QVector<bool> s;
        for (const QString& n : names) {
            auto* b = form->findChild<QAbstractButton*>(n);
            s.append(b && b->isChecked());
        }
        return s;
    };
    const QVector<bool> before = states(second);
    for (const QString& name : first) {
        if (auto* b = form->findChild<QAbstractButton*>(name))
            b->click();
        if (states(second) != before)
            return QStringLiteral("clicking %1 changed the other set").arg(name);
    }
    return QString();
}

namespace {

double spinValue(QAbstractSpinBox* box)
{
    if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
        return d->value();
    // The cast relies on checkRange having turned away boxes of any other class.
    return static_cast<QSpinBox*>(box)->value();
}

void setSpinValue(QAbstractSpinBox* box, double value)
{
    if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
        d->setValue(value);
    else
        static_cast<QSpinBox*>(box)->setValue(static_cast<int>(value));
}

QString spinText(QAbstractSpinBox* box, double value)
{
    // Uses the box's own number of decimals, so 0.5 is typed as "0.50" into a box with two.
    if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
        return QString::number(value, 'f', d->decimals());
    return QString::number(static_cast<qlonglong>(value));
}

// Replaces the text by typing, then confirms with Return.
void typeInto(QAbstractSpinBox* box, const QString& text)
{
    // Selecting the whole text first lets Delete clear it; Return then makes the box settle on a
    // value even when the text is not acceptable.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// Tries each end by setter, by arrow key and by typing. If 1 is expected but the box allows 0,
// setting 1 works and the Down key then reaches 0, which is reported as stepping below the
// minimum.
QString checkRange(QWidget* form, const QString& name, double minimum, double maximum)
{
    auto* box = form->findChild<QAbstractSpinBox*>(name);
    if (!box || !(qobject_cast<QSpinBox*>(box) || qobject_cast<QDoubleSpinBox*>(box)))
        return QStringLiteral("%1: no such spin box").arg(name);
    const double before = spinValue(box);
    QString fault;
    // Keeps the first fault together with the value at that moment. Later steps still run, so the
    // final restore is reached in either case.
    auto expect = [&](bool ok, const QString& what) {
        if (!ok && fault.isEmpty())
            fault = QStringLiteral("%1: %2 (value %3)").arg(name, what).arg(spinValue(box));
    };
    setSpinValue(box, minimum);
    expect(spinValue(box) == minimum, QStringLiteral("refuses its minimum"));
    QTest::keyClick(box, Qt::Key_Down);
    expect(spinValue(box) == minimum, QStringLiteral("steps below its minimum"));
    setSpinValue(box, maximum);
    expect(spinValue(box) == maximum, QStringLiteral("refuses its maximum"));
    QTest::keyClick(box, Qt::Key_Up);
    expect(spinValue(box) == maximum, QStringLiteral("steps above its maximum"));
    typeInto(box, spinText(box, minimum));
    expect(spinValue(box) == minimum, QStringLiteral("typed minimum not taken"));
    // Only the bound is checked here, not an exact value, because a box may refuse single
    // keystrokes: with a maximum of 999, typing 1000 can leave 100.
    typeInto(box, spinText(box, minimum - 1));
    expect(spinValue(box) >= minimum, QStringLiteral("takes a typed value below its minimum"));
    typeInto(box, spinText(box, maximum));
    expect(spinValue(box) == maximum, QStringLiteral("typed maximum not taken"));
    typeInto(box, spinText(box, maximum + 1));
    expect(spinValue(box) <= maximum, QStringLiteral("takes a typed value above its maximum"));
    setSpinValue(box, before);
    return fault;
}

QString checkCombosAtFirstItem(QWidget* form, const QStringList& except)
{
    for (QComboBox* combo : form->findChildren<QComboBox*>()) {
        // An empty combo box has the current index -1 and would fail the comparison, so it is
        // passed over.
        if (combo->count() > 0 && combo->currentIndex() != 0 &&
            !except.contains(combo->objectName()))
            return QStringLiteral("%1 shows item %2")
                .arg(combo->objectName())
                .arg(combo->currentIndex());
    }
    return QString();
}

// Qt asks the most recently installed translator first, so lookups reach this one before those
// installed earlier.
ContextRecorder::ContextRecorder()
{
    QCoreApplication::installTranslator(this);
}

ContextRecorder::~ContextRecorder()
{
    // Removed while m_contexts still exists, so no lookup can reach a partly destroyed recorder.
    QCoreApplication::removeTranslator(this);
}

// Keeps each context once, in order of first lookup. The null string it returns tells Qt to go on
// to the next translator, so recording does not alter the texts shown.
QString ContextRecorder::translate(const char* context, const char*, const char*, int) const
{
    const QString c = QString::fromUtf8(context);
    if (!m_contexts.contains(c))
        m_contexts.append(c);
    return QString();
}

QStringList ContextRecorder::contexts() const
{
    return m_contexts;
}

} // namespace FormHarness
