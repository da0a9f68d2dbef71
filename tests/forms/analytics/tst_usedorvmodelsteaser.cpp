// The model scoring form: its two pages, the one segment with its computation pages, the
// output settings, the host icons and the pages shown after set-up.
#include "formtest.h"
#include "ui_interface_actionusedorvmodelsteaser.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

using namespace FormHarness;

namespace {

// The constructor registers the form under this key, and computationChoiceKeepsPage() builds its
// own panel with it, so both reach the same form.
const QString kType = QStringLiteral("UseDorvModels_teaser");
const QString kWhite = FormHarness::whiteButtonStyle;

// Joins three lists into one: the literal rows, the shared facts of the scroll area on tab_2, and
// the rows a lambda makes for the three column selectors. The "parent" rows pin the nesting, so
// moving a widget to another container fails here even when its text and state stay the same.
QVector<Fact> formFacts()
{
    // A row holds the widget's object name, its class, a property and the expected value. The
    // class is left empty for the form itself. Several rows may name the same widget, one for each
    // property checked.
    return SharedFacts::join({
        {
            {"Interface_ActionUseDorvModelsTeaser", "", "windowTitle",
             "Interface_ActionUseDorvModelsTeaser"},
            {"Interface_ActionUseDorvModelsTeaser", "", "minimumSize", QSize(500, 150)},
            {"tabWidgetparams", "QTabWidget", "tabs",
             QStringList{"Standard Parameters", "Advanced Parameters"}},
            {"tabWidgetparams", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
            {"tabWidgetparams", "QTabWidget", "currentIndex", 0},

            // The segment bar.
            {"pbAddSegment", "QPushButton", "text", "Add Segment"},
            {"pbRemoveSegment", "QPushButton", "text", "Remove Segment"},
            {"pbMoveLeft", "QPushButton", "text", ""},
            {"pbMoveRight", "QPushButton", "text", ""},
            {"tabWidget", "QTabWidget", "parent", "tab"},
            {"tabWidget", "QTabWidget", "tabs", QStringList{"Segment 1"}},
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab_3"}},
            {"tabWidget", "QTabWidget", "currentIndex", 0},

            // The segment.
            {"label_8", "QLabel", "text", "Name:"},
            {"leName", "QLineEdit", "text", "Segment 1"},
            {"leName", "QLineEdit", "parent", "widget_2"},
            {"label_9", "QLabel", "text", "Predictions based on:"},
            {"cmbComputeAlgo", "QComboBox", "items",
             QStringList{"Dorv predictive model(s)", "Constant prediction",
                         "Copy prediction from other variable"}},
            {"cmbComputeAlgo", "QComboBox", "currentIndex", 0},
            {"groupBox_2", "QGroupBox", "title", "Condition to belong to this segment:"},
            {"groupBox_2", "QGroupBox", "parent", "tab_3"},
            {"cmbCondition", "QComboBox", "items",
             QStringList{"All unmatched rows belong to this segment",
                         "Only the rows where the variable :"}},
            {"cmbCondition", "QComboBox", "currentIndex", 0},
            {"cmbCondition", "QComboBox", "parent", "groupBox_2"},
            {"pbTestVar", "QPushButton", "text", ""},
            {"pbTestVar", "QPushButton", "styleSheet", kWhite},
            {"pbTestVar", "QPushButton", "parent", "groupBox_2"},
            {"lblEqualTo", "QLabel", "text", "is equal to:"},
            {"leEqualValue", "QLineEdit", "text", ""},
            {"leEqualValue", "QLineEdit", "parent", "groupBox_2"},

            // Its computation pages, in the order of cmbComputeAlgo's items.
            {"stackedWidget", "QStackedWidget", "parent", "tab_3"},
            {"stackedWidget", "QStackedWidget", "pages", QStringList{"page", "page_2", "page_3"}},
            {"stackedWidget", "QStackedWidget", "currentIndex", 0},
            {"tableView", "QTableView", "parent", "page"},
            {"pbAddModel", "QPushButton", "text", "Add Models"},
            {"pbAddModel", "QPushButton", "parent", "page"},
            {"pbRemoveModel", "QPushButton", "text", "Remove"},
            {"pbUp", "QPushButton", "text", ""},
            {"pbDown", "QPushButton", "text", ""},
            {"label_5", "QLabel", "text", ""},
            {"pbSetClass", "QPushButton", "text", "Set Class:"},
            {"pbSetClass", "QPushButton", "maximumWidth", 70},
            {"leSetClass", "QLineEdit", "text", "1"},
            {"cbAutoIncrement", "QCheckBox", "text", "Auto-increment"},
            {"cbAutoIncrement", "QCheckBox", "checked", true},
            {"label_4", "QLabel", "text", "Constant prediction:"},
            {"leConstantPrediction", "QLineEdit", "text", ""},
            {"leConstantPrediction", "QLineEdit", "parent", "page_2"},
            {"label_6", "QLabel", "text", "Copy Prediction from variable:"},
            {"pbPredictionFromVariable", "QPushButton", "text", "..."},
            {"pbPredictionFromVariable", "QPushButton", "styleSheet", kWhite},
            {"pbPredictionFromVariable", "QPushButton", "parent", "page_3"},

            // Advanced Parameters.
            {"label_7", "QLabel", "text", "Name of Column containing the segments:"},
            {"leSegmentColName", "QLineEdit", "text", ""},
            {"leSegmentColName", "QLineEdit", "parent", "scrollAreaWidgetContents"},
            {"label_2", "QLabel", "text", "Name of Column containing the predictions:"},
            {"lePredictionColName", "QLineEdit", "text", ""},
            {"label", "QLabel", "text", "Merging of predictions (for Bagging/bootstrapping):"},
            {"cmbMergeProbas", "QComboBox", "items",
             QStringList{"Mean of probas", "Median of probas", "Sum of scores"}},
            {"cmbMergeProbas", "QComboBox", "currentIndex", 0},
            {"cbOutputAllRows", "QCheckBox", "text",
             "output rows that do not belong to any segment"},
            {"cbOutputAllRows", "QCheckBox", "checked", false},
            {"cbOuputDetails", "QCheckBox", "text", "output prediction details"},
            {"cbOuputDetails", "QCheckBox", "checked", false},
            {"label_3", "QLabel", "text", "Prefix for the columns containing the details:"},
            {"lePrefixDetail", "QLineEdit", "text", ""},
            {"groupBox", "QGroupBox", "title",
             "Correct Binary Predictions when apriori class probabilities changed"},
            {"cbCorrectPredictions", "QCheckBox", "text", "enabled"},
            {"cbCorrectPredictions", "QCheckBox", "checked", false},
            {"cbCorrectPredictions", "QCheckBox", "parent", "widget"},
            {"checkBox", "QCheckBox", "text", "classes are mutually exclusive"},
            {"checkBox", "QCheckBox", "checked", false},
            {"checkBox", "QCheckBox", "enabled", false},
            {"checkBox", "QCheckBox", "parent", "widget"},
            {"widget", "QWidget", "parent", "groupBox"},
            {"lblClassNames", "QLabel", "text", "Column with Class Names:"},
            {"lblSegmentNames", "QLabel", "text", "Column with Segment Names:"},
            {"lblNewPriors", "QLabel", "text", "Column with New Priors:"},
        },
        SharedFacts::scrollArea("scrollArea", "tab_2", false),
        [] {
            // The lambda is called on the spot, so join() receives its finished list. It yields 3
            // x 3 = 9 rows: an empty text, the white style and the parent groupBox for each
            // selector.
            QVector<Fact> selectors;
            for (const char* name : {"pbClassNames", "pbSegmentNames", "pbNewPriors"}) {
                selectors.append({name, "QPushButton", "text", ""});
                selectors.append({name, "QPushButton", "styleSheet", kWhite});
                selectors.append({name, "QPushButton", "parent", "groupBox"});
            }
            return selectors;
        }(),
    });
}

// Pairs a button's object name with the resource path of its icon. hostIcons_data() turns each
// pair into test rows, so a new icon button needs just one entry here. Add and remove buttons
// share their images between the segment bar and the model list, which is why a path can occur
// twice.
const QVector<QPair<QString, QString>> kIcons = {
    {"pbAddSegment", ":/Brivanto/iconplus.png"}, {"pbRemoveSegment", ":/Brivanto/iconminus.png"},
    {"pbMoveLeft", ":/Brivanto/arrowLeft.png"},  {"pbMoveRight", ":/Brivanto/arrowRight.png"},
    {"pbAddModel", ":/Brivanto/iconplus.png"},   {"pbRemoveModel", ":/Brivanto/iconminus.png"},
    {"pbUp", ":/Brivanto/arrowUp.png"},          {"pbDown", ":/Brivanto/arrowDown.png"},
};

using Form = FormHarness::Direct<Ui::Interface_ActionUseDorvModelsTeaser>;

} // namespace

// The base class gets the expected values and the interaction cases through the two overrides. The
// slots below cover what those tables do not express: the missing table model, the icons, the
// independence of combo box and page stack, and the effect of a repeated translation.
class TestUseDorvModels : public FormTest {
    Q_OBJECT

public:
    TestUseDorvModels()
        : FormTest({underTest<Ui::Interface_ActionUseDorvModelsTeaser>(
              kType, "Interface_ActionUseDorvModelsTeaser", QSize(538, 337))})
    {
    }

protected:
    // The form name is ignored because the constructor registers a single form, so there is one
    // set of facts to return.
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Only "classes are mutually exclusive" starts disabled; no widget has a tool tip.
        c.plainWidgets = true;
        // The exemption goes with the fact in formFacts() that checkBox has "enabled" false. If
        // the box ever starts enabled, both places have to change.
        c.notPlain = QStringList{"checkBox"};
        // The segment buttons, the arrows and the column selectors do nothing in this library.
        c.inertButtons = QStringList{
            "pbAddSegment", "pbRemoveSegment", "pbMoveLeft", "pbMoveRight", "pbTestVar",
            "pbAddModel",   "pbRemoveModel",   "pbUp",       "pbDown",      "pbSetClass",
            "pbClassNames", "pbSegmentNames",  "pbNewPriors"};
        return c;
    }

private slots:
    // QTableView::model() returns null until a model is set, so this shows that building the form
    // leaves the table on the model page empty for its user to fill.
    void noModelIsSet() { QVERIFY(!form()->findChild<QTableView*>("tableView")->model()); }

    // Each icon is the host's image behind its path, also after two more translations.
    void hostIcons_data()
    {
        // The column names and types must match the QFETCH lines in hostIcons(), and the values
        // streamed into a row must follow this order: button, path, number of translations.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("extraTranslations");
        // Crosses both run counts with the eight icons, which gives 16 rows. The count is part of
        // the row name, as in "pbUp after 2", so that the two rows of one button stay distinct.
        for (int runs : {0, 2})
            for (const auto& icon : kIcons)
                QTest::addRow("%s after %d", qPrintable(icon.first), runs)
                    << icon.first << icon.second << runs;
    }
    void hostIcons()
    {
        QFETCH(QString, button);
        QFETCH(QString, path);
        QFETCH(int, extraTranslations);
        // The form from form() is checked in both rows of a button; extraTranslations affects just
        // the directly built form below. A failure of this first check therefore points at the
        // panel, not at a repeated translation.
        FORM_VERIFY(checkIcon(form(), button, path));
        // With 0 this is the form as first set up, with 2 it has been translated twice more. An
        // icon that is lost or replaced by translating again would pass the first row and fail the
        // second.
        Form direct(extraTranslations);
        FORM_VERIFY(checkIcon(&direct.widget, button, path));
    }

    // Choosing another computation leaves the model page shown; nothing ties them together.
    void computationChoiceKeepsPage_data()
    {
        // The number serves twice in the test: as the count of key presses and as the index
        // expected afterwards. Index 0 is left out because it is the start value and would change
        // nothing.
        QTest::addColumn<int>("item");
        QTest::newRow("constant") << 1;
        QTest::newRow("copy") << 2;
    }
    void computationChoiceKeepsPage()
    {
        QFETCH(int, item);
        // The local variable keeps the panel alive to the end of the test; the combo and stack
        // pointers below point into it.
        Built panel = build(kType);
        QVERIFY(panel.form);
        // The panel has to be on screen before the combo box can take the focus. Waiting for
        // exposure keeps the key presses from depending on how fast the window system is.
        panel.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.panel.get()));
        auto* combo = panel.form->findChild<QComboBox*>("cmbComputeAlgo");
        auto* stack = panel.form->findChild<QStackedWidget*>("stackedWidget");
        combo->setFocus();
        // Each press of Down moves the choice by one item, starting at the index 0 that
        // formFacts() expects. For the "copy" row the index goes 0, 1, 2 with two presses. Keys
        // are used instead of setCurrentIndex() so that the choice is made the way a user makes
        // it.
        for (int i = 0; i < item; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        // This must hold before the stack is looked at. If the keys had not reached the combo box,
        // the page would also be unchanged and the next check would prove nothing.
        QCOMPARE(combo->currentIndex(), item);
        // The index alone would still pass if the pages were reordered, so the name of the current
        // page is compared too: index 0 has to be the model page.
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page"));
    }

    // A second translation puts the preset texts back over typed ones; the chosen merging
    // and the page stay.
    void translationRestoresPresets()
    {
        // Built directly rather than as a panel, because the test needs the ui object to reach the
        // widgets by member and to call retranslateUi() itself.
        Form direct;
        // Two kinds of state are moved off their start values: texts, which the translation
        // writes, and indexes, which it leaves alone. Each new value differs from its preset
        // ("Churn" for "Segment 1", "7" for "1", 2 and 1 for 0), so a value that is reset can be
        // told from one that is kept.
        direct.ui.leName->setText("Churn");
        direct.ui.leSetClass->setText("7");
        direct.ui.cmbMergeProbas->setCurrentIndex(2);
        direct.ui.stackedWidget->setCurrentIndex(1);
        direct.ui.retranslateUi(&direct.widget);
        QCOMPARE(direct.ui.leName->text(), QString("Segment 1"));
        // The test never sets the tab title, just the name field. Both are expected to read
        // "Segment 1" after the translation, as they do in formFacts().
        QCOMPARE(direct.ui.tabWidget->tabText(0), QString("Segment 1"));
        QCOMPARE(direct.ui.leSetClass->text(), QString("1"));
        // Index 2 is "Sum of scores" and stack index 1 is page_2. Translating rewrites the item
        // texts in place and does not rebuild the list, so the choice survives. Code that calls
        // retranslateUi() on a form in use therefore has to save the typed texts, but not these
        // choices.
        QCOMPARE(direct.ui.cmbMergeProbas->currentIndex(), 2);
        QCOMPARE(direct.ui.stackedWidget->currentIndex(), 1);
    }
};

QTEST_MAIN(TestUseDorvModels)
#include "tst_usedorvmodelsteaser.moc"
