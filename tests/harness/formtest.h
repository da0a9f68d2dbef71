#pragma once

// The fixture of the form tests. A test names its forms and gives a fact table for each;
// the fixture builds the panels once through the plug-in and checks, for every form:
//   panel                     the panel is 566 x 321, its layout "verticalLayout" (spacing 6,
//                             no margins) holds only the form, a child of the panel named as
//                             the form; the texts are looked up in the form's name as
//                             context; every filled combo shows item 0
//   setUp                     on a plain widget set up by the generated class: the same name,
//                             the size given, the same context, every filled combo at item 0;
//                             two more runs of the translation step change no text, list,
//                             choice or state (so every combo holds its items once)
//   factsOnPanel              each fact on the panel built through the plug-in
//   factsAfterTranslatingTwice  each fact on the plain widget, after two more translations
// and, from the tables of cases() (FormCases), one row per entry; a slot whose tables are empty
// for every form is skipped:
//   spinBoxRanges             each spin box takes its minimum and maximum and nothing beyond
//   radioSetsExclusive        each radio set is exclusive
//   radioSetsIndependent      each ordered pair of sets: clicking one never changes the other
//   codeListItems             each item of a list whose index carries meaning, at its index
//   passwordsStayMasked       typing into a password field never shows the typed text
//   widgetsPlain              every widget enabled, not hidden, without tool tip
//   clicksChangeNothingElse   clicks on the buttons and link labels change nothing else
// Tests add their own cases as further private slots and use the checks of formchecks.h.
#include "formchecks.h"
#include "formharness.h"
#include "sharedfacts.h"

// A test holds what build() returns.
#include <actionitem.h>
#include <updateclasswidget.h>

#include <QList>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <map>

namespace FormHarness {

// A form under test: the action type whose panel shows it (empty for a form no panel shows,
// such as a dialog), its object name, its generated steps, the size set-up gives it (not
// checked when left out) and the combos whose item the panel's own behaviour chooses (left out
// of the item 0 check on the panel only).
struct FormUnderTest {
    QString type;
    QString formName;
    UiForm ui;
    QSize size;
    QStringList panelChoices;
};
template <class Ui>
FormUnderTest underTest(const QString& type, const QString& formName, const QSize& size = QSize(),
                        const QStringList& panelChoices = {})
{
    return {type, formName, uiForm<Ui>(), size, panelChoices};
}

// A list whose item index is what the action is given: a combo box, or "in:" and a radio button
// for the radio buttons of the layout that holds it, in the order they stand there.
struct CodeList {
    QString list;
    QStringList items;
};
// The cases of one form that many forms have, as tables. Each check runs on a new panel unless
// said otherwise.
struct FormCases {
    QVector<SpinRange> ranges;
    // Radio buttons that belong together; every set is exclusive and leaves the others alone.
    QList<QStringList> radioSets;
    // Checked on the panel built once: exactly these items, each at its index.
    QVector<CodeList> codeLists;
    // Line edits that never show what is typed into them, not even while they have focus.
    QStringList passwords;
    // On the panel built once: every widget is enabled, not hidden and without tool tip, but
    // those in notPlain (which the panel's rules may hide or disable); with noInputLimits also
    // no label has a buddy and no line edit limits its input (checkNoInputLimits).
    bool plainWidgets = false;
    QStringList notPlain;
    bool noInputLimits = false;
    // Buttons and link labels (with the targets a click across reports) whose clicks change
    // nothing else in the form (checkClicksChangeNothing).
    QStringList inertButtons;
    QVector<QPair<QString, QStringList>> linkTargets;
};

class FormTest : public QObject {
    Q_OBJECT

public:
    explicit FormTest(QVector<FormUnderTest> forms);
    ~FormTest() override;

protected:
    // The facts of the form under test shown by type (its form name for a form without
    // type), checked on the panel and, after two more translations, on a plain widget.
    virtual QVector<Fact> facts(const QString& type) const = 0;
    // Facts that hold only on the panel (its behaviour set them) or only on the plain widget
    // (the panel's behaviour changes them).
    virtual QVector<Fact> panelFacts(const QString& type) const;
    virtual QVector<Fact> setupFacts(const QString& type) const;
    // The tables of cases of the form under test shown by type; none unless overridden.
    virtual FormCases cases(const QString& type) const;

    // The form of the panel built once for type; with one form under test type may be left out.
    QWidget* form(const QString& type = QString()) const;
    const Built& built(const QString& type = QString()) const;
    const QVector<FormUnderTest>& formsUnderTest() const { return m_forms; }

private slots:
    void initTestCase();
    void panel_data();
    void panel();
    void setUp_data();
    void setUp();
    void factsOnPanel_data();
    void factsOnPanel();
    void factsAfterTranslatingTwice_data();
    void factsAfterTranslatingTwice();
    void spinBoxRanges_data();
    void spinBoxRanges();
    void radioSetsExclusive_data();
    void radioSetsExclusive();
    void radioSetsIndependent_data();
    void radioSetsIndependent();
    void codeListItems_data();
    void codeListItems();
    void passwordsStayMasked_data();
    void passwordsStayMasked();
    void widgetsPlain_data();
    void widgetsPlain();
    void clicksChangeNothingElse_data();
    void clicksChangeNothingElse();

private:
    const FormUnderTest* find(const QString& key) const;
    void addFactRows(bool onPanel) const;
    // The forms with a panel and their cases; tag prefixes a row's tag with the type when
    // several forms are under test.
    QVector<QPair<QString, FormCases>> panelCases() const;
    QByteArray tag(const QString& type, const QString& row) const;

    QVector<FormUnderTest> m_forms;
    std::map<QString, Built> m_built;
};

// The panel of typeName: 566 x 321, layout "verticalLayout" (spacing 6, no margins) holding
// only the form widget formName, a child of the panel. Empty when it holds.
QString checkPanel(const QString& typeName, const QString& formName);
// The contexts the form's texts are looked up in while the panel of typeName is built (those
// of Qt's own classes left out).
QStringList contextsWhileBuilding(const QString& typeName);
// Set up on a plain widget: object name formName, the size (when valid), texts looked up in
// formName only, every filled combo at item 0; two more runs of the translation step change
// no text, list, choice or state.
QString checkSetUp(const UiForm& ui, const QString& formName, const QSize& size = QSize());

// Tables that many form tests fill. The _data function adds the columns and rows; the test
// function compares the verify... result with "" (FORM_VERIFY).

// Columns (spin box, minimum, maximum): checkRange on the panel of type.
void addRangeColumns();
QString verifyRangeOnPanel(const QString& type);

// One row per radio set: checkRadioSets on the panel.
void addRadioSets(const QList<QStringList>& sets);
QString verifyRadioSetsOnPanel(const QString& type);

// Rows of a group of the panel of type that must match a group of a landed form's panel
// (checkGroupsAlike); row names the row.
struct AlikeGroups {
    const char* row;
    QString type;
    QString group;
    QString landedType;
    QString landedGroup;
    QStringList leftOut;
    QStringList textless;
};
void addAlikeGroupRows(const QVector<AlikeGroups>& rows);
QString verifyAlikeGroups();

// Rows of (type, combo, index): checkChoiceChangesNothing.
struct Choice {
    QString type;
    QString combo;
    int index;
};
void addChoiceRows(const QVector<Choice>& rows);
QString verifyChoiceChangesNothing();

// Rows "after set-up" (0) and "after two more translations" (2) of column extraTranslations.
void addTranslationRuns();

// Typed text and the value the buffer size spin box shows afterwards, for type: on a new panel
// it starts at 1, the typed text gives the row's value, the arrow keys keep it in 1 to 999.
void addBufferSizeColumns();
void addBufferSizeRows(const QString& type);
QString verifyBufferSizeRow();

// One setting of a layout (checkLayout's key and a number), a grid cell (gridCell), the
// spacers of a layout (checkSpacers), on the panel of the row's type.
void addLayoutSettingColumns();
void addLayoutSetting(const QString& type, const QString& layout, const char* setting,
                      int expected);
void addCellColumns();
void addCell(const QString& type, const char* name, const char* cell);
void addSpacerColumns();
void addSpacers(const QString& type, const QString& holder, const QStringList& expected);
// form is the test's form of the row's type (FormTest::form).
QString verifyLayoutSetting(QWidget* form);
QString verifyCell(QWidget* form);
QString verifySpacers(QWidget* form);
// The row's type, for looking up its form.
QString rowType();

// Every widget of the form is enabled, not hidden and has no tool tip; except names the
// widgets that a panel's own rules may hide or disable.
QString checkPlainWidgets(QWidget* form, const QStringList& except = {});
// Shows the panel of type and, page by page of its tab widget, checks that every named widget
// of the page shown has no tool tip, is enabled and is visible.
QString checkShownWidgetsPlain(const QString& type);
// No label has a buddy and no line edit a validator, an input mask or a maximum length.
QString checkNoInputLimits(QWidget* form);
// Typing into the password field never shows the typed text, not even while it has focus.
QString checkMaskedWhileTyping(QWidget* form, const char* name);

} // namespace FormHarness
