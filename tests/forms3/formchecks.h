#pragma once

// Small checks shared by the form tests of this folder.
#include <formharness.h>

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaEnum>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QString>
#include <QStyle>
#include <QTabBar>
#include <QWidget>
#include <QtTest>

// Fails the test with the fault that expr returns, if any.
#define FORM_VERIFY(expr)                                                                          \
    do {                                                                                           \
        const QString fault_ = (expr);                                                             \
        QVERIFY2(fault_.isEmpty(), qPrintable(fault_));                                            \
    } while (false)

namespace FormChecks {

using FormHarness::Fact;

inline QVariant policy(QSizePolicy::Policy h, QSizePolicy::Policy v, int hStretch = 0)
{
    QSizePolicy p(h, v);
    p.setHorizontalStretch(hStretch);
    return QVariant::fromValue(p);
}

inline QVariant list(const QStringList& l)
{
    return QVariant(l);
}

// Builds a form on a plain widget and runs its translation step extraTranslations more
// times, as a host would when the language changes.
template <class Ui> struct Direct {
    explicit Direct(int extraTranslations = 0)
    {
        ui.setupUi(&widget);
        for (int i = 0; i < extraTranslations; ++i)
            ui.retranslateUi(&widget);
    }
    Ui ui;
    QWidget widget;
};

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
        if (!w->toolTip().isEmpty())
            return w->objectName() + QLatin1String(" has a tool tip");
    }
    return QString();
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

// The contexts recorded, without those of Qt's own classes (QTabBar, QGuiApplication ...).
inline QStringList formContexts(const FormHarness::ContextRecorder& recorder)
{
    QStringList own;
    for (const QString& c : recorder.contexts()) {
        if (!(c.size() > 1 && c.at(0) == QLatin1Char('Q') && c.at(1).isUpper()))
            own.append(c);
    }
    return own;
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
    const QStringList contexts = formContexts(recorder);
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
    QTest::addColumn<QStringList>("radios");
    for (const QStringList& set : sets)
        QTest::newRow(qPrintable(set.first())) << set;
}
inline void addRadioSetPairs(const QList<QStringList>& sets)
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    for (const QStringList& a : sets)
        for (const QStringList& b : sets)
            if (a != b)
                QTest::newRow(qPrintable(a.first() + QLatin1Char('/') + b.first())) << a << b;
}
inline QString exclusiveOnPanel(const char* type)
{
    QFETCH(QStringList, radios);
    FormHarness::Built built = FormHarness::build(type);
    return built.form ? FormHarness::checkExclusive(built.form, radios) : QLatin1String("no panel");
}
inline QString independentOnPanel(const char* type)
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    FormHarness::Built built = FormHarness::build(type);
    return built.form ? FormHarness::checkIndependent(built.form, first, second)
                      : QLatin1String("no panel");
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

// How one layout of a form is set. Spacing is the horizontal one of a grid (-1: any);
// vertical spacing is checked for grids only. Margins read "left,top,right,bottom": a number,
// "d" for the style's layout margin or "*" for any. Each spacer reads
// "20x25 Minimum/Expanding" (size hint, then horizontal/vertical policy), or just its
// policies where the size does not matter.
struct LayoutFact {
    const char* name;
    int spacing;
    int verticalSpacing;
    const char* margins;
    QStringList spacers;
};

inline QString policyName(QSizePolicy::Policy p)
{
    return QLatin1String(QMetaEnum::fromType<QSizePolicy::Policy>().valueToKey(p));
}

inline QString describeSpacer(QSpacerItem* spacer)
{
    const QSize hint = spacer->sizeHint();
    const QSizePolicy p = spacer->sizePolicy();
    return QStringLiteral("%1x%2 %3/%4")
        .arg(hint.width())
        .arg(hint.height())
        .arg(policyName(p.horizontalPolicy()), policyName(p.verticalPolicy()));
}

inline QString checkLayout(QWidget* form, const LayoutFact& fact)
{
    const QString name = QLatin1String(fact.name);
    QLayout* layout = form->findChild<QLayout*>(name);
    if (!layout && form->layout() && form->layout()->objectName() == name)
        layout = form->layout();
    if (!layout)
        return name + QLatin1String(": no such layout");
    auto* grid = qobject_cast<QGridLayout*>(layout);
    const int spacing = grid ? grid->horizontalSpacing() : layout->spacing();
    if (fact.spacing >= 0 && spacing != fact.spacing)
        return name + QStringLiteral(": spacing %1").arg(spacing);
    if (grid && grid->verticalSpacing() != fact.verticalSpacing)
        return name + QStringLiteral(": vertical spacing %1").arg(grid->verticalSpacing());

    int actual[4];
    layout->getContentsMargins(&actual[0], &actual[1], &actual[2], &actual[3]);
    const QStyle::PixelMetric metrics[4] = {QStyle::PM_LayoutLeftMargin, QStyle::PM_LayoutTopMargin,
                                            QStyle::PM_LayoutRightMargin,
                                            QStyle::PM_LayoutBottomMargin};
    const QStringList expected = QString(QLatin1String(fact.margins)).split(QLatin1Char(','));
    if (expected.size() != 4)
        return name + QLatin1String(": margins need four values");
    for (int i = 0; i < 4; ++i) {
        const QString& e = expected.at(i);
        if (e == QLatin1String("*"))
            continue;
        QWidget* owner = layout->parentWidget();
        const int want = e == QLatin1String("d") && owner
                             ? owner->style()->pixelMetric(metrics[i], nullptr, owner)
                             : e.toInt();
        if (actual[i] != want)
            return name +
                   QStringLiteral(": margin %1 is %2, not %3").arg(i).arg(actual[i]).arg(want);
    }

    QStringList spacers;
    for (int i = 0; i < layout->count(); ++i)
        if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem())
            spacers << describeSpacer(spacer);
    bool same = spacers.size() == fact.spacers.size();
    for (int i = 0; same && i < spacers.size(); ++i)
        same = spacers.at(i).endsWith(fact.spacers.at(i));
    if (!same)
        return name + QLatin1String(": spacers ") + spacers.join(QLatin1String(", "));
    return QString();
}

// One row per layout; the test function then calls layoutOnPanel.
inline void addLayouts(const QVector<LayoutFact>& facts)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < facts.size(); ++i)
        QTest::newRow(facts.at(i).name) << i;
}
inline QString layoutOnPanel(const char* type, const QVector<LayoutFact>& facts)
{
    QFETCH(int, index);
    FormHarness::Built built = FormHarness::build(type);
    return built.form ? checkLayout(built.form, facts.at(index)) : QLatin1String("no panel");
}

} // namespace FormChecks
