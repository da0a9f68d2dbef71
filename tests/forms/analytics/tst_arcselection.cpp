// The arc selection group, compared widget by widget between the community detection form,
// which holds every row of it, and the four other graph-mining forms: each differs only in
// its title, the case of ID, the rows it leaves out, the name of the node ID label, and its
// grid's margins and vertical spacing.
#include "formchecks.h"
#include "formharness.h"
#include "sharedfacts.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QGroupBox>
#include <QMap>
#include <QRegularExpression>
#include <QStyle>
#include <QtTest>
#include <map>

using namespace FormHarness;

namespace {

const QString kReferenceType = QStringLiteral("CommunityDetection_teaser");
const QString kReferenceTitle = QStringLiteral("Connections (Arcs) from A to B");
const QString kReferenceMaxLabel = QStringLiteral("label_16");

// What one form's variant changes.
struct Expected {
    SharedFacts::ArcSelection variant;
    int topMargin;
    int bottomMargin;
    int verticalSpacing;
};

const std::map<QString, Expected>& variants()
{
    static const std::map<QString, Expected> v = {
        {"Leadership_teaser",
         {{"Connections (Arcs) from A to B on PIN 0", "ID", false, "label_8", ""}, 3, 5, 3}},
        {"SliceNet_teaser", {{kReferenceTitle, "id", false, "", ""}, 3, 5, 6}},
        {"NodeAnalysis_teaser", {{kReferenceTitle, "id", false, "label_4", ""}, 3, 5, 3}},
        {"SignificanceLevel_teaser", {{kReferenceTitle, "id", false, "label_2", ""}, 3, 5, 6}},
    };
    return v;
}

QString layoutLine(int top, int bottom, int verticalSpacing)
{
    const int side = QApplication::style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    return QStringLiteral("QGridLayout margins=%1,%2,%1,%3 spacing=6,%4")
        .arg(side)
        .arg(top)
        .arg(bottom)
        .arg(verticalSpacing);
}

// The reference group's description as the variant must read: rows it lacks left out and
// the rest moved up, the node ID label renamed, ID written as the variant writes it, and the
// variant's title and grid.
QStringList expectedDescription(const QStringList& reference, const Expected& e)
{
    const SharedFacts::ArcSelection& v = e.variant;
    QStringList kept;
    for (const QStringList& row : SharedFacts::arcSelectionRows(v))
        kept += row;
    static const QRegularExpression item(
        QStringLiteral("^(\\s*)\\[(\\d+),(\\d+),(\\d+),(\\d+)\\] (\\S+)(.*)$"));
    QStringList out;
    QMap<int, int> newRow;
    for (const QString& line : reference) {
        const QRegularExpressionMatch m = item.match(line);
        if (!m.hasMatch()) {
            out << line;
            continue;
        }
        QString name = m.captured(6);
        if (name == kReferenceMaxLabel)
            name = v.maxLabel;
        if (name.isEmpty() || !kept.contains(name))
            continue;
        const int row = m.captured(2).toInt();
        if (!newRow.contains(row))
            newRow.insert(row, newRow.size());
        QString rest = m.captured(7);
        if (name == QLatin1String("label_5") || name == QLatin1String("label_6"))
            rest.replace(QLatin1String("text=Column with ID"),
                         QLatin1String("text=Column with ") + v.idCase);
        out << QStringLiteral("%1[%2,%3,%4,%5] %6%7")
                   .arg(m.captured(1))
                   .arg(newRow.value(row))
                   .arg(m.captured(3), m.captured(4), m.captured(5), name, rest);
    }
    if (out.size() >= 2) {
        out[0].replace(QLatin1String("title=") + kReferenceTitle,
                       QLatin1String("title=") + v.title);
        out[1] = QLatin1Char(' ') + layoutLine(e.topMargin, e.bottomMargin, e.verticalSpacing);
    }
    return out;
}

// The first line where two descriptions differ, for the failure message.
QString firstDifference(const QStringList& actual, const QStringList& expected)
{
    for (int i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        const QString a = actual.value(i, QStringLiteral("(none)"));
        const QString b = expected.value(i, QStringLiteral("(none)"));
        if (a != b)
            return QStringLiteral("line %1:\n  %2\nexpected\n  %3").arg(i).arg(a, b);
    }
    return QString();
}

} // namespace

class TestArcSelection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const QString& type : QStringList{kReferenceType} + variantTypes()) {
            m_built[type] = build(type);
            QVERIFY2(m_built[type].form, qPrintable(type));
            QVERIFY2(group(type), qPrintable(type));
        }
    }

    // The reference holds all seven rows, in the grid the community detection form gives it.
    void referenceHoldsEveryRow()
    {
        const QStringList lines = describe(group(kReferenceType));
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines[1], QLatin1Char(' ') + layoutLine(5, 3, 3));
        QStringList names;
        static const QRegularExpression item(QStringLiteral("^\\s*\\[[\\d,]+\\] (\\S+)"));
        for (const QString& line : lines) {
            const QRegularExpressionMatch m = item.match(line);
            if (m.hasMatch())
                names << m.captured(1);
        }
        QCOMPARE(names, (QStringList{"label_5", "pbA", "label_12", "pbAInNet", "label_6", "pbB",
                                     "label_13", "pbBInNet", "label_7", "pbWeight", "label_16",
                                     "sbMaxNodeIdx", "cbSelfLoop"}));
    }

    void variantDiffersOnlyWhereItShould_data()
    {
        QTest::addColumn<QString>("type");
        for (const QString& type : variantTypes())
            QTest::newRow(qPrintable(type)) << type;
    }
    void variantDiffersOnlyWhereItShould()
    {
        QFETCH(QString, type);
        const QStringList expected =
            expectedDescription(describe(group(kReferenceType)), variants().at(type));
        const QStringList actual = describe(group(type));
        const QString difference = firstDifference(actual, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The community columns of the leadership form are selectors like the arc selectors.
    void communitySelectorsAreArcSelectors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("node") << "pbNodeID";
        QTest::newRow("community") << "pbCommunityID";
    }
    void communitySelectorsAreArcSelectors()
    {
        QFETCH(QString, name);
        QWidget* leadership = m_built.at("Leadership_teaser").form;
        auto* selector = leadership->findChild<QWidget*>(name);
        QVERIFY(selector);
        QCOMPARE(describe(selector), describe(group(kReferenceType)->findChild<QWidget*>("pbA")));
    }

private:
    static QStringList variantTypes()
    {
        QStringList types;
        for (const auto& v : variants())
            types << v.first;
        return types;
    }
    QGroupBox* group(const QString& type) const
    {
        return m_built.at(type).form->findChild<QGroupBox*>("groupBox");
    }

    std::map<QString, Built> m_built;
};

QTEST_MAIN(TestArcSelection)
#include "tst_arcselection.moc"
