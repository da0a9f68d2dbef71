/*
 * Checks the forms of property panels by object name: layouts, spacers, texts, icons, links, and
 * what a click or a choice changes. The check functions return an empty string when all is well,
 * otherwise a text that names a fault. The checks of behaviour build a panel, show it, take the
 * lines of describe before and after the input and compare them. The verify functions read the
 * current test row, so the matching add functions must have set up its columns first.
 */
#include "formchecks.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace FormHarness {

const char whiteButtonStyle[] = "QPushButton  { background-color: #FFFFFF; }";

namespace {

// findChild looks at descendants alone, so the form itself is compared first. A null form gives
// null.
QWidget* findNamed(QWidget* form, const QString& name)
{
    if (!form)
        return nullptr;
    return form->objectName() == name ? form : form->findChild<QWidget*>(name);
}

QString policyName(QSizePolicy::Policy p)
{
    return QLatin1String(QMetaEnum::fromType<QSizePolicy::Policy>().valueToKey(p));
}

// The text is row, column, row span and column span: an item in row 2, column 0 that is three
// columns wide reads 2,0,1,3.
QString cellText(QGridLayout* grid, int index)
{
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return QStringLiteral("%1,%2,%3,%4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
}

// A layout item is a widget, a layout or a spacer. A null item, as QGridLayout returns for a free
// cell, gives an empty string, and so does a widget without a name.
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

// The form is the size hint and then both policies, such as 20x40 Minimum/Expanding.
QString spacerText(QSpacerItem* spacer)
{
    const QSize hint = spacer->sizeHint();
    const QSizePolicy p = spacer->sizePolicy();
    return QStringLiteral("%1x%2 %3/%4")
        .arg(hint.width())
        .arg(hint.height())
        .arg(policyName(p.horizontalPolicy()), policyName(p.verticalPolicy()));
}

// The words of expected are the last words of actual.
bool endsInWords(const QString& actual, const QString& expected)
{
    // Whole words are compared, so 20x40 Minimum/Expanding matches 4,0,1,1 20x40
    // Minimum/Expanding, but 0x40 Minimum/Expanding does not. Expected text without words matches
    // nothing.
    const QStringList a = actual.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList e = expected.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return !e.isEmpty() && e.size() <= a.size() && a.mid(a.size() - e.size()) == e;
}

QString lastItemText(QLayout* layout)
{
    if (layout->count() == 0)
        return QStringLiteral("nothing");
    const int index = layout->count() - 1;
    QLayoutItem* item = layout->itemAt(index);
    QString text = itemName(item);
    // A spacer that can expand vertically counts as vertical, even if it expands both ways; every
    // other one is called horizontal, a fixed one included.
    if (QSpacerItem* spacer = item->spacerItem())
        text = spacer->expandingDirections() & Qt::Vertical ? QStringLiteral("vspacer")
                                                            : QStringLiteral("hspacer");
    // In a grid the cell is added, as in vspacer@4,0,1,1.
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        text += QLatin1Char('@') + cellText(grid, index);
    return text;
}

// The value of one layout setting, and what "d" stands for in it.
QString layoutSetting(QLayout* layout, const QString& key, int* byDefault)
{
    // The defaults come from the style of the widget that owns the layout, or from the
    // application's style if it has no owner yet.
    QWidget* owner = layout->parentWidget();
    QStyle* style = owner ? owner->style() : QApplication::style();
    auto metric = [&](QStyle::PixelMetric m) { return style->pixelMetric(m, nullptr, owner); };
    auto* grid = qobject_cast<QGridLayout*>(layout);
    const QMargins m = layout->contentsMargins();
    *byDefault = -1;
    if (key == QLatin1String("class"))
        return QLatin1String(layout->metaObject()->className());
    if (key == QLatin1String("count"))
        return QString::number(layout->count());
    if (key == QLatin1String("last"))
        return lastItemText(layout);
    // For a grid, spacing() gives a number when both directions agree and -1 when they differ;
    // hspacing and vspacing below tell them apart.
    if (key == QLatin1String("spacing")) {
        *byDefault = metric(QStyle::PM_LayoutHorizontalSpacing);
        return QString::number(layout->spacing());
    }
    if (key == QLatin1String("hspacing")) {
        *byDefault = metric(QStyle::PM_LayoutHorizontalSpacing);
        // Only a grid keeps a spacing for each direction; other layouts answer both keys with
        // their single one.
        return QString::number(grid ? grid->horizontalSpacing() : layout->spacing());
    }
    if (key == QLatin1String("vspacing")) {
        *byDefault = metric(QStyle::PM_LayoutVerticalSpacing);
        return QString::number(grid ? grid->verticalSpacing() : layout->spacing());
    }
    if (key == QLatin1String("left")) {
        *byDefault = metric(QStyle::PM_LayoutLeftMargin);
        return QString::number(m.left());
    }
    if (key == QLatin1String("top")) {
        *byDefault = metric(QStyle::PM_LayoutTopMargin);
        return QString::number(m.top());
    }
    if (key == QLatin1String("right")) {
        *byDefault = metric(QStyle::PM_LayoutRightMargin);
        return QString::number(m.right());
    }
    if (key == QLatin1String("bottom")) {
        *byDefault = metric(QStyle::PM_LayoutBottomMargin);
        return QString::number(m.bottom());
    }
    // A null string tells checkLayout that the key is unknown.
    return QString();
}

// Lines are paired by position: a, b against a, c gives "b -> c". A line lost or inserted in the
// middle therefore shows as a change at that place, and extra lines are noticed after all the
// earlier ones agree.
QString firstDifference(const QStringList& before, const QStringList& after)
{
    for (int i = 0; i < before.size(); ++i) {
        if (i >= after.size() || after.at(i) != before.at(i))
            return before.at(i) + QLatin1String(" -> ") +
                   (i < after.size() ? after.at(i) : QStringLiteral("(gone)"));
    }
    return after.size() == before.size() ? QString() : QStringLiteral("widgets were added");
}

} // namespace

// A widget on a covered page takes no clicks. All tab widgets are gone through, so with nested
// ones each level is turned to the page that holds w.
void showPagesOf(QWidget* form, QWidget* w)
{
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(w))
                tabs->setCurrentIndex(i);
        }
    }
}

// The list is either a combo box or, with the prefix "in:", the buttons that share a layout with
// the named widget. A list that is not found gives no texts, just like an empty one.
QStringList listTexts(QWidget* form, const QString& list)
{
    QStringList texts;
    if (list.startsWith(QLatin1String("in:"))) {
        QLayout* layout = findLayout(form, list);
        // The loop condition covers a layout that was not found. Spacers and nested layouts have
        // no widget, so the cast gives null for them.
        for (int i = 0; layout && i < layout->count(); ++i) {
            // Radio buttons are autoExclusive by default, so check boxes and plain buttons in the
            // same row are normally passed over.
            auto* button = qobject_cast<QAbstractButton*>(layout->itemAt(i)->widget());
            if (button && button->autoExclusive())
                texts << button->text();
        }
    } else if (auto* combo = form->findChild<QComboBox*>(list)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    return texts;
}

// The policy is wrapped in a QVariant so that it can stand in a table beside values of other
// types. Qt takes stretch factors from 0 to 255.
QVariant policy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical, int hStretch,
                int vStretch)
{
    QSizePolicy p(horizontal, vertical);
    p.setHorizontalStretch(hStretch);
    p.setVerticalStretch(vStretch);
    return QVariant::fromValue(p);
}

// The form is both policies and then both stretch factors, such as Expanding Fixed 0 0.
QString sizePolicyText(const QWidget* widget)
{
    const QSizePolicy p = widget->sizePolicy();
    return QStringLiteral("%1 %2 %3 %4")
        .arg(policyName(p.horizontalPolicy()), policyName(p.verticalPolicy()))
        .arg(p.horizontalStretch())
        .arg(p.verticalStretch());
}

// The order matters when names coincide. The prefix "in:" asks for the layout around a widget;
// otherwise a layout of that name wins over the layout inside a widget of that name. Null means
// that nothing was found.
QLayout* findLayout(QWidget* form, const QString& name)
{
    if (!form)
        return nullptr;
    if (name.startsWith(QLatin1String("in:")))
        return holdingLayout(findNamed(form, name.mid(3)));
    if (form->layout() && form->layout()->objectName() == name)
        return form->layout();
    if (auto* layout = form->findChild<QLayout*>(name))
        return layout;
    QWidget* owner = findNamed(form, name);
    return owner ? owner->layout() : nullptr;
}

// The settings are words of the form key=value, checked from left to right up to the first fault.
// The value * accepts anything and d stands for the style's default, as in "class=QGridLayout
// margins=0,0,0,0 hspacing=d".
QString checkLayout(QWidget* form, const QString& name, const QString& settings)
{
    QLayout* layout = findLayout(form, name);
    if (!layout)
        return name + QLatin1String(": no such layout");
    for (const QString& setting : settings.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = setting.section(QLatin1Char('='), 0, 0);
        // The value is all that follows the first equals sign, so it may hold others.
        const QString expected = setting.section(QLatin1Char('='), 1);
        if (key == QLatin1String("margins")) {
            // The four sides are rewritten as left=, top=, right= and bottom= and checked by a
            // second call, so * and d work for each side: margins=0,d,0,* asks for left 0, the
            // default top, right 0 and any bottom.
            const QStringList sides = expected.split(QLatin1Char(','));
            if (sides.size() != 4)
                return name + QLatin1String(": margins need four values");
            const char* const keys[4] = {"left", "top", "right", "bottom"};
            QStringList each;
            for (int i = 0; i < 4; ++i)
                each << QLatin1String(keys[i]) + QLatin1Char('=') + sides.at(i);
            const QString fault = checkLayout(form, name, each.join(QLatin1Char(' ')));
            if (!fault.isEmpty())
                return fault;
            continue;
        }
        int byDefault = -1;
        const QString actual = layoutSetting(layout, key, &byDefault);
        if (actual.isNull())
            return name + QLatin1String(": unknown setting ") + key;
        // This comes after the test for an unknown key, so a misspelt key is reported even with *.
        if (expected == QLatin1String("*"))
            continue;
        // Where no default exists, as for count, or the style answers below 0, the letter d itself
        // stays as the wanted text, and no number equals it.
        const QString want = expected == QLatin1String("d") && byDefault >= 0
                                 ? QString::number(byDefault)
                                 : expected;
        if (actual != want)
            return QStringLiteral("%1: %2 is %3, not %4").arg(name, key, actual, want);
    }
    return QString();
}

// Spacers of nested layouts are listed at the place of their layout, with positions counted inside
// it. Layouts inside child widgets are not entered. A null layout gives an empty list.
QStringList spacers(QLayout* layout)
{
    QStringList list;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->layout()) {
            list += spacers(item->layout());
            continue;
        }
        // The position is the cell in a grid and the item's index in other layouts; checkSpacers
        // accepts expected texts that leave it out.
        if (QSpacerItem* spacer = item->spacerItem())
            list << (grid ? cellText(grid, i) : QString::number(i)) + QLatin1Char(' ') +
                        spacerText(spacer);
    }
    return list;
}

QStringList spacers(QWidget* form, const QString& layoutName)
{
    QLayout* layout = findLayout(form, layoutName);
    // The message takes the place of a spacer, so a caller who compares the list sees why it
    // differs.
    if (!layout)
        return {layoutName + QLatin1String(": no such layout")};
    return spacers(layout);
}

QString checkSpacers(QWidget* form, const QString& layoutName, const QStringList& expected)
{
    // Tested here first, because spacers would return its message as if it were a spacer.
    if (!findLayout(form, layoutName))
        return layoutName + QLatin1String(": no such layout");
    const QStringList actual = spacers(form, layoutName);
    // Number and order must agree; each expected text may be just the end of the actual one.
    bool same = actual.size() == expected.size();
    for (int i = 0; same && i < actual.size(); ++i)
        same = endsInWords(actual.at(i), expected.at(i));
    if (same)
        return QString();
    return QStringLiteral("%1: spacers [%2], expected [%3]")
        .arg(layoutName, actual.join(QLatin1String("; ")), expected.join(QLatin1String("; ")));
}

void addLayoutFacts(const QVector<LayoutFact>& facts)
{
    // These names and types are fetched again by verifyLayoutFact and must be changed in both
    // places.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("spacers");
    for (const LayoutFact& f : facts)
        QTest::newRow(qPrintable(f.layout)) << f.layout << f.settings << f.spacers;
}

QString verifyLayoutFact(QWidget* form)
{
    QFETCH(QString, layout);
    QFETCH(QString, settings);
    QFETCH(QStringList, spacers);
    if (!form)
        return QStringLiteral("no form");
    // The spacers are looked at once the settings are right, so one row reports one fault.
    const QString fault = checkLayout(form, layout, settings);
    return fault.isEmpty() ? checkSpacers(form, layout, spacers) : fault;
}

// With "in:" the cell is that of the row layout around the widget, since the widget itself is no
// item of the grid. A name that no grid of the form holds gives an empty string.
QString gridCell(QWidget* form, const QString& name)
{
    const bool holder = name.startsWith(QLatin1String("in:"));
    QLayout* row = holder ? findLayout(form, name) : nullptr;
    // A widget item has a null layout(), so a null row would match the first widget in any grid
    // and give a wrong cell.
    if (holder && !row)
        return QString();
    for (QGridLayout* grid : form->findChildren<QGridLayout*>()) {
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem* item = grid->itemAt(i);
            if (holder ? item->layout() == row : itemName(item) == name)
                return cellText(grid, i);
        }
    }
    return QString();
}

// A free cell gives an empty string; a missing grid gives a message that names it.
QString gridItemAt(QWidget* form, const QString& gridName, int row, int column)
{
    auto* grid = qobject_cast<QGridLayout*>(findLayout(form, gridName));
    if (!grid)
        return QStringLiteral("no grid %1").arg(gridName);
    return itemName(grid->itemAtPosition(row, column));
}

// Each set is first checked by itself, then against the others. Clicking a choice in one set must
// leave the others alone.
QString checkRadioSets(QWidget* form, const QVector<QStringList>& sets)
{
    for (const QStringList& set : sets) {
        const QString fault = checkExclusive(form, set);
        if (!fault.isEmpty())
            return fault;
    }
    // Move every set off its start choice, so a stray uncheck would show.
    for (const QStringList& set : sets) {
        if (auto* first = form->findChild<QAbstractButton*>(set.value(0)))
            first->click();
    }
    // The pairs are taken in both directions, as the first set is the one passed as acting: three
    // sets give six checks. Sets with equal names are the same set and are skipped.
    for (const QStringList& first : sets) {
        for (const QStringList& second : sets) {
            if (first == second)
                continue;
            const QString fault = checkIndependent(form, first, second);
            if (!fault.isEmpty())
                return fault;
        }
    }
    return QString();
}

// Looks at the widgets inside the form, not at the form itself, and stops at the first tip. A
// widget without a name is reported by its class.
QString checkNoToolTips(QWidget* form)
{
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->toolTip().isEmpty())
            return (w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                              : w->objectName()) +
                   QLatin1String(" has a tool tip");
    }
    return QString();
}

// Drops the contexts of Qt's own classes, known by a Q followed by a capital: QComboBox goes,
// while Query stays.
QStringList formContexts(const ContextRecorder& recorder)
{
    QStringList own;
    for (const QString& c : recorder.contexts()) {
        if (!(c.size() > 1 && c.at(0) == QLatin1Char('Q') && c.at(1).isUpper()))
            own.append(c);
    }
    return own;
}

QStringList formContexts(const std::function<void()>& step)
{
    // The recorder must exist before the step runs and until its contexts have been read.
    ContextRecorder recorder;
    step();
    return formContexts(recorder);
}

// Items are compared with their order. The first one must be current, so a list that was refilled
// but lost its choice is reported too.
QString checkComboItems(QWidget* form, const QVector<QPair<QString, QStringList>>& lists)
{
    for (const auto& list : lists) {
        auto* combo = form->findChild<QComboBox*>(list.first);
        if (!combo)
            return list.first + QLatin1String(": no such combo box");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        if (items != list.second)
            return QStringLiteral("%1 holds [%2], expected [%3]")
                .arg(list.first, items.join(QLatin1Char('|')), list.second.join(QLatin1Char('|')));
        // An empty combo box has the current index -1, any other is expected to show item 0.
        const int first = list.second.isEmpty() ? -1 : 0;
        if (combo->currentIndex() != first)
            return QStringLiteral("%1 shows item %2").arg(list.first).arg(combo->currentIndex());
    }
    return QString();
}

// Select all comes first so that the typed text replaces the old number, and Return makes the box
// take it over. The result is what the box made of the text, which may differ from it, for
// instance at the ends of the range.
int typeIntoSpinBox(QSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    return box->value();
}

// Same steps as for whole numbers. The decimal point in the text must be the one of the box's
// locale.
double typeIntoSpinBox(QDoubleSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    return box->value();
}

// The sign of presses gives the direction: from 5 with -2 presses and a step of 1 the result is 3.
// A box for whole numbers drops the fraction of the start value.
double afterArrows(QAbstractSpinBox* box, double from, int presses)
{
    auto* spin = qobject_cast<QSpinBox*>(box);
    auto* dspin = qobject_cast<QDoubleSpinBox*>(box);
    if (spin)
        spin->setValue(int(from));
    else if (dspin)
        dspin->setValue(from);
    for (int i = 0; i < qAbs(presses); ++i)
        QTest::keyClick(box, presses > 0 ? Qt::Key_Up : Qt::Key_Down);
    // A box of neither kind gives NaN, which equals no expected number.
    return spin ? spin->value() : dspin ? dspin->value() : qQNaN();
}

// The translator is in force for the lifetime of this object. Qt asks the translator installed
// last first, so it goes before those already there.
BracketTranslator::BracketTranslator(const QString& context) : m_context(context)
{
    QCoreApplication::installTranslator(this);
}

BracketTranslator::~BracketTranslator()
{
    QCoreApplication::removeTranslator(this);
}

QString BracketTranslator::translate(const char* context, const char* sourceText, const char*,
                                     int) const
{
    // A null string makes Qt ask the next translator, so other contexts keep their texts. An empty
    // source text also stays out, as it would turn into a bare pair of brackets.
    if (QString::fromUtf8(context) != m_context || !sourceText || !*sourceText)
        return QString();
    return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
}

QString checkEveryTextTranslated(const QString& type, const QString& formName)
{
    // Must stand before the build, because the texts are translated while the form is set up. As
    // it is declared first, it is also destroyed after the form.
    const BracketTranslator translator(formName);
    const Built built = build(type);
    if (!built.form)
        return type + QLatin1String(": no panel");
    // Faults are collected over the whole form and returned together, so one run shows all the
    // texts left out.
    QStringList faults;
    auto expect = [&faults](const QWidget* w, const QString& what, const QString& text) {
        // A translated text comes back in brackets, so one without them did not pass through this
        // context. An empty text needs no translation.
        if (!text.isEmpty() && !(text.startsWith(QLatin1Char('[')) && text.endsWith(']')))
            faults << QStringLiteral("%1.%2 \"%3\"").arg(w->objectName(), what, text);
    };
    expect(built.form, QStringLiteral("windowTitle"), built.form->windowTitle());
    for (const QWidget* w : built.form->findChildren<QWidget*>()) {
        // Names that begin with qt_ belong to helper widgets that Qt creates itself.
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto* label = qobject_cast<const QLabel*>(w))
            expect(w, QStringLiteral("text"), label->text());
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            expect(w, QStringLiteral("text"), button->text());
        else if (auto* group = qobject_cast<const QGroupBox*>(w))
            expect(w, QStringLiteral("title"), group->title());
        else if (auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                expect(w, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        else if (auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                expect(w, QStringLiteral("item %1").arg(i), combo->itemText(i));
        // A style sheet is code: a bracket at its start means that it went through translation,
        // where a translator could break it.
        if (w->styleSheet().startsWith(QLatin1Char('[')))
            faults << w->objectName() + QLatin1String(".styleSheet was translated");
    }
    return faults.join(QLatin1String("; "));
}

QString checkIcon(const QWidget* form, const QString& name, const QString& path)
{
    const auto* button = form->findChild<QAbstractButton*>(name);
    if (!button)
        return name + QLatin1String(": no such button");
    // An icon made from a path that does not exist need not be null, so its sizes are asked for
    // instead.
    const QIcon expected(path);
    if (expected.availableSizes().isEmpty())
        return path + QLatin1String(": not among the host's resources");
    if (button->icon().isNull())
        return name + QLatin1String(": no icon");
    // Both icons are drawn at the first size the expected one offers and compared pixel by pixel;
    // other sizes are not compared.
    const QSize size = expected.availableSizes().constFirst();
    if (button->icon().pixmap(size).toImage() != expected.pixmap(size).toImage())
        return name + QLatin1String(": another image than ") + path;
    return QString();
}

// Unlike an icon, a pixmap of a missing path is null, which sets a wrong path apart from a wrong
// image. The whole image is compared, its size included.
QString checkPixmap(const QWidget* form, const QString& name, const QString& path)
{
    const auto* label = form->findChild<QLabel*>(name);
    if (!label)
        return name + QLatin1String(": no such label");
    const QPixmap expected(path);
    if (expected.isNull())
        return path + QLatin1String(": not among the host's resources");
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    if (shown.isNull())
        return name + QLatin1String(": no pixmap");
    if (shown.toImage() != expected.toImage())
        return name + QLatin1String(": another image than ") + path;
    return QString();
}

QVector<Link> links(const QLabel* label)
{
    QVector<Link> result;
    QTextDocument doc;
    // The document parses the label's HTML, so captions come out as plain text, with tags gone and
    // entities decoded.
    doc.setHtml(label->text());
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor())
                continue;
            // One anchor may be split into fragments; join them.
            if (!result.isEmpty() && result.last().target == format.anchorHref() &&
                fragment.position() == 0)
                result.last().caption += fragment.text();
            else
                result.append({format.anchorHref(), fragment.text()});
        }
    }
    return result;
}

// Targets and captions are compared as two lists, so number and order count as well. A null label
// is reported and not followed.
QString checkLinks(const QLabel* label, const QStringList& targets, const QStringList& captions)
{
    if (!label)
        return QStringLiteral("missing label");
    QStringList actualTargets, actualCaptions;
    for (const Link& link : links(label)) {
        actualTargets << link.target;
        actualCaptions << link.caption;
    }
    if (actualTargets != targets || actualCaptions != captions)
        return QStringLiteral("%1 links [%2] [%3], expected [%4] [%5]")
            .arg(label->objectName(), actualTargets.join(QLatin1Char('|')),
                 actualCaptions.join(QLatin1Char('|')), targets.join(QLatin1Char('|')),
                 captions.join(QLatin1Char('|')));
    return QString();
}

// Clicks along the middle line of the label at every third pixel, so the links must lie on that
// line: a width of 100 gives clicks at x = 1, 4 and so on up to 97. Each target is listed once, in
// the order it was first hit.
QStringList clickedTargets(QLabel* label)
{
    // The clicks are read from the signal itself, so the result shows what a receiver of
    // linkActivated would get.
    QSignalSpy spy(label, &QLabel::linkActivated);
    const int y = label->height() / 2;
    for (int x = 1; x < label->width(); x += 3)
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QStringList targets;
    for (const QList<QVariant>& args : spy) {
        const QString t = args.value(0).toString();
        if (!targets.contains(t))
            targets.append(t);
    }
    return targets;
}

// Clicks each link label and button of a shown panel in turn. Apart from the check state of the
// button clicked, the form must look as before and no window may open. The first fault ends the
// check.
QString checkClicksChangeNothing(const QString& typeName, const QStringList& buttons,
                                 const QVector<QPair<QString, QStringList>>& labelTargets)
{
    Built built = build(typeName);
    if (!built.panel || !built.form)
        return typeName + QLatin1String(": no panel");
    // Wide enough for every caption of a link label to be on screen.
    built.panel->resize(1600, 900);
    built.panel->show();
    // Mouse events need a window that is on screen.
    if (!QTest::qWaitForWindowExposed(built.panel.get()))
        return typeName + QLatin1String(": panel not shown");
    QWidget* form = built.form;
    Description everyWidget;
    // The flat list covers the named widgets on all tab pages, also those that the walk through
    // layouts does not reach.
    everyWidget.layoutTree = false;
    // Counted after the panel is shown, so that the panel itself is part of the number.
    const int windows = QApplication::topLevelWidgets().size();
    auto opened = [windows](const QString& name) {
        // A window may be opened by a queued event, so pending events are handled before looking.
        QApplication::processEvents();
        if (QApplication::activeModalWidget())
            return QStringLiteral("clicking %1 opened a dialog").arg(name);
        if (QApplication::topLevelWidgets().size() != windows)
            return QStringLiteral("clicking %1 opened a window").arg(name);
        return QString();
    };

    for (const auto& expected : labelTargets) {
        auto* label = form->findChild<QLabel*>(expected.first);
        if (!label)
            return expected.first + QLatin1String(": no such label");
        // The page is turned before the lines are taken, because the current tab is part of them
        // and would show as a change.
        showPagesOf(form, label);
        const QStringList before = describe(form, everyWidget);
        const QStringList targets = clickedTargets(label);
        if (targets != expected.second)
            return QStringLiteral("%1 reported [%2], expected [%3]")
                .arg(expected.first, targets.join(QLatin1Char('|')),
                     expected.second.join(QLatin1Char('|')));
        QString fault = opened(expected.first);
        // Differences are looked for when nothing was opened; an opened window is the more telling
        // fault.
        if (fault.isEmpty() &&
            !(fault = firstDifference(before, describe(form, everyWidget))).isEmpty())
            fault = QStringLiteral("clicking %1 changed %2").arg(expected.first, fault);
        if (!fault.isEmpty())
            return fault;
    }

    for (const QString& name : buttons) {
        auto* button = form->findChild<QAbstractButton*>(name);
        if (!button)
            return name + QLatin1String(": no such button");
        showPagesOf(form, button);
        // The button's own check state may change; nothing else may.
        Description how = everyWidget;
        // Leaves out the line of this one button. Others that change, such as a neighbour that
        // loses its check, are still reported.
        if (button->isCheckable())
            how.leftOut = QStringList{name};
        const QStringList before = describe(form, how);
        const bool wasChecked = button->isChecked();
        // Without this count a click that missed the button would pass as one that changed
        // nothing.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        // Check boxes and radio buttons take clicks on their indicator and text only.
        const bool indicator =
            qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        // The point lies 6 pixels from the left edge, or in the middle of a box narrower than 12:
        // a width of 200 gives 6, a width of 8 gives 4.
        const QPoint at = indicator ? QPoint(qMin(6, button->width() / 2), button->height() / 2)
                                    : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
        if (clicked.count() != 1)
            return QStringLiteral("%1 did not take the click").arg(name);
        // A checkable button must have flipped and any other must be as before. This is tested
        // here because its own line may be left out of the comparison.
        if (button->isChecked() != (button->isCheckable() ? !wasChecked : wasChecked))
            return QStringLiteral("%1 did not toggle as it should").arg(name);
        QString fault = opened(name);
        if (fault.isEmpty() && !(fault = firstDifference(before, describe(form, how))).isEmpty())
            fault = QStringLiteral("clicking %1 changed %2").arg(name, fault);
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

// The state expected after the click is passed in, so a box that starts out enabled or with the
// other check state fails too.
QString checkClickOnDisabledBox(const QString& typeName, const QString& name, bool checked)
{
    Built built = build(typeName);
    auto* box = built.form ? built.form->findChild<QAbstractButton*>(name) : nullptr;
    if (!box)
        return name + QLatin1String(": no such check box");
    built.panel->show();
    if (!QTest::qWaitForWindowExposed(built.panel.get()))
        return QStringLiteral("panel not shown");
    Description how;
    how.layoutTree = false;
    // Nothing is left out here: the line of the box itself must stay the same as well.
    const QStringList before = describe(built.form, how);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    if (box->isEnabled() || box->isChecked() != checked)
        return QStringLiteral("%1 is now enabled=%2 checked=%3")
            .arg(name)
            .arg(box->isEnabled())
            .arg(box->isChecked());
    if (describe(built.form, how) != before)
        return QStringLiteral("clicking %1 changed the form").arg(name);
    return QString();
}

// Makes the choice by keyboard, as a user would, so the signals of the combo box are sent along
// the usual way.
QString checkChoiceChangesNothing(const QString& typeName, const QString& combo, int index)
{
    Built built = build(typeName);
    auto* box = built.form ? built.form->findChild<QComboBox*>(combo) : nullptr;
    if (!box)
        return combo + QLatin1String(": no such combo box");
    // Comes before the lines are taken, since the tab shown is part of them.
    showPagesOf(built.form, box);
    built.panel->show();
    if (!QTest::qWaitForWindowExposed(built.panel.get()))
        return QStringLiteral("panel not shown");
    Description how;
    how.layoutTree = false;
    // The current item of this combo box is meant to change, so its own line is left out.
    how.leftOut = QStringList{combo};
    const QStringList before = describe(built.form, how);
    box->setFocus();
    // Each press moves one item down, so the box has to start at item 0 for index presses to reach
    // the item asked for; the next test confirms it.
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    if (box->currentIndex() != index)
        return QStringLiteral("%1 shows item %2").arg(combo).arg(box->currentIndex());
    const QString fault = firstDifference(before, describe(built.form, how));
    return fault.isEmpty() ? fault : QStringLiteral("choosing changed ") + fault;
}

// Compares a group of one form with its counterpart in another, line by line. The names in leftOut
// and textless apply to both groups.
QString checkGroupsAlike(const QString& typeName, const QString& group, const QString& landedType,
                         const QString& landedGroup, const QStringList& leftOut,
                         const QStringList& textless)
{
    // Both panels stay alive to the end, as a and b point into them.
    Built mine = build(typeName);
    Built landed = build(landedType);
    QWidget* a = mine.form ? mine.form->findChild<QWidget*>(group) : nullptr;
    QWidget* b = landed.form ? landed.form->findChild<QWidget*>(landedGroup) : nullptr;
    if (!a || !b)
        return QStringLiteral("%1 or %2: no such group").arg(group, landedGroup);
    Description how;
    how.objectNames = false;
    how.leftOut = leftOut;
    how.textless = textless;
    const QStringList ours = describe(a, how);
    const QStringList theirs = describe(b, how);
    // Runs to the end of the longer list. value() gives an empty string past the end, so an extra
    // line in either group counts as a difference.
    for (int i = 0; i < qMax(ours.size(), theirs.size()); ++i) {
        if (ours.value(i) != theirs.value(i))
            return QStringLiteral("line %1 reads\n  %2\nin %3, but\n  %4\nin %5")
                .arg(i)
                .arg(ours.value(i), typeName, theirs.value(i), landedType);
    }
    return QString();
}

namespace {

QString sizeText(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// The cell of the grid item of w's parent that holds w, directly or through a nested layout.
QString gridPosition(const QWidget* w)
{
    // The cell belongs to the grid of the parent widget. One nested layout is looked into, not
    // those inside it; a widget placed any other way gives an empty string.
    const QWidget* parent = w->parentWidget();
    auto* grid = parent ? qobject_cast<QGridLayout*>(parent->layout()) : nullptr;
    for (int i = 0; grid && i < grid->count(); ++i) {
        QLayoutItem* item = grid->itemAt(i);
        if (item->widget() == w ||
            (item->layout() && item->layout()->indexOf(const_cast<QWidget*>(w)) >= 0))
            return cellText(grid, i);
    }
    return QString();
}

// Puts the state of one widget into a single line, so that two states can be compared as text. A
// property missing here goes unnoticed by the checks built on describe.
QString widgetLine(const QWidget* w, const Description& how, bool withName)
{
    // Texts can be switched off for all widgets or, through textless, for single names, so that
    // forms with other words but the same build compare equal.
    const bool texts = how.texts && !how.textless.contains(w->objectName());
    QStringList f;
    if (withName)
        f << w->objectName();
    const QSizePolicy p = w->sizePolicy();
    // isHidden() tells whether the widget itself was hidden. Unlike isVisible(), it does not
    // depend on the window being shown, so panels can be compared before that.
    f << QLatin1String(w->metaObject()->className())
      << QStringLiteral("policy=%1/%2/%3/%4")
             .arg(p.horizontalPolicy())
             .arg(p.verticalPolicy())
             .arg(p.horizontalStretch())
             .arg(p.verticalStretch())
      << QStringLiteral("min=") + sizeText(w->minimumSize())
      << QStringLiteral("max=") + sizeText(w->maximumSize())
      << QStringLiteral("style=") + w->styleSheet()
      << QStringLiteral("enabled=%1 hidden=%2").arg(w->isEnabled()).arg(w->isHidden());
    if (w->isWindow() && texts)
        f << QStringLiteral("title=") + w->windowTitle();
    // The first class that fits decides which details are added; a widget of another kind keeps
    // the common part above.
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        f << QStringLiteral("checkable=%1 checked=%2 icon=%3")
                 .arg(b->isCheckable())
                 .arg(b->isChecked())
                 .arg(!b->icon().isNull());
        if (texts)
            f << QStringLiteral("text=") + b->text();
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
        f << QStringLiteral("format=%1 align=%2").arg(l->textFormat()).arg(int(l->alignment()));
        if (texts)
            f << QStringLiteral("text=") + l->text();
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (texts)
            f << QStringLiteral("title=") + g->title();
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        f << QStringLiteral("editable=%1 frame=%2 current=%3")
                 .arg(c->isEditable())
                 .arg(c->hasFrame())
                 .arg(c->currentIndex());
        if (texts) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            f << QStringLiteral("items=") + items.join(QLatin1Char('|'));
        }
    } else if (const auto* s = qobject_cast<const QSpinBox*>(w)) {
        f << QStringLiteral("range=%1..%2 value=%3")
                 .arg(s->minimum())
                 .arg(s->maximum())
                 .arg(s->value());
    } else if (const auto* d = qobject_cast<const QDoubleSpinBox*>(w)) {
        f << QStringLiteral("range=%1..%2 value=%3")
                 .arg(d->minimum())
                 .arg(d->maximum())
                 .arg(d->value());
    } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        // The content of a line edit is its value, so it is listed even when texts are switched
        // off.
        f << QStringLiteral("text=") + e->text();
    } else if (const auto* v = qobject_cast<const QAbstractItemView*>(w)) {
        // Only the number of rows is recorded, so changed cell contents in a view do not show.
        f << (v->model() ? QStringLiteral("model=%1 rows").arg(v->model()->rowCount())
                         : QStringLiteral("model=none"));
    } else if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
        f << QStringLiteral("current=%1").arg(t->currentIndex());
        if (texts) {
            QStringList titles;
            for (int i = 0; i < t->count(); ++i)
                titles << t->tabText(i);
            f << QStringLiteral("tabs=") + titles.join(QLatin1Char('|'));
        }
    }
    return f.join(QLatin1Char(' '));
}

} // namespace

// Gives the class, the margins as left, top, right, bottom, and the spacing, as in QGridLayout
// margins=9,9,9,9 spacing=6,6, where a grid lists horizontal before vertical.
QString layoutText(const QLayout* layout)
{
    const QMargins m = layout->contentsMargins();
    QString line =
        QLatin1String(layout->metaObject()->className()) + QStringLiteral(" margins=%1,%2,%3,%4")
                                                               .arg(m.left())
                                                               .arg(m.top())
                                                               .arg(m.right())
                                                               .arg(m.bottom());
    if (const auto* grid = qobject_cast<const QGridLayout*>(layout))
        return line + QStringLiteral(" spacing=%1,%2")
                          .arg(grid->horizontalSpacing())
                          .arg(grid->verticalSpacing());
    return line + QStringLiteral(" spacing=%1").arg(layout->spacing());
}

namespace {

// Declared ahead because the two functions call each other: widgets hold layouts, and layouts hold
// widgets.
void describeLayout(QLayout* layout, const Description& how, int depth, QStringList& out);

void describeWidget(QWidget* w, const QString& cell, const Description& how, int depth,
                    QStringList& out)
{
    const QString indent(depth, QLatin1Char(' '));
    // The root's own name differs from form to form; the names inside it do not.
    if (!how.leftOut.contains(w->objectName()))
        out << indent + cell + widgetLine(w, how, how.objectNames && depth > 0);
    // A widget named in leftOut loses its own line, but what its layout holds is still described.
    if (w->layout())
        describeLayout(w->layout(), how, depth + 1, out);
}

void describeLayout(QLayout* layout, const Description& how, int depth, QStringList& out)
{
    // The indent shows the nesting: the layout stands at depth, its items one deeper, and the
    // layout inside an item's widget two deeper.
    out << QString(depth, QLatin1Char(' ')) + layoutText(layout);
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        // The walk follows layout items, so a child widget that is in no layout is not reached.
        QLayoutItem* item = layout->itemAt(i);
        const QString cell =
            grid ? QLatin1Char('[') + cellText(grid, i) + QLatin1String("] ") : QString();
        if (QWidget* w = item->widget()) {
            describeWidget(w, cell, how, depth + 1, out);
        } else if (QLayout* inner = item->layout()) {
            // The cell gets a line of its own, as the nested layout writes its line in the call
            // below. Outside a grid this line holds just the indent.
            out << QString(depth + 1, QLatin1Char(' ')) + cell;
            describeLayout(inner, how, depth + 1, out);
        } else if (QSpacerItem* spacer = item->spacerItem()) {
            out << QString(depth + 1, QLatin1Char(' ')) + cell + QLatin1String("spacer ") +
                       spacerText(spacer);
        }
    }
}

} // namespace

QStringList describe(const QWidget* root, const Description& how)
{
    QStringList out;
    // The tree follows the layouts from the root and includes spacers. The flat list further down
    // takes the named widgets below the root, wherever they are placed.
    if (how.layoutTree) {
        // The walk needs a pointer that is not const for the layout items, but reads from the
        // widget without changing it.
        describeWidget(const_cast<QWidget*>(root), QString(), how, 0, out);
        return out;
    }
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Flat lines are told apart by name, so unnamed widgets are skipped along with Qt's own
        // helpers.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || how.leftOut.contains(name))
            continue;
        // The name is written here whatever objectNames says; that switch affects the tree alone.
        QString line = widgetLine(w, how, true) + QLatin1String(" grid=") + gridPosition(w);
        if (w->layout())
            line += QLatin1String(" layout=") + layoutText(w->layout());
        out << line;
    }
    return out;
}

// Sets the form up on a plain widget without a panel. Each extra call fills in the texts again, so
// a test can see whether repeated translation leaves the form the same. The caller owns the
// widget.
std::unique_ptr<QWidget> buildDirect(const UiForm& ui, int extraTranslations)
{
    auto widget = std::make_unique<QWidget>();
    ui.setupUi(widget.get());
    for (int i = 0; i < extraTranslations; ++i)
        ui.retranslateUi(widget.get());
    return widget;
}

// Must run before addShapes in a data function; verifyShape fetches these three columns by name
// and type.
void addShapeColumns()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("aspect");
    QTest::addColumn<QString>("expected");
}

void addShapes(const QVector<Shape>& shapes)
{
    for (const Shape& s : shapes) {
        // The row is named after both parts, such as okButton.grid, so that several aspects of one
        // widget remain distinct.
        const QByteArray tag = s.widget.toUtf8() + '.' + s.aspect;
        QTest::newRow(tag.constData()) << s.widget << s.aspect << s.expected;
    }
}

QString verifyShape(QWidget* form)
{
    QFETCH(QString, widget);
    QFETCH(QByteArray, aspect);
    QFETCH(QString, expected);
    // "in:" names the row layout that holds the widget.
    const QString name = widget.startsWith(QLatin1String("in:")) ? widget.mid(3) : widget;
    // The widget must exist whatever the aspect, so a wrong name is reported as such and not as a
    // wrong layout or cell.
    QWidget* w = form->objectName() == name ? form : form->findChild<QWidget*>(name);
    if (!w)
        return widget + QStringLiteral(": no such widget");
    // Here the expected text is a whole list of settings in the notation of checkLayout.
    if (aspect == "layout")
        return FormHarness::checkLayout(form, widget, expected);
    // The expected text becomes a single setting, which checkLayout splits at blanks, so it must
    // not contain any.
    if (aspect == "lastItem")
        return FormHarness::checkLayout(form, widget, QLatin1String("last=") + expected);
    QString actual;
    // The cell is looked up with the prefix, so it may be that of the surrounding row, while the
    // policy is read from the widget itself.
    if (aspect == "grid")
        actual = FormHarness::gridCell(form, widget);
    else if (aspect == "policy")
        actual = FormHarness::sizePolicyText(w);
    else
        return QStringLiteral("unknown aspect ") + QLatin1String(aspect);
    if (actual != expected)
        return QStringLiteral("%1 %2: \"%3\", expected \"%4\"")
            .arg(widget, QLatin1String(aspect), actual, expected);
    return QString();
}

// Checks what a second translation could upset: the form's name and size, the items of its combo
// boxes and the page shown.
QString checkRetranslated(QWidget* form, const QString& name, const QSize& size,
                          const QVector<QPair<QString, QStringList>>& lists)
{
    if (form->objectName() != name)
        return QStringLiteral("form named %1").arg(form->objectName());
    if (form->size() != size)
        return QStringLiteral("form size %1x%2").arg(form->width()).arg(form->height());
    // Items that were appended again instead of replaced, or a current item that moved, show up
    // here.
    const QString error = FormHarness::checkComboItems(form, lists);
    if (!error.isEmpty())
        return error;
    // checkComboItems looks at the listed boxes alone. Comparing the numbers makes a box that was
    // left out of the lists a fault as well.
    const int combos = form->findChildren<QComboBox*>().size();
    if (combos != lists.size())
        return QStringLiteral("%1 combo boxes, expected %2").arg(combos).arg(lists.size());
    // The tab widget is looked up under this fixed name; a form without it fails with the same
    // message.
    auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    if (!tabs || tabs->currentIndex() != 0)
        return QStringLiteral("first page not shown");
    return QString();
}

} // namespace FormHarness
