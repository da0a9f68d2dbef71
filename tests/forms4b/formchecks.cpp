#include "formchecks.h"

#include "formharness.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <algorithm>

#include <QAbstractButton>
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
    FormHarness::ContextRecorder recorder;
    FormHarness::Built built = FormHarness::build(typeName);
    if (!built.form)
        return {QStringLiteral("no form")};
    // Qt's own classes look up their texts too (QGuiApplication, QTabBar, ...).
    QStringList contexts = recorder.contexts();
    contexts.erase(std::remove_if(contexts.begin(), contexts.end(),
                                  [](const QString& c) { return c.startsWith(QLatin1Char('Q')); }),
                   contexts.end());
    return contexts;
}

QMap<QString, QString> snapshot(QWidget* form)
{
    QMap<QString, QString> texts;
    texts.insert(form->objectName(), form->windowTitle());
    for (QWidget* w : form->findChildren<QWidget*>()) {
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
            texts.insert(key, QString::number(combo->currentIndex()) + QLatin1Char(':') +
                                  items.join(QLatin1Char('|')));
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
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(button))
                    tabs->setCurrentIndex(i);
            }
        }
        const QMap<QString, QString> before = snapshot(form);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        if (clicked.count() != 1)
            return QStringLiteral("%1 did not take the click").arg(name);
        const QMap<QString, QString> after = snapshot(form);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (after.value(it.key()) != it.value())
                return QStringLiteral("clicking %1 changed %2").arg(name, it.key());
        }
    }
    return QString();
}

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

QString gridItemAt(QWidget* form, const QString& layoutName, int row, int column)
{
    auto* grid = form->findChild<QGridLayout*>(layoutName);
    if (!grid)
        return QStringLiteral("no grid %1").arg(layoutName);
    return itemName(grid->itemAtPosition(row, column));
}

namespace {

void collectSpacers(QLayout* layout, QStringList* out)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QSpacerItem* spacer = item->spacerItem()) {
            const QSize hint = spacer->sizeHint();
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

int typeIntoSpinBox(QSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    return box->value();
}

} // namespace FormChecks
