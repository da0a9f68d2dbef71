// The form that sends SMS through an HTTP gateway: its widgets, start values, class list,
// ranges, radio sets and the groups it shares with the e-mail form.
#include "formtest.h"
#include "ui_interface_actionsendsms.h"

#include <QtTest>

using namespace FormHarness;

namespace {

const QString kType = QStringLiteral("SendSMSHttp_teaser");

// The list is used twice: formFacts() adds three rows per name, twelve in all, and cases() counts
// the same buttons among the inert ones.
const QStringList kSelectors = {"pbTo", "pbText", "pbFrom", "pbMClass"};

// As in the e-mail test, this value goes to both the facts and the ranges, here with nine label
// names instead of eleven.
const SharedFacts::Throttling kThrottling = {
    {"label_4", "label_5", "labelDiconnect3", "labelDiconnect4", "labelDiconnect5",
     "labelDiconnect6", "labelDiconnect7", "label", "labelDiconnect5_2"},
    "SMS/minute",
    "",
    "When connection with Server is lost:",
    5,
    false};

// The entries of cmbMClass are not among these rows; cases() gives them as a code list, where the
// position decides the class. The entries of cmbProtocol are plain texts and stay here.
QVector<Fact> formFacts()
{
    // The size policy rows for rbAbort, pbTestVar and leEqualValue hold this form's own values.
    // The same three names are listed as differences in groupsAsInEmailForm_data(), so these rows
    // are where their policies are pinned down.
    QVector<Fact> f = {
        {"Interface_ActionSendSMS", "", "windowTitle", "Interface_ActionSendSMS"},
        {"tabWidget", "QTabWidget", "minimumSize", QSize(590, 0)},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"SMS Contents", "Connection", "SMS Selection"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2", "tab_3"}},

        // SMS Contents
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAsNeeded"},
        {"label_2", "QLabel", "text", "Protocol:"},
        {"cmbProtocol", "QComboBox", "items",
         QStringList{"Connection through Kannel", "Android \"SMS Gateway\" App",
                     "Android \"SMS Gateway Ultimate\" App"}},
        {"cmbProtocol", "QComboBox", "currentIndex", 0},
        {"cmbProtocol", "QComboBox", "editable", false},
        {"label_9", "QLabel", "text", "To:"},
        {"label_13", "QLabel", "text", "Text:"},
        {"labelFrom", "QLabel", "text", "From:"},
        {"groupBoxMClass", "QGroupBox", "title", "Message Class"},
        {"rbMClassAll", "QRadioButton", "text", "All messages are in the same class:"},
        {"rbMClassAll", "QRadioButton", "checked", true},
        {"cmbMClass", "QComboBox", "currentIndex", 0},
        {"cmbMClass", "QComboBox", "editable", false},
        {"rbMClass", "QRadioButton", "text", "Class of message:"},
        {"rbMClass", "QRadioButton", "checked", false},

        // Connection
        {"scrollArea_2", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAsNeeded"},
        {"labelServer", "QLabel", "text", "Android server:"},
        {"leServer", "QLineEdit", "text", ""},
        {"label_3", "QLabel", "text", "  Server Port:"},
        {"sbPort", "QSpinBox", "minimum", 0},
        {"sbPort", "QSpinBox", "maximum", 65535},
        {"sbPort", "QSpinBox", "value", 0},
        {"sbPort", "QSpinBox", "minimumWidth", 100},
        {"labelURLParams", "QLabel", "text", "Additionnal URL parameters:"},
        {"leURLParams", "QLineEdit", "text", ""},
        {"rbAbort", "QRadioButton", "sizePolicy", policy(QSizePolicy::Fixed, QSizePolicy::Fixed)},

        // SMS Selection: no scroll area; the row's button and field share the width 2:1
        {"groupBox_5", "QGroupBox", "parent", "tab_3"},
        {"pbTestVar", "QPushButton", "sizePolicy",
         policy(QSizePolicy::Expanding, QSizePolicy::Fixed, 2)},
        {"leEqualValue", "QLineEdit", "sizePolicy",
         policy(QSizePolicy::Expanding, QSizePolicy::Fixed, 1)},
    };
    for (const QString& name : kSelectors) {
        f.append({name, "QPushButton", "text", ""});
        f.append({name, "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
        f.append({name, "QPushButton", "sizePolicy",
                  policy(QSizePolicy::Minimum, QSizePolicy::Preferred, 1)});
    }
    // Both scroll areas get their common rows from one helper, which leaves the scroll bar policy
    // to the table. The e-mail test writes such rows out by hand.
    return SharedFacts::join({
        f,
        SharedFacts::scrollArea("scrollArea", "tab", false),
        SharedFacts::scrollArea("scrollArea_2", "tab_2", false),
        SharedFacts::authentification(
            {"gbAuthentification", "labelLogin", "labelPassword", true, false, true}),
        SharedFacts::throttling(kThrottling),
        SharedFacts::errorManagement(
            {"labelServer2", "If the Android server refuses to respond, then:", "rbSecondPin",
             "continue with status=ERROR", false, false}),
        SharedFacts::rowSelection({"groupBox_5", "SMS Selection", "Process", 4}),
    });
}

} // namespace

class TestSendSMS : public FormTest {
    Q_OBJECT

public:
    TestSendSMS()
        : FormTest({underTest<Ui::Interface_ActionSendSMS>(kType, "Interface_ActionSendSMS",
                                                           QSize(590, 140))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Assign before appending, since the assignment replaces the list and would drop the port
        // range.
        c.ranges = SharedFacts::throttlingRanges(kThrottling);
        c.ranges.append({"sbPort", 0, 65535});
        c.radioSets = {{"rbMClassAll", "rbMClass"},
                       {"rbAbort", "rbSecondPin"},
                       {"rbWriteAllRows", "rbWriteSelectedRows"}};
        // Item 0 sets no class; item n sets class n - 1.
        c.codeLists = {{"cmbMClass",
                        {"Not Set", "0 - sends the message directly to display",
                         "1 - sends to mobile", "2 - to SIM ", "3 - to SIM toolkit"}}};
        c.passwords = QStringList{"lePassword"};
        c.plainWidgets = true;
        // The login fields stay enabled whatever the login box holds.
        c.inertButtons = kSelectors + QStringList{"pbTestVar", "cbRequiresLogin"};
        return c;
    }

private slots:
    // A row gives a title, the key and box name in this form, the key and box name in the e-mail
    // form, and two lists of widgets that are expected to differ. For the login group both lists
    // are empty, so gbAuthentification and groupBox have to agree without exceptions. A deliberate
    // change to one form's group has to be made in the other form too, or its widget listed here.
    void groupsAsInEmailForm_data()
    {
        // This must stay equal to the key used in the e-mail test.
        const QString email = QStringLiteral("SendEmail_teaser");
        addAlikeGroupRows({
            {"Authentification", kType, "gbAuthentification", email, "groupBox", {}, {}},
            // Only the situation and the abort radio's fixed size differ.
            {"Error Management",
             kType,
             "groupBox_4",
             email,
             "groupBox_4",
             {"rbAbort"},
             {"labelServer2", "label_22"}},
            // Only the title and the widths of the row's button and field differ.
            {"Row selection",
             kType,
             "groupBox_5",
             email,
             "groupBox_5",
             {"pbTestVar", "leEqualValue"},
             {"groupBox_5"}},
        });
    }
    void groupsAsInEmailForm() { FORM_VERIFY(verifyAlikeGroups()); }

    // The gateway kind shows, hides, enables or disables nothing.
    void gatewayKindChangesNothing_data()
    {
        // Index 0 is the choice the form starts with, as formFacts() states, so the rows select
        // the two other gateway kinds. A fourth entry in cmbProtocol would need a row with index
        // 3.
        addChoiceRows({{kType, "cmbProtocol", 1}, {kType, "cmbProtocol", 2}});
    }
    void gatewayKindChangesNothing() { FORM_VERIFY(verifyChoiceChangesNothing()); }
};

// The .moc include below brings in the meta-object code for the Q_OBJECT class defined in this
// .cpp file, which Qt Test needs to find the private slots by name.
QTEST_MAIN(TestSendSMS)
#include "tst_sendsms.moc"
