/*
 * Turns a widget tree into indented lines by walking layouts recursively. describe starts at depth
 * 0; describeWidget writes a line for the widget and hands its layout to describeLayout, which
 * passes each item to describeItem, and that leads back to a widget or a nested layout. All of
 * them append to one list, so the lines stand in the order of the walk. The detail flags travel
 * down unchanged and decide whether texts and object names are written.
 */
#include "formshape.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QWidget>

namespace FormShape {

namespace {

// The policies are written as their enum numbers, followed by the stretches: Preferred in both
// directions without stretch gives "5/5/0/0", and Expanding shows as 7.
QString policy(const QSizePolicy& p)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(p.horizontalPolicy())
        .arg(p.verticalPolicy())
        .arg(p.horizontalStretch())
        .arg(p.verticalStretch());
}

// The common fields come first for each widget, then those of the first matching class below. A
// widget of another class keeps just the common ones.
QString widgetLine(QWidget* w, int detail)
{
    QStringList fields{QLatin1String(w->metaObject()->className())};
    if (detail & WithObjectNames)
        fields << w->objectName();
    fields << QStringLiteral("policy=") + policy(w->sizePolicy());
    fields << QStringLiteral("min=%1x%2").arg(w->minimumWidth()).arg(w->minimumHeight());
    fields << QStringLiteral("max=%1x%2").arg(w->maximumWidth()).arg(w->maximumHeight());
    if (!w->styleSheet().isEmpty())
        fields << QStringLiteral("style=") + w->styleSheet();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // Push buttons are often not checkable; for those the field is left out instead of being
        // written as 0.
        if (b->isCheckable())
            fields << QStringLiteral("checked=%1").arg(b->isChecked());
        if (detail & WithTexts)
            fields << QStringLiteral("text=") + b->text();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        fields << QStringLiteral("format=%1").arg(l->textFormat());
        if (detail & WithTexts)
            fields << QStringLiteral("text=") + l->text();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (detail & WithTexts)
            fields << QStringLiteral("title=") + g->title();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // State such as the current index is written even without WithTexts, so groups whose
        // wording differs can still be compared by behavior.
        fields << QStringLiteral("editable=%1 frame=%2 current=%3")
                      .arg(c->isEditable())
                      .arg(c->hasFrame())
                      .arg(c->currentIndex());
        if (detail & WithTexts) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            fields << QStringLiteral("items=") + items.join(QLatin1Char('|'));
        }
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        fields << QStringLiteral("range=%1..%2 value=%3")
                      .arg(s->minimum())
                      .arg(s->maximum())
                      .arg(s->value());
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
        fields << QStringLiteral("range=%1..%2 value=%3")
                      .arg(d->minimum())
                      .arg(d->maximum())
                      .arg(d->value());
    }
    return fields.join(QLatin1Char(' '));
}

// Declared ahead because the walk is mutually recursive: describeWidget needs it before its
// definition.
void describeLayout(QLayout* layout, int detail, int depth, QStringList& out);

void describeWidget(QWidget* w, int detail, int depth, QStringList& out)
{
    // The group's own name differs from form to form; the names inside it do not.
    out << QString(depth, QLatin1Char(' ')) +
               widgetLine(w, depth == 0 ? detail & ~WithObjectNames : detail);
    if (w->layout())
        describeLayout(w->layout(), detail, depth + 1, out);
}

// A widget or nested layout gets its cell on a line of its own, with its description following at
// the same depth. A spacer has no further lines, so cell and data share one, for instance "[2,0
// 1x1] spacer 1/7/0/0 20x40". Outside a grid the cell is empty.
void describeItem(QLayoutItem* item, const QString& cell, int detail, int depth, QStringList& out)
{
    const QString indent(depth, QLatin1Char(' '));
    if (QWidget* w = item->widget()) {
        out << indent + cell;
        describeWidget(w, detail, depth, out);
    } else if (QLayout* l = item->layout()) {
        out << indent + cell;
        describeLayout(l, detail, depth, out);
    } else if (item->spacerItem()) {
        out << indent + cell +
                   QStringLiteral("spacer %1 %2x%3")
                       .arg(policy(item->spacerItem()->sizePolicy()))
                       .arg(item->sizeHint().width())
                       .arg(item->sizeHint().height());
    }
}

void describeLayout(QLayout* layout, int detail, int depth, QStringList& out)
{
    const QMargins m = layout->contentsMargins();
    QString line = QString(depth, QLatin1Char(' ')) +
                   QLatin1String(layout->metaObject()->className()) +
                   QStringLiteral(" margins=%1,%2,%3,%4")
                       .arg(m.left())
                       .arg(m.top())
                       .arg(m.right())
                       .arg(m.bottom());
    // A grid can have two different spacings, and its spacing() then returns -1, so both are
    // written separately.
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        line += QStringLiteral(" spacing=%1,%2")
                    .arg(grid->horizontalSpacing())
                    .arg(grid->verticalSpacing());
    else
        line += QStringLiteral(" spacing=%1").arg(layout->spacing());
    out << line;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QString cell;
        if (grid) {
            int row, column, rowSpan, columnSpan;
            // Item index and grid position go together; the cell text ends in a space so that
            // spacer data can follow it directly.
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            cell =
                QStringLiteral("[%1,%2 %3x%4] ").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
        }
        describeItem(layout->itemAt(i), cell, detail, depth + 1, out);
    }
}

} // namespace

QStringList describe(QWidget* w, int detail)
{
    QStringList out;
    describeWidget(w, detail, 0, out);
    return out;
}

} // namespace FormShape
