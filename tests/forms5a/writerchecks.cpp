/*
 * Compares a built form with expected facts and returns a message for the first mismatch it meets.
 * The shape checks are table driven: a data function calls addShapeColumns and then addShapes, and
 * verifyShape later reads one row per run through the column names they share. checkLists and
 * checkLinks compare what a widget holds with a list, in order. checkRadioSets clicks buttons on
 * the form it is given and leaves them changed, while checkClicksChangeNothing builds a panel of
 * its own to click on.
 */
#include "writerchecks.h"

#include "formprobe.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QtTest>
#include <actionitem.h>
#include <updateclasswidget.h>

namespace WriterChecks {

namespace {

// "vertical spacer", "horizontal spacer" or the object name of a layout's last
// item, followed by its grid cell in a grid.
QString lastItem(QLayout* layout)
{
    // A missing layout and an empty one both read as "nothing", which also keeps the index below
    // from becoming -1.
    if (!layout || layout->count() == 0)
        return QStringLiteral("nothing");
    const int index = layout->count() - 1;
    QLayoutItem* item = layout->itemAt(index);
    QString text;
    // A spacer has no object name, so its direction stands in for one. A spacer that expands
    // vertically counts as vertical even if it expands both ways; one that expands in neither
    // direction reads as horizontal.
    if (QSpacerItem* spacer = item->spacerItem())
        text = spacer->expandingDirections() & Qt::Vertical ? QStringLiteral("vertical spacer")
                                                            : QStringLiteral("horizontal spacer");
    else if (item->widget())
        text = item->widget()->objectName();
    else if (item->layout())
        text = item->layout()->objectName();
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row, column, rowSpan, columnSpan;
        // getItemPosition takes the same index as itemAt, so the cell belongs to the item found
        // above. A vertical spacer in row 3, column 0 that spans two columns gives "vertical
        // spacer 3 0 1 2".
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        text += QStringLiteral(" %1 %2 %3 %4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
    }
    return text;
}

} // namespace

// Must run before the first row is added. Names and types have to match the QFETCH lines in
// verifyShape, which look the columns up by name.
void addShapeColumns()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("aspect");
    QTest::addColumn<QString>("expected");
}

void addShapes(const QVector<Shape>& shapes)
{
    for (const Shape& s : shapes) {
        // The tag names the row in the test output: widget "label" with aspect "grid" becomes
        // "label.grid".
        const QByteArray tag = s.widget.toUtf8() + '.' + s.aspect;
        QTest::newRow(tag.constData()) << s.widget << s.aspect << s.expected;
    }
}

QString verifyShape(QWidget* form)
{
    QFETCH(QString, widget);
    QFETCH(QByteArray, aspect);
    QFETCH(QString, expected);
    // findChild searches descendants and not the form itself, so a row about the form needs the
    // name comparison first.
    QWidget* w = form->objectName() == widget ? form : form->findChild<QWidget*>(widget);
    if (!w)
        return widget + QStringLiteral(": no such widget");
    QString actual;
    if (aspect == "grid") {
        actual = FormProbe::gridPosition(w);
    } else if (aspect == "policy") {
        actual = FormProbe::sizePolicyText(w);
    } else if (aspect == "layout") {
        actual = FormProbe::layoutSettings(w->layout());
        // The margin depends on the style in use, so the table writes "d" and the number is filled
        // in here: with a margin of 9, "6 d d" becomes "6 9 9". The replacement touches each "d"
        // in the text.
        const int margin = w->style()->pixelMetric(QStyle::PM_LayoutTopMargin);
        expected.replace(QLatin1Char('d'), QString::number(margin));
    } else if (aspect == "lastItem") {
        actual = lastItem(w->layout());
    } else {
        // A mistyped aspect fails its row with its own message, rather than as a comparison with
        // an empty text.
        return QStringLiteral("unknown aspect ") + QLatin1String(aspect);
    }
    if (actual != expected)
        return QStringLiteral("%1 %2: \"%3\", expected \"%4\"")
            .arg(widget, QLatin1String(aspect), actual, expected);
    return QString();
}

QString checkLists(const QVector<QPair<QComboBox*, QStringList>>& lists)
{
    for (const auto& list : lists) {
        QComboBox* combo = list.first;
        if (!combo)
            return QStringLiteral("missing combo box");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // Order and duplicates count in this comparison. The texts go into the message through one
        // arg call, which fills the markers in a single pass, so an item that itself holds
        // something like "%2" is printed unchanged.
        if (items != list.second)
            return QStringLiteral("%1 holds [%2], expected [%3]")
                .arg(combo->objectName(), items.join(QLatin1Char('|')),
                     list.second.join(QLatin1Char('|')));
        // A combo without items has the current index -1, so an empty list expects that instead of
        // 0.
        const int first = list.second.isEmpty() ? -1 : 0;
        if (combo->currentIndex() != first)
            return QStringLiteral("%1 shows item %2")
                .arg(combo->objectName())
                .arg(combo->currentIndex());
    }
    return QString();
}

QString checkLinks(const QLabel* label, const QStringList& targets, const QStringList& captions)
{
    if (!label)
        return QStringLiteral("missing label");
    QStringList actualTargets, actualCaptions;
    // The two lists grow together, so the same position in both describes one link.
    for (const FormProbe::Link& link : FormProbe::links(label)) {
        actualTargets << link.target;
        actualCaptions << link.caption;
    }
    if (actualTargets != targets || actualCaptions != captions)
        return QStringLiteral("%1 links [%2] [%3], expected [%4] [%5]")
            .arg(label->objectName(), actualTargets.join(QLatin1Char('|')),
                 actualCaptions.join(QLatin1Char('|')), targets.join(QLatin1Char('|')),
                 captions.join(QLatin1Char('|')));
    return QString();
}

QString checkRadioSets(QWidget* form, const QVector<QStringList>& sets)
{
    for (const QStringList& set : sets) {
        const QString error = FormHarness::checkExclusive(form, set);
        if (!error.isEmpty())
            return error;
    }
    // Move every set off its start choice, so a stray uncheck would show.
    for (const QStringList& set : sets)
        form->findChild<QAbstractButton*>(set.first())->click();
    // Both orders of a pair are run, because a click in one set could disturb the other without
    // the reverse being true. Three different sets give six runs; a set is not compared with
    // itself.
    for (const QStringList& first : sets) {
        for (const QStringList& second : sets) {
            if (first == second)
                continue;
            const QString error = FormHarness::checkIndependent(form, first, second);
            if (!error.isEmpty())
                return error;
        }
    }
    return QString();
}

QString checkClicksChangeNothing(const QString& typeName,
                                 const QVector<QPair<QString, QStringList>>& labelTargets,
                                 const QStringList& buttons)
{
    FormHarness::Built built = FormHarness::build(typeName);
    if (!built.panel || !built.form)
        return typeName + QStringLiteral(": no panel");
    // Wide enough for every caption to be on screen.
    built.panel->resize(1600, 900);
    built.panel->show();
    if (!QTest::qWaitForWindowExposed(built.panel.get()))
        return QStringLiteral("panel not shown");
    // Taken once the panel is on screen, so that changes caused by showing it are not blamed on
    // the clicks.
    const QStringList before = FormProbe::describeSubtree(built.form);
    for (const auto& expected : labelTargets) {
        auto* label = built.form->findChild<QLabel*>(expected.first);
        if (!label)
            return expected.first + QStringLiteral(": no such label");
        const QStringList targets = FormProbe::clickedTargets(label);
        if (targets != expected.second)
            return QStringLiteral("%1 reported [%2], expected [%3]")
                .arg(expected.first, targets.join(QLatin1Char('|')),
                     expected.second.join(QLatin1Char('|')));
    }
    for (const QString& name : buttons) {
        auto* button = built.form->findChild<QAbstractButton*>(name);
        if (!button)
            return name + QStringLiteral(": no such button");
        button->click();
    }
    // Work that the clicks queued has to run before the dialog test and the second snapshot, or a
    // late change would go unseen.
    QApplication::processEvents();
    if (QApplication::activeModalWidget())
        return QStringLiteral("a click opened a dialog");
    const QStringList after = FormProbe::describeSubtree(built.form);
    // Finds lines that changed or disappeared. Lines added at the end pass this loop, so the size
    // comparison after it catches them: 10 lines before and 11 after, with the first 10 equal,
    // gives "widgets were added".
    for (int i = 0; i < before.size(); ++i) {
        if (i >= after.size() || after.at(i) != before.at(i))
            return QStringLiteral("changed: ") + before.at(i);
    }
    if (after.size() != before.size())
        return QStringLiteral("widgets were added");
    return QString();
}

} // namespace WriterChecks
