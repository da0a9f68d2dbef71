#pragma once

// Facts and checks that the tests of the analytics forms share: spin box facts, column
// selector facts, arrow keys on spin boxes, typing into a double spin box, and a translator
// that shows which texts go through translation under the form's own name.
#include "formharness.h"
#include "sharedfacts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

namespace AnalyticsChecks {

using FormHarness::Fact;

constexpr int kMaxCount = 999999999;

// Range, single step and start value of a spin box.
inline QVector<Fact> spinBox(const char* name, int minimum, int maximum, int value, int step = 1)
{
    return {{name, "QSpinBox", "minimum", minimum},
            {name, "QSpinBox", "maximum", maximum},
            {name, "QSpinBox", "singleStep", step},
            {name, "QSpinBox", "value", value}};
}

// Empty white column selector buttons (or with the given text).
inline QVector<Fact> selectors(const QStringList& names, const QString& text = QString())
{
    QVector<Fact> facts;
    for (const QString& name : names) {
        facts.append({name, "QPushButton", "text", text});
        facts.append({name, "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
    }
    return facts;
}

// The value a spin box shows after starting at from and taking presses arrow keys (up when
// positive, down when negative).
inline double afterArrows(QAbstractSpinBox* box, double from, int presses)
{
    auto* spin = qobject_cast<QSpinBox*>(box);
    auto* dspin = qobject_cast<QDoubleSpinBox*>(box);
    if (spin)
        spin->setValue(int(from));
    else if (dspin)
        dspin->setValue(from);
    for (int i = 0; i < qAbs(presses); ++i)
        QTest::keyClick(box, presses > 0 ? Qt::Key_Up : Qt::Key_Down);
    return spin ? spin->value() : dspin ? dspin->value() : qQNaN();
}

// The value a double spin box shows after its text is selected with the keyboard, text typed
// and Return pressed: typeIntoSpinBox (formchecks.h) for a double spin box.
inline double typeIntoDoubleSpinBox(QDoubleSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    return box->value();
}

// While it lives, translates every text looked up in one context into "[text]".
class BracketTranslator : public QTranslator {
public:
    explicit BracketTranslator(const QString& context) : m_context(context)
    {
        QCoreApplication::installTranslator(this);
    }
    ~BracketTranslator() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QString::fromUtf8(context) != m_context || !sourceText || !*sourceText)
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }

private:
    QString m_context;
};

// Builds the panel of type while only context formName is translated. Empty when the window
// title and every non-empty text, group title, tab title and combo item show their
// translation, and no style sheet was taken for a text.
inline QString checkEveryTextTranslated(const QString& type, const QString& formName)
{
    const BracketTranslator translator(formName);
    const FormHarness::Built built = FormHarness::build(type);
    if (!built.form)
        return type + QLatin1String(": no panel");
    QStringList faults;
    auto expect = [&faults](const QWidget* w, const QString& what, const QString& text) {
        if (!text.isEmpty() && !(text.startsWith(QLatin1Char('[')) && text.endsWith(']')))
            faults << QStringLiteral("%1.%2 \"%3\"").arg(w->objectName(), what, text);
    };
    expect(built.form, QStringLiteral("windowTitle"), built.form->windowTitle());
    for (const QWidget* w : built.form->findChildren<QWidget*>()) {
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
        if (w->styleSheet().startsWith(QLatin1Char('[')))
            faults << w->objectName() + QLatin1String(".styleSheet was translated");
    }
    return faults.join(QLatin1String("; "));
}

} // namespace AnalyticsChecks
