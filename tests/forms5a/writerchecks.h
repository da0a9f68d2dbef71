#pragma once

// Checks that the writer form tests share. Each returns an empty string when it
// holds, otherwise what went wrong.
#include "formharness.h"

#include <QPair>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <algorithm>

class QComboBox;
class QLabel;

namespace WriterChecks {

// One fact about where a widget sits, as a user sees the form:
//   "grid"    "row column rowspan colspan" in the grid of its parent widget
//   "policy"  "horizontal vertical hstretch vstretch" of its size policy
//   "layout"  "spacing top bottom" of its own layout ("d" stands for the style's default margin)
//   "lastItem" the last item of its own layout: "vertical spacer", "horizontal spacer" or an
//             object name, then "row column rowspan colspan" in a grid
struct Shape {
    QString widget;
    QByteArray aspect;
    QString expected;
};
// Adds one data row per shape; the test function then calls verifyShape.
void addShapeColumns();
void addShapes(const QVector<Shape>& shapes);
QString verifyShape(QWidget* form);

// Each combo holds exactly its list and shows its first item (or none when empty).
QString checkLists(const QVector<QPair<QComboBox*, QStringList>>& lists);

// The label's anchors carry exactly these targets and captions, in order.
QString checkLinks(const QLabel* label, const QStringList& targets, const QStringList& captions);

// Each set is exclusive, and clicking one set's buttons never changes another's.
QString checkRadioSets(QWidget* form, const QVector<QStringList>& sets);

// Builds typeName's panel, clicks across each label and on each button, and
// checks that the labels report exactly their targets and the form stays as it was.
QString checkClicksChangeNothing(const QString& typeName,
                                 const QVector<QPair<QString, QStringList>>& labelTargets,
                                 const QStringList& buttons);

// The translation contexts that Ui's set-up looks up, without Qt's own classes.
template <class Ui> QStringList formContexts()
{
    FormHarness::ContextRecorder recorder;
    Ui ui;
    QWidget w;
    ui.setupUi(&w);
    QStringList contexts = recorder.contexts();
    contexts.erase(std::remove_if(contexts.begin(), contexts.end(),
                                  [](const QString& c) { return c.startsWith(QLatin1Char('Q')); }),
                   contexts.end());
    return contexts;
}

} // namespace WriterChecks
