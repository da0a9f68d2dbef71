#pragma once

// Checks of the mail and spreadsheet reader panels that only this folder's forms need, and the
// table glue of its tests; the checks themselves come from the form harness.
#include <formchecks.h>
#include <formharness.h>

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QString>
#include <QTabBar>
#include <QWidget>
#include <QtTest>

namespace PanelChecks {

using FormHarness::Direct;
using FormHarness::Fact;

inline QVariant list(const QStringList& l)
{
    return QVariant(l);
}

// Every widget of the form is enabled, not hidden and has no tool tip; except lists
// the widgets that a panel's own rules may hide or disable.
inline QString checkPlainWidgets(QWidget* form, const QStringList& except = {})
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
    return FormHarness::checkNoToolTips(form);
}

// No label has a buddy and no line edit a validator, an input mask or a maximum length.
inline QString checkNoInputLimits(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy())
            return label->objectName() + QLatin1String(" has a buddy");
    const int unlimited = QLineEdit().maxLength();
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        if (edit->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (edit->validator() || !edit->inputMask().isEmpty() || edit->maxLength() != unlimited)
            return edit->objectName() + QLatin1String(" limits its input");
    }
    return QString();
}

// The form built on a plain widget and translated twice more still shows the data row's fact.
template <class Ui> QString translatedFact()
{
    Direct<Ui> direct(2);
    return FormHarness::verifyFact(&direct.widget);
}

// The set-up step sizes the form and looks its texts up in context only.
template <class Ui> QString sizeAndContext(const QSize& size, const QString& context)
{
    FormHarness::ContextRecorder recorder;
    Direct<Ui> direct;
    if (direct.widget.size() != size)
        return QStringLiteral("size %1 x %2")
            .arg(direct.widget.width())
            .arg(direct.widget.height());
    const QStringList contexts = FormHarness::formContexts(recorder);
    if (contexts != QStringList{context})
        return QLatin1String("contexts ") + contexts.join(QLatin1String(", "));
    return QString();
}

// After the data row's extra translations every filled combo shows item 0 and each named
// combo holds its items once.
template <class Ui> QString combosAfterTranslations(const QVector<QPair<const char*, int>>& counts)
{
    QFETCH(int, extraTranslations);
    Direct<Ui> direct(extraTranslations);
    QWidget* form = &direct.widget;
    const QString fault = FormHarness::checkCombosAtFirstItem(form);
    if (!fault.isEmpty())
        return fault;
    for (const auto& c : counts) {
        auto* combo = form->findChild<QComboBox*>(QLatin1String(c.first));
        if (!combo || combo->count() != c.second)
            return QLatin1String(c.first) +
                   (combo ? QStringLiteral(" holds %1 items").arg(combo->count())
                          : QStringLiteral(": no such combo"));
    }
    return QString();
}

// Typing into the password field never shows the typed text, not even while it has focus.
inline QString checkMaskedWhileTyping(QWidget* form, const char* name)
{
    auto* field = form->findChild<QLineEdit*>(QLatin1String(name));
    if (!field)
        return QLatin1String(name) + QLatin1String(": no such line edit");
    form->window()->show();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("secret"));
    if (field->text() != QLatin1String("secret"))
        return QLatin1String(name) + QLatin1String(" holds ") + field->text();
    if (field->echoMode() != QLineEdit::Password ||
        field->displayText().contains(QLatin1String("s")))
        return QLatin1String(name) + QLatin1String(" shows ") + field->displayText();
    return QString();
}

// The checks below read the current data row and build the panel of type through the
// plug-in, as the host does.

inline QString panelFact(const char* type)
{
    FormHarness::Built built = FormHarness::build(type);
    return built.form ? FormHarness::verifyFact(built.form) : QLatin1String("no panel");
}

inline QString layoutOnPanel(const char* type)
{
    FormHarness::Built built = FormHarness::build(type);
    return built.form ? FormHarness::verifyLayoutFact(built.form) : QLatin1String("no panel");
}

// Rows: right after set-up, and after two more runs of the translation step.
inline void addTranslationRuns()
{
    QTest::addColumn<int>("extraTranslations");
    QTest::newRow("after set-up") << 0;
    QTest::newRow("after two more translations") << 2;
}

// One row per radio set; one row per ordered pair of different sets.
inline void addRadioSets(const QList<QStringList>& sets)
{
    QTest::addColumn<QVector<QStringList>>("sets");
    for (const QStringList& set : sets)
        QTest::newRow(qPrintable(set.first())) << QVector<QStringList>{set};
}
inline void addRadioSetPairs(const QList<QStringList>& sets)
{
    QTest::addColumn<QVector<QStringList>>("sets");
    for (const QStringList& a : sets)
        for (const QStringList& b : sets)
            if (a != b)
                QTest::newRow(qPrintable(a.first() + QLatin1Char('/') + b.first()))
                    << QVector<QStringList>{a, b};
}
inline QString radioSetsOnPanel(const char* type)
{
    QFETCH(QVector<QStringList>, sets);
    FormHarness::Built built = FormHarness::build(type);
    return built.form ? FormHarness::checkRadioSets(built.form, sets) : QLatin1String("no panel");
}

// Rows of (spin box name, minimum, maximum).
inline void addRangeColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
}
inline void addRange(const char* name, double minimum, double maximum)
{
    QTest::newRow(name) << QString(name) << minimum << maximum;
}
inline QString rangeOnPanel(const char* type)
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    FormHarness::Built built = FormHarness::build(type);
    return built.form ? FormHarness::checkRange(built.form, name, minimum, maximum)
                      : QLatin1String("no panel");
}

} // namespace PanelChecks
