// The column swap form: columns A and B and the other columns to swap.
#include "formtest.h"
#include "ui_interface_actionswapab.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QtTest>

using namespace FormHarness;

namespace {

const QString kType = QStringLiteral("SwapAB_teaser");

} // namespace

// This class adds no test slots of its own: it gives FormTest the form with its type key, name and
// size, and the two overrides supply the data to check.
class TestSwapAB : public FormTest {
    Q_OBJECT

public:
    TestSwapAB()
        : FormTest({underTest<Ui::Interface_ActionSwapAB>(kType, "Interface_ActionSwapAB",
                                                          QSize(400, 300))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override
    {
        QVector<Fact> f = {
            {"Interface_ActionSwapAB", "", "windowTitle", "Interface_ActionSwapAB"},
            {"label", "QLabel", "text", "Column A:"},
            {"label_2", "QLabel", "text", "Column B:"},
            {"label_3", "QLabel", "text", "Other columns to Swap:"},
        };
        // The three selector buttons share two facts, so the loop adds 3 x 2 = 6 rows to the four
        // above, ten in all. The texts are expected to be empty.
        for (const char* name : {"pbA", "pbB", "pbToSwap"}) {
            f.append({name, "QPushButton", "text", ""});
            f.append({name, "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
        }
        return f;
    }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Every widget starts enabled and shown, and none has a tool tip.
        c.plainWidgets = true;
        // These are the same three names as in the loop in facts(), so a renamed button must
        // change in both places.
        c.inertButtons = QStringList{"pbA", "pbB", "pbToSwap"};
        return c;
    }

private slots:
};

QTEST_MAIN(TestSwapAB)
#include "tst_swapab.moc"
