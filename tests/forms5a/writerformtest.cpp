/*
 * Runs table-driven checks against one panel that is built a single time per test object. The
 * constructor stores the type name, initTestCase builds the panel from it, and facts and shapes
 * then run once per data row against the same form. The WriterChecks functions fill the shape
 * table, check one row of it, and check a form whose texts have been set again.
 */
#include "writerformtest.h"

#include <QComboBox>
#include <QTabWidget>
#include <QtTest>

WriterFormTest::WriterFormTest(const QString& typeName) : m_typeName(typeName) {}

// Qt Test calls this before the other test functions and skips them if it fails, so facts and
// shapes can rely on a form being there.
void WriterFormTest::initTestCase()
{
    m_built = FormHarness::build(m_typeName);
    QVERIFY(m_built.panel);
    QVERIFY(m_built.form);
}

void WriterFormTest::facts()
{
    FORM_VERIFY(FormHarness::verifyFact(m_built.form));
}

void WriterFormTest::shapes()
{
    FORM_VERIFY(WriterChecks::verifyShape(m_built.form));
}

namespace WriterChecks {

void addShapeColumns()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("aspect");
    QTest::addColumn<QString>("expected");
}

void addShapes(const QVector<Shape>& shapes)
{
    for (const Shape& s : shapes) {
        const QByteArray tag = s.widget.toUtf8() + '.' + s.aspect;
        QTest::newRow(tag.constData()) << s.widget << s.aspect << s.expected;
    }
}

QString verifyShape(QWidget* form)
{
    QFETCH(QString, widget);
    QFETCH(QByteArray, aspect);
    QFETCH(QString, expected);
    // "in:" names the row layout that holds the widget.
    const QString name = widget.startsWith(QLatin1String("in:")) ? widget.mid(3) : widget;
    // The lookup uses the bare name, while the checks below get the text with its prefix:
    // "in:label" looks for "label" but passes "in:label" on.
    QWidget* w = form->objectName() == name ? form : form->findChild<QWidget*>(name);
    if (!w)
        return widget + QStringLiteral(": no such widget");
    if (aspect == "layout")
        return FormHarness::checkLayout(form, widget, expected);
    // Reuses the layout check by turning the expected text into a "last" setting, so "label" is
    // passed as "last=label".
    if (aspect == "lastItem")
        return FormHarness::checkLayout(form, widget, QLatin1String("last=") + expected);
    QString actual;
    if (aspect == "grid")
        actual = FormHarness::gridCell(form, widget);
    else if (aspect == "policy")
        actual = FormHarness::sizePolicyText(w);
    else
        return QStringLiteral("unknown aspect ") + QLatin1String(aspect);
    if (actual != expected)
        return QStringLiteral("%1 %2: \"%3\", expected \"%4\"")
            .arg(widget, QLatin1String(aspect), actual, expected);
    return QString();
}

QString checkRetranslated(QWidget* form, const QString& name, const QSize& size,
                          const QVector<QPair<QString, QStringList>>& lists)
{
    if (form->objectName() != name)
        return QStringLiteral("form named %1").arg(form->objectName());
    if (form->size() != size)
        return QStringLiteral("form size %1x%2").arg(form->width()).arg(form->height());
    const QString error = FormHarness::checkComboItems(form, lists);
    if (!error.isEmpty())
        return error;
    // The call above covers the listed combos; the count reveals one that the lists leave out,
    // such as 4 on the form against 3 lists.
    const int combos = form->findChildren<QComboBox*>().size();
    if (combos != lists.size())
        return QStringLiteral("%1 combo boxes, expected %2").arg(combos).arg(lists.size());
    auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    if (!tabs || tabs->currentIndex() != 0)
        return QStringLiteral("first page not shown");
    return QString();
}

} // namespace WriterChecks
