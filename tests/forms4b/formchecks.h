#pragma once

// Checks shared by the file-form tests of this folder: the panel around a form,
// the translation step run on a plain widget, layout settings and spin-box entry.
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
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

// The panel of typeName: 566 x 321, layout "verticalLayout" (spacing 6, no margins)
// holding only the form widget formName, a child of the panel. Empty when it holds.
QString checkPanel(const QString& typeName, const QString& formName);

// The contexts the form's texts are looked up in while the panel of typeName is
// built (those of Qt's own classes left out); must be {formName}.
QStringList contextsWhileBuilding(const QString& typeName);

// Every text, title, tab text, combo list and choice, check state and spin value of
// the form, keyed by object name.
QMap<QString, QString> snapshot(QWidget* form);

// Clicks each named push button with the mouse (showing its tab page first); an empty
// string when no click changes anything in the form.
QString clicksChangeNothing(QWidget* form, const QStringList& buttons);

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
