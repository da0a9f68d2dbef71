// The EDIFACT/X12 reader panel, built through the plug-in.
#include "formtest.h"
#include "grammardialog.h"
#include "modalwatch.h"

#include <actionitem.h>
#include <actions.h>
#include <interface_selectgrammar.h>
#include <mainui.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include "ui_interface_actionreadedix12.h"

using FormHarness::Fact;

namespace {

// Must equal what the action's getTypeName() returns. buildPanel() both builds by this name and
// compares against it, so a mismatch leaves Panel::action null and the tests that need the action
// stop at their first QVERIFY.
const QString kType = QStringLiteral("readEDIX12_teaser");
// This text and kEdi serve two purposes. answers() injects them as made-up replies, while
// realChoices() expects picking "850" and "ORDERS" in the real dialog to yield exactly these
// strings, so they have to stay in step with what GrammarDialog::pick() finds there.
const QString kX12 = QStringLiteral("<Message envelope='X12'/>");
const QString kEdi = QStringLiteral("<Message envelope='Edi'/>");

// A tree as users see it: "Element|Path" per row, components indented by two blanks.
struct TreeTable {
    QString name;
    QStringList headers;
    bool checkBoxes;
    QStringList rows;
};

// A row with nothing after the bar is a heading that only groups components; the rows with a path
// carry a running number after the dash. Here 4 headings and 18 numbered rows make 22 lines, and
// 18 is the tick count that trees_data() gives for twUNB.
QStringList unbRows()
{
    return {"INTERCHANGE SENDER|",
            "  Interchange sender identification|[1].[1] - 1",
            "  Identification code qualifier|[1].[2] - 2",
            "  Interchange sender internal identification|[1].[3] - 3",
            "  Interchange sender internal sub-identification|[1].[4] - 4",
            "INTERCHANGE RECIPIENT|",
            "  Interchange recipient identification|[2].[1] - 5",
            "  Identification code qualifier|[2].[2] - 6",
            "  Interchange recipient internal identification|[2].[3] - 7",
            "  Interchange recipient internal sub-identification|[2].[4] - 8",
            "DATE AND TIME OF PREPARATION|",
            "  Date|[3].[1] - 9",
            "  Time|[3].[2] - 10",
            "Interchange control reference|[4] - 11",
            "RECIPIENT'S REFERENCE/PASSWORD DETAILS|",
            "  Recipient reference/password|[5].[1] - 12",
            "  Recipient reference/password qualifier|[5].[2] - 13",
            "Application reference|[6] - 14",
            "Processing priority code|[7] - 15",
            "Acknowledgement request|[8] - 16",
            "Interchange agreement identifier|[9] - 17",
            "Test indicator|[10] - 18"};
}

// Same notation as unbRows(): 4 headings and 13 numbered rows. Adding or removing an element means
// renumbering the rows after it and changing the counts 8 and 13 in trees_data() too.
QStringList ungRows()
{
    return {"Message group identification|[1] - 1",
            "APPLICATION SENDER IDENTIFICATION|",
            "  Application sender identification|[2].[1] - 2",
            "  Identification code qualifier|[2].[2] - 3",
            "APPLICATION RECIPIENT IDENTIFICATION|",
            "  Application recipient identification|[3][1] - 4",
            "  Identification code qualifier|[3][2] - 5",
            "DATE AND TIME OF PREPARATION|",
            "  Date|[4].[1] - 6",
            "  Time|[4].[2] - 7",
            "Group reference number|[5] - 8",
            "Controlling agency, coded|[6] - 9",
            "MESSAGE VERSION|",
            "  Message version number|[7].[1] - 10",
            "  Message release number|[7].[2] - 11",
            "  Association assigned code|[7].[3] - 12",
            "Application password|[8] - 13"};
}

// A flat tree: no headings and no indented rows, so the 14 lines are also the 14 top-level items
// that trees_data() expects.
QStringList isaRows()
{
    return {"Authorization Information Qualifier|[1] - 1",
            "Authorization Information|[2] - 2",
            "Security Information Qualifier|[3] - 3",
            "Security Information|[4] - 4",
            "Interchange Sender ID Qualifier|[5] - 5",
            "Interchange Sender ID|[6] - 6",
            "Interchange Receiver ID Qualifier|[7] - 7",
            "Interchange Receiver ID|[8] - 8",
            "Interchange Date|[9] - 9",
            "Interchange Time|[10] - 10",
            "Repetition Separator|[11] - 11",
            "Interchange Control Version Number|[12] - 12",
            "Interchange Control Number|[13] - 13",
            "Acknowledgment Requested|[14] - 14"};
}

// Flat like isaRows(), with 8 lines for 8 top-level items. The text before the bar may hold
// slashes and apostrophes, but a bar inside it would make the row ambiguous to read.
QStringList gsRows()
{
    return {"Functional Identifier Code|[1] - 1",
            "Application Sender's Code|[2] - 2",
            "Application Receiver's Code|[3] - 3",
            "Date|[4] - 4",
            "Time|[5] - 5",
            "Group Control Number|[6] - 6",
            "Responsible Agency Code|[7] - 7",
            "Version / Release / Industry Identifier Code|[8] - 8"};
}

// The rows of tree in tree order, written as the tables above.
QStringList rowsOf(QTreeWidget* tree, QVector<QTreeWidgetItem*>* items = nullptr)
{
    // Walks depth first, parent before its children. When items is given it receives one pointer
    // per row in the same order, so items->at(i) belongs to rows.at(i); trees() relies on that
    // when it indexes both with one counter.
    QStringList rows;
    for (int t = 0; t < tree->topLevelItemCount(); ++t) {
        QTreeWidgetItem* top = tree->topLevelItem(t);
        // Joins columns 0 and 1 only. Column 2 holds the check box and is examined separately in
        // trees().
        rows.append(top->text(0) + QLatin1Char('|') + top->text(1));
        if (items)
            items->append(top);
        for (int c = 0; c < top->childCount(); ++c) {
            QTreeWidgetItem* child = top->child(c);
            // The walk stops at the second level, so a deeper item would go unnoticed. The extra
            // marker line makes the list differ from every expected table, and the comparison
            // fails with a readable reason.
            if (child->childCount() > 0)
                rows.append(QStringLiteral("(components have no children)"));
            // The two blanks are added here and are not part of the item's text, which lets the
            // expected tables show nesting without a separate column.
            rows.append(QLatin1String("  ") + child->text(0) + QLatin1Char('|') + child->text(1));
            if (items)
                items->append(child);
        }
    }
    return rows;
}

// These are the flags Qt gives a new QTreeWidgetItem. An item that differs from them had its flags
// set explicitly by the form.
const Qt::ItemFlags kDefaultFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                                    Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
                                    Qt::ItemIsDropEnabled;

// Bundles a built panel with typed shortcuts into it. The struct is returned by value, which is
// fine because action and form point at separate objects that built keeps alive, not into the
// struct itself.
struct Panel {
    // Holds the owning pointers. Resetting built.panel destroys the form as well, after which form
    // dangles and child(), page() and grammar() must not be called.
    FormHarness::Built built;
    // Borrowed from built.action; stays null when the plug-in delivered no action or one with
    // another type name, so tests check it before use.
    ActionReadEDIX12* action = nullptr;
    // Borrowed, and valid only as long as built.panel lives.
    QWidget* form = nullptr;

    // Searches the whole subtree of the form by object name. A wrong name or type gives null, and
    // neither this method nor page() and grammar() check for it, so a renamed widget shows up as a
    // crash rather than as a failed comparison.
    template <class T> T* child(const char* name) const
    {
        return form->findChild<T*>(QLatin1String(name));
    }
    // Index 0 is the EDIFACT page and 1 the X12 page, in the order the "pages" fact lists them.
    int page() const { return child<QStackedWidget>("stackedWidget")->currentIndex(); }
    QString grammar() const { return child<QPlainTextEdit>("pteGrammar")->toPlainText(); }
};

// Each call builds a fresh action and panel, so no test sees the state that another one left
// behind.
Panel buildPanel()
{
    Panel p;
    p.built = FormHarness::build(kType);
    p.form = p.built.form;
    // The type name is compared first because static_cast does no check of its own: with a
    // different action class the cast would compile and then read foreign memory as envelopeType.
    if (p.built.action && QLatin1String(p.built.action->getTypeName()) == kType)
        p.action = static_cast<ActionReadEDIX12*>(p.built.action.get());
    return p;
}

// Presses the grammar button; act runs on the dialog once it shows.
void chooseGrammar(const Panel& p, std::function<void(Interface_SelectGrammar&)> act)
{
    // The watcher has to be registered before the click. The callers look at the outcome as soon
    // as this function returns, so the dialog must open, be handled by act and close again while
    // the click is still being delivered.
    ModalWatch::whenShown("Interface_SelectGrammar",
                          [act](QWidget* w) { act(*static_cast<Interface_SelectGrammar*>(w)); });
    // The button sits on tab_5, the page with index 1. A simulated mouse click needs a visible
    // target, so that page is brought to the front first.
    p.child<QTabWidget>("tabWidget")->setCurrentIndex(1);
    QTest::mouseClick(p.child<QPushButton>("pbSelectGrammar"), Qt::LeftButton);
}

// The dialog answers text (null: the user pressed Escape).
void giveAnswer(const Panel& p, const QString& text)
{
    // The lambda copies text because it runs later, from the watcher, and not at this point.
    chooseGrammar(p, [text](Interface_SelectGrammar& d) {
        // A null string and an empty one mean different things here. QString() is null and takes
        // the Escape path; "" is not null, so it falls through to an ordinary close with an empty
        // selection.
        if (text.isNull()) {
            QTest::keyClick(&d, Qt::Key_Escape);
            return;
        }
        // Writing the field directly skips the dialog's table, which lets a test answer with text
        // that no template contains, such as malformed XML. It has to happen before close(), since
        // the panel reads the selection once the dialog has ended.
        d.selectedGrammar = text;
        d.close();
    });
}

} // namespace

// Tests the reader panel from three sides. The base class gets the static expectations through
// facts(); formStep() runs the generated form class on a bare widget; the other slots build the
// panel through the plug-in and drive it as a user would. The central behaviour is the grammar
// dialog: its answer fills the text field, sets the action's envelopeType and switches the stacked
// widget between the EDIFACT and the X12 page, and the three have to agree after every choice.
class TestReadEDIX12 : public FormHarness::FormTest {
    Q_OBJECT

public:
    // Registers the one form under test with its type name, object name and design size. The same
    // size appears in formStep(), so a resized form needs both places changed.
    TestReadEDIX12()
        : FormTest({FormHarness::underTest<Ui::Interface_ActionReadEDIX12>(
              kType, "Interface_ActionReadEDIX12", QSize(713, 287))})
    {
    }

protected:
    // The parameter selects a form in classes that test several; with a single form it is ignored.
    QVector<Fact> facts(const QString&) const override;

private slots:

    // Confirms that the plug-in hands out the expected form class and that a new action starts
    // with 'E', the letter that matches page 0 shown at the start.
    void panelClass()
    {
        Panel p = buildPanel();
        QVERIFY(p.action);
        QVERIFY(p.form);
        QCOMPARE(p.form->metaObject()->className(), "Interface_ActionReadEDIX12");
        QCOMPARE(p.form->objectName(), QStringLiteral("Interface_ActionReadEDIX12"));
        QCOMPARE(p.form->windowTitle(), QStringLiteral("Interface_ActionReadEDIX12"));
        QCOMPARE(p.action->envelopeType, 'E');
    }

    // Covers what the fact table leaves out: margins, spacing, spacers, size policies, the absence
    // of tool tips and the grouping of the radio buttons.
    void layouts()
    {
        using FormHarness::checkLayout;
        Panel p = buildPanel();
        FORM_VERIFY(checkLayout(p.form, p.form->objectName(),
                                "class=QVBoxLayout spacing=6 margins=0,0,0,0 count=1"));
        // With count=1 checked just before, item 0 is the only one, so this proves that the tab
        // widget alone fills the panel.
        QCOMPARE(p.form->layout()->itemAt(0)->widget(), p.child<QWidget>("tabWidget"));
        FORM_VERIFY(checkLayout(p.form, "tab_5", "margins=0,0,0,0"));
        FORM_VERIFY(checkLayout(p.form, "widget", "margins=0,0,0,0"));
        for (const char* name :
             {"tab", "tab_15", "scrollAreaWidgetContents", "groupBox", "groupBox_6"})
            FORM_VERIFY(checkLayout(p.form, name, "class=QGridLayout vspacing=3"));
        // The spacers, by the layout of the named widget.
        const QVector<QPair<const char*, QStringList>> spacers = {
            {"tab", {"1,1,1,1 171x20 Expanding/Minimum"}},
            {"tab_15", {"0,1,1,1 195x20 Expanding/Minimum"}},
            {"scrollAreaWidgetContents", {"0,3,1,2 200x19 Expanding/Minimum"}},
            {"groupBox_6", {"0,4,1,1 40x20 Expanding/Minimum"}},
            {"widget", {"8 40x20 Expanding/Minimum"}},
            {"page", {}},
            {"page_2", {}},
        };
        // A grid spacer is written as row, column, row span and column span, then its size and its
        // policies. For tab, "1,1,1,1" is the gap between the label in column 0 and pbAdd in
        // column 2 of row 1. In the row layout of widget a single position suffices: 8 follows the
        // eight widgets label_12 to label_14.
        for (const auto& s : spacers)
            FORM_VERIFY(FormHarness::checkSpacers(p.form, s.first, s.second));
        QCOMPARE(FormHarness::sizePolicyText(p.child<QWidget>("groupBox_6")),
                 QStringLiteral("Preferred Fixed 0 0"));
        for (const char* name : {"twISA", "twGS"})
            QCOMPARE(FormHarness::sizePolicyText(p.child<QWidget>(name)),
                     QStringLiteral("Expanding Expanding 0 0"));
        FORM_VERIFY(FormHarness::checkNoToolTips(p.form));
        // The three choices for the X12 segment terminator have to exclude one another; the facts
        // say that rbOther is the one checked at the start.
        FORM_VERIFY(FormHarness::checkExclusive(p.form, {"rbCR", "rbLF", "rbOther"}));
    }

    // Runs the generated setup code without plug-in or action, which separates errors in the form
    // itself from errors in the panel code around it.
    void formStep()
    {
        Ui::Interface_ActionReadEDIX12 ui;
        QWidget w;
        // setupUi() runs inside this call, so ui is unusable before it. The returned list names
        // the translation contexts that were used; a second entry would mean that some texts are
        // looked up under another name and would miss their translation.
        QCOMPARE(FormHarness::formContexts([&]() { ui.setupUi(&w); }),
                 QStringList{"Interface_ActionReadEDIX12"});
        // The size comes from setupUi() itself, because w is never shown or laid out by a parent.
        QCOMPARE(w.size(), QSize(713, 287));
        QCOMPARE(ui.cmbFileName->currentIndex(), 0);
        // Running the translation step again keeps the items once and the user's choice.
        ui.cmbFileName->setCurrentIndex(1);
        // Two runs make repeated additions visible. If the step appended its two entries instead
        // of renaming them, the count would be 6 here; if it cleared and refilled the list, the
        // selection would no longer be 1, the value set just above.
        ui.retranslateUi(&w);
        ui.retranslateUi(&w);
        QCOMPARE(ui.cmbFileName->count(), 2);
        QCOMPARE(ui.cmbFileName->itemText(0), QStringLiteral("Constant Filename:"));
        QCOMPARE(ui.cmbFileName->itemText(1), QStringLiteral("From input pin"));
        QCOMPARE(ui.cmbFileName->currentIndex(), 1);
        // The tree texts are also set by the translation step, by position. The first item must
        // keep its caption and the tree its ten top-level items.
        QCOMPARE(ui.twUNB->topLevelItem(0)->text(0), QStringLiteral("INTERCHANGE SENDER"));
        QCOMPARE(ui.twUNB->topLevelItemCount(), 10);
    }

    // topLevel and ticked can be derived from the row tables. In twUNB 4 headings and 6 plain
    // elements give 10 top-level items, and 12 components plus those 6 give 18 ticks. In twUNG it
    // is 4 and 4 for 8, then 9 and 4 for 13.
    void trees_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<bool>("checkBoxes");
        QTest::addColumn<int>("topLevel");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("twUNB") << "twUNB" << QStringList{"Element", "Path", "Extract"} << true << 10
                               << 18 << unbRows();
        // The headers are given per tree because this one ends in "Extract?" while the other three
        // read "Extract".
        QTest::newRow("twUNG") << "twUNG" << QStringList{"Element", "Path", "Extract?"} << true << 8
                               << 13 << ungRows();
        // The X12 trees have no check boxes at all, hence false and a tick count of 0.
        QTest::newRow("twISA") << "twISA" << QStringList{"Element", "Path", "Extract"} << false
                               << 14 << 0 << isaRows();
        QTest::newRow("twGS") << "twGS" << QStringList{"Element", "Path", "Extract"} << false << 8
                              << 0 << gsRows();
    }
    // Checks one tree completely: headers, texts, check states and item flags. The cheap
    // comparisons come first so that the loop can trust the shape of the data.
    void trees()
    {
        QFETCH(QString, tree);
        QFETCH(QStringList, headers);
        QFETCH(bool, checkBoxes);
        QFETCH(int, topLevel);
        QFETCH(int, ticked);
        QFETCH(QStringList, rows);
        Panel p = buildPanel();
        // Panel::child() takes a C string, and the name is a QString from the data table, so the
        // lookup is done directly.
        auto* tw = p.form->findChild<QTreeWidget*>(tree);
        QVERIFY(tw);
        QCOMPARE(tw->columnCount(), 3);
        QStringList actualHeaders;
        for (int c = 0; c < 3; ++c)
            actualHeaders.append(tw->headerItem()->text(c));
        QCOMPARE(actualHeaders, headers);
        QCOMPARE(tw->topLevelItemCount(), topLevel);
        QVector<QTreeWidgetItem*> items;
        // Fills items as a side effect. Because a mismatch ends the test here, the loop below may
        // index rows with the positions of items.
        QCOMPARE(rowsOf(tw, &items), rows);

        int checked = 0;
        for (int i = 0; i < items.size(); ++i) {
            QTreeWidgetItem* item = items.at(i);
            // Both directions are tested: an item without a path must have children, and an item
            // with a path must have none.
            const bool composite = item->text(1).isEmpty();
            QCOMPARE(composite, item->childCount() > 0);
            QVERIFY(item->text(2).isEmpty());
            // An invalid variant means that no check box is drawn, which is not the same as an
            // unchecked one. Columns 0 and 1 must never show a box.
            for (int c = 0; c < 2; ++c)
                QVERIFY(!item->data(c, Qt::CheckStateRole).isValid());
            const QVariant state = item->data(2, Qt::CheckStateRole);
            // Headings have nothing of their own to extract, so they carry no box even in the
            // trees with check boxes; every element with a path starts ticked.
            if (checkBoxes && !composite) {
                QCOMPARE(state.toInt(), int(Qt::Checked));
                ++checked;
            } else {
                QVERIFY2(!state.isValid(), qPrintable(rows.at(i)));
            }
            // Only the first component of the interchange header can be edited in place.
            const bool editable = tree == QLatin1String("twUNB") && i == 1;
            // Row 1 of twUNB is "Interchange sender identification", directly after its heading.
            // Its expected flags contain ItemIsEditable but not ItemIsDropEnabled, so adding the
            // edit flag to kDefaultFlags would not match.
            QCOMPARE(item->flags(), editable ? Qt::ItemIsSelectable | Qt::ItemIsEditable |
                                                   Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable |
                                                   Qt::ItemIsEnabled
                                             : kDefaultFlags);
        }
        // Guards against a loop that passed because too few items qualified for the tick check.
        QCOMPARE(checked, ticked);
    }

    // row counts the children below the first heading of twUNB, unlike the counter in trees(),
    // which includes the heading: child 0 here is item 1 there.
    void editInPlace_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("editable");
        QTest::newRow("sender identification") << 0 << true;
        QTest::newRow("code qualifier") << 1 << false;
    }
    // Proves by real key presses what trees() reads from the flags: F2 opens an editor on the
    // first component and does nothing on its neighbour.
    void editInPlace()
    {
        QFETCH(int, row);
        QFETCH(bool, editable);
        Panel p = buildPanel();
        // The view opens an editor only on a visible item, so the panel has to be on screen before
        // any key is sent.
        p.built.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.built.panel.get()));
        // twUNB is on the third tab, inside the EDIFACT page, which is the current one in a new
        // panel.
        p.child<QTabWidget>("tabWidget")->setCurrentIndex(2);
        auto* tw = p.child<QTreeWidget>("twUNB");
        QTreeWidgetItem* item = tw->topLevelItem(0)->child(row);
        // The components are hidden until their heading is expanded, and a collapsed row offers no
        // place for an editor.
        tw->expandAll();
        // The column matters too, since F2 edits the current cell and the name is in column 0.
        tw->setCurrentItem(item, 0);
        tw->setFocus();
        QTest::keyClick(tw, Qt::Key_F2);
        // Item views create their editors as children of the viewport, so a line edit found there
        // belongs to the cell.
        auto* editor = tw->viewport()->findChild<QLineEdit*>();
        // A missing editor counts as "not editable", and the null test comes first so that
        // isVisible() is not called on nothing.
        QCOMPARE(editor != nullptr && editor->isVisible(), editable);
        if (editable) {
            // Selecting all first makes the typed word replace the old name instead of being added
            // to it.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QStringLiteral("Sender"));
            QTest::keyClick(editor, Qt::Key_Return);
            // Return commits through the event loop, so the text may arrive a little later; the
            // macro polls until it matches or time runs out.
            QTRY_COMPARE(item->text(0), QStringLiteral("Sender"));
        }
    }

    // The mask X takes exactly one character. Of the typed "+;x" the plus fills the only position
    // and the other two are dropped, leaving "+".
    void masks()
    {
        Panel p = buildPanel();
        for (const char* name :
             {"leDED", "leSED", "leDPI", "leST", "leDEDx12", "leSEDx12", "leSTx12"}) {
            auto* le = p.child<QLineEdit>(name);
            QTest::keyClicks(le, QStringLiteral("+;x"));
            QCOMPARE(le->text(), QStringLiteral("+"));
        }
        // The release character field has no mask, so the whole text of several characters stays.
        auto* rc = p.child<QLineEdit>("leRC");
        QTest::keyClicks(rc, QStringLiteral("?? any text"));
        QCOMPARE(rc->text(), QStringLiteral("?? any text"));
    }

    // Before a grammar is chosen the field tree is not empty: a model with one row and one column
    // tells the user what to do first. The row must have no children, as the tree is shown without
    // expand marks.
    void hint()
    {
        Panel p = buildPanel();
        QAbstractItemModel* m = p.child<QTreeView>("treeView")->model();
        QVERIFY(m);
        QCOMPARE(m->rowCount(), 1);
        QCOMPARE(m->columnCount(), 1);
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(m->index(0, 0).data().toString(),
                 QStringLiteral("Please Select a Grammar First: Go on the second tab and click "
                                "\"Select from Template\"."));
        QCOMPARE(m->rowCount(m->index(0, 0)), 0);
    }

    // Each case starts from an answer that left the opposite state wherever a change is expected,
    // so a panel that ignored the second answer would fail. Page 0 goes with the letter 'E' and
    // page 1 with any other letter.
    void answers_data()
    {
        QTest::addColumn<QString>("before"); // the answer chosen first
        QTest::addColumn<QString>("answer"); // null: Escape
        QTest::addColumn<QString>("grammar");
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("page");
        QTest::newRow("X12") << kEdi << kX12 << kX12 << 'X' << 1;
        QTest::newRow("Edi") << kX12 << kEdi << kEdi << 'E' << 0;
        // The letter is stored in upper case, 'x' becoming 'X', while the grammar text stays
        // exactly as it was given.
        QTest::newRow("lower case") << kEdi << "<Message envelope='x12'/>"
                                    << "<Message envelope='x12'/>" << 'X' << 1;
        // An attribute that is present but empty has no first letter, so the panel falls back to
        // 'E' and page 0.
        QTest::newRow("empty envelope") << kX12 << "<Message envelope=''/>"
                                        << "<Message envelope=''/>" << 'E' << 0;
        // The first character is the euro sign, which does not fit into the one-byte envelopeType;
        // the expected result is the fallback 'E' and not a cut-off value.
        QTest::newRow("beyond one byte")
            << kX12 << QString::fromUtf8("<Message envelope='\u20ac12'/>")
            << QString::fromUtf8("<Message envelope='\u20ac12'/>") << 'E' << 0;
        // Only the first letter counts and it need not be a known one: "Zzz" gives 'Z', and since
        // that is not 'E' the X12 page is shown.
        QTest::newRow("other letter") << kEdi << "<Message envelope='Zzz'/>"
                                      << "<Message envelope='Zzz'/>" << 'Z' << 1;
        QTest::newRow("no attribute") << kX12 << "<Message/>"
                                      << "<Message/>" << 'E' << 0;
        // The attribute is read only from a Message element. The text is still accepted into the
        // field, but the letter falls back to 'E'.
        QTest::newRow("other tag") << kX12 << "<Grammar envelope='X12'/>"
                                   << "<Grammar envelope='X12'/>" << 'E' << 0;
        QTest::newRow("not xml") << kX12 << "X12"
                                 << "X12" << 'E' << 0;
        // An empty answer leaves text, letter and page as the first answer set them, just like
        // Escape in the next row.
        QTest::newRow("cancel") << kX12 << "" << kX12 << 'X' << 1;
        QTest::newRow("escape") << kX12 << QString() << kX12 << 'X' << 1;
    }
    // Gives two answers in a row and checks the state after the second.
    void answers()
    {
        QFETCH(QString, before);
        QFETCH(QString, answer);
        QFETCH(QString, grammar);
        QFETCH(char, letter);
        QFETCH(int, page);
        Panel p = buildPanel();
        QVERIFY(p.action);
        p.built.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.built.panel.get()));
        giveAnswer(p, before);
        // Makes sure that the first answer really arrived; without this, the "cancel" and "escape"
        // cases could pass for the wrong reason.
        QCOMPARE(p.grammar(), before);
        // Read after the first answer, so that the comparison below measures the second one alone.
        // Choosing a grammar is expected not to raise the counter.
        const int modifications = MainUI::modificationCount();
        giveAnswer(p, answer);
        QCOMPARE(p.grammar(), grammar);
        QCOMPARE(p.action->envelopeType, letter);
        QCOMPARE(p.page(), page);
        QCOMPARE(MainUI::modificationCount(), modifications);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Uses the dialog's own table and buttons instead of writing selectedGrammar, and goes from
    // X12 to EDIFACT in one panel so that the page has to switch both ways.
    void realChoices()
    {
        Panel p = buildPanel();
        p.built.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.built.panel.get()));
        chooseGrammar(
            p, [](Interface_SelectGrammar& d) { GrammarDialog::pick(&d, QStringLiteral("850")); });
        QCOMPARE(p.grammar(), kX12);
        QCOMPARE(p.action->envelopeType, 'X');
        QCOMPARE(p.page(), 1);
        chooseGrammar(p, [](Interface_SelectGrammar& d) {
            GrammarDialog::pick(&d, QStringLiteral("ORDERS"));
        });
        QCOMPARE(p.grammar(), kEdi);
        QCOMPARE(p.action->envelopeType, 'E');
        QCOMPARE(p.page(), 0);
        // Cancel with a row selected changes nothing.
        chooseGrammar(p, [](Interface_SelectGrammar& d) {
            auto* view = d.findChild<QTableView*>(QStringLiteral("tableView"));
            // Needs more than 300 rows in the template table. The selection is made on purpose:
            // Cancel must discard it, so text, letter and page stay as "ORDERS" left them.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->visualRect(view->model()->index(300, 0)).center());
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pbCancel")),
                              Qt::LeftButton);
        });
        QCOMPARE(p.grammar(), kEdi);
        QCOMPARE(p.action->envelopeType, 'E');
        QCOMPARE(p.page(), 0);
        // The dialog is gone after each choice.
        QVERIFY(p.form->findChildren<QDialog*>().isEmpty());
    }

    // Pins down that a new panel always starts with page 0 and an empty grammar, whatever letter
    // the action holds, and that building it does not write the letter back.
    void newPanelIgnoresTheAction()
    {
        Panel p = buildPanel();
        QVERIFY(p.action);
        p.action->envelopeType = 'X';
        // Created without a parent, so the test owns the second panel and the unique pointer
        // deletes it.
        std::unique_ptr<UpdateClassWidget> second(p.built.action->createWidget(nullptr));
        QVERIFY(second);
        auto* form = second->findChild<QWidget*>(QStringLiteral("Interface_ActionReadEDIX12"));
        QVERIFY(form);
        QCOMPARE(form->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(),
                 0);
        QVERIFY(form->findChild<QPlainTextEdit*>(QStringLiteral("pteGrammar"))
                    ->toPlainText()
                    .isEmpty());
        QCOMPARE(p.action->envelopeType, 'X');
    }

    // The host may delete the panel while the grammar dialog is still open. The code after the
    // dialog must notice this and touch neither the form nor its widgets.
    void panelDestroyedWhileDialogRuns()
    {
        Panel p = buildPanel();
        QVERIFY(p.action);
        p.built.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.built.panel.get()));
        // p.form would dangle after the reset; the QPointer becomes null by itself and can still
        // be asked.
        QPointer<QWidget> form = p.form;
        bool shown = false;
        ModalWatch::whenShown("Interface_SelectGrammar", [&](QWidget* dialog) {
            shown = true;
            // The user picks a row, then the host drops the panel before Ok.
            auto* view = dialog->findChild<QTableView*>(QStringLiteral("tableView"));
            view->selectRow(300);
            // Deletes the form in the middle of the button's click handling. From here on nothing
            // may go through p.child() or p.form.
            p.built.panel.reset();
        });
        // click() works on a button whose tab is not in front, so the page is not switched here as
        // chooseGrammar() does.
        p.child<QPushButton>("pbSelectGrammar")->click();
        // If the dialog had never opened, the checks below could not tell the tested case from an
        // idle one.
        QVERIFY(shown);
        QVERIFY(form.isNull());
        QVERIFY(!QApplication::activeModalWidget());
        // The action is held separately from the panel and outlives it, so its letter can still be
        // read.
        QCOMPARE(p.action->envelopeType, 'E');
    }
};

// Expected property values for every widget worth pinning, each as object name, class, property
// key and value. A "cell" is row, column, row span and column span: "0,0,1,5" puts groupBox1
// across the same five columns that row 1 fills with a label, a spacer and three buttons.
QVector<Fact> TestReadEDIX12::facts(const QString&) const
{
    // Only the width is limited, to 50 pixels; 16777215 is Qt's default maximum for a widget and
    // so means no limit on the height.
    const QSize narrow(50, 16777215);
    // The file name group occurs in several forms and has its facts in one shared place; only its
    // own name and its parent page are passed in.
    return SharedFacts::fileNameGroup("groupBox1", "tab") +
           QVector<Fact>{
               {"tabWidget", "QTabWidget", "tabs",
                QStringList{"Standard Parameters", "Grammar, Segments && Codes",
                            "Advanced Parameters"}},
               {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_5", "tab_2"}},
               {"tabWidget", "QTabWidget", "currentIndex", 0},
               // Tab 1
               {"groupBox1", "QGroupBox", "cell", "0,0,1,5"},
               {"label", "QLabel", "text", "Fields:"},
               {"label", "QLabel", "cell", "1,0,1,1"},
               {"pbAdd", "QPushButton", "cell", "1,2,1,1"},
               {"pbRemove", "QPushButton", "cell", "1,3,1,1"},
               {"pbDisplaySummary", "QPushButton", "cell", "1,4,1,1"},
               {"treeView", "QTreeView", "cell", "2,0,1,5"},
               {"pbAdd", "QPushButton", "text", "Add Iteration"},
               {"pbAdd", "QPushButton", "enabled", false},
               {"pbRemove", "QPushButton", "text", "Remove"},
               {"pbRemove", "QPushButton", "enabled", false},
               {"pbDisplaySummary", "QPushButton", "text", " Display Extraction Summary "},
               {"pbDisplaySummary", "QPushButton", "enabled", true},
               {"treeView", "QTreeView", "rootIsDecorated", false},
               {"treeView", "QTreeView", "parent", "tab"},
               // Tab 2
               {"tabWidget_4", "QTabWidget", "parent", "tab_5"},
               {"tabWidget_4", "QTabWidget", "tabs",
                QStringList{"Message Grammar", "Segments Details", "Codes"}},
               {"tabWidget_4", "QTabWidget", "pages", QStringList{"tab_15", "tab_16", "tab_17"}},
               {"tabWidget_4", "QTabWidget", "currentIndex", 0},
               {"tabWidget_4", "QTabWidget", "layoutOrder", QStringList{"tabWidget_4"}},
               {"label_6", "QLabel", "text", "Message Grammar:"},
               {"label_6", "QLabel", "cell", "0,0,1,1"},
               {"pbSelectGrammar", "QPushButton", "cell", "0,2,1,1"},
               {"pteGrammar", "QPlainTextEdit", "cell", "1,0,1,3"},
               {"pbSelectGrammar", "QPushButton", "text",
                "       Select Grammar from Templates       "},
               {"pbSelectGrammar", "QPushButton", "parent", "tab_15"},
               {"pteGrammar", "QPlainTextEdit", "parent", "tab_15"},
               {"pteGrammar", "QPlainTextEdit", "plainText", ""},
               {"pteGrammar", "QPlainTextEdit", "tabStopDistance", 25.0},
               {"pteSegment", "QPlainTextEdit", "parent", "tab_16"},
               {"pteSegment", "QPlainTextEdit", "tabStopDistance", 25.0},
               {"pteCodes", "QPlainTextEdit", "parent", "tab_17"},
               {"pteCodes", "QPlainTextEdit", "tabStopDistance", 25.0},
               // Tab 3
               {"scrollArea", "QScrollArea", "parent", "tab_2"},
               {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
               {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
               {"scrollArea", "QScrollArea", "widgetResizable", true},
               {"scrollArea", "QScrollArea", "layoutOrder", QStringList{"scrollArea"}},
               {"label_8", "QLabel", "text", "Minimum Input Buffer Size:"},
               {"label_8", "QLabel", "cell", "0,0,1,1"},
               {"sbBufferSize", "QSpinBox", "cell", "0,1,1,1"},
               {"label_9", "QLabel", "cell", "0,2,1,1"},
               {"cbOutputFilenames", "QCheckBox", "cell", "1,0,1,3"},
               {"cbDebug", "QCheckBox", "cell", "1,3,1,2"},
               {"stackedWidget", "QStackedWidget", "cell", "2,0,1,5"},
               {"label_8", "QLabel", "parent", "scrollAreaWidgetContents"},
               {"sbBufferSize", "QSpinBox", "minimum", 1},
               {"sbBufferSize", "QSpinBox", "maximum", 999},
               {"sbBufferSize", "QSpinBox", "value", 1},
               {"sbBufferSize", "QSpinBox", "minimumSize", QSize(60, 0)},
               {"sbBufferSize", "QSpinBox", "suffix", ""},
               {"label_9", "QLabel", "text", "MB"},
               {"cbOutputFilenames", "QCheckBox", "text",
                "Output Filenames as an additionnal column"},
               {"cbOutputFilenames", "QCheckBox", "checked", false},
               {"cbDebug", "QCheckBox", "text", "Grammar Debug Mode"},
               {"cbDebug", "QCheckBox", "checked", false},
               {"stackedWidget", "QStackedWidget", "parent", "scrollAreaWidgetContents"},
               {"stackedWidget", "QStackedWidget", "pages", QStringList{"page", "page_2"}},
               {"stackedWidget", "QStackedWidget", "currentIndex", 0},
               // EDIFACT page
               {"groupBox", "QGroupBox", "layoutOrder",
                QStringList{"groupBox", "groupBox_2", "groupBox_3"}},
               {"groupBox", "QGroupBox", "title", "Special characters (UNA)"},
               {"label_3", "QLabel", "cell", "0,0,1,1"},
               {"leDED", "QLineEdit", "cell", "0,1,1,1"},
               {"label_2", "QLabel", "cell", "0,2,1,1"},
               {"leSED", "QLineEdit", "cell", "0,3,1,1"},
               {"label_4", "QLabel", "cell", "0,4,1,1"},
               {"leDPI", "QLineEdit", "cell", "0,5,1,1"},
               {"label_5", "QLabel", "cell", "1,0,1,1"},
               {"leRC", "QLineEdit", "cell", "1,1,1,1"},
               {"label_7", "QLabel", "cell", "1,2,1,1"},
               {"leST", "QLineEdit", "cell", "1,3,1,1"},
               {"groupBox", "QGroupBox", "parent", "page"},
               {"label_3", "QLabel", "text", "Data Element delimiter:"},
               {"label_2", "QLabel", "text", "Sub-Element delimiter:"},
               {"label_4", "QLabel", "text", "Decimal point indicator:"},
               {"label_5", "QLabel", "text", "Release (Escape) character:"},
               {"label_7", "QLabel", "text", "Segment terminator:"},
               // Qt reads the mask "X; " back without its default blank.
               {"leDED", "QLineEdit", "inputMask", "X"},
               {"leSED", "QLineEdit", "inputMask", "X"},
               {"leDPI", "QLineEdit", "inputMask", "X"},
               {"leST", "QLineEdit", "inputMask", "X"},
               {"leRC", "QLineEdit", "inputMask", ""},
               {"leDED", "QLineEdit", "maximumSize", narrow},
               {"leSED", "QLineEdit", "maximumSize", narrow},
               {"leDPI", "QLineEdit", "maximumSize", narrow},
               {"leRC", "QLineEdit", "maximumSize", narrow},
               {"leST", "QLineEdit", "maximumSize", narrow},
               {"leRC", "QLineEdit", "parent", "groupBox"},
               {"groupBox_2", "QGroupBox", "title", "Interchange Header (UNB/UNZ)"},
               {"groupBox_2", "QGroupBox", "parent", "page"},
               {"twUNB", "QTreeWidget", "parent", "groupBox_2"},
               {"twUNB", "QTreeWidget", "minimumSize", QSize(0, 120)},
               {"groupBox_3", "QGroupBox", "title", "Group header (UNG/UNE)"},
               {"groupBox_3", "QGroupBox", "parent", "page"},
               {"twUNG", "QTreeWidget", "parent", "groupBox_3"},
               {"twUNG", "QTreeWidget", "minimumSize", QSize(0, 120)},
               // X12 page
               {"groupBox_6", "QGroupBox", "layoutOrder",
                QStringList{"groupBox_6", "groupBox_4", "groupBox_5"}},
               {"groupBox_6", "QGroupBox", "title", "Special characters"},
               {"label_10", "QLabel", "cell", "0,0,1,1"},
               {"leDEDx12", "QLineEdit", "cell", "0,1,1,1"},
               {"label_11", "QLabel", "cell", "0,2,1,1"},
               {"leSEDx12", "QLineEdit", "cell", "0,3,1,1"},
               {"widget", "QWidget", "cell", "1,0,1,5"},
               {"label_12", "QLabel", "layoutOrder",
                QStringList{"label_12", "rbCR", "rbLF", "rbOther", "leSTx12", "label_13", "sbSTx12",
                            "label_14", "<spacer>"}},
               {"groupBox_6", "QGroupBox", "parent", "page_2"},
               {"label_10", "QLabel", "text", "Data Element delimiter:"},
               {"leDEDx12", "QLineEdit", "inputMask", "X"},
               {"leDEDx12", "QLineEdit", "maximumSize", narrow},
               {"label_11", "QLabel", "text", "   Sub-Element delimiter:"},
               {"leSEDx12", "QLineEdit", "inputMask", "X"},
               {"leSEDx12", "QLineEdit", "maximumSize", narrow},
               {"widget", "QWidget", "parent", "groupBox_6"},
               {"label_12", "QLabel", "text", "Segment terminator:"},
               {"label_12", "QLabel", "parent", "widget"},
               {"rbCR", "QRadioButton", "text", "CR"},
               {"rbCR", "QRadioButton", "checked", false},
               {"rbLF", "QRadioButton", "text", "LF"},
               {"rbLF", "QRadioButton", "checked", false},
               {"rbOther", "QRadioButton", "text", "Other:"},
               {"rbOther", "QRadioButton", "checked", true},
               {"rbOther", "QRadioButton", "parent", "widget"},
               {"leSTx12", "QLineEdit", "inputMask", "X"},
               {"leSTx12", "QLineEdit", "maximumSize", narrow},
               {"leSTx12", "QLineEdit", "parent", "widget"},
               {"label_13", "QLabel", "text", "(ascii code:"},
               {"sbSTx12", "QSpinBox", "minimum", 1},
               {"sbSTx12", "QSpinBox", "maximum", 127},
               {"sbSTx12", "QSpinBox", "value", 1},
               {"sbSTx12", "QSpinBox", "minimumSize", QSize(70, 0)},
               {"label_14", "QLabel", "text", ")"},
               {"groupBox_4", "QGroupBox", "title", "Interchange Envelope (ISA/IEA)"},
               {"groupBox_4", "QGroupBox", "parent", "page_2"},
               {"twISA", "QTreeWidget", "parent", "groupBox_4"},
               {"twISA", "QTreeWidget", "minimumSize", QSize(0, 120)},
               {"groupBox_5", "QGroupBox", "title", "Functional Group (GS/GE)"},
               {"groupBox_5", "QGroupBox", "parent", "page_2"},
               {"twGS", "QTreeWidget", "parent", "groupBox_5"},
               {"twGS", "QTreeWidget", "minimumSize", QSize(0, 120)},
           };
}

// Supplies main() with a QApplication, as widgets need one. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestReadEDIX12)
#include "tst_readedix12.moc"
