#pragma once

// What the database form tests share beyond tests/harness: the complete types a built panel
// needs, and the texts of a radio set whose position the engine reads, in layout order.
#include "formtest.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QAbstractButton>
#include <QLayout>
#include <QStringList>

namespace DatabaseForms {

// The texts of the radio buttons of the layout that holds the button named first, in layout
// order.
inline QStringList radioTexts(QWidget* form, const QString& first)
{
    QStringList texts;
    QLayout* layout = FormHarness::findLayout(form, QLatin1String("in:") + first);
    for (int i = 0; layout && i < layout->count(); ++i) {
        auto* button = qobject_cast<QAbstractButton*>(layout->itemAt(i)->widget());
        if (button && button->autoExclusive())
            texts << button->text();
    }
    return texts;
}

} // namespace DatabaseForms
