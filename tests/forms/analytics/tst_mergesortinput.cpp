// The merge-sort input form: the sort-column list with its buttons and the host's pictures,
// the reading and checking options, and the file corruption row it shares with the join input
// form.
#include "formtest.h"
#include "ui_interface_actionjoininput.h"
#include "ui_interface_actionmergesortinput.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QTableView>
#include <QtTest>

using namespace FormHarness;

namespace {

// Checks the form against a property table and then compares it with things outside that table:
// the image resources and the join input form. Two kinds of instance are used. A panel, from
// form() or build(), shows the form as created for an action type, while Direct gives access to
// the generated ui members and takes a number of extra translations. The image and corruption row
// slots check both kinds, so a difference between the two routes shows up.
const QString kType = QStringLiteral("mergeSortInput_teaser");
// A path starting with ":/" is looked up in Qt's resource system, so the picture has to be
// registered in the running test program.
const QString kPicture = QStringLiteral(":/Brivanto/mergeSortInput.png");
// Second line of the captions of cbCheckNumeric and cbAllowEmpty. Each caption adds the line break
// itself, so this text must not start with one.
const QString kDoNotChange = QStringLiteral("(Do not change unless you know what you are doing)");

QVector<Fact> formFacts()
{
    QVector<Fact> f = {
        {"Interface_actionMergeSortInput", "", "windowTitle", "Interface_actionMergeSortInput"},
        {"Interface_actionMergeSortInput", "", "minimumSize", QSize(0, 0)},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Advanced Parameters"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},

        // Standard Parameters.
        {"labelSort", "QLabel", "text", ""},
        {"labelSort", "QLabel", "scaledContents", false},
        {"labelSort", "QLabel", "parent", "tab"},
        {"pbAddColumn", "QPushButton", "text", "Add Column on which to sort"},
        {"pbRemoveColumn", "QPushButton", "text", "Remove"},
        {"pbUp", "QPushButton", "text", ""},
        {"pbUp", "QPushButton", "sizePolicy", policy(QSizePolicy::Fixed, QSizePolicy::Expanding)},
        {"pbDown", "QPushButton", "text", ""},
        {"pbDown", "QPushButton", "sizePolicy", policy(QSizePolicy::Fixed, QSizePolicy::Expanding)},
        {"tableView", "QTableView", "parent", "tab"},

        // Advanced Parameters.
        {"cbDoubleBuffering", "QCheckBox", "text", "Use Double Buffering for faster read"},
        {"cbAllowNull", "QCheckBox", "text", "Allow Null Input"},
        {"cbAllowMoreColumns", "QCheckBox", "text",
         "The last input file may contain more columns than the others"},
        {"cbCheckSort", "QCheckBox", "text", "check input sort meta-data"},
        {"widget_3", "QWidget", "parent", "scrollAreaWidgetContents"},
        {"cbCheckNumeric", "QCheckBox", "text",
         "Abort when sorting in Numerical Order a field with characters\n" + kDoNotChange},
        {"cbAllowEmpty", "QCheckBox", "text",
         "Allow Numerical Sort on empty Strings (and convert them to NaN number)\n" + kDoNotChange},
        {"cbOutputFileNames", "QCheckBox", "text", "Output Filenames"},
        {"lblCorruption", "QLabel", "text", "File Corruption Handling:"},
        {"cmbCorruption", "QComboBox", "items",
         QStringList{"Abort the graph Execution if a file corruption is detected.",
                     "Skip the corrupted data-block(s) and continue Graph Execution normally."}},
        {"cmbCorruption", "QComboBox", "currentIndex", 0},
    };
    // These seven options share two expectations, off at the start and placed directly in the
    // scroll area's contents. A new option that starts checked needs rows of its own instead of a
    // place in this list.
    for (const char* name :
         {"cbDoubleBuffering", "cbAllowNull", "cbAllowMoreColumns", "cbCheckSort", "cbCheckNumeric",
          "cbAllowEmpty", "cbOutputFileNames"}) {
        f.append({name, "QCheckBox", "checked", false});
        f.append({name, "QCheckBox", "parent", "scrollAreaWidgetContents"});
    }
    return SharedFacts::join({f, SharedFacts::scrollArea("scrollArea", "tab_2", true)});
}

} // namespace

class TestMergeSortInput : public FormTest {
    Q_OBJECT

public:
    TestMergeSortInput()
        : FormTest({underTest<Ui::Interface_actionMergeSortInput>(
              kType, "Interface_actionMergeSortInput", QSize(771, 257))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Every widget starts enabled and shown, and none has a tool tip.
        c.plainWidgets = true;
        c.inertButtons =
            QStringList{"pbAddColumn", "pbRemoveColumn", "pbUp", "pbDown", "cbCheckNumeric"};
        return c;
    }

private slots:
    // A table view has no model until setModel is called, so a non-null result would mean that
    // something had filled the sort-column list during set-up.
    void noModelIsSet() { QVERIFY(!form()->findChild<QTableView*>("tableView")->model()); }

    // The picture and the arrows are the host's images, also after two more translations.
    void hostImages_data()
    {
        // Qt Test runs hostImages once for each row added here. The row with 2 catches an image
        // that is right after set-up but lost or replaced when the texts are translated again.
        QTest::addColumn<int>("extraTranslations");
        QTest::newRow("after set-up") << 0;
        QTest::newRow("after two more translations") << 2;
    }
    void hostImages()
    {
        QFETCH(int, extraTranslations);
        Direct<Ui::Interface_actionMergeSortInput> direct(extraTranslations);
        // Only the direct form depends on extraTranslations; the panel's form is checked alike in
        // both rows. Each must carry the same three images.
        for (QWidget* shown : {form(), &direct.widget}) {
            FORM_VERIFY(checkPixmap(shown, "labelSort", kPicture));
            FORM_VERIFY(checkIcon(shown, "pbUp", ":/Brivanto/arrowUp.png"));
            FORM_VERIFY(checkIcon(shown, "pbDown", ":/Brivanto/arrowDown.png"));
        }
    }

    // The file corruption row is the join input form's, widget by widget.
    void corruptionRowMatchesJoinInput()
    {
        Direct<Ui::Interface_ActionJoinInput> join;
        Direct<Ui::Interface_actionMergeSortInput> mergeSort;
        // Comparing whole descriptions means that a change to this row in one form fails here
        // until the other form gets the same change, even if both property tables still pass.
        QCOMPARE(describe(mergeSort.ui.widget_3), describe(join.ui.widget_3));
        // Shown on the panels too, where each combo starts at its first item.
        const Built joinPanel = build("JoinInput_teaser");
        QVERIFY(joinPanel.form);
        // joinRow points into joinPanel, so the panel has to stay in scope until the comparison
        // below is done.
        const QWidget* joinRow = joinPanel.form->findChild<QWidget*>("widget_3");
        QVERIFY(joinRow);
        QCOMPARE(describe(form()->findChild<QWidget*>("widget_3")), describe(joinRow));
    }
};

QTEST_MAIN(TestMergeSortInput)
#include "tst_mergesortinput.moc"
