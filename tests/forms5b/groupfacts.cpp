#include "groupfacts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QSizePolicy>
#include <QStyle>
#include <QWidget>

namespace GroupFacts {

QVector<Fact> join(std::initializer_list<QVector<Fact>> lists)
{
    QVector<Fact> all;
    for (const QVector<Fact>& list : lists)
        all += list;
    return all;
}

QVector<Fact> scrollArea(const QString& name, const QString& page, bool horizontalBarOff)
{
    QVector<Fact> facts{
        {name, "QScrollArea", "parent", page},
        {name, "QScrollArea", "frameShape", "NoFrame"},
        {name, "QScrollArea", "widgetResizable", true},
    };
    if (horizontalBarOff)
        facts.append({name, "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"});
    return facts;
}

QVector<Fact> fileNameRow(const QString& labelText, const QString& parent)
{
    return {
        {"label", "QLabel", "text", labelText},
        {"label", "QLabel", "parent", parent},
        {"leFilename", "QLineEdit", "text", ""},
        {"leFilename", "QLineEdit", "parent", parent},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"pbBrowse", "QPushButton", "parent", parent},
    };
}

QVector<Fact> downloadRow(const QString& parent)
{
    return {
        {"wWeb", "QWidget", "parent", parent},
        {"pbDownload", "QPushButton", "text", " Download Destination File "},
        {"pbDownload", "QPushButton", "parent", "wWeb"},
        {"pbDownload", "QPushButton", "layoutName", "layWeb"},
        {"pbDownload", "QPushButton", "layoutOrder", QStringList{"<spacer>", "pbDownload"}},
    };
}

QVector<Fact> writerCheckBoxes(const QString& collisionText, const QString& parent)
{
    return {
        {"cbCheckNameCollision", "QCheckBox", "text", collisionText},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbCheckNameCollision", "QCheckBox", "parent", parent},
        {"cbCreateDir", "QCheckBox", "text", "Create ouput directory if it does not exists"},
        {"cbCreateDir", "QCheckBox", "checked", false},
        {"cbCreateDir", "QCheckBox", "parent", parent},
    };
}

QVector<Fact> columnSelection(const QString& group)
{
    return {
        {group, "QGroupBox", "title", "Column Selection"},
        {"rbProcessAllColumns", "QRadioButton", "text", "Write all columns"},
        {"rbProcessAllColumns", "QRadioButton", "checked", true},
        {"rbProcessAllColumns", "QRadioButton", "parent", group},
        {"rbProcessSelectedColumns", "QRadioButton", "text", "Write only these columns:"},
        {"rbProcessSelectedColumns", "QRadioButton", "checked", false},
        {"pbColumnSelectionList", "QPushButton", "text", "..."},
        {"pbColumnSelectionList", "QPushButton", "parent", group},
    };
}

QVector<Fact> rowSelection(const QString& group)
{
    return {
        {group, "QGroupBox", "title", "Row Selection"},
        {"rbWriteAllRows", "QRadioButton", "text", "Write all rows"},
        {"rbWriteAllRows", "QRadioButton", "checked", true},
        {"rbWriteAllRows", "QRadioButton", "parent", group},
        {"rbWriteSelectedRows", "QRadioButton", "text", "Write only the rows where"},
        {"rbWriteSelectedRows", "QRadioButton", "checked", false},
        {"pbTestVar", "QPushButton", "text", ""},
        {"pbTestVar", "QPushButton", "styleSheet", whiteButton},
        {"lblEqualTo", "QLabel", "text", "is equal to:"},
        {"leEqualValue", "QLineEdit", "text", ""},
        {"leEqualValue", "QLineEdit", "parent", group},
    };
}

QVector<Fact> fileSplitting(const QString& group, const QString& kind)
{
    return {
        {group, "QGroupBox", "title", kind + " file splitting"},
        {"rbOneFile", "QRadioButton", "text", "Create one " + kind + " File (do not split)"},
        {"rbOneFile", "QRadioButton", "checked", true},
        {"rbOneFile", "QRadioButton", "parent", group},
        {"rbSplitOnVariable", "QRadioButton", "text",
         "Split into several " + kind + " files based on the variable:"},
        {"rbSplitOnVariable", "QRadioButton", "checked", false},
        {"pbSplitVariable", "QPushButton", "text", ""},
        {"pbSplitVariable", "QPushButton", "styleSheet", whiteButton},
        {"pbSplitVariable", "QPushButton", "parent", group},
    };
}

namespace {

// The first row of a date group: its label and a column selector button that spans
// buttonColumns columns.
QVector<Fact> columnsRow(const QString& group, const QString& title, const QString& label,
                         const QString& text, const QString& button, int buttonColumns)
{
    return {
        {group, "QGroupBox", "title", title},
        {label, "QLabel", "text", text},
        {label, "QLabel", "cell", "0,0,1,1"},
        {button, "QPushButton", "text", ""},
        {button, "QPushButton", "styleSheet", whiteButton},
        {button, "QPushButton", "parent", group},
        {button, "QPushButton", "cell", QStringLiteral("0,1,1,%1").arg(buttonColumns)},
    };
}

} // namespace

QVector<Fact> stringDateGroup(const StringDates& g)
{
    const QStringList dateFormats{
        "User-Specifed format:",         "System Date Format (short)",
        "System Date Format (long)",     "System Time Format (short)",
        "System Time Format (long)",     "System Date-Time Format (short)",
        "System Date-Time Format (long)"};
    return columnsRow(g.group, g.title, g.columnsLabel, g.columnsText, g.button, 2) +
           QVector<Fact>{
               {g.formatLabel, "QLabel", "text", g.formatText},
               {g.formatLabel, "QLabel", "cell", "1,0,1,1"},
               {g.combo, "QComboBox", "items", dateFormats},
               {g.combo, "QComboBox", "currentIndex", 0},
               {g.combo, "QComboBox", "editable", false},
               {g.combo, "QComboBox", "parent", g.group},
               {g.combo, "QComboBox", "cell", "1,1,1,1"},
               {g.lineEdit, "QLineEdit", "text", ""},
               {g.lineEdit, "QLineEdit", "parent", g.group},
               {g.lineEdit, "QLineEdit", "cell", "1,2,1,1"},
           };
}

QVector<Fact> elapsedTimeGroup(const ElapsedTimes& g)
{
    const QString note = QStringLiteral("(Format is \"yyyyMMdd hh:mm:ss\")  ");
    return columnsRow(g.group, g.title, g.columnsLabel, g.columnsText, g.button, 1) +
           QVector<Fact>{
               {g.unitLabel, "QLabel", "text", "Elapsed Time Unit:"},
               {g.unitLabel, "QLabel", "cell", "1,0,1,1"},
               {g.unitLabel, "QLabel", "sizePolicy",
                QVariant::fromValue(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred))},
               {g.combo, "QComboBox", "items",
                QStringList{"second", "minute", "hour", "day", "week"}},
               {g.combo, "QComboBox", "currentIndex", 0},
               {g.combo, "QComboBox", "editable", false},
               {g.combo, "QComboBox", "parent", g.group},
               {g.combo, "QComboBox", "layoutOrder", QStringList{g.combo, "<spacer>"}},
               {g.referenceLabel, "QLabel", "text", "Reference Time:"},
               {g.referenceLabel, "QLabel", "cell", "2,0,1,1"},
               {g.lineEdit, "QLineEdit", "text", ""},
               {g.lineEdit, "QLineEdit", "parent", g.group},
               {g.lineEdit, "QLineEdit", "layoutOrder", QStringList{g.lineEdit, g.note}},
               {g.note, "QLabel", "text", note},
           };
}

namespace {

QLayout* holdingLayout(QLayout* layout, QWidget* w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i)->widget() == w)
            return layout;
        if (QLayout* inner = holdingLayout(layout->itemAt(i)->layout(), w))
            return inner;
    }
    return nullptr;
}

} // namespace

QString checkLayout(QWidget* form, const LayoutFact& fact)
{
    QWidget* w = form->objectName() == fact.owner ? form : form->findChild<QWidget*>(fact.owner);
    if (!w)
        return fact.owner + ": no such widget";
    QLayout* layout =
        fact.holding ? (w->parentWidget() ? holdingLayout(w->parentWidget()->layout(), w) : nullptr)
                     : w->layout();
    if (!layout)
        return fact.owner + ": no layout";
    const QString where = fact.owner + (fact.holding ? " (holding)" : " (own)");
    if (QLatin1String(layout->metaObject()->className()) != fact.className)
        return QStringLiteral("%1: layout %2, expected %3")
            .arg(where, QLatin1String(layout->metaObject()->className()), fact.className);

    QStyle* style = w->style();
    auto want = [](int value, int byDefault) { return value < 0 ? byDefault : value; };
    QStringList wrong;
    const QMargins m = layout->contentsMargins();
    const QMargins expected(want(fact.left, style->pixelMetric(QStyle::PM_LayoutLeftMargin)),
                            want(fact.top, style->pixelMetric(QStyle::PM_LayoutTopMargin)),
                            want(fact.right, style->pixelMetric(QStyle::PM_LayoutRightMargin)),
                            want(fact.bottom, style->pixelMetric(QStyle::PM_LayoutBottomMargin)));
    if (m != expected)
        wrong << QStringLiteral("margins %1,%2,%3,%4, expected %5,%6,%7,%8")
                     .arg(m.left())
                     .arg(m.top())
                     .arg(m.right())
                     .arg(m.bottom())
                     .arg(expected.left())
                     .arg(expected.top())
                     .arg(expected.right())
                     .arg(expected.bottom());
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        const int h = want(fact.spacing, style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
        const int v =
            want(fact.verticalSpacing, style->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
        if (grid->horizontalSpacing() != h || grid->verticalSpacing() != v)
            wrong << QStringLiteral("spacing %1,%2, expected %3,%4")
                         .arg(grid->horizontalSpacing())
                         .arg(grid->verticalSpacing())
                         .arg(h)
                         .arg(v);
    } else {
        const int s = want(fact.spacing, style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
        if (layout->spacing() != s)
            wrong << QStringLiteral("spacing %1, expected %2").arg(layout->spacing()).arg(s);
    }
    return wrong.isEmpty() ? QString() : where + ": " + wrong.join(QStringLiteral("; "));
}

namespace {

void collectSpacers(QLayout* layout, QStringList& out)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QSpacerItem* spacer = item->spacerItem()) {
            // The form builder gives the cross direction of a spacer the policy Minimum.
            const QSizePolicy policy = spacer->sizePolicy();
            const bool horizontal = policy.verticalPolicy() == QSizePolicy::Minimum &&
                                    policy.horizontalPolicy() != QSizePolicy::Minimum;
            const QSizePolicy::Policy along =
                horizontal ? policy.horizontalPolicy() : policy.verticalPolicy();
            const char* name = along == QSizePolicy::Expanding   ? "Expanding"
                               : along == QSizePolicy::Preferred ? "Preferred"
                               : along == QSizePolicy::Fixed     ? "Fixed"
                                                                 : "Other";
            out << QStringLiteral("%1 %2 %3x%4")
                       .arg(horizontal ? "H" : "V", name)
                       .arg(spacer->sizeHint().width())
                       .arg(spacer->sizeHint().height());
        } else {
            collectSpacers(item->layout(), out);
        }
    }
}

} // namespace

QStringList spacers(QWidget* form, const QString& owner)
{
    QWidget* w = form->objectName() == owner ? form : form->findChild<QWidget*>(owner);
    QStringList out;
    if (w)
        collectSpacers(w->layout(), out);
    return out;
}

QString checkSpacers(QWidget* form, const QString& owner, const QStringList& expected)
{
    const QStringList actual = spacers(form, owner);
    bool same = actual.size() == expected.size();
    for (int i = 0; same && i < actual.size(); ++i)
        same = actual[i].startsWith(expected[i]);
    if (same)
        return {};
    return QStringLiteral("%1: spacers [%2], expected [%3]")
        .arg(owner, actual.join(QStringLiteral("; ")), expected.join(QStringLiteral("; ")));
}

QString checkRadioSets(QWidget* form, const QVector<QStringList>& sets)
{
    for (const QStringList& set : sets) {
        const QString problem = FormHarness::checkExclusive(form, set);
        if (!problem.isEmpty())
            return problem;
    }
    for (int i = 0; i < sets.size(); ++i) {
        for (int j = 0; j < sets.size(); ++j) {
            if (i == j)
                continue;
            const QString problem = FormHarness::checkIndependent(form, sets[i], sets[j]);
            if (!problem.isEmpty())
                return problem;
        }
    }
    return {};
}

} // namespace GroupFacts
