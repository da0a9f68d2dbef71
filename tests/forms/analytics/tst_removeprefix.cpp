// The prefix removal form: the columns to process and the prefix to remove.
#include "formtest.h"
#include "ui_interface_removeprefix.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QtTest>

using namespace FormHarness;

namespace {

// Describes a two-field form to FormTest by property rows and behaviour cases, and adds one slot
// for text entered by the user. That slot works on a Direct instance, since it needs the generated
// ui object to run the translation a second time.
const QString kType = QStringLiteral("RemovePrefix_teaser");

} // namespace

class TestRemovePrefix : public FormTest {
    Q_OBJECT

public:
    TestRemovePrefix()
        : FormTest({underTest<Ui::Interface_removePrefix>(kType, "Interface_removePrefix",
                                                          QSize(400, 300))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override
    {
        // The column button shows "..." here, and the prefix field must keep the Normal echo mode
        // so that the typed prefix stays readable.
        return {
            {"Interface_removePrefix", "", "windowTitle", "Interface_removePrefix"},
            {"label", "QLabel", "text", "Columns to process:"},
            {"pbColumnsToProcess", "QPushButton", "text", "..."},
            {"pbColumnsToProcess", "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()},
            {"label_2", "QLabel", "text", "Prefix to remove:"},
            {"lePrefix", "QLineEdit", "text", ""},
            {"lePrefix", "QLineEdit", "echoMode", "Normal"},
        };
    }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Every widget starts enabled and shown, and none has a tool tip.
        c.plainWidgets = true;
        c.inertButtons = QStringList{"pbColumnsToProcess"};
        return c;
    }

private slots:
    // A typed prefix survives another translation.
    void typedPrefixStays()
    {
        Direct<Ui::Interface_removePrefix> direct;
        direct.ui.lePrefix->setText("ID_");
        // retranslateUi sets the form's fixed texts again, as after a language change. If it also
        // set the text of lePrefix, the user's entry would be lost.
        direct.ui.retranslateUi(&direct.widget);
        QCOMPARE(direct.ui.lePrefix->text(), QString("ID_"));
    }
};

QTEST_MAIN(TestRemovePrefix)
#include "tst_removeprefix.moc"
