#pragma once

// The part of a writer form test that every form shares: building the panel
// once, and the fact and shape tables that each form's test fills through its
// facts_data() and shapes_data() slots.
#include "formharness.h"

#include <QObject>
#include <QPair>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <actionitem.h>
#include <updateclasswidget.h>

class QComboBox;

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

// A form built on a plain widget whose translation step then ran twice more.
template <class Ui> struct Retranslated {
    Retranslated()
    {
        ui.setupUi(&form);
        ui.retranslateUi(&form);
        ui.retranslateUi(&form);
    }
    Ui ui;
    QWidget form;
};

// After the translation steps: the form's name and size, each combo holding
// exactly its list once and showing its first item, no other combo, and the
// first page of `tabWidget` shown.
QString checkRetranslated(QWidget* form, const QString& name, const QSize& size,
                          const QVector<QPair<QComboBox*, QStringList>>& lists);

} // namespace WriterChecks
