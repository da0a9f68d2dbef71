/*
 * Turns a widget and its descendants into nested JSON objects. dumpWidget writes the properties
 * common to widgets, lets addTexts and addValues add what belongs to the concrete class, appends
 * the layout and then calls itself for the child widgets. Layouts name their widgets only by
 * objectName, so the full description of a widget appears once, under its parent's children.
 * Several properties are written only when they differ from the default, so a missing key means
 * the plain value.
 */
#include "widgetdump.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBox>
#include <QTreeWidget>

namespace {

// Order is x, y, width, height.
QJsonArray rect(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QJsonArray size(const QSize& s)
{
    return {s.width(), s.height()};
}

// Gives the enumerator's name, such as "Expanded" for a size policy. A value without a name of its
// own comes out as its number, so nothing is lost.
QString enumKey(const QMetaObject& meta, const char* enumName, int value)
{
    const QMetaEnum e = meta.enumerator(meta.indexOfEnumerator(enumName));
    const char* key = e.valueToKey(value);
    return key ? QString::fromLatin1(key) : QString::number(value);
}

QString policyName(QSizePolicy::Policy p)
{
    return enumKey(QSizePolicy::staticMetaObject, "Policy", p);
}

QJsonObject sizePolicy(const QSizePolicy& p)
{
    return {{QStringLiteral("horizontal"), policyName(p.horizontalPolicy())},
            {QStringLiteral("vertical"), policyName(p.verticalPolicy())},
            {QStringLiteral("horizontalStretch"), p.horizontalStretch()},
            {QStringLiteral("verticalStretch"), p.verticalStretch()}};
}

QString checkState(Qt::CheckState s)
{
    switch (s) {
    case Qt::Checked:
        return QStringLiteral("checked");
    case Qt::PartiallyChecked:
        return QStringLiteral("partial");
    case Qt::Unchecked:
        break;
    }
    return QStringLiteral("unchecked");
}

// Calls itself for the child items. columns comes from the tree and is passed down unchanged, so
// items at each depth have arrays of the same length.
QJsonObject treeItem(const QTreeWidgetItem* item, int columns)
{
    QJsonObject o;
    QJsonArray texts;
    QJsonArray checks;
    bool checkable = item->flags() & Qt::ItemIsUserCheckable;
    for (int c = 0; c < columns; ++c) {
        texts.append(item->text(c));
        // A column without a check box has no data for this role and gets null, which keeps
        // checkStates in step with texts: a ticked first column and a plain second one give
        // "checked", null.
        if (item->data(c, Qt::CheckStateRole).isValid())
            checks.append(checkState(item->checkState(c)));
        else
            checks.append(QJsonValue());
    }
    o.insert(QStringLiteral("texts"), texts);
    if (checkable || !checks.isEmpty())
        o.insert(QStringLiteral("checkStates"), checks);
    o.insert(QStringLiteral("flags"), int(item->flags()));
    o.insert(QStringLiteral("editable"), bool(item->flags() & Qt::ItemIsEditable));
    o.insert(QStringLiteral("expanded"), item->isExpanded());
    if (item->childCount()) {
        QJsonArray children;
        for (int i = 0; i < item->childCount(); ++i)
            children.append(treeItem(item->child(i), columns));
        o.insert(QStringLiteral("children"), children);
    }
    return o;
}

// The casts form a chain in which the first match decides, so a widget gets the keys of one class.
// A widget of another class leaves o unchanged.
void addTexts(QJsonObject& o, QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        o.insert(QStringLiteral("text"), label->text());
        o.insert(QStringLiteral("wordWrap"), label->wordWrap());
        o.insert(QStringLiteral("alignment"), int(label->alignment()));
        if (label->openExternalLinks())
            o.insert(QStringLiteral("openExternalLinks"), true);
        // Only the presence of a picture is noted, not its content; the same goes for button icons
        // below.
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            o.insert(QStringLiteral("pixmap"), true);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        o.insert(QStringLiteral("text"), button->text());
        if (button->isCheckable()) {
            o.insert(QStringLiteral("checkable"), true);
            o.insert(QStringLiteral("checked"), button->isChecked());
            o.insert(QStringLiteral("autoExclusive"), button->autoExclusive());
        }
        if (!button->icon().isNull())
            o.insert(QStringLiteral("icon"), true);
        if (button->group())
            o.insert(QStringLiteral("buttonGroup"), button->group()->objectName());
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        o.insert(QStringLiteral("text"), edit->text());
        o.insert(QStringLiteral("echoMode"),
                 enumKey(QLineEdit::staticMetaObject, "EchoMode", edit->echoMode()));
        o.insert(QStringLiteral("inputMask"), edit->inputMask());
        o.insert(QStringLiteral("placeholderText"), edit->placeholderText());
        o.insert(QStringLiteral("readOnly"), edit->isReadOnly());
        o.insert(QStringLiteral("maxLength"), edit->maxLength());
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        o.insert(QStringLiteral("title"), box->title());
        if (box->isCheckable()) {
            o.insert(QStringLiteral("checkable"), true);
            o.insert(QStringLiteral("checked"), box->isChecked());
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        o.insert(QStringLiteral("plainText"), plain->toPlainText());
        o.insert(QStringLiteral("readOnly"), plain->isReadOnly());
        o.insert(QStringLiteral("lineWrapMode"), int(plain->lineWrapMode()));
    } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
        o.insert(QStringLiteral("plainText"), text->toPlainText());
        o.insert(QStringLiteral("readOnly"), text->isReadOnly());
    }
}

// The groups below are independent, because one widget can fit several: a QSpinBox passes the
// first and the second, a QTreeWidget the third and is a QFrame as well.
void addValues(QJsonObject& o, QWidget* w)
{
    if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        o.insert(QStringLiteral("minimum"), spin->minimum());
        o.insert(QStringLiteral("maximum"), spin->maximum());
        o.insert(QStringLiteral("value"), spin->value());
        o.insert(QStringLiteral("singleStep"), spin->singleStep());
    } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) {
        o.insert(QStringLiteral("minimum"), dspin->minimum());
        o.insert(QStringLiteral("maximum"), dspin->maximum());
        o.insert(QStringLiteral("value"), dspin->value());
        o.insert(QStringLiteral("decimals"), dspin->decimals());
        o.insert(QStringLiteral("singleStep"), dspin->singleStep());
    }
    if (auto* abstractSpin = qobject_cast<QAbstractSpinBox*>(w)) {
        const auto* meta = abstractSpin->metaObject();
        // QAbstractSpinBox itself has no prefix or suffix; the integer and double boxes each
        // declare them. Reading them by property name serves both, and a class without them, such
        // as a date editor, gives an invalid property and is skipped.
        for (const char* name : {"prefix", "suffix"}) {
            const QMetaProperty p = meta->property(meta->indexOfProperty(name));
            if (p.isValid() && !p.read(abstractSpin).toString().isEmpty())
                o.insert(QLatin1String(name), p.read(abstractSpin).toString());
        }
        if (!abstractSpin->specialValueText().isEmpty())
            o.insert(QStringLiteral("specialValueText"), abstractSpin->specialValueText());
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QJsonArray items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        o.insert(QStringLiteral("items"), items);
        o.insert(QStringLiteral("currentIndex"), combo->currentIndex());
        // For a combo box this tells whether the user can type into it.
        o.insert(QStringLiteral("editable"), combo->isEditable());
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        QJsonArray titles;
        // The page's objectName links the title to the page's own entry further down among the
        // children.
        for (int i = 0; i < tabs->count(); ++i)
            titles.append(QJsonObject{{QStringLiteral("page"), tabs->widget(i)->objectName()},
                                      {QStringLiteral("title"), tabs->tabText(i)},
                                      {QStringLiteral("enabled"), tabs->isTabEnabled(i)}});
        o.insert(QStringLiteral("tabs"), titles);
        o.insert(QStringLiteral("currentIndex"), tabs->currentIndex());
    } else if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
        o.insert(QStringLiteral("currentIndex"), stack->currentIndex());
        o.insert(QStringLiteral("count"), stack->count());
    } else if (auto* toolBox = qobject_cast<QToolBox*>(w)) {
        o.insert(QStringLiteral("currentIndex"), toolBox->currentIndex());
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        QJsonArray header;
        for (int c = 0; c < tree->columnCount(); ++c)
            header.append(tree->headerItem()->text(c));
        o.insert(QStringLiteral("headerLabels"), header);
        QJsonArray items;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            items.append(treeItem(tree->topLevelItem(i), tree->columnCount()));
        o.insert(QStringLiteral("items"), items);
    }
    if (auto* frame = qobject_cast<QFrame*>(w)) {
        // Scroll areas, which include text editors and trees, and labels are QFrames too, but
        // their shape is left out.
        if (frame->frameShape() != QFrame::NoFrame && !qobject_cast<QAbstractScrollArea*>(w) &&
            !qobject_cast<QLabel*>(w))
            o.insert(QStringLiteral("frameShape"),
                     enumKey(QFrame::staticMetaObject, "Shape", frame->frameShape()));
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(w))
        o.insert(QStringLiteral("widgetResizable"), scroll->widgetResizable());
}

// Declared ahead because dumpItem and dumpLayout call each other for nested layouts.
QJsonObject dumpLayout(QLayout* layout);

// An item is a widget, a nested layout or a spacer, and the first that fits is written. If none
// fits, the object is empty, yet it still takes its place in the list, so positions match the
// layout's.
QJsonObject dumpItem(QLayoutItem* item)
{
    if (QWidget* w = item->widget())
        return {{QStringLiteral("widget"), w->objectName()}};
    if (QLayout* l = item->layout())
        return {{QStringLiteral("layout"), dumpLayout(l)}};
    if (QSpacerItem* s = item->spacerItem())
        return {{QStringLiteral("spacer"),
                 QJsonObject{{QStringLiteral("sizeHint"), size(s->sizeHint())},
                             {QStringLiteral("sizePolicy"), sizePolicy(s->sizePolicy())}}}};
    return {};
}

QJsonObject dumpLayout(QLayout* layout)
{
    QJsonObject o;
    o.insert(QStringLiteral("class"), QLatin1String(layout->metaObject()->className()));
    o.insert(QStringLiteral("objectName"), layout->objectName());
    o.insert(QStringLiteral("spacing"), layout->spacing());
    const QMargins m = layout->contentsMargins();
    o.insert(QStringLiteral("margins"), QJsonArray{m.left(), m.top(), m.right(), m.bottom()});
    QJsonArray items;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        o.insert(QStringLiteral("horizontalSpacing"), grid->horizontalSpacing());
        o.insert(QStringLiteral("verticalSpacing"), grid->verticalSpacing());
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, rowSpan, columnSpan;
            // The cell reads row, column, row span, column span: an item in the second row that
            // covers the first two columns gives 1, 0, 1, 2.
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QJsonObject item = dumpItem(grid->itemAt(i));
            item.insert(QStringLiteral("cell"), QJsonArray{row, column, rowSpan, columnSpan});
            items.append(item);
        }
    } else {
        // Null for layouts that are neither grid nor box, such as a form layout; their items are
        // listed without a stretch. For boxes a stretch of 0, the default, is left out.
        auto* box = qobject_cast<QBoxLayout*>(layout);
        for (int i = 0; i < layout->count(); ++i) {
            QJsonObject item = dumpItem(layout->itemAt(i));
            if (box && box->stretch(i))
                item.insert(QStringLiteral("stretch"), box->stretch(i));
            items.append(item);
        }
    }
    o.insert(QStringLiteral("items"), items);
    return o;
}

// root stays the same through the recursion, as the widget against which visibility is judged.
QJsonObject dumpWidget(QWidget* w, QWidget* root)
{
    QJsonObject o;
    o.insert(QStringLiteral("class"), QLatin1String(w->metaObject()->className()));
    o.insert(QStringLiteral("objectName"), w->objectName());
    o.insert(QStringLiteral("geometry"), rect(w->geometry()));
    // visible takes the parents up to root into account, hidden only the widget itself. A widget
    // on a tab page at the back can therefore be neither visible nor hidden. The root is reported
    // as visible whatever its state.
    o.insert(QStringLiteral("visible"), w == root || w->isVisibleTo(root));
    o.insert(QStringLiteral("hidden"), w->isHidden());
    o.insert(QStringLiteral("enabled"), w->isEnabled());
    if (!w->windowTitle().isEmpty())
        o.insert(QStringLiteral("windowTitle"), w->windowTitle());
    if (!w->toolTip().isEmpty())
        o.insert(QStringLiteral("toolTip"), w->toolTip());
    if (!w->styleSheet().isEmpty())
        o.insert(QStringLiteral("styleSheet"), w->styleSheet());
    o.insert(QStringLiteral("sizePolicy"), sizePolicy(w->sizePolicy()));
    // Zero and QWIDGETSIZE_MAX are Qt's values for no limit, so only limits that were really set
    // are written.
    if (w->minimumSize() != QSize(0, 0))
        o.insert(QStringLiteral("minimumSize"), size(w->minimumSize()));
    if (w->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        o.insert(QStringLiteral("maximumSize"), size(w->maximumSize()));
    addTexts(o, w);
    addValues(o, w);
    if (w->layout())
        o.insert(QStringLiteral("layout"), dumpLayout(w->layout()));

    QJsonArray children;
    for (QObject* child : w->children()) {
        // children() also returns layouts, button groups and other plain objects; the cast leaves
        // the widgets.
        auto* cw = qobject_cast<QWidget*>(child);
        if (!cw)
            continue;
        // The parts that complex widgets build for themselves are not the form's.
        const QString name = cw->objectName();
        // Qt gives its internal helpers names that begin with "qt_". The two exceptions hold the
        // form's own widgets, the pages of a tab widget and the content of a scroll area; skipping
        // them would lose everything below.
        if (name.startsWith(QLatin1String("qt_")) &&
            name != QLatin1String("qt_tabwidget_stackedwidget") &&
            name != QLatin1String("qt_scrollarea_viewport"))
            continue;
        // The insides of combo boxes and spin boxes are dropped whatever their names, as are
        // headers and tab bars. addValues has already written the items, ranges, labels and tab
        // titles they stand for.
        if (qobject_cast<QHeaderView*>(cw) || (qobject_cast<QComboBox*>(w)) ||
            (qobject_cast<QAbstractSpinBox*>(w)) || cw->inherits("QTabBar"))
            continue;
        children.append(dumpWidget(cw, root));
    }
    if (!children.isEmpty())
        o.insert(QStringLiteral("children"), children);
    return o;
}

} // namespace

// root must not be null. Geometry and visibility are read as they are now, so show the widget and
// let its layouts run before calling this.
QJsonObject dumpWidgetTree(QWidget* root)
{
    return dumpWidget(root, root);
}
