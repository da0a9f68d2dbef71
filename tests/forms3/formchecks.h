#pragma once

// Small checks shared by the form tests of this folder.
#include <formharness.h>

#include <QAbstractButton>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QString>
#include <QTabBar>
#include <QWidget>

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

} // namespace FormChecks
