#pragma once

// Checks shared by the file-form tests of this folder: the panel around a form, the translation
// step run on a plain widget, layout settings, grid cells, spacers and spin-box entry, and a
// fixture that runs these as tables over a test's forms.
#include "formharness.h"

#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <map>
#include <memory>

class QSpinBox;
class QWidget;

namespace FormChecks {

// One form's set-up and translation steps, run on a widget the test owns.
struct UiForm {
    std::function<void(QWidget*)> setupUi;
    std::function<void(QWidget*)> retranslateUi;
};

template <class Ui> UiForm uiForm()
{
    auto ui = std::make_shared<Ui>();
    return {[ui](QWidget* w) { ui->setupUi(w); }, [ui](QWidget* w) { ui->retranslateUi(w); }};
}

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

void addLayoutColumns();
void layoutRow(const QString& type, const QString& layout, const char* setting, int expected);
QString verifyLayoutRow(const Panels& panels);

void addCellColumns();
void cellRow(const QString& type, const char* name, const char* cell);
QString verifyCellRow(const Panels& panels);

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

// Every text, title, tab text, combo list and choice, check state, spin value and item-view
// model of the form, keyed by object name.
QMap<QString, QString> snapshot(QWidget* form);

// Clicks each named button with the mouse (showing its tab page first); an empty string when
// every click is taken, a check box toggles, and nothing else in the form changes.
QString clicksChangeNothing(QWidget* form, const QStringList& buttons);
// The same on a new, shown panel of typeName.
QString clicksChangeNothing(const QString& typeName, const QStringList& buttons);

// One setting of a named layout, or of the layout of a named widget: "spacing", "hspacing",
// "vspacing", "left", "top", "right", "bottom", "count". Returns the value, or a message when there
// is no such layout.
QString layoutValue(QWidget* form, const QString& layoutName, const QString& what);

// The grid cell of a widget or a named layout as "row,column,rowSpan,columnSpan",
// or an empty string when it does not stand in a grid.
QString gridCell(QWidget* form, const QString& name);
// What stands in a grid cell of a named layout: a widget's or layout's object name,
// "spacer", or "" for an empty cell.
QString gridItemAt(QWidget* form, const QString& layoutName, int row, int column);

// The spacers of the layout of a named widget (descending into its nested layouts,
// not into child widgets), in layout order, each as "WxH wide" or "WxH tall" by the
// direction in which it expands.
QStringList spacers(QWidget* form, const QString& holder);

// Selects the spin box's text with the keyboard, types text and presses Enter;
// returns the value shown afterwards.
int typeIntoSpinBox(QSpinBox* box, const QString& text);

} // namespace FormChecks
