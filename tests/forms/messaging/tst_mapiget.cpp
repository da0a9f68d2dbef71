// The Outlook reading form: its widgets, start values, the action and after-reading lists,
// ranges, the masked profile password, choices that change nothing, and the window title that
// names the sending form while the texts are looked up under this form's own name.
#include "formtest.h"
#include "ui_interface_actionmapiget.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

using namespace FormHarness;

namespace {

// Checks a single Qt form by comparing a freshly built copy with tables of expected values. The
// test class registers the form with the FormTest base and hands over two tables through
// overrides: facts(), which lists expected properties, and cases(), which lists ranges, list
// items, password fields and inert buttons. Two data-driven slots add checks of their own. One
// installs a small translator while the form is built, to learn under which context the title is
// looked up; the other makes choices in the lists and expects no side effects.
const QString kType = QStringLiteral("OutlookGet_teaser");

// A row gives an object name, its class, a property and the expected value; the rows about the
// form itself leave the class empty. Texts are expected character for character, so the two
// leading blanks of "  Password:" belong to the value. join() puts these rows together with those
// that SharedFacts::scrollArea() supplies for the first tab page.
QVector<Fact> formFacts()
{
    return SharedFacts::join({
        {
            {"Interface_ActionMAPIGet", "", "windowTitle", "Interface_ActionMAPI"},
            {"Interface_ActionMAPIGet", "", "minimumSize", QSize(420, 0)},
            {"tabWidget", "QTabWidget", "currentIndex", 0},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{"Standard Parameters", "Advanced Parameters"}},
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},

            // Standard Parameters
            {"label", "QLabel", "text", "Action:"},
            {"cbAction", "QComboBox", "currentIndex", 0},
            {"cbAction", "QComboBox", "editable", false},
            {"cbUnseenOnly", "QCheckBox", "text", "Get unseen mail only"},
            {"cbUnseenOnly", "QCheckBox", "checked", false},
            {"cbDelReadOnly", "QCheckBox", "text", "Delete Read Mails Only"},
            {"cbDelReadOnly", "QCheckBox", "checked", false},
            {"layoutAfterReading", "QWidget", "parent", "scrollAreaWidgetContents"},
            {"label_2", "QLabel", "text", "After reading mail:"},
            {"label_2", "QLabel", "parent", "layoutAfterReading"},
            {"cbAfterRead", "QComboBox", "currentIndex", 0},
            {"cbAfterRead", "QComboBox", "editable", false},
            {"gbGetMail", "QGroupBox", "title", "Attachments"},
            {"gbGetMail", "QGroupBox", "checkable", false},
            {"cbSaveAttachments", "QCheckBox", "text", "Save Attachments"},
            {"cbSaveAttachments", "QCheckBox", "checked", false},
            {"layoutAttachment", "QWidget", "parent", "gbGetMail"},
            {"label_6", "QLabel", "text", "Attachment Dir:"},
            {"label_6", "QLabel", "parent", "layoutAttachment"},
            {"leAttachmentDir", "QLineEdit", "text", ""},
            {"pbBrowse", "QPushButton", "text", "Browse"},
            {"cbOverwriteAttachments", "QCheckBox", "text", "Overwrite Attachments"},
            {"cbOverwriteAttachments", "QCheckBox", "checked", false},
            {"cbSavePng", "QCheckBox", "text", "Save PNG/GIF"},
            {"cbSavePng", "QCheckBox", "checked", false},
            {"cbSaveJpg", "QCheckBox", "text", "Save JPG"},
            {"cbSaveJpg", "QCheckBox", "checked", false},
            {"layoutDelete", "QWidget", "parent", "scrollAreaWidgetContents"},
            {"label_4", "QLabel", "text", "Delete Mails older than X days. X=?"},
            {"label_4", "QLabel", "parent", "layoutDelete"},
            {"sbNbDays", "QSpinBox", "minimum", 0},
            {"sbNbDays", "QSpinBox", "maximum", 999999999},
            {"sbNbDays", "QSpinBox", "value", 0},
            {"lBeforeDate", "QLabel", "text", "(before today)"},

            // Advanced Parameters: no scroll area
            {"groupBox_6", "QGroupBox", "parent", "tab_2"},
            {"groupBox_6", "QGroupBox", "title",
             "Outlook Profile (Leave all blank to use the default Outlook profile)"},
            {"label_5", "QLabel", "text", "Login:"},
            {"leOutlookProfile", "QLineEdit", "text", ""},
            {"leOutlookProfile", "QLineEdit", "echoMode", "Normal"},
            {"label_7", "QLabel", "text", "  Password:"},
            {"leOutlookProfilePw", "QLineEdit", "text", ""},
            {"leOutlookProfilePw", "QLineEdit", "echoMode", "Password"},
            {"pbOpenConfig", "QPushButton", "text", "Open Outlook Profile configuration"},
            {"wProcessBox", "QWidget", "parent", "tab_2"},
            {"label_3", "QLabel", "text", "Process E-Mails from:"},
            {"label_3", "QLabel", "parent", "wProcessBox"},
            {"cmbBoxMode", "QComboBox", "items",
             QStringList{"The inbox", "The boxes whose names are given on the input pin"}},
            {"cmbBoxMode", "QComboBox", "currentIndex", 0},
            {"cmbBoxMode", "QComboBox", "editable", false},
            {"label_8", "QLabel", "text", "Truncate Body text to the first:"},
            {"sbTruncate", "QSpinBox", "minimum", 500},
            {"sbTruncate", "QSpinBox", "maximum", 2000000000},
            {"sbTruncate", "QSpinBox", "value", 10000000},
            {"label_9", "QLabel", "text", "characters."},
            {"cbSync", "QCheckBox", "text",
             "Synchronize Outlook before importing E-Mails into Brivanto"},
            {"cbSync", "QCheckBox", "checked", false},
        },
        SharedFacts::scrollArea("scrollArea", "tab", true),
    });
}

// Answers one lookup, (context, source), with a marker text.
class OneText : public QTranslator {
public:
    // Both strings are copied into byte arrays here, so the caller's pointers need to stay valid
    // only during this call.
    OneText(const char* context, const char* source) : m_context(context), m_source(source) {}
    // The comparison is by content, and both parts must match. The null QString returned otherwise
    // tells Qt that this translator has no answer, so with no other translator installed the
    // source text is shown.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return m_context == context && m_source == source ? QStringLiteral("translated")
                                                          : QString();
    }
    // QTranslator reports itself empty as long as no translation data is loaded, and
    // installTranslator() returns false for an empty translator. This override lets the QVERIFY
    // around the installation in windowTitleContext() pass.
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
    QByteArray m_source;
};

} // namespace

// Registers one form under kType. The base class asks for the tables through the protected
// overrides, and Qt Test runs the private slots, pairing each slot with the one of the same name
// ending in _data.
class TestMAPIGet : public FormTest {
    Q_OBJECT

public:
    // kType is the key under which the form is registered, and windowTitleContext() passes the
    // same key to build(), so the two must stay equal.
    TestMAPIGet()
        : FormTest({underTest<Ui::Interface_ActionMAPIGet>(kType, "Interface_ActionMAPIGet",
                                                           QSize(697, 352))})
    {
    }

protected:
    // The type argument is ignored because a single form is registered. Registering a second one
    // would need a branch on the type both here and in cases().
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    FormCases cases(const QString&) const override
    {
        FormCases c;
        // These limits repeat the minimum and maximum rows of formFacts(). A changed limit in the
        // form has to be entered in both places.
        c.ranges = {{"sbNbDays", 0, 999999999}, {"sbTruncate", 500, 2000000000}};
        // formFacts() checks the start index of these two lists but not their items, so the
        // expected items stand here, in order. The items of cmbBoxMode are checked by formFacts()
        // instead.
        c.codeLists = {{"cbAction", {"Get Mails", "List Mail Boxes", "Purge Mails"}},
                       {"cbAfterRead", {"Do Nothing", "Mark as read", "Delete"}}};
        // Agrees with the echoMode rows of formFacts(): the password field is masked, while the
        // login field beside it is expected to echo normally and is therefore not listed.
        c.passwords = QStringList{"leOutlookProfilePw"};
        c.plainWidgets = true;
        // Leaving the attachments unsaved disables nothing; the buttons open nothing.
        c.inertButtons = QStringList{"cbUnseenOnly", "cbDelReadOnly",          "cbSaveAttachments",
                                     "pbBrowse",     "cbOverwriteAttachments", "cbSavePng",
                                     "cbSaveJpg",    "pbOpenConfig",           "cbSync"};
        return c;
    }

private slots:
    // The title names the sending form, but is looked up under this form's own name.
    void windowTitleContext_data()
    {
        // The context column says for which context the translator answers, and the title column
        // says what the form must then show.
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("title");
        QTest::newRow("own form's name") << "Interface_ActionMAPIGet"
                                         << "translated";
        // This row catches a lookup under the wrong name. If the title were looked up in the
        // context Interface_ActionMAPI, the translator would answer, the title would read
        // "translated" and the comparison would fail.
        QTest::newRow("sending form's name") << "Interface_ActionMAPI"
                                             << "Interface_ActionMAPI";
    }
    void windowTitleContext()
    {
        QFETCH(QString, context);
        QFETCH(QString, title);
        const QByteArray c = context.toUtf8();
        // The source text is the same in both rows; only the context varies. With the context
        // Interface_ActionMAPIGet the lookup of the title matches and gives "translated".
        OneText translator(c.constData(), "Interface_ActionMAPI");
        // The translator has to be in place before build(), because the texts are looked up while
        // the form is being set up.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        Built built = build(kType);
        // The translator is taken out before the checks, since a failing QVERIFY leaves the
        // function at once. The comparison below relies on the title set during build() staying in
        // the form.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(built.form);
        QCOMPARE(built.form->windowTitle(), title);
    }

    // No choice shows, hides, enables or disables another widget.
    void choicesChangeNothing_data()
    {
        // The three lists start at index 0, so the rows name the remaining indexes: 1 and 2 for
        // the two lists with three items, 1 for cmbBoxMode with its two. Choosing index 0 would
        // change nothing and so prove nothing.
        addChoiceRows({{kType, "cbAction", 1},
                       {kType, "cbAction", 2},
                       {kType, "cbAfterRead", 1},
                       {kType, "cbAfterRead", 2},
                       {kType, "cmbBoxMode", 1}});
    }
    void choicesChangeNothing() { FORM_VERIFY(verifyChoiceChangesNothing()); }
};

// The class is declared in a source file, so the .moc file with its meta-object code is included
// after it. Without that include the Q_OBJECT class would not link.
QTEST_MAIN(TestMAPIGet)
#include "tst_mapiget.moc"
