// The call-record join form: match algorithm, the column selectors of the originating and
// terminating tables, the prefix and the time window.
#include "formtest.h"
#include "ui_interface_actionjoincdr.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace FormHarness;

namespace {

const QString kType = QStringLiteral("joinCDR_teaser");
const QString kForm = QStringLiteral("Interface_ActionJoinCDR");

const QStringList kMatches = {
    "match on MSISDN", "match on MSISDN and on Time window",
    "match on MSISDN, search for best time match, possibly discarding some match"};
const QStringList kSelectors = {"pbOM", "pbOTT", "pbTM", "pbTTT", "pbTColumns"};

QVector<Fact> formFacts()
{
    QVector<Fact> f = {
        {kForm, "", "windowTitle", kForm},
        {kForm, "", "minimumSize", QSize(480, 0)},
        {"label", "QLabel", "text", "Match Algorithm:"},
        {"label", "QLabel", "cell", "0,0,1,1"},
        {"label", "QLabel", "layoutName", "gridLayout"},
        {"cmbMatchAlgo", "QComboBox", "items", kMatches},
        {"cmbMatchAlgo", "QComboBox", "currentIndex", 0},
        {"cmbMatchAlgo", "QComboBox", "editable", false},
        {"cmbMatchAlgo", "QComboBox", "minimumWidth", 200},
        {"cmbMatchAlgo", "QComboBox", "cell", "0,1,1,1"},
        {"label_2", "QLabel", "text", "Originating Table - MSISDN:"},
        // Two blanks after the first word.
        {"label_3", "QLabel", "text", "Originating  Table - transaction time:"},
        {"label_4", "QLabel", "text", "Terminating Table - MSISDN:"},
        // Lower-case table.
        {"label_5", "QLabel", "text", "Terminating table - transaction time:"},
        {"label_6", "QLabel", "text", "Terminating Table - columns to join:"},
        {"label_7", "QLabel", "text", "Terminating Table - columns to join - PREFIX:"},
        {"label_7", "QLabel", "cell", "6,0,1,1"},
        {"lePrefix", "QLineEdit", "text", ""},
        {"lePrefix", "QLineEdit", "cell", "6,1,1,1"},
        // Two apostrophes on each side, and double quotes that belong to the text.
        {"label_8", "QLabel", "text", "''Time Window'' for match [in \"unit of time\"]:"},
        {"label_8", "QLabel", "cell", "7,0,1,1"},
        {"leTimeWindow", "QLineEdit", "text", ""},
        {"leTimeWindow", "QLineEdit", "cell", "7,1,1,1"},
    };
    // These keep a push button's own size policy.
    const QVariant plainButton = QVariant::fromValue(
        QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed, QSizePolicy::PushButton));
    for (int i = 0; i < kSelectors.size(); ++i) {
        const QString& name = kSelectors[i];
        f.append({name, "QPushButton", "text", ""});
        f.append({name, "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
        f.append({name, "QPushButton", "sizePolicy", plainButton});
        f.append({name, "QPushButton", "cell", QStringLiteral("%1,1,1,1").arg(i + 1)});
    }
    return SharedFacts::join({f, SharedFacts::scrollArea("scrollArea", kForm, true)});
}

} // namespace

class TestJoinCDR : public FormTest {
    Q_OBJECT

public:
    TestJoinCDR()
        : FormTest({underTest<Ui::Interface_ActionJoinCDR>(kType, kForm, QSize(480, 269))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        c.plainWidgets = true;
        c.noInputLimits = true;
        c.inertButtons = kSelectors;
        return c;
    }

private slots:
    // Any text goes into the time window, also one that is no number.
    void timeWindowTakesAnyText()
    {
        Built built = build(kType);
        QVERIFY(built.form);
        auto* edit = built.form->findChild<QLineEdit*>("leTimeWindow");
        QVERIFY(edit);
        QTest::keyClicks(edit, "about 5 min");
        QCOMPARE(edit->text(), QString("about 5 min"));
    }

    // A language change keeps the user's algorithm and the three items.
    void translationKeepsMatchAlgorithm()
    {
        Direct<Ui::Interface_ActionJoinCDR> direct;
        direct.ui.cmbMatchAlgo->setCurrentIndex(2);
        direct.ui.retranslateUi(&direct.widget);
        QCOMPARE(direct.ui.cmbMatchAlgo->count(), 3);
        QCOMPARE(direct.ui.cmbMatchAlgo->currentIndex(), 2);
    }

    // Narrower than the form, the panel scrolls neither sideways nor below 480 pixels; shorter,
    // it shows the vertical bar.
    void scrolling()
    {
        Built built = build(kType);
        QVERIFY(built.form);
        built.panel->resize(300, 120);
        built.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
        QCoreApplication::processEvents();
        auto* area = built.form->findChild<QScrollArea*>("scrollArea");
        QVERIFY(area);
        QVERIFY(built.form->width() >= 480);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
    }
};

QTEST_MAIN(TestJoinCDR)
#include "tst_joincdr.moc"
