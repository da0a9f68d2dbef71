// The form that sends SMS over SMPP: its widgets, start values, the code lists whose index is
// the SMPP value, ranges, radio sets and the groups it shares with the other messaging forms.
#include "formtest.h"
#include "ui_interface_actionsendsmssmpp.h"

#include <QtTest>

using namespace FormHarness;

namespace {

// Describes one form as data and hands it to the FormTest base, which gets it through two
// overrides: facts() returns expected property values and cases() returns the ranges, radio sets,
// item lists and buttons to exercise. The constants below feed both, so one name list can stand
// behind several expectations, and a widget renamed in the form has to be renamed in each table
// that mentions it. Facts common to several forms come from SharedFacts, with those that do not
// fit this form taken out first. One data-driven slot pair compares two groups with their
// counterparts in the HTTP form.
const QString kType = QStringLiteral("SendSMSsmpp_teaser");

// Used twice: formFacts() expects an empty text, the shared style and a stretch of 1 for each, and
// cases() lists the same four among the inert buttons.
const QStringList kSelectors = {"pbTo", "pbText", "pbFrom", "pbMClass"};

// The index of a type-of-number item is its code.
const QStringList kTypesOfNumber = {"TON_UNKNOWN (0x00)",          "TON_INTERNATIONAL (0x01)",
                                    "TON_NATIONAL (0x02)",         "TON_NETWORKSPECIFIC (0x03)",
                                    "TON_SUBSCRIBERNUMBER (0x04)", "TON_ALPHANUMERIC (0x05)",
                                    "TON_ABBREVIATED (0x06)"};
// From index 2 on a numbering-plan item's index is not its code.
const QStringList kNumberingPlans = {
    "NPI_UNKNOWN (0x00)",  "NPI_E164 (0x01)",     "NPI_DATA (0x03)",    "NPI_TELEX (0x04)",
    "NPI_E212 (0x06)",     "NPI_NATIONAL (0x08)", "NPI_PRIVATE (0x09)", "NPI_ERMES (0x0a)",
    "NPI_INTERNET (0x0e)", "NPI_WAPCLIENT (0x12)"};

// The same ten names are keys of codeLists in cases(). A combo added to only one of the two places
// gets either its start state or its items checked here, not both.
const QStringList kCodeCombos = {
    "cmbMClass",    "cmbRegisteredDelivery", "cmbDataCoding",     "cmbMessageSplitting",
    "cmbBindTON",   "cmbSourceTON",          "cmbDestinationTON", "cmbBindNPI",
    "cmbSourceNPI", "cmbDestinationNPI"};

// Read by both formFacts() and cases(), so the expected texts and the tested ranges describe the
// same group. The names are object names and must be spelled exactly as in the form,
// "labelDiconnect" included. The last four, from "label" on, are also in the exclusion list of
// groupsAsInOtherForms_data().
const SharedFacts::Throttling kThrottling = {{"label_4", "label_5", "labelDiconnect3",
                                              "labelDiconnect4", "labelDiconnect5",
                                              "labelDiconnect6", "labelDiconnect7", "label",
                                              "labelDiconnect5_2", "label_7", "labelDiconnect5_3"},
                                             "SMS/minute",
                                             "",
                                             "When connection with Server is lost:",
                                             5,
                                             true};

// Builds the complete expectation list on each call: the facts particular to this form first, then
// those generated per selector and per combo, then the shared groups.
QVector<Fact> formFacts()
{
    // Each entry reads object name, widget class, property, expected value; the form's own entry
    // leaves the class empty. Some keys, such as "tabs", "pages", "cell" and "layoutOrder", are
    // not Qt properties of those widgets but describe structure. The limits of sbPort,
    // sbValidityDays and sbValidityHours are repeated as ranges in cases(), so change both
    // together. The largest validity that can be entered is 30 days and 23 hours, while the start
    // values 0 and 0 mean the default.
    QVector<Fact> f = {
        {"Interface_ActionSendSMSsmpp", "", "windowTitle", "Interface_ActionSendSMSsmpp"},
        {"tabWidget", "QTabWidget", "minimumSize", QSize(630, 0)},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"SMS Contents", "Connection", "SMS Selection"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2", "tab_3"}},

        // SMS Contents
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAsNeeded"},
        {"label_9", "QLabel", "text", "To:"},
        {"label_13", "QLabel", "text", "Text:"},
        {"groupBox", "QGroupBox", "title", "From"},
        {"rbFromAll", "QRadioButton", "text", "All SMS originate from:"},
        {"rbFromAll", "QRadioButton", "checked", true},
        {"leFrom", "QLineEdit", "text", ""},
        {"rbFrom", "QRadioButton", "text", "SMS originates from:"},
        {"rbFrom", "QRadioButton", "checked", false},
        {"groupBoxMClass", "QGroupBox", "title", "Message Class"},
        {"rbMClassAll", "QRadioButton", "text", "All SMS are in the same class:"},
        {"rbMClassAll", "QRadioButton", "checked", true},
        {"rbMClass", "QRadioButton", "text", "Class of message:"},
        {"rbMClass", "QRadioButton", "checked", false},

        // Connection
        {"scrollArea_2", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAsNeeded"},
        {"labelServer", "QLabel", "text", "SMPP server:"},
        {"leServer", "QLineEdit", "text", ""},
        {"label_3", "QLabel", "text", "  Server Port:"},
        {"sbPort", "QSpinBox", "minimum", 0},
        {"sbPort", "QSpinBox", "maximum", 65535},
        {"sbPort", "QSpinBox", "value", 0},
        {"sbPort", "QSpinBox", "minimumWidth", 100},
        // The login row has a system type and no login box.
        {"leLogin", "QLineEdit", "layoutOrder",
         QStringList{"labelLogin", "leLogin", "labelPassword", "lePassword", "label_18",
                     "leSystemType"}},
        {"label_18", "QLabel", "text", "System Type"},
        {"leSystemType", "QLineEdit", "text", ""},
        {"groupBox_2", "QGroupBox", "title", "Payload"},
        {"cbHighPriority", "QCheckBox", "text", "High Priority SMS"},
        {"cbHighPriority", "QCheckBox", "checked", false},
        {"cbReplace", "QCheckBox", "text", "Replace if present"},
        {"cbReplace", "QCheckBox", "checked", false},
        {"cbNullTerminate", "QCheckBox", "text", "Insert a Null byte at the End of Text"},
        {"cbNullTerminate", "QCheckBox", "checked", false},
        {"label_2", "QLabel", "text", "Registered Delivery:"},
        {"label_6", "QLabel", "text", "Text Encoding:"},
        {"label_8", "QLabel", "text", "\"Long\" Message Splitting:"},
        {"label_10", "QLabel", "text", "Message Validity:"},
        {"sbValidityDays", "QSpinBox", "minimum", 0},
        {"sbValidityDays", "QSpinBox", "maximum", 30},
        {"sbValidityDays", "QSpinBox", "value", 0},
        {"sbValidityDays", "QSpinBox", "minimumWidth", 80},
        {"label_11", "QLabel", "text", "days and "},
        {"sbValidityHours", "QSpinBox", "minimum", 0},
        {"sbValidityHours", "QSpinBox", "maximum", 23},
        {"sbValidityHours", "QSpinBox", "value", 0},
        {"sbValidityHours", "QSpinBox", "minimumWidth", 80},
        {"label_12", "QLabel", "text", "hours. (0,0 = Use default)"},
        {"groupBox_6", "QGroupBox", "title", "SMS *really* Advanced Connection Parameters"},
        {"label_19", "QLabel", "text", "Bind TON:"},
        {"label_20", "QLabel", "text", "   Bind NPI:"},
        {"label_14", "QLabel", "text", "Source TON:"},
        {"label_15", "QLabel", "text", "   Source NPI:"},
        {"label_16", "QLabel", "text", "Destination TON:"},
        {"label_17", "QLabel", "text", "   Destination NPI:"},
        // The situation takes one column; the continue radio sits under the abort radio.
        {"labelServer2", "QLabel", "cell", "0,0,1,1"},
        {"rbAbort", "QRadioButton", "sizePolicy",
         policy(QSizePolicy::Preferred, QSizePolicy::Fixed)},

        // SMS Selection
        {"groupBox_5", "QGroupBox", "parent", "tab_3"},
        {"pbTestVar", "QPushButton", "sizePolicy",
         policy(QSizePolicy::Expanding, QSizePolicy::Fixed, 2)},
        {"leEqualValue", "QLineEdit", "sizePolicy",
         policy(QSizePolicy::Expanding, QSizePolicy::Fixed, 1)},
    };
    // Adds three facts for each selector, twelve for the four names.
    for (const QString& name : kSelectors) {
        f.append({name, "QPushButton", "text", ""});
        f.append({name, "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
        f.append({name, "QPushButton", "sizePolicy",
                  policy(QSizePolicy::Minimum, QSizePolicy::Preferred, 1)});
    }
    // Index 0 is a real choice in each list, so this also pins the defaults: for example
    // TON_UNKNOWN, NPI_UNKNOWN and "No registered delivery". The combos must not be editable
    // because typed text would have no index to stand for a code.
    for (const QString& name : kCodeCombos) {
        f.append({name, "QComboBox", "currentIndex", 0});
        f.append({name, "QComboBox", "editable", false});
    }
    // The shared groups assume a layout that this form does not follow everywhere. The four login
    // and password cells are dropped because the "layoutOrder" fact above states the order of that
    // row, and "labelServer2.cell" is dropped because the list above gives its own cell,
    // "0,0,1,1". Without these removals the joined list could hold two different expectations for
    // one widget.
    return SharedFacts::join({
        f,
        SharedFacts::scrollArea("scrollArea", "tab", false),
        SharedFacts::scrollArea("scrollArea_2", "tab_2", false),
        SharedFacts::without(
            SharedFacts::authentification(
                {"gbAuthentification", "labelLogin", "labelPassword", false, false, true}),
            {"labelLogin.cell", "leLogin.cell", "labelPassword.cell", "lePassword.cell"}),
        SharedFacts::throttling(kThrottling),
        SharedFacts::without(
            SharedFacts::errorManagement(
                {"labelServer2", "If the SMPP server refuses to respond, then:", "rbSecondPin",
                 "continue with all IDs received from SMSC set to NULL "
                 "and status=ERROR",
                 false, true}),
            {"labelServer2.cell"}),
        SharedFacts::rowSelection({"groupBox_5", "SMS Selection", "Process", 4}),
    });
}

// Each inner list holds the buttons that exclude one another; choices in different lists are
// independent. A radio button added to the form belongs in the list of its group.
const QList<QStringList> kRadioSets = {
    {"rbFromAll", "rbFrom"},
    {"rbMClassAll", "rbMClass"},
    {"rbAbort", "rbSecondPin"},
    {"rbWriteAllRows", "rbWriteSelectedRows"},
};

} // namespace

// Adds only the comparison with the HTTP form as a test of its own; the overrides merely supply
// data.
class TestSendSMSsmpp : public FormTest {
    Q_OBJECT

public:
    // Ties the type name to the generated Ui class, the form name and the expected size of 630 x
    // 275. The width equals the minimum width that formFacts() expects of tabWidget.
    TestSendSMSsmpp()
        : FormTest({underTest<Ui::Interface_ActionSendSMSsmpp>(kType, "Interface_ActionSendSMSsmpp",
                                                               QSize(630, 275))})
    {
    }

protected:
    // The argument is ignored because the constructor registers a single form; with a second one,
    // this and cases() would have to tell them apart.
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Starts from the ranges of the shared throttling group; the three spin boxes particular
        // to this form are appended, so this assignment has to come first.
        c.ranges = SharedFacts::throttlingRanges(kThrottling);
        c.ranges.append({"sbPort", 0, 65535});
        c.ranges.append({"sbValidityDays", 0, 30});
        c.ranges.append({"sbValidityHours", 0, 23});
        c.radioSets = kRadioSets;
        // The order of the items is part of the expectation, since the position is what identifies
        // a choice. Inserting an item in the middle shifts those after it: a new second entry in
        // cmbRegisteredDelivery would move "Register failure only" from 2 to 3. The trailing space
        // in "2 - send to SIM " belongs to the expected text.
        c.codeLists = {
            // The index is the message class.
            {"cmbMClass",
             {"0 - send the message directly to display (Flash SMS)",
              "1 - send to mobile (Normal SMS)", "2 - send to SIM ", "3 - send to SIM toolkit"}},
            // The index is the registered-delivery receipt value.
            {"cmbRegisteredDelivery",
             {"No registered delivery", "Register success and failure", "Register failure only"}},
            {"cmbDataCoding",
             {"Standard (GSM 03.38) (1 SMS=160 characters)",
              "Unicode (UTF-16) (1 SMS=70 characters)",
              "Latin 1 (ISO-8859-1) (1 SMS=140 characters)"}},
            {"cmbMessageSplitting",
             {"Abort if a message is longer than 1 SMS",
              "Skip & Return NULL ID for all messages longer than 1 SMS",
              "If required, split message in multiple SMS using PAYLOAD option",
              "If required, split message in multiple SMS using UDHI flag",
              "If required, split message in multiple SMS using SAR option"}},
            {"cmbBindTON", kTypesOfNumber},
            {"cmbSourceTON", kTypesOfNumber},
            {"cmbDestinationTON", kTypesOfNumber},
            {"cmbBindNPI", kNumberingPlans},
            {"cmbSourceNPI", kNumberingPlans},
            {"cmbDestinationNPI", kNumberingPlans},
        };
        c.passwords = QStringList{"lePassword"};
        c.plainWidgets = true;
        // Check boxes can stand beside push buttons here, as both are QAbstractButton; the list
        // comes to eight names.
        c.inertButtons =
            kSelectors + QStringList{"pbTestVar", "cbHighPriority", "cbReplace", "cbNullTerminate"};
        return c;
    }

private slots:
    // Qt Test pairs this slot with groupsAsInOtherForms() by the "_data" suffix, so the two must
    // be renamed together.
    void groupsAsInOtherForms_data()
    {
        const QString http = QStringLiteral("SendSMSHttp_teaser");
        // A row names a type and group of this form, then the type and group to compare with. The
        // first list after them holds the widgets left out of the comparison; it is empty for the
        // row selection, which therefore has to match without such exceptions.
        addAlikeGroupRows({
            // Only the time-out rows differ.
            {"Throttling as in the HTTP form",
             kType,
             "groupBox_3",
             http,
             "groupBox_3",
             {"label", "sbTimeOut", "sbTimeOutRead", "labelDiconnect5_2", "label_7",
              "sbTimeOutWrite", "labelDiconnect5_3"},
             {}},
            {"Row selection as in the HTTP form", kType, "groupBox_5", http, "groupBox_5", {}, {}},
        });
    }
    // Runs once per row added above, so each group passes or fails under its own row name.
    void groupsAsInOtherForms() { FORM_VERIFY(verifyAlikeGroups()); }
};

// Supplies main(). The moc file has to be included after the class because Q_OBJECT is used in a
// source file, not in a header.
QTEST_MAIN(TestSendSMSsmpp)
#include "tst_sendsmssmpp.moc"
