#pragma once

// The part of a writer form test that every form shares: building the panel
// once, and the fact and shape tables that each form's test fills through its
// facts_data() and shapes_data() slots.
#include "formchecks.h"
#include "formharness.h"

#include <QObject>
#include <QPair>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <actionitem.h>
#include <updateclasswidget.h>

class WriterFormTest : public QObject {
    Q_OBJECT

public:
    explicit WriterFormTest(const QString& typeName);

protected:
    QString m_typeName;
    FormHarness::Built m_built;

private slots:
    void initTestCase();
    void facts();
    void shapes();
};

namespace WriterChecks {

// One fact about where a widget sits, as a user sees the form:
//   "grid"     "row,column,rowSpan,columnSpan" in the grid that holds it ("in:" and its name: the
//              cell of the row layout that holds it)
//   "policy"   "horizontal vertical hstretch vstretch" of its size policy
//   "layout"   settings of its own layout, as FormHarness::checkLayout() reads them
//   "lastItem" the last item of its own layout, as checkLayout() reads "last"
struct Shape {
    QString widget;
    QByteArray aspect;
    QString expected;
};
// Adds one data row per shape; the test function then calls verifyShape.
void addShapeColumns();
void addShapes(const QVector<Shape>& shapes);
QString verifyShape(QWidget* form);

// After the translation steps: the form's name and size, each combo holding
// exactly its list once and showing its first item, no other combo, and the
// first page of `tabWidget` shown.
QString checkRetranslated(QWidget* form, const QString& name, const QSize& size,
                          const QVector<QPair<QString, QStringList>>& lists);

} // namespace WriterChecks
