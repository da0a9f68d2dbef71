#pragma once

// Tables of cases that the SMS and Outlook form tests share: code lists whose index carries
// meaning, groups that must look like the landed forms' groups, choices and clicks that must
// change nothing else, and password fields.
#include "formtest.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QVector>
#include <QtTest>
#include <tuple>

namespace MessagingCases {

// A combo box whose item index is the value the action is given.
struct CodeList {
    QString combo;
    QStringList items;
};

// One row per item: the combo holds exactly the list's count and shows that text at that index.
inline void addCodeListRows(const QVector<CodeList>& lists)
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    for (const CodeList& list : lists) {
        for (int i = 0; i < list.items.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1[%2]").arg(list.combo).arg(i)))
                << list.combo << i << list.items.at(i) << int(list.items.size());
    }
}

inline QString verifyCodeListRow(QWidget* form)
{
    QFETCH(QString, combo);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, count);
    auto* box = form ? form->findChild<QComboBox*>(combo) : nullptr;
    if (!box)
        return combo + QLatin1String(": no such combo box");
    if (box->count() != count)
        return QStringLiteral("%1 holds %2 items, expected %3")
            .arg(combo)
            .arg(box->count())
            .arg(count);
    if (box->itemText(index) != text)
        return QStringLiteral("%1 item %2 reads \"%3\"")
            .arg(combo)
            .arg(index)
            .arg(box->itemText(index));
    return QString();
}

// A group of the form under test and the group of a landed form that it must match, widget for
// widget, once the widgets named in leftOut (the ones the form's own facts pin down) and the
// texts of those named in textless are set aside. Object names may differ.
struct AlikeGroups {
    const char* row;
    QString type;
    QString group;
    QString landedType;
    QString landedGroup;
    QStringList leftOut;
    QStringList textless;
};

inline void addAlikeGroupRows(const QVector<AlikeGroups>& rows)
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

inline QString verifyAlikeGroups()
{
    QFETCH(QString, type);
    QFETCH(QString, group);
    QFETCH(QString, landedType);
    QFETCH(QString, landedGroup);
    QFETCH(QStringList, leftOut);
    QFETCH(QStringList, textless);
    FormHarness::Built mine = FormHarness::build(type);
    FormHarness::Built landed = FormHarness::build(landedType);
    QWidget* a = mine.form ? mine.form->findChild<QWidget*>(group) : nullptr;
    QWidget* b = landed.form ? landed.form->findChild<QWidget*>(landedGroup) : nullptr;
    if (!a || !b)
        return QStringLiteral("%1 or %2: no such group").arg(group, landedGroup);
    FormHarness::Description how;
    how.objectNames = false;
    how.leftOut = leftOut;
    how.textless = textless;
    const QStringList ours = FormHarness::describe(a, how);
    const QStringList theirs = FormHarness::describe(b, how);
    for (int i = 0; i < qMax(ours.size(), theirs.size()); ++i) {
        if (ours.value(i) != theirs.value(i))
            return QStringLiteral("line %1 reads\n  %2\nin %3, but\n  %4\nin %5")
                .arg(i)
                .arg(ours.value(i), type, theirs.value(i), landedType);
    }
    return QString();
}

// Rows of (type, combo, index): on a fresh panel, choosing that item with the keyboard shows it
// and changes nothing else in the form.
inline void addChoiceRows(const QVector<std::tuple<QString, QString, int>>& rows)
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("index");
    for (const auto& r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(std::get<1>(r)).arg(std::get<2>(r))))
            << std::get<0>(r) << std::get<1>(r) << std::get<2>(r);
}

inline QString verifyChoiceChangesNothing()
{
    QFETCH(QString, type);
    QFETCH(QString, combo);
    QFETCH(int, index);
    FormHarness::Built built = FormHarness::build(type);
    auto* box = built.form ? built.form->findChild<QComboBox*>(combo) : nullptr;
    if (!box)
        return combo + QLatin1String(": no such combo box");
    for (QTabWidget* tabs : built.form->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(box))
                tabs->setCurrentIndex(i);
        }
    }
    built.panel->show();
    if (!QTest::qWaitForWindowExposed(built.panel.get()))
        return QStringLiteral("panel not shown");
    FormHarness::Description how;
    how.layoutTree = false;
    how.leftOut = QStringList{combo};
    const QStringList before = FormHarness::describe(built.form, how);
    box->setFocus();
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    if (box->currentIndex() != index)
        return QStringLiteral("%1 shows item %2").arg(combo).arg(box->currentIndex());
    const QStringList after = FormHarness::describe(built.form, how);
    for (int i = 0; i < qMax(before.size(), after.size()); ++i) {
        if (before.value(i) != after.value(i))
            return QStringLiteral("choosing changed\n  %1\nto\n  %2")
                .arg(before.value(i), after.value(i));
    }
    return QString();
}

// A disabled check box keeps its state under a click, and nothing else in the form changes.
inline QString checkClickOnDisabledBox(const QString& type, const QString& name, bool checked)
{
    FormHarness::Built built = FormHarness::build(type);
    auto* box = built.form ? built.form->findChild<QAbstractButton*>(name) : nullptr;
    if (!box)
        return name + QLatin1String(": no such check box");
    built.panel->show();
    if (!QTest::qWaitForWindowExposed(built.panel.get()))
        return QStringLiteral("panel not shown");
    FormHarness::Description how;
    how.layoutTree = false;
    const QStringList before = FormHarness::describe(built.form, how);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    if (box->isEnabled() || box->isChecked() != checked)
        return QStringLiteral("%1 is now enabled=%2 checked=%3")
            .arg(name)
            .arg(box->isEnabled())
            .arg(box->isChecked());
    if (FormHarness::describe(built.form, how) != before)
        return QStringLiteral("clicking %1 changed the form").arg(name);
    return QString();
}

// Rows of (type, line edit): typing into it never shows the typed text.
inline void addPasswordRows(const QVector<QPair<QString, const char*>>& rows)
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");
    for (const auto& r : rows)
        QTest::newRow(qPrintable(r.first + QLatin1Char(' ') + QLatin1String(r.second)))
            << r.first << QString(QLatin1String(r.second));
}

inline QString verifyPasswordRow()
{
    QFETCH(QString, type);
    QFETCH(QString, field);
    FormHarness::Built built = FormHarness::build(type);
    if (!built.form)
        return type + QLatin1String(": no panel");
    return FormHarness::checkMaskedWhileTyping(built.form, qPrintable(field));
}

} // namespace MessagingCases
