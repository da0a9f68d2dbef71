#include "writerformtest.h"

#include "writerchecks.h"

#include <QComboBox>
#include <QTabWidget>
#include <QtTest>
#include <actionitem.h>
#include <updateclasswidget.h>

WriterFormTest::WriterFormTest(const QString& typeName) : m_typeName(typeName) {}

void WriterFormTest::initTestCase()
{
    m_built = FormHarness::build(m_typeName);
    QVERIFY(m_built.panel);
    QVERIFY(m_built.form);
}

void WriterFormTest::facts()
{
    const QString error = FormHarness::verifyFact(m_built.form);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void WriterFormTest::shapes()
{
    const QString error = WriterChecks::verifyShape(m_built.form);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

namespace WriterChecks {

QString checkRetranslated(QWidget* form, const QString& name, const QSize& size,
                          const QVector<QPair<QComboBox*, QStringList>>& lists)
{
    if (form->objectName() != name)
        return QStringLiteral("form named %1").arg(form->objectName());
    if (form->size() != size)
        return QStringLiteral("form size %1x%2").arg(form->width()).arg(form->height());
    const QString error = checkLists(lists);
    if (!error.isEmpty())
        return error;
    const int combos = form->findChildren<QComboBox*>().size();
    if (combos != lists.size())
        return QStringLiteral("%1 combo boxes, expected %2").arg(combos).arg(lists.size());
    auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    if (!tabs || tabs->currentIndex() != 0)
        return QStringLiteral("first page not shown");
    return QString();
}

} // namespace WriterChecks
