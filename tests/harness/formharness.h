#pragma once

// Builds panels through the real plug-in and checks tables of facts about their
// widgets. Form tests describe each form by a table of
// (object name, class, property, expected value) rows.
#include <QStringList>
#include <QTranslator>
#include <QVariant>
#include <QVector>
#include <memory>

class ActionItem;
class BrivantoPluginInterface;
class QLayout;
class QWidget;
class UpdateClassWidget;

namespace FormHarness {

// One fact about a widget of a form. Besides the Qt properties of the widget's
// class, property may name these:
//   "items"        the texts of a combo box, as a QStringList
//   "tabs"         the page titles of a tab widget, as a QStringList
//   "pages"        the page object names of a tab or stacked widget, as a QStringList
//   "parent"       the object name of the nearest named ancestor
//   "visibleTo"    whether the widget is visible once the form is shown
//   "cell"         "row,column,rowSpan,columnSpan" of the widget in its grid layout
//   "layoutOrder"  the items of the layout that holds the widget, in order: widgets and
//                  layouts by object name, spacers as "<spacer>"
//   "layoutName"   the object name of the layout that holds the widget
// An enum property compares with the name of its value ("Password").
struct Fact {
    QString objectName;
    QString className;
    QByteArray property;
    QVariant expected;
};

// The plug-in, loaded once from the build; fails the test when it cannot be loaded.
BrivantoPluginInterface* plugin();
// A new prototype of typeName from the catalogue, or null.
std::unique_ptr<ActionItem> prototype(const QString& typeName);

struct Built {
    std::unique_ptr<ActionItem> action;
    std::unique_ptr<UpdateClassWidget> panel;
    QWidget* form = nullptr; // the panel's only child widget
};
// Builds the panel of typeName through the catalogue.
Built build(const QString& typeName);

// The layout that holds w among the items of its parent's layouts, or null.
QLayout* holdingLayout(QWidget* w);

// Adds one data row per fact; the test function then calls verifyFact.
void addFactColumns();
void addFacts(const QVector<Fact>& facts);
// Checks the current data row's fact on form. Returns an empty string when it holds.
QString verifyFact(QWidget* form);
QString checkFact(QWidget* form, const Fact& fact);

// Clicks each radio button in turn; an empty string when each click leaves
// exactly that button of the set checked.
QString checkExclusive(QWidget* form, const QStringList& radioNames);
// An empty string when clicking the buttons of one set never changes the other's.
QString checkIndependent(QWidget* form, const QStringList& first, const QStringList& second);
// Checks that the spin box (or double spin box) name accepts minimum and maximum, and
// that neither the arrow keys nor typed text take it outside; restores its value.
QString checkRange(QWidget* form, const QString& name, double minimum, double maximum);
// An empty string when every combo box with items shows item 0, but those named in except.
QString checkCombosAtFirstItem(QWidget* form, const QStringList& except = {});

// Records the context of every text looked up while it is installed.
class ContextRecorder : public QTranslator {
public:
    ContextRecorder();
    ~ContextRecorder() override;
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
    QStringList contexts() const;

private:
    mutable QStringList m_contexts;
};

} // namespace FormHarness
