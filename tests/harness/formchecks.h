#pragma once

// Checks that the form tests share beyond single facts: layouts, spacers, grid cells, size
// policies, radio sets, buttons that must change nothing, link labels, combo lists, the
// translation step run again, and a description of a widget tree that compares the groups
// two forms share. Each check returns an empty string when it holds, else what differs.
#include "formharness.h"

#include <QPair>
#include <QSizePolicy>
#include <QStringList>
#include <QTranslator>
#include <QVector>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>

class QAbstractSpinBox;
class QDoubleSpinBox;
class QLabel;
class QLayout;
class QSpinBox;

// Fails the test with the fault that expr returns, if any.
#define FORM_VERIFY(expr)                                                                          \
    do {                                                                                           \
        const QString fault_ = (expr);                                                             \
        QVERIFY2(fault_.isEmpty(), qPrintable(fault_));                                            \
    } while (false)

namespace FormHarness {

// A spin box (or double spin box) and the range it takes.
struct SpinRange {
    QString name;
    double minimum;
    double maximum;
};

// The style sheet of the white column selector buttons of many forms.
extern const char whiteButtonStyle[];

// A size policy as the expected value of a "sizePolicy" fact.
QVariant policy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical, int hStretch = 0,
                int vStretch = 0);
// "Fixed Preferred 0 0": horizontal and vertical policy, horizontal and vertical stretch.
QString sizePolicyText(const QWidget* widget);

// A layout is named by its object name, by the object name of the widget whose own layout it
// is, or by "in:" and the object name of a widget it holds.
QLayout* findLayout(QWidget* form, const QString& name);

// Checks the settings of a layout, given as blank-separated key=value pairs:
//   class                      the layout's class, such as QGridLayout
//   spacing                    QLayout::spacing() (-1 for a grid whose spacings differ)
//   hspacing, vspacing         a grid's horizontal or vertical spacing; a box's spacing
//   margins                    "left,top,right,bottom"
//   left, top, right, bottom   one margin
//   count                      the number of items
//   last                       the last item: object name, "hspacer" or "vspacer", followed in
//                              a grid by "@row,column,rowSpan,columnSpan"
// A spacing or margin may be "d", the style's default, and "*" stands for any value.
QString checkLayout(QWidget* form, const QString& name, const QString& settings);

// The spacers of a layout and of the layouts nested in it (not those of child widgets), in
// order, each as "1,1,1,1 171x20 Expanding/Minimum": its cell in a grid or its index in a box,
// its size hint, its horizontal and vertical policy.
QStringList spacers(QLayout* layout);
QStringList spacers(QWidget* form, const QString& layoutName);
// As many spacers as expected, each ending in the words of its entry: "Expanding/Minimum",
// "40x20 Expanding/Minimum" or the whole description.
QString checkSpacers(QWidget* form, const QString& layoutName, const QStringList& expected);

// A layout's settings and spacers, for tables of layouts.
struct LayoutFact {
    QString layout;
    QString settings;
    QStringList spacers;
};
// One data row per layout; the test function then calls verifyLayoutFact.
void addLayoutFacts(const QVector<LayoutFact>& facts);
QString verifyLayoutFact(QWidget* form);

// "row,column,rowSpan,columnSpan" of the widget or layout named name in the grid that holds it,
// or an empty string when no grid holds it directly. "in:" and a widget's name stand for the
// layout that holds that widget.
QString gridCell(QWidget* form, const QString& name);
// What stands in a cell of the grid named gridName: an object name, "spacer", or an empty string
// for an empty cell.
QString gridItemAt(QWidget* form, const QString& gridName, int row, int column);

// Each set exclusive; then, with every set moved off its start choice, clicking the buttons of
// one set never changes another's.
QString checkRadioSets(QWidget* form, const QVector<QStringList>& sets);

// No widget of the form has a tool tip.
QString checkNoToolTips(QWidget* form);

// The contexts the recorder saw, without those of Qt's own classes (QTabBar, QGuiApplication).
QStringList formContexts(const ContextRecorder& recorder);
// The same for the texts that step looks up.
QStringList formContexts(const std::function<void()>& step);

// Each named combo box holds exactly its items, in order, and shows the first (none when empty).
QString checkComboItems(QWidget* form, const QVector<QPair<QString, QStringList>>& lists);

// Selects the spin box's text with the keyboard, types text and presses Return; returns the value
// shown afterwards.
int typeIntoSpinBox(QSpinBox* box, const QString& text);
double typeIntoSpinBox(QDoubleSpinBox* box, const QString& text);
// The value a spin box or double spin box shows after starting at from and taking presses arrow
// keys (up when positive, down when negative).
double afterArrows(QAbstractSpinBox* box, double from, int presses);

// While it lives, translates every text looked up in one context into "[text]".
class BracketTranslator : public QTranslator {
public:
    explicit BracketTranslator(const QString& context);
    ~BracketTranslator() override;
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

private:
    QString m_context;
};
// Builds the panel of type while only context formName is translated. Empty when the window
// title and every non-empty text, group title, tab title and combo item show their
// translation, and no style sheet was taken for a text.
QString checkEveryTextTranslated(const QString& type, const QString& formName);

// Empty when the button name shows the icon that the host's resources hold at path.
QString checkIcon(const QWidget* form, const QString& name, const QString& path);
// Empty when the label name shows the pixmap that the host's resources hold at path.
QString checkPixmap(const QWidget* form, const QString& name, const QString& path);

// The link anchors of a label's rich text, in reading order.
struct Link {
    QString target;
    QString caption;
};
QVector<Link> links(const QLabel* label);
// The label's anchors carry exactly these targets and captions.
QString checkLinks(const QLabel* label, const QStringList& targets, const QStringList& captions);
// Clicks across the label along its middle line; each distinct target reported, in order.
QStringList clickedTargets(QLabel* label);

// Builds and shows the panel of typeName, clicks across each label, which must report exactly its
// targets, then clicks each button with the mouse, on its tab page. Empty when each click is
// taken, a checkable button toggles, no dialog or window opens and nothing else in the form
// changes (as describe() sees it).
QString checkClicksChangeNothing(const QString& typeName, const QStringList& buttons,
                                 const QVector<QPair<QString, QStringList>>& labelTargets = {});

// A disabled check box of the panel of typeName keeps its state under a click, and nothing else
// in the form changes.
QString checkClickOnDisabledBox(const QString& typeName, const QString& name, bool checked);
// On a new panel of typeName, choosing item index of combo with the keyboard shows it and
// changes nothing else in the form.
QString checkChoiceChangesNothing(const QString& typeName, const QString& combo, int index);
// The group of the panel of typeName matches the group landedGroup of the panel of landedType
// widget for widget (object names aside), once the widgets named in leftOut and the texts of
// those named in textless are set aside.
QString checkGroupsAlike(const QString& typeName, const QString& group, const QString& landedType,
                         const QString& landedGroup, const QStringList& leftOut = {},
                         const QStringList& textless = {});
// Shows the tab pages that hold w.
void showPagesOf(QWidget* form, QWidget* w);
// The texts of a list: the items of a combo box, or with "in:" and a radio button the texts of
// the radio buttons of the layout that holds it, in the order they stand there.
QStringList listTexts(QWidget* form, const QString& list);

// One fact about where a widget sits, as a user sees the form:
//   "grid"     "row,column,rowSpan,columnSpan" in the grid that holds it ("in:" and its name: the
//              cell of the row layout that holds it)
//   "policy"   "horizontal vertical hstretch vstretch" of its size policy
//   "layout"   settings of its own layout, as checkLayout() reads them
//   "lastItem" the last item of its own layout, as checkLayout() reads "last"
struct Shape {
    QString widget;
    QByteArray aspect;
    QString expected;
};
// One data row per shape; the test function then calls verifyShape.
void addShapeColumns();
void addShapes(const QVector<Shape>& shapes);
QString verifyShape(QWidget* form);

// After the translation steps: the form's name and size, each combo holding exactly its list
// once and showing its first item, no other combo, and the first page of `tabWidget` shown.
QString checkRetranslated(QWidget* form, const QString& name, const QSize& size,
                          const QVector<QPair<QString, QStringList>>& lists);

// How describe() writes a widget tree.
struct Description {
    bool texts = true;       // texts, titles, tab texts and combo items
    bool objectNames = true; // object names of the widgets below the root
    // true: the root and its layout tree, with grid cells, margins, spacings and spacers;
    // false: one line per widget below the root, in creation order, starting with its name.
    bool layoutTree = true;
    QStringList textless; // widgets whose texts are left out
    QStringList leftOut;  // widgets whose lines are left out
};
// Class, size constraints, size policy, style sheet, enabled and hidden state of each widget, and
// by class check state, icon, alignment, text format, items, choice, range, value and model.
QStringList describe(const QWidget* root, const Description& how = Description());
// A layout's line in such a description: "QGridLayout margins=9,5,9,0 spacing=6,3".
QString layoutText(const QLayout* layout);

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
// A plain widget set up by ui, whose translation step then ran extraTranslations more times.
std::unique_ptr<QWidget> buildDirect(const UiForm& ui, int extraTranslations);

// A form built on a plain widget by its generated class, whose translation step then ran
// extraTranslations more times, as a host does when the language changes.
template <class Ui> struct Direct {
    explicit Direct(int extraTranslations = 0)
    {
        ui.setupUi(&widget);
        for (int i = 0; i < extraTranslations; ++i)
            ui.retranslateUi(&widget);
    }
    Ui ui;
    QWidget widget;
};

} // namespace FormHarness
