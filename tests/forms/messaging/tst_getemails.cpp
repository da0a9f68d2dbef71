// The mailbox reader form: its widgets, start values, ranges and translation step.
#include "formtest.h"
#include "ui_interface_actiongetemails.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QtTest>

using namespace FormHarness;

namespace {

// Names the action under test. The constructor hands it to underTest() next to the form class, so
// the facts below are checked on that type.
const char* const kType = "GetEmails_teaser";

// Builds the table of expected values that facts() hands to the base class. A row holds a widget
// name, its class, a key and the expected value; the class is empty for the form itself. A "cell"
// reads row, column, row span, column span: cmbProtocol at "2,2,1,1" fills one cell, while
// widget_4 at "1,2,1,4" covers columns 2 to 5 of row 1. Several keys, such as "layoutName",
// "layoutOrder" and "tabs", are not Qt properties but are understood by the test harness.
QVector<Fact> formFacts()
{
    // Short local names keep the policy() rows below readable. They have the type
    // QSizePolicy::Policy, so they can be passed wherever the enum value itself could.
    const QSizePolicy::Policy Fixed = QSizePolicy::Fixed, Preferred = QSizePolicy::Preferred,
                              Expanding = QSizePolicy::Expanding,
                              MinimumExpanding = QSizePolicy::MinimumExpanding;
    // Rows are grouped by tab page and then roughly by place in the layout, so a widget's rows may
    // be split: the cell of gbContent comes well before its title. Neither the current index of
    // cmbPostAction nor the checked state of cbPopDeleteMail is stated here; setupFacts() gives
    // both. A spin box start value has to lie inside its own limits, because QSpinBox clamps it:
    // sbTimeOutRead starts at 5000, which is also its minimum.
    return {
        {"Interface_ActionGetEmails", "", "windowTitle", "Interface_ActionGetEmails"},
        {"tabWidget", "QTabWidget", "layoutName", "verticalLayout"},
        {"tabWidget", "QTabWidget", "minimumSize", QSize(510, 0)},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Advanced Parameters"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab_3", "tab_4"}},

        // Page 0
        {"scrollArea", "QScrollArea", "parent", "tab_3"},
        {"scrollArea", "QScrollArea", "layoutName", "verticalLayout_2"},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        {"scrollAreaWidgetContents", "QWidget", "parent", "scrollArea"},
        {"widget", "QWidget", "layoutName", "gridLayout"},
        {"widget", "QWidget", "cell", "5,0,1,2"},
        {"groupBox", "QGroupBox", "cell", "6,0,1,2"},
        {"widget_2", "QWidget", "cell", "7,0,1,2"},
        {"cbDeleteRead", "QCheckBox", "cell", "8,0,1,2"},
        {"frameDelete", "QFrame", "cell", "9,0,1,2"},
        {"gbContent", "QGroupBox", "cell", "10,0,1,2"},

        {"label_7", "QLabel", "layoutName", "gridLayout_2"},
        {"label_7", "QLabel", "text", "Action:"},
        {"label_7", "QLabel", "sizePolicy", policy(Fixed, Preferred)},
        {"label_7", "QLabel", "cell", "1,1,1,1"},
        {"widget_4", "QWidget", "cell", "1,2,1,4"},
        {"cmbAction", "QComboBox", "layoutName", "horizontalLayout_5"},
        {"cmbAction", "QComboBox", "layoutOrder",
         QStringList{"cmbAction", "cbGetUnseenOnly", "<spacer>"}},
        {"cmbAction", "QComboBox", "items", QStringList{"Get Mails", "Purge Mails"}},
        {"cmbAction", "QComboBox", "currentIndex", 0},
        {"cmbAction", "QComboBox", "sizePolicy", policy(Fixed, Fixed)},
        {"cmbAction", "QComboBox", "editable", false},
        {"cbGetUnseenOnly", "QCheckBox", "text", "Get unseen mail only"},
        {"cbGetUnseenOnly", "QCheckBox", "checked", false},
        {"label_2", "QLabel", "text", "Protocol:"},
        {"label_2", "QLabel", "cell", "2,1,1,1"},
        {"cmbProtocol", "QComboBox", "cell", "2,2,1,1"},
        {"cmbProtocol", "QComboBox", "items", QStringList{"IMAP", "POP"}},
        {"cmbProtocol", "QComboBox", "currentIndex", 0},
        {"cmbProtocol", "QComboBox", "sizePolicy", policy(Expanding, Fixed)},
        {"cmbProtocol", "QComboBox", "editable", false},
        {"cbSSL", "QCheckBox", "text", "Use SSL (encrypted) connection"},
        {"cbSSL", "QCheckBox", "checked", false},
        {"cbSSL", "QCheckBox", "cell", "2,4,1,2"},
        {"label", "QLabel", "text", "Server:"},
        {"label", "QLabel", "cell", "3,1,1,1"},
        {"widget_3", "QWidget", "cell", "3,2,1,4"},
        {"leServer", "QLineEdit", "layoutName", "horizontalLayout_4"},
        {"leServer", "QLineEdit", "layoutOrder", QStringList{"leServer", "label_3", "sbPort"}},
        {"leServer", "QLineEdit", "text", ""},
        {"label_3", "QLabel", "text", "Port:"},
        {"label_3", "QLabel", "sizePolicy", policy(Fixed, Preferred)},
        {"sbPort", "QSpinBox", "minimum", 0},
        {"sbPort", "QSpinBox", "maximum", 65535},
        {"sbPort", "QSpinBox", "singleStep", 1},
        {"sbPort", "QSpinBox", "value", 0},

        {"groupBox", "QGroupBox", "title", "Authentication"},
        {"groupBox", "QGroupBox", "sizePolicy", policy(MinimumExpanding, Fixed)},
        {"label_6", "QLabel", "layoutName", "horizontalLayout"},
        {"label_6", "QLabel", "layoutOrder",
         QStringList{"label_6", "leLogin", "label_8", "lePassword"}},
        {"label_6", "QLabel", "text", "Login:"},
        {"leLogin", "QLineEdit", "text", ""},
        {"leLogin", "QLineEdit", "echoMode", "Normal"},
        {"label_8", "QLabel", "text", "Password:"},
        {"lePassword", "QLineEdit", "text", ""},
        {"lePassword", "QLineEdit", "echoMode", "Password"},

        {"labelAfterReading", "QLabel", "layoutName", "horizontalLayout_3"},
        {"labelAfterReading", "QLabel", "layoutOrder",
         QStringList{"labelAfterReading", "cmbPostAction", "cbPopDeleteMail"}},
        {"labelAfterReading", "QLabel", "text", "After reading mail:"},
        {"labelAfterReading", "QLabel", "sizePolicy", policy(Fixed, Preferred)},
        {"cmbPostAction", "QComboBox", "items",
         QStringList{"Do nothing", "Mark as read", "Delete"}},
        {"cmbPostAction", "QComboBox", "sizePolicy", policy(MinimumExpanding, Fixed)},
        {"cmbPostAction", "QComboBox", "editable", false},
        {"cbPopDeleteMail", "QCheckBox", "text", "Delete mail"},
        {"cbDeleteRead", "QCheckBox", "text", "Delete Read Mails only"},
        {"cbDeleteRead", "QCheckBox", "checked", false},
        {"frameDelete", "QFrame", "frameShape", "StyledPanel"},
        {"frameDelete", "QFrame", "frameShadow", "Raised"},
        {"label_5", "QLabel", "layoutName", "horizontalLayout_2"},
        {"label_5", "QLabel", "layoutOrder", QStringList{"label_5", "sbOlder", "labelDate"}},
        {"label_5", "QLabel", "text", "Delete Mails older than X days. X=?"},
        {"sbOlder", "QSpinBox", "minimum", 0},
        {"sbOlder", "QSpinBox", "maximum", 999999999},
        {"sbOlder", "QSpinBox", "singleStep", 1},
        {"sbOlder", "QSpinBox", "value", 0},
        {"labelDate", "QLabel", "text", "(before date)"},

        {"gbContent", "QGroupBox", "title", "Content to get from the e-mails"},
        {"gbContent", "QGroupBox", "sizePolicy", policy(MinimumExpanding, Fixed)},
        {"cbText", "QCheckBox", "layoutName", "gridLayout_5"},
        {"cbText", "QCheckBox", "text", "Get Text"},
        {"cbText", "QCheckBox", "checked", true},
        {"cbText", "QCheckBox", "cell", "0,0,1,1"},
        {"cbHtml", "QCheckBox", "text", "Get HTML"},
        {"cbHtml", "QCheckBox", "checked", true},
        {"cbHtml", "QCheckBox", "cell", "0,1,1,1"},
        {"cbSaveImages", "QCheckBox", "text", "Save Images"},
        {"cbSaveImages", "QCheckBox", "checked", false},
        {"cbSaveImages", "QCheckBox", "cell", "0,2,1,1"},
        {"cbSaveAttachments", "QCheckBox", "text", "Save Attachments"},
        {"cbSaveAttachments", "QCheckBox", "checked", false},
        {"cbSaveAttachments", "QCheckBox", "cell", "0,3,1,1"},
        {"widgetImage", "QWidget", "cell", "1,0,1,5"},
        {"label_4", "QLabel", "layoutName", "horizontalLayout_7"},
        {"label_4", "QLabel", "layoutOrder",
         QStringList{"label_4", "leImageFolder", "pbBrowseImageFolder", "cbOverwriteImages"}},
        {"label_4", "QLabel", "text", "Image Dir:"},
        {"leImageFolder", "QLineEdit", "text", ""},
        {"pbBrowseImageFolder", "QPushButton", "text", "Browse"},
        {"cbOverwriteImages", "QCheckBox", "text", "Overwrite Images"},
        {"cbOverwriteImages", "QCheckBox", "checked", false},
        {"widgetAttachment", "QWidget", "cell", "2,0,1,5"},
        {"label_10", "QLabel", "layoutName", "horizontalLayout_9"},
        {"label_10", "QLabel", "layoutOrder",
         QStringList{"label_10", "leAttachmentFolder", "pbBrowseAttachmentFolder",
                     "cbOverwriteIAttachments"}},
        {"label_10", "QLabel", "text", "Attachment Dir:"},
        {"leAttachmentFolder", "QLineEdit", "text", ""},
        {"leAttachmentFolder", "QLineEdit", "minimumWidth", 50},
        {"pbBrowseAttachmentFolder", "QPushButton", "text", "Browse"},
        {"cbOverwriteIAttachments", "QCheckBox", "text", "Overwrite Attachments"},
        {"cbOverwriteIAttachments", "QCheckBox", "checked", false},

        // Page 1
        {"scrollArea_2", "QScrollArea", "parent", "tab_4"},
        {"scrollArea_2", "QScrollArea", "layoutName", "verticalLayout_4"},
        {"scrollArea_2", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea_2", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea_2", "QScrollArea", "widgetResizable", true},
        {"groupBox_3", "QGroupBox", "layoutName", "verticalLayout_3"},
        {"groupBox_3", "QGroupBox", "layoutOrder",
         QStringList{"horizontalLayout_6", "groupBox_3", "<spacer>"}},
        {"labelMailbox", "QLabel", "layoutName", "horizontalLayout_6"},
        {"labelMailbox", "QLabel", "layoutOrder",
         QStringList{"labelMailbox", "leMailbox", "pbBrowse"}},
        {"labelMailbox", "QLabel", "text", "Mailbox :"},
        {"leMailbox", "QLineEdit", "text", ""},
        {"pbBrowse", "QPushButton", "text", "Select MailBox"},
        {"groupBox_3", "QGroupBox", "title", "Network Connection"},
        {"labelDiconnect3", "QLabel", "layoutName", "gridLayout_3"},
        {"labelDiconnect3", "QLabel", "text", "When connection with Server is lost:"},
        {"labelDiconnect3", "QLabel", "cell", "0,0,1,3"},
        {"labelDiconnect4", "QLabel", "text",
         "  o Time-Interval between each connection-attempt is:"},
        {"labelDiconnect4", "QLabel", "cell", "1,0,1,1"},
        {"sbWaitBeforeReConnection", "QSpinBox", "cell", "1,1,1,1"},
        {"sbWaitBeforeReConnection", "QSpinBox", "minimum", 5},
        {"sbWaitBeforeReConnection", "QSpinBox", "maximum", 999},
        {"sbWaitBeforeReConnection", "QSpinBox", "value", 5},
        {"labelDiconnect5", "QLabel", "text", "seconds"},
        {"labelDiconnect5", "QLabel", "cell", "1,2,1,1"},
        {"labelDiconnect6", "QLabel", "text", "  o Maximum Number of attempts to re-connect"},
        {"labelDiconnect6", "QLabel", "cell", "2,0,1,1"},
        {"sbNMaxRetry", "QSpinBox", "cell", "2,1,1,1"},
        {"sbNMaxRetry", "QSpinBox", "minimum", 0},
        {"sbNMaxRetry", "QSpinBox", "maximum", 99},
        {"sbNMaxRetry", "QSpinBox", "value", 3},
        {"labelDiconnect7", "QLabel", "text", "re-try"},
        {"labelDiconnect7", "QLabel", "cell", "2,2,1,1"},
        {"label_11", "QLabel", "text", "TCP/IP network read time-out"},
        {"label_11", "QLabel", "cell", "3,0,1,1"},
        {"sbTimeOutRead", "QSpinBox", "cell", "3,1,1,1"},
        {"sbTimeOutRead", "QSpinBox", "minimum", 5000},
        {"sbTimeOutRead", "QSpinBox", "maximum", 60000},
        {"sbTimeOutRead", "QSpinBox", "value", 5000},
        {"labelDiconnect5_2", "QLabel", "text", "milliseconds"},
        {"labelDiconnect5_2", "QLabel", "cell", "3,2,1,1"},
        {"label_12", "QLabel", "text", "TCP/IP network write time-out"},
        {"label_12", "QLabel", "cell", "4,0,1,1"},
        {"sbTimeOutWrite", "QSpinBox", "cell", "4,1,1,1"},
        {"sbTimeOutWrite", "QSpinBox", "minimum", 5000},
        {"sbTimeOutWrite", "QSpinBox", "maximum", 60000},
        {"sbTimeOutWrite", "QSpinBox", "value", 5000},
        {"labelDiconnect5_3", "QLabel", "text", "milliseconds"},
        {"labelDiconnect5_3", "QLabel", "cell", "4,2,1,1"},
    };
}

// Boxes inside the pages have spacing 6 and no margins unless stated.
const QVector<FormHarness::LayoutFact> kLayouts = {
    {"verticalLayout", "spacing=6 margins=0,0,0,0", {}},
    {"verticalLayout_2", "spacing=6 margins=0,0,0,0", {}},
    {"gridLayout", "hspacing=6 vspacing=3 margins=d,5,d,0", {"6x33 Minimum/Expanding"}},
    {"gridLayout_2", "hspacing=6 vspacing=6 margins=0,0,0,0", {}},
    {"horizontalLayout_5", "spacing=6 margins=0,0,0,0", {"40x20 Expanding/Minimum"}},
    {"horizontalLayout_4", "spacing=6 margins=0,0,0,0", {}},
    {"horizontalLayout", "spacing=6 margins=d,3,d,3", {}},
    {"horizontalLayout_3", "spacing=6 margins=0,0,0,0", {}},
    {"horizontalLayout_2", "spacing=6 margins=0,0,0,0", {}},
    {"gridLayout_5", "hspacing=6 vspacing=3 margins=d,3,d,3", {"10x20 Expanding/Minimum"}},
    {"horizontalLayout_7", "spacing=6 margins=0,0,0,0", {}},
    {"horizontalLayout_9", "spacing=6 margins=0,0,0,0", {}},
    {"verticalLayout_4", "spacing=6 margins=0,0,0,0", {}},
    {"verticalLayout_3", "spacing=3 margins=d,5,d,0", {"20x25 Minimum/Expanding"}},
    {"horizontalLayout_6", "spacing=6 margins=0,0,0,0", {}},
    {"gridLayout_3", "hspacing=6 vspacing=3 margins=d,0,d,3", {}},
};

using Form = FormHarness::Direct<Ui::Interface_ActionGetEmails>;

} // namespace

// Tests the form in two ways. The overrides facts(), cases() and setupFacts() supply tables to the
// FormTest base class, while the private slots are found and run by Qt Test and mostly work on a
// form they build themselves. A new check that fits a table belongs in an override; one that needs
// a sequence of steps belongs in a slot. Q_OBJECT is required, since Qt Test finds the slots
// through the meta object.
class TestGetEmails : public FormTest {
    Q_OBJECT

public:
    // The panel chooses the item of the after-reading list from the action.
    TestGetEmails()
        : FormTest({underTest<Ui::Interface_ActionGetEmails>(kType, "Interface_ActionGetEmails",
                                                             QSize(510, 288), {"cmbPostAction"})})
    {
    }

protected:
    // Through the plug-in: the panel of a new action, which holds the start values.
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    // Describes the behaviour checks this form wants from the base class. The argument is ignored
    // because the constructor registers a single form, so there is one answer.
    FormCases cases(const QString&) const override
    {
        // Fields not assigned below keep the defaults of FormCases. The plainWidgets field is
        // among them, because the plainWidgets() slot makes that check here on a directly built
        // form.
        FormCases c;
        // Lists the six spin boxes of formFacts() with their lowest and highest value. The numbers
        // repeat the "minimum" and "maximum" rows there, so a changed limit has to be edited in
        // both places: raising sbNMaxRetry above 99 means changing its row in the table and its
        // entry here.
        c.ranges = {{"sbPort", 0, 65535},
                    {"sbOlder", 0, 999999999},
                    {"sbWaitBeforeReConnection", 5, 999},
                    {"sbNMaxRetry", 0, 99},
                    {"sbTimeOutRead", 5000, 60000},
                    {"sbTimeOutWrite", 5000, 60000}};
        // Matches the field whose "echoMode" row says Password. The login field next to it has the
        // Normal mode and so stays out of this list.
        c.passwords = QStringList{"lePassword"};
        return c;
    }
    // Holds the start values that formFacts() leaves out. The panel picks the item of
    // cmbPostAction from the action, so what the form sets by itself cannot be stated as a fact
    // about the panel of a new action. Moving these rows into formFacts() would mix the two
    // states.
    QVector<Fact> setupFacts(const QString&) const override
    {
        // Index 0 is "Do nothing", the first of the three items that formFacts() lists for this
        // combo.
        return {
            {"cmbPostAction", "QComboBox", "currentIndex", 0},
            {"cbPopDeleteMail", "QCheckBox", "checked", false},
        };
    }

private slots:
    // Qt Test calls the function with the _data suffix first to fill the table, then runs
    // layouts() for the rows it added. The two names must stay in step, or layouts() would run
    // without its data. A new layout in the form needs an entry in kLayouts, not a new slot.
    void layouts_data() { addLayoutFacts(kLayouts); }
    // Takes no row as an argument: Qt Test keeps the current data row, and the check is handed
    // just the form to look at.
    void layouts() { FORM_VERIFY(verifyLayoutFact(form())); }

    // The set-up step keeps a name the widget already has.
    void keepsAnExistingObjectName()
    {
        // Uses the bare Ui class instead of Form, because the name has to be on the widget before
        // setupUi() runs, and a Form already has its widgets in place once it is built.
        Ui::Interface_ActionGetEmails ui;
        QWidget widget;
        // This must come before setupUi(). The generated code sets the object name just when it is
        // empty, so without this line the widget would end up as "Interface_ActionGetEmails".
        widget.setObjectName("mine");
        ui.setupUi(&widget);
        // The name matters to callers that look the widget up with findChild() or address it in a
        // style sheet: a name they chose has to outlast the set-up.
        QCOMPARE(widget.objectName(), QString("mine"));
    }

    // The translation step keeps the chosen items, so that a panel's choices survive it.
    void translationKeepsChoices()
    {
        // Works on the form without the action's panel, so the result depends on the generated
        // code and not on what a panel does with the choices.
        Form direct;
        // Index 1 differs from the start index 0 in both combos, giving "Mark as read" here and
        // "POP" below. With index 0 a translation step that reset the combos would go unnoticed.
        direct.ui.cmbPostAction->setCurrentIndex(1);
        direct.ui.cmbProtocol->setCurrentIndex(1);
        // The spy is created after the index was set. Created earlier, it would also record the
        // change from 0 to 1, and the count below would be 1 instead of 0.
        QSignalSpy changes(direct.ui.cmbPostAction, SIGNAL(currentIndexChanged(int)));
        // Runs the step a second time, since setupUi() has already called it once. The generated
        // code replaces the texts of the existing items by index, which leaves the selection
        // alone.
        direct.ui.retranslateUi(&direct.widget);
        QCOMPARE(direct.ui.cmbPostAction->currentIndex(), 1);
        QCOMPARE(direct.ui.cmbProtocol->currentIndex(), 1);
        // Comparing the index is not enough: clearing and refilling the list, then restoring index
        // 1, would pass that test but emit signals on the way. A panel connected to the signal
        // would react to them as if the user had chosen something.
        QCOMPARE(changes.count(), 0);
        // The three items were given new texts in place. If the step appended them instead, the
        // combo would hold six.
        QCOMPARE(direct.ui.cmbPostAction->count(), 3);
    }

    // Runs the harness's general widget checks on a directly built form, where the Outlook form
    // asks for the first of them through its cases() table.
    void plainWidgets()
    {
        Form direct;
        FORM_VERIFY(checkPlainWidgets(&direct.widget));
        // Separate from the limits in cases(): those concern the spin boxes, which do have a
        // stated range.
        FORM_VERIFY(checkNoInputLimits(&direct.widget));
    }

    // The combos are lists: typing selects an item, it never adds text.
    void combosTakeNoTypedText()
    {
        // A fresh form, so the item counts below are those the form itself creates.
        Form direct;
        // Shown first, so that the key presses go to visible widgets, as they would from a user.
        direct.widget.show();
        // Covers the three combos of the form, the same ones that have an "editable" row with
        // false in formFacts().
        for (QComboBox* combo :
             {direct.ui.cmbAction, direct.ui.cmbProtocol, direct.ui.cmbPostAction}) {
            // QComboBox returns a null line edit unless it is editable, so this fails as soon as
            // one of the combos is made editable.
            QVERIFY(!combo->lineEdit());
            // No item in the three lists begins with "z", so the typed text finds nothing to
            // select.
            QTest::keyClicks(combo, "zzz");
            // The after-reading list has three items, the action and protocol lists two. An item
            // added to the form changes the number expected here as well as the "items" row.
            QCOMPARE(combo->count(), combo == direct.ui.cmbPostAction ? 3 : 2);
        }
    }
};

// Creates a main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGetEmails)
#include "tst_getemails.moc"
