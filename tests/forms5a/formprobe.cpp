/*
 * Reads finished widgets back as plain strings and lists, so that a test can compare them with
 * literals or compare one form with another. The probes use Qt's getters and keep no state between
 * calls; clickedTargets() is the one that acts on its widget, by sending it mouse clicks.
 * describeSubtree() builds on other probes: it hands the named descendants to describe(), which
 * asks gridPosition() and layoutSettings() for a widget's place and its own layout.
 */
#include "formprobe.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace FormProbe {

QVector<Link> links(const QLabel* label)
{
    QVector<Link> result;
    QTextDocument doc;
    // Parses the text in a separate document, so the label need not be shown or have a size. Text
    // between links, such as " - ", is no anchor and is skipped below.
    doc.setHtml(label->text());
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor())
                continue;
            // One anchor may be split into fragments; join them.
            if (!result.isEmpty() && result.last().target == format.anchorHref() &&
                fragment.position() == 0)
                result.last().caption += fragment.text();
            else
                result.append({format.anchorHref(), fragment.text()});
        }
    }
    return result;
}

QStringList clickedTargets(QLabel* label)
{
    QSignalSpy spy(label, &QLabel::linkActivated);
    const int y = label->height() / 2;
    // The scan depends on the label's current width, so the label must be laid out first. Clicks
    // land at x = 1, 4, 7 and so on; a wide link is hit several times and reduced to one entry
    // below.
    for (int x = 1; x < label->width(); x += 3)
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QStringList targets;
    for (const QList<QVariant>& args : spy) {
        const QString t = args.value(0).toString();
        if (!targets.contains(t))
            targets.append(t);
    }
    return targets;
}

QString layoutSettings(const QLayout* layout)
{
    if (!layout)
        return QStringLiteral("no layout");
    const auto* grid = qobject_cast<const QGridLayout*>(layout);
    // QGridLayout::spacing() gives -1 when horizontal and vertical spacing differ, so a grid is
    // asked for the vertical one.
    const int spacing = grid ? grid->verticalSpacing() : layout->spacing();
    const QMargins m = layout->contentsMargins();
    return QStringLiteral("%1 %2 %3").arg(spacing).arg(m.top()).arg(m.bottom());
}

QString gridPosition(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    const auto* grid = parent ? qobject_cast<const QGridLayout*>(parent->layout()) : nullptr;
    if (!grid)
        return QString();
    // The widget may sit in a nested layout of the grid; find the grid item holding it.
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem* item = grid->itemAt(i);
        bool holds = item->widget() == widget;
        // Widgets in a nested layout are children of the widget that owns the outer grid. The
        // search goes one level deep and yields the cell of the nested layout, not a place inside
        // it.
        if (!holds && item->layout())
            holds = item->layout()->indexOf(const_cast<QWidget*>(widget)) >= 0;
        if (holds) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return QStringLiteral("%1 %2 %3 %4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
        }
    }
    return QString();
}

QString sizePolicyText(const QWidget* widget)
{
    const QMetaEnum policies = QMetaEnum::fromType<QSizePolicy::Policy>();
    const QSizePolicy p = widget->sizePolicy();
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QLatin1String(policies.valueToKey(p.horizontalPolicy())),
             QLatin1String(policies.valueToKey(p.verticalPolicy())))
        .arg(p.horizontalStretch())
        .arg(p.verticalStretch());
}

namespace {

QString sizeText(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// The object name must stay first and be followed by a space: modeChoiceChangesNothing() finds a
// line by the prefix "cmbMode ". Policies appear as numbers here, unlike in sizePolicyText().
QString describe(const QWidget* w, bool withText)
{
    QStringList parts{w->objectName(), QLatin1String(w->metaObject()->className())};
    const QSizePolicy p = w->sizePolicy();
    parts << QStringLiteral("min=") + sizeText(w->minimumSize())
          << QStringLiteral("max=") + sizeText(w->maximumSize())
          << QStringLiteral("policy=%1/%2/%3/%4")
                 .arg(p.horizontalPolicy())
                 .arg(p.verticalPolicy())
                 .arg(p.horizontalStretch())
                 .arg(p.verticalStretch())
          << QStringLiteral("style=") + w->styleSheet()
          << QStringLiteral("enabled=%1").arg(w->isEnabled())
          << QStringLiteral("hidden=%1").arg(w->isHidden())
          << QStringLiteral("grid=") + gridPosition(w)
          << QStringLiteral("layout=") + (w->layout() ? layoutSettings(w->layout()) : QString());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        // withText governs the captions of buttons, labels and group boxes; their other settings
        // stay in the line either way.
        if (withText)
            parts << QStringLiteral("text=") + b->text();
        parts << QStringLiteral("checked=%1").arg(b->isChecked())
              << QStringLiteral("icon=%1").arg(!b->icon().isNull());
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (withText)
            parts << QStringLiteral("text=") + l->text();
        parts << QStringLiteral("align=%1").arg(int(l->alignment()));
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (withText)
            parts << QStringLiteral("title=") + g->title();
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        parts << QStringLiteral("items=") + items.join(QLatin1Char('|'))
              << QStringLiteral("editable=%1").arg(c->isEditable());
    } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        parts << QStringLiteral("text=") + e->text();
    }
    return parts.join(QStringLiteral(" ; "));
}

} // namespace

// findChildren() leaves root itself out, so two groups can match although they sit in different
// cells of their forms.
QStringList describeSubtree(const QWidget* root, const QStringList& skipText)
{
    QStringList lines;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        // Qt gives qt_ names to helpers inside its own widgets, such as a scroll area's viewport;
        // the form does not declare those.
        if (w->objectName().startsWith(QLatin1String("qt_")) || w->objectName().isEmpty())
            continue;
        lines << describe(w, !skipText.contains(w->objectName()));
    }
    return lines;
}

} // namespace FormProbe
