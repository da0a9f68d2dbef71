// The SMS delivery-status query form: its widgets, start values, ranges, radio sets, the
// login box that stays ticked and the groups it shares with the other messaging forms.
#include "formtest.h"
#include "ui_interface_actionchecksms.h"

#include <QtTest>

using namespace FormHarness;

namespace {

// Describes the SMS status query form as constants and tables, then compares parts of it with
// forms that already exist. formFacts() joins written rows with SharedFacts builders, and cases()
// adds ranges, radio sets, the password field and the inert buttons. Both draw on the same
// constants, so a changed name or range is edited once. The slots build other messaging forms
// beside this one to compare the login group and the throttling rows, and one clicks the login box
// that must not change.
const QString kType = QStringLiteral("SMSQuery_teaser");

// Used twice: formFacts() gives each name an empty text and the selector style, and cases() lists
// them as inert buttons.
const QStringList kSelectors = {"pbSMSID", "pbFrom"};

// Feeds both the throttling facts and the throttling ranges. The nine label names return in
// throttlingAsInSmppForm_data(), mixed with four spin boxes, so a renamed label has to change
// there too.
const SharedFacts::Throttling kThrottling = {
    {"labelDiconnect3", "labelDiconnect4", "labelDiconnect5", "labelDiconnect6", "labelDiconnect7",
     "label", "labelDiconnect5_2", "label_7", "labelDiconnect5_3"},
    "",
    "",
    "When connection with Server is lost:",
    5,
    true};

QVector<Fact> formFacts()
{
    QVector<Fact> f = {
        {"Interface_ActionCheckSMS", "", "windowTitle", "Interface_ActionCheckSMS"},
        {"tabWidget", "QTabWidget", "minimumWidth", 570},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "tabs", QStringList{"SMS Definition", "Connection"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},

        // SMS Definition
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAsNeeded"},
        {"label_9", "QLabel", "text", "SMS ID:"},
        {"groupBox", "QGroupBox", "title", "From"},
        {"rbFromAll", "QRadioButton", "text", "All SMS originate from:"},
        {"rbFromAll", "QRadioButton", "checked", true},
        {"leFrom", "QLineEdit", "text", ""},
        {"rbFrom", "QRadioButton", "text", "SMS originates from:"},
        {"rbFrom", "QRadioButton", "checked", false},
        {"cbMessageStateIsText", "QCheckBox", "text",
         "Get the Message State as a text rather than a numeric code"},
        {"cbMessageStateIsText", "QCheckBox", "checked", false},
        {"label_2", "QLabel", "text", "Note: The \"SMS_FINAL_DATE\" format is \"yyMMddhhmmss\"."},

        // Connection
        {"scrollArea_2", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAsNeeded"},
        {"labelServer", "QLabel", "text", "SMPP server:"},
        {"leServer", "QLineEdit", "text", ""},
        {"label_3", "QLabel", "text", "  Server Port:"},
        {"sbPort", "QSpinBox", "minimum", 0},
        {"sbPort", "QSpinBox", "maximum", 65535},
        {"sbPort", "QSpinBox", "value", 0},
        {"sbPort", "QSpinBox", "minimumWidth", 100},
        {"leLogin", "QLineEdit", "enabled", true},
        {"lePassword", "QLineEdit", "enabled", true},
    };
    // A name added to kSelectors gets its two facts here without further edits, provided it is a
    // QPushButton.
    for (const QString& name : kSelectors) {
        f.append({name, "QPushButton", "text", ""});
        f.append({name, "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
    }
    return SharedFacts::join({
        f,
        SharedFacts::scrollArea("scrollArea", "tab", false),
        SharedFacts::scrollArea("scrollArea_2", "tab_2", false),
        // The form always states that the server requires a login.
        SharedFacts::authentification(
            {"gbAuthentification", "labelLogin", "labelPassword", true, true, false}),
        SharedFacts::throttling(kThrottling),
        // Abort is the starting choice here.
        SharedFacts::errorManagement(
            {"labelServer2", "If the SMPP server refuses to respond, then:", "rbSecondPin",
             "continue with all States received from SMSC set to NULL", true, false}),
    });
}

// Each inner list is one exclusive set. The sender choice and the error choice are independent, so
// their buttons must not be merged into one list.
const QList<QStringList> kRadioSets = {
    {"rbFromAll", "rbFrom"},
    {"rbAbort", "rbSecondPin"},
};

} // namespace

class TestCheckSMS : public FormTest {
    Q_OBJECT

public:
    TestCheckSMS()
        : FormTest({underTest<Ui::Interface_ActionCheckSMS>(kType, "Interface_ActionCheckSMS",
                                                            QSize(570, 218))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    FormCases cases(const QString&) const override
    {
        FormCases c;
        c.ranges = SharedFacts::throttlingRanges(kThrottling);
        // The port is appended after the assignment above, which would otherwise replace it. The
        // limits repeat the minimum and maximum facts of sbPort.
        c.ranges.append({"sbPort", 0, 65535});
        c.radioSets = kRadioSets;
        c.passwords = QStringList{"lePassword"};
        // Every widget but the fixed box.
        c.plainWidgets = true;
        c.notPlain = QStringList{"cbRequiresLogin"};
        // The check box is added to a copy and not to kSelectors itself, because formFacts() would
        // then expect it to be a push button with the selector style.
        c.inertButtons = kSelectors + QStringList{"cbMessageStateIsText"};
        return c;
    }

private slots:
    // Only the login box differs: ticked and disabled here.
    void authentificationAsInEmailForm_data()
    {
        // The groups are compared with object names ignored, so gbAuthentification can match
        // groupBox. The login box is left out because its state differs. The last list is empty,
        // so the texts of the other widgets have to agree as well.
        addAlikeGroupRows({{"Authentification",
                            kType,
                            "gbAuthentification",
                            "SendEmail_teaser",
                            "groupBox",
                            {"cbRequiresLogin"},
                            {}}});
    }
    // verifyAlikeGroups() returns an empty string when the descriptions agree, otherwise a message
    // with the first line that differs.
    void authentificationAsInEmailForm() { FORM_VERIFY(verifyAlikeGroups()); }

    // The SMPP send form's Throttling rows below its throughput row, each one row higher here.
    void throttlingAsInSmppForm_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"labelDiconnect3", "labelDiconnect4", "sbWaitBeforeReConnection", "labelDiconnect5",
              "labelDiconnect6", "sbNMaxRetry", "labelDiconnect7", "label", "sbTimeOutRead",
              "labelDiconnect5_2", "label_7", "sbTimeOutWrite", "labelDiconnect5_3"})
            QTest::newRow(name) << QString(name);
    }
    // Looks up one name in both forms, requires equal descriptions and then compares the grid
    // cells with the row shifted by one.
    void throttlingAsInSmppForm()
    {
        QFETCH(QString, name);
        Built smpp = build(QStringLiteral("SendSMSsmpp_teaser"));
        QWidget* mine = form()->findChild<QWidget*>(name);
        QWidget* theirs = smpp.form ? smpp.form->findChild<QWidget*>(name) : nullptr;
        QVERIFY(mine && theirs);
        QCOMPARE(describe(mine), describe(theirs));
        QStringList cell = gridCell(form(), name).split(',');
        // The first number of a cell is its row. A widget at "2,0,1,1" here must stand at
        // "3,0,1,1" in the SMPP form, while column and spans stay equal.
        cell[0] = QString::number(cell.value(0).toInt() + 1);
        QCOMPARE(cell.join(','), gridCell(smpp.form, name));
    }

    // The login box cannot be cleared; the login fields stay as they are.
    void loginBoxStaysTicked()
    {
        // The helper describes the form before and after the click, so a change to the login or
        // password field fails here too, not just a cleared box.
        FORM_VERIFY(checkClickOnDisabledBox(kType, "cbRequiresLogin", true));
    }
};

QTEST_MAIN(TestCheckSMS)
#include "tst_checksms.moc"
