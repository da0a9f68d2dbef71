#pragma once

// A fixture for the file-form tests of this folder: it builds a test's panels once and runs the
// harness checks of the panel around each form, the translation step, layout settings, grid
// cells and spacers as tables over them.
#include "formchecks.h"
#include "formharness.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace FileForms {

using FormHarness::UiForm;
using FormHarness::uiForm;

// Set up on a plain widget: object name formName, window title, size, every filled combo at
// item 0; two more runs of the translation step change no text, list, choice or state.
QString checkSetupAndTranslation(const UiForm& ui, const QString& formName, const QString& title,
                                 const QSize& size);

// Rows of set-ups on plain widgets: form, title, size, and optionally a combo box with the items
// it must hold, once each and at item 0, after two more runs of the translation step.
void addSetupColumns();
void setupRow(const char* name, const QString& formName, const QString& title, const QSize& size,
              const QString& combo = QString(), const QStringList& items = QStringList());
QString verifySetupRow(const std::function<UiForm(const QString&)>& uiFor);

// The panels of one test, built once through the plug-in and looked up by type name.
class Panels {
public:
    Panels();
    ~Panels(); // where the built types are complete
    // False when a type gives no form.
    bool build(const QStringList& types);
    QWidget* form(const QString& type) const;

private:
    std::map<QString, FormHarness::Built> m_built;
};

// Table-driven checks of the built panels. The _data function calls add...Columns and adds
// rows with the ...Row functions; the test function compares verify...Row with "".
void addPanelColumns();
void panelRow(const QString& type, const QString& formName);
// checkPanel, the translation context and every combo at its first item.
QString verifyPanelRow();

// One setting of a layout, as FormHarness::checkLayout() names it.
void addLayoutColumns();
void layoutRow(const QString& type, const QString& layout, const char* setting, int expected);
QString verifyLayoutRow(const Panels& panels);

void addCellColumns();
void cellRow(const QString& type, const char* name, const char* cell);
QString verifyCellRow(const Panels& panels);

// Spacers as FormHarness::spacers() describes them, each matched by its last words.
void addSpacerColumns();
void spacerRow(const QString& type, const QString& holder, const QStringList& expected);
QString verifySpacerRow(const Panels& panels);

// Typed text and the value the buffer size spin box shows afterwards, for type.
void addBufferSizeColumns();
void bufferSizeRows(const QString& type);
// On a new panel: starts at 1, the typed text gives the value of the row, and neither arrow
// key leaves 1 to 999.
QString verifyBufferSizeRow();

// The buffer size row of the reader forms.
QVector<FormHarness::Fact> bufferSizeFacts();

// A test of a few forms: builds their panels once and runs the table checks above on them.
// The subclass names its forms and gives the rows of each table.
class FormTest : public QObject {
    Q_OBJECT

public:
    // Type name and form object name of each form under test.
    explicit FormTest(QVector<QPair<QString, QString>> forms);
    ~FormTest() override;

protected:
    QWidget* form(const QString& type) const { return m_panels.form(type); }
    // One row per form, columns "type" and "form".
    void addPanelRows() const;
    virtual UiForm uiFor(const QString& formName) const = 0;
    virtual void setupRows() const = 0;
    virtual void layoutRows() const = 0;
    virtual void cellRows() const = 0;
    virtual void spacerRows() const = 0;

private slots:
    void initTestCase();
    void panel_data() { addPanelRows(); }
    void panel();
    void setupAndTranslation_data();
    void setupAndTranslation();
    void layouts_data();
    void layouts();
    void gridCells_data();
    void gridCells();
    void spacerSizes_data();
    void spacerSizes();

private:
    QVector<QPair<QString, QString>> m_forms;
    Panels m_panels;
};

// The panel of typeName: 566 x 321, layout "verticalLayout" (spacing 6, no margins)
// holding only the form widget formName, a child of the panel. Empty when it holds.
QString checkPanel(const QString& typeName, const QString& formName);

// The contexts the form's texts are looked up in while the panel of typeName is
// built (those of Qt's own classes left out); must be {formName}.
QStringList contextsWhileBuilding(const QString& typeName);

} // namespace FileForms
