// The Outlook sending form: its widgets, start values, the outbox synchronisation range, radio
// sets, the masked profile password, the alternate outbox box that stays off, and the groups it
// shares with the e-mail form.
#include "formtest.h"
#include "ui_interface_actionmapi.h"

#include <QtTest>

using namespace FormHarness;

namespace {

// Used as the type of the form under test, as one side of the group comparison, and in the check
// of the disabled box.
const QString kType = QStringLiteral("OutlookSend_teaser");

// These seven buttons share their look and their lack of effect. The list feeds both the loop in
// formFacts() and the inert buttons in cases(), so a button added here is covered in both places.
const QStringList kSelectors = {
    "pbTo", "pbCC", "pbBCC", "pbSubject", "pbBody", "pbP2AttachmentFile", "pbCIDCol"};

// Builds the expected values in three steps: the rows special to this form, two rows for each
// selector button, and the groups that SharedFacts describes.
QVector<Fact> formFacts()
{
    // Not const, because the loop below appends to it. In the two radio sets listed here one
    // button is checked and the others are not: rbPlainText for the message type, rbCIDConstant
    // for the attachments.
    QVector<Fact> f = {
        {"Interface_ActionMAPI", "", "windowTitle", "Interface_ActionMAPI"},
        {"tabWidget", "QTabWidget", "minimumSize", QSize(350, 120)},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "tabs", QStringList{"E-Mail Contents", "Advanced Parameters"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},

        // E-Mail Contents
        {"label_9", "QLabel", "text", "To:"},
        {"label_10", "QLabel", "text", "Cc:"},
        {"label_11", "QLabel", "text", "Bcc:"},
        {"label_15", "QLabel", "text", "Subject:"},
        {"groupBox_5", "QGroupBox", "title", "Message Body"},
        {"label_13", "QLabel", "text", "Message:"},
        {"label_4", "QLabel", "text", "Message Type:"},
        {"rbHTML", "QRadioButton", "text", "HTML"},
        {"rbHTML", "QRadioButton", "checked", false},
        {"rbPlainText", "QRadioButton", "text", "Plain Text"},
        {"rbPlainText", "QRadioButton", "checked", true},
        {"groupBox_3", "QGroupBox", "title", "Attachments"},
        {"label", "QLabel", "text", "Attachments:"},
        {"label_3", "QLabel", "text", "Attachment's CID are..."},
        {"rbCIDConstant", "QRadioButton", "text",
         "...undefined. All attachments are at the end of the e-Mail."},
        {"rbCIDConstant", "QRadioButton", "checked", true},
        {"rbCIDFilename", "QRadioButton", "text",
         "...based on the filename. All attachments are in-line."},
        {"rbCIDFilename", "QRadioButton", "checked", false},
        {"rbCIDUser", "QRadioButton", "text", "..defined in this column:"},
        {"rbCIDUser", "QRadioButton", "checked", false},

        // Advanced Parameters
        {"groupBox_6", "QGroupBox", "title",
         "Outlook Profile (Leave all blank to use the default Outlook profile)"},
        {"label_5", "QLabel", "text", "Login:"},
        {"leOutlookProfile", "QLineEdit", "text", ""},
        {"leOutlookProfile", "QLineEdit", "echoMode", "Normal"},
        {"label_6", "QLabel", "text", "  Password:"},
        {"leOutlookProfilePw", "QLineEdit", "text", ""},
        {"leOutlookProfilePw", "QLineEdit", "echoMode", "Password"},
        {"pbOpenConfig", "QPushButton", "text", "Open Outlook Profile configuration"},
        {"groupBox_7", "QGroupBox", "title", "Outlook Synchronization"},
        {"label_7", "QLabel", "text", "Empties out the Outlook \"OutBox\" every X emails. X=?"},
        {"sbNRowSyncU", "QSpinBox", "minimum", -1},
        {"sbNRowSyncU", "QSpinBox", "maximum", 999},
        {"sbNRowSyncU", "QSpinBox", "value", 0},
        {"label_2", "QLabel", "text",
         "(Use X=0 to only empty-out the \"OutBox\" once at the end)\n"
         "(Use X=-1 to manually synchronize the \"Outbox\" yourself)"},
        {"cbAlternateOutbox", "QCheckBox", "text", "Alternate algo to find the \"Outbox\""},
        {"cbAlternateOutbox", "QCheckBox", "checked", false},
        {"cbAlternateOutbox", "QCheckBox", "enabled", false},
    };
    // Adds 14 rows for the seven names. For "pbTo" these are an empty text and the shared column
    // selector style, so the button shows no caption of its own.
    for (const QString& name : kSelectors) {
        f.append({name, "QPushButton", "text", ""});
        f.append({name, "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
    }
    // The scroll areas are tied to the pages "tab" and "tab_2" named above. Only what differs in
    // this form is passed to the shared groups, such as the label text and rbContinue.
    return SharedFacts::join({
        f,
        SharedFacts::scrollArea("scrollArea", "tab", true),
        SharedFacts::scrollArea("scrollArea_2", "tab_2", true),
        SharedFacts::errorManagement({"label_22", "If Outlook refuses to respond, then:",
                                      "rbContinue", "continue with status=ERROR", false, false}),
        SharedFacts::rowSelection({"groupBox", "EMail Selection", "Process", 1}),
    });
}

// One inner list is one exclusive choice. The message type and the attachment buttons are on the
// same page yet form separate sets, so picking rbCIDUser must leave rbPlainText as it is.
const QList<QStringList> kRadioSets = {
    {"rbHTML", "rbPlainText"},
    {"rbCIDConstant", "rbCIDFilename", "rbCIDUser"},
    {"rbAbort", "rbContinue"},
    {"rbWriteAllRows", "rbWriteSelectedRows"},
};

} // namespace

// Leaves most of the work to the FormTest base class, which gets its tables from facts() and
// cases(). The slots add what needs another form or a disabled widget.
class TestMAPI : public FormTest {
    Q_OBJECT

public:
    TestMAPI()
        : FormTest(
              {underTest<Ui::Interface_ActionMAPI>(kType, "Interface_ActionMAPI", QSize(806, 343))})
    {
    }

protected:
    // The argument is unused because one form is registered, so the table is the same for any
    // value.
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    FormCases cases(const QString&) const override
    {
        FormCases c;
        // X = -1 leaves the outbox to the user, 0 empties it once at the end.
        c.ranges = {{"sbNRowSyncU", -1, 999}};
        // Names four sets; the last two belong to the shared error management and row selection
        // groups.
        c.radioSets = kRadioSets;
        // The profile password is the one field with the Password echo mode in formFacts().
        c.passwords = QStringList{"leOutlookProfilePw"};
        // Every widget but the fixed box.
        c.plainWidgets = true;
        // This box starts disabled, unlike an ordinary widget, so it has to be left out of the
        // general check; alternateOutboxStaysOff() covers it.
        c.notPlain = QStringList{"cbAlternateOutbox"};
        // Joins the lists into a new one with nine names and leaves kSelectors unchanged.
        c.inertButtons = kSelectors + QStringList{"pbTestVar", "pbOpenConfig"};
        return c;
    }

private slots:
    // Only the situation differs.
    void errorManagementAsInEmailForm_data()
    {
        // One row compares groupBox_4 here with groupBox_4 of the e-mail form. The label_22 entry
        // names the text about Outlook not responding, which is particular to this form.
        addAlikeGroupRows({{"Error Management",
                            kType,
                            "groupBox_4",
                            "SendEmail_teaser",
                            "groupBox_4",
                            {},
                            {"label_22"}}});
    }
    // Runs once for the single row added above.
    void errorManagementAsInEmailForm() { FORM_VERIFY(verifyAlikeGroups()); }

    void alternateOutboxStaysOff()
    {
        // The final false agrees with the "checked" row of the box: a click must not tick it while
        // it is disabled.
        FORM_VERIFY(checkClickOnDisabledBox(kType, "cbAlternateOutbox", false));
    }
};

// Builds this test as a program of its own, with its own main() and QApplication.
QTEST_MAIN(TestMAPI)
#include "tst_mapi.moc"
