#pragma once

// Tables that the database form tests share: spin boxes with their range, start and step, and
// lists whose item index the engine reads (combo items, or radio buttons in their row order).
#include "formtest.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLayout>
#include <QSpinBox>
#include <QtTest>

namespace DatabaseForms {

// Rows of (spin box, minimum, maximum, start, value after one step up).
inline void addRangeStepColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("stepped");
}

inline void addRangeStep(const char* name, double minimum, double maximum, double start,
                         double stepped)
{
    QTest::newRow(name) << QString::fromLatin1(name) << minimum << maximum << start << stepped;
}

inline double spinValue(QAbstractSpinBox* box)
{
    if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
        return d->value();
    return static_cast<QSpinBox*>(box)->value();
}

// On a new panel of type: the row's box starts at its start value, one Up key gives the stepped
// value, and it takes its minimum and maximum but nothing beyond them, by keys or typing.
inline QString verifyRangeStep(const QString& type)
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, start);
    QFETCH(double, stepped);
    FormHarness::Built built = FormHarness::build(type);
    if (!built.form)
        return QStringLiteral("no panel");
    auto* box = built.form->findChild<QAbstractSpinBox*>(name);
    if (!box)
        return name + QLatin1String(": no such spin box");
    if (!qFuzzyCompare(spinValue(box), start))
        return QStringLiteral("%1 starts at %2").arg(name).arg(spinValue(box));
    QTest::keyClick(box, Qt::Key_Up);
    if (!qFuzzyCompare(spinValue(box), stepped))
        return QStringLiteral("%1: one step up gives %2").arg(name).arg(spinValue(box));
    return FormHarness::checkRange(built.form, name, minimum, maximum);
}

// Rows of (list, index, text, count). A list is a combo box, or "in:" and a radio button: the
// radio buttons of the layout that holds it, in the order they stand there.
inline void addItemColumns()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
}

inline void addItems(const QString& list, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(list).arg(i)))
            << list << i << texts.at(i) << texts.size();
}

inline QStringList listTexts(QWidget* form, const QString& list)
{
    QStringList texts;
    if (list.startsWith(QLatin1String("in:"))) {
        QLayout* layout = FormHarness::findLayout(form, list);
        for (int i = 0; layout && i < layout->count(); ++i) {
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

inline QString verifyItem(QWidget* form)
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, count);
    const QStringList texts = listTexts(form, list);
    if (texts.size() != count)
        return QStringLiteral("%1 holds %2 items").arg(list).arg(texts.size());
    if (texts.at(index) != text)
        return QStringLiteral("%1 item %2 is \"%3\"").arg(list).arg(index).arg(texts.at(index));
    return QString();
}

} // namespace DatabaseForms
