// The e-mail sending form: its pages, groups, start values, ranges, radio sets and
// translation step.
#include "formtest.h"
#include "ui_interface_actionsendemails.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using namespace FormHarness;

namespace {

// The constructor registers the form under this key and the slots below build it by the same key.
// The SMS test repeats the key as a literal for its group comparison, so a change is needed there
// too.
const QString kType = QStringLiteral("SendEmail_teaser");
const QString kWhiteButton = FormHarness::whiteButtonStyle;

// formFacts() adds two rows per name, an empty caption and the white style, so the eleven names
// give 22 rows. A new selector button still needs its own "cell" row in the table.
const QStringList kSelectors = {"pbFrom",
                                "pbTo",
                                "pbCC",
                                "pbBCC",
                                "pbSubject",
                                "pbMessage",
                                "pbAttachmentIDs",
                                "pbP2AttachmentID",
                                "pbP2AttachmentFile",
                                "pbP2AttachmentType",
                                "pbP2AttachmentInline"};

// The order counts, as the list is compared as a whole with the combo box entries, on the fresh
// form and again in typedMimeType(). The first entry has to agree with the rows that expect index
// 0 and "application/octet-stream".
const QStringList kMimeTypes = {"application/octet-stream",
                                "image/jpg",
                                "image/png",
                                "image/gif",
                                "image/tiff",
                                "application/zip",
                                "application/gzip",
                                "application/pdf",
                                "application/xml",
                                "audio/mpeg",
                                "audio/vnd.wave",
                                "video/mpeg"};

// One value feeds both the expected texts in formFacts() and the ranges in cases(), which keeps
// the two in step. The members are filled by position, so the order of the entries matters. The
// two adjacent literals form one string, and the line break after "every" is part of the expected
// text.
const SharedFacts::Throttling kThrottling = {{"label_4", "label_5", "label_20", "label_21",
                                              "label_14", "label_17", "label_16", "label_18",
                                              "label_19", "label_23", "labelDiconnect5_2"},
                                             "emails/minute",
                                             "Disconnect & Re-connect to the SMTP Server every\n"
                                             "N emails. N=? (set N=0 to never disconnect)",
                                             "When connection with SMTP Server is lost:",
                                             1,
                                             false};

// A row names a widget, its class, the aspect looked at and the expected value. A "cell" value
// reads row, column, row span, column span. For example, the label "Subject:" at "4,0,1,2" takes
// columns 0 and 1 of row 4, and pbSubject at "4,2,1,3" takes columns 2 to 4. The box at "7,0,1,5"
// spans the same five columns, so a new column affects these rows together.
QVector<Fact> formFacts()
{
    // Tab titles and page names are parallel lists, and the page names don't run in number order:
    // index 3, "Attachm.2", is tab_5, and index 4, "EMail Selection", is tab_4. Check the "parent"
    // rows against this before moving a widget to another page.
    QVector<Fact> f = {
        {"Interface_ActionSendEmails", "", "windowTitle", "Interface_ActionSendEmails"},
        {"tabWidget", "QTabWidget", "minimumSize", QSize(470, 120)},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "layoutName", "verticalLayout"},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"EMail Contents", "Connection", "Attachm.1", "Attachm.2", "EMail Selection"}},
        {"tabWidget", "QTabWidget", "pages",
         QStringList{"tab", "tab_2", "tab_3", "tab_5", "tab_4"}},

        // EMail Contents
        {"scrollArea", "QScrollArea", "parent", "tab"},
        {"scrollArea", "QScrollArea", "layoutName", "horizontalLayout_2"},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAsNeeded"},
        {"label_8", "QLabel", "text", "From:"},
        {"label_8", "QLabel", "cell", "0,0,1,1"},
        {"label_8", "QLabel", "layoutName", "gridLayout_5"},
        {"pbFrom", "QPushButton", "cell", "0,2,1,3"},
        {"label_9", "QLabel", "text", "To:"},
        {"label_9", "QLabel", "cell", "1,0,1,1"},
        {"pbTo", "QPushButton", "cell", "1,2,1,3"},
        {"label_10", "QLabel", "text", "Cc:"},
        {"label_10", "QLabel", "cell", "2,0,1,1"},
        {"pbCC", "QPushButton", "cell", "2,2,1,3"},
        {"label_11", "QLabel", "text", "Bcc:"},
        {"label_11", "QLabel", "cell", "3,0,1,1"},
        {"pbBCC", "QPushButton", "cell", "3,2,1,3"},
        {"label_15", "QLabel", "text", "Subject:"},
        {"label_15", "QLabel", "cell", "4,0,1,2"},
        {"pbSubject", "QPushButton", "cell", "4,2,1,3"},
        {"label_13", "QLabel", "text", "Message:"},
        {"label_13", "QLabel", "cell", "5,0,1,2"},
        {"pbMessage", "QPushButton", "cell", "5,2,1,3"},
        {"label_12", "QLabel", "text", "Message Type:"},
        {"label_12", "QLabel", "cell", "6,0,1,2"},
        {"rbHtml", "QRadioButton", "text", "HTML"},
        {"rbHtml", "QRadioButton", "checked", true},
        {"rbHtml", "QRadioButton", "cell", "6,2,1,1"},
        {"rbHtml", "QRadioButton", "parent", "scrollAreaWidgetContents"},
        {"rbText", "QRadioButton", "text", "Plain Text"},
        {"rbText", "QRadioButton", "checked", false},
        {"rbText", "QRadioButton", "cell", "6,3,1,1"},
        {"rbText", "QRadioButton", "parent", "scrollAreaWidgetContents"},
        {"groupBox_2", "QGroupBox", "title", "Attachment Selection"},
        {"groupBox_2", "QGroupBox", "cell", "7,0,1,5"},
        {"rbIncludeAll", "QRadioButton", "text", "Include all defined Attachments"},
        {"rbIncludeAll", "QRadioButton", "checked", true},
        {"rbIncludeAll", "QRadioButton", "cell", "0,0,1,2"},
        {"rbIncludeAll", "QRadioButton", "layoutName", "gridLayout_4"},
        {"rbIncludeSelected", "QRadioButton", "text", "Only include Attachments with IDs:"},
        {"rbIncludeSelected", "QRadioButton", "checked", false},
        {"rbIncludeSelected", "QRadioButton", "cell", "1,0,1,1"},
        {"pbAttachmentIDs", "QPushButton", "cell", "1,1,1,1"},

        // Connection
        {"scrollArea_2", "QScrollArea", "parent", "tab_2"},
        {"scrollArea_2", "QScrollArea", "layoutName", "horizontalLayout_3"},
        {"scrollArea_2", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea_2", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"label", "QLabel", "text", "SMTP server:"},
        {"label", "QLabel", "cell", "0,0,1,1"},
        {"label", "QLabel", "layoutName", "gridLayout_7"},
        {"leServer", "QLineEdit", "text", ""},
        {"leServer", "QLineEdit", "cell", "0,1,1,1"},
        {"widget", "QWidget", "cell", "1,0,1,2"},
        {"label_2", "QLabel", "layoutOrder",
         QStringList{"label_2", "cmbConnectionType", "<spacer>", "label_3", "sbPort"}},
        {"label_2", "QLabel", "layoutName", "horizontalLayout"},
        {"label_2", "QLabel", "text", "Encryption/Security:"},
        {"cmbConnectionType", "QComboBox", "items", QStringList{"none", "SSL", "STARTTLS"}},
        {"cmbConnectionType", "QComboBox", "currentIndex", 0},
        {"cmbConnectionType", "QComboBox", "editable", false},
        {"label_3", "QLabel", "text", "  Server Port:"},
        {"sbPort", "QSpinBox", "minimum", 0},
        {"sbPort", "QSpinBox", "maximum", 65535},
        {"sbPort", "QSpinBox", "value", 0},
        {"sbPort", "QSpinBox", "minimumWidth", 100},
        {"groupBox", "QGroupBox", "cell", "2,0,1,2"},
        {"groupBox_3", "QGroupBox", "cell", "3,0,1,2"},
        {"groupBox_4", "QGroupBox", "cell", "4,0,1,2"},
        {"cbBogus", "QCheckBox", "text",
         "Bogus SMTP server that only accept one recipient per sent message"},
        {"cbBogus", "QCheckBox", "checked", false},
        {"cbBogus", "QCheckBox", "cell", "5,0,1,2"},

        // Attachm.1: no scroll area
        {"pbAddAttachment", "QPushButton", "parent", "tab_3"},
        {"pbAddAttachment", "QPushButton", "layoutName", "gridLayout_3"},
        {"pbAddAttachment", "QPushButton", "text", "Add Attachments"},
        {"pbAddAttachment", "QPushButton", "cell", "0,1,1,1"},
        {"pbRemoveAttachment", "QPushButton", "text", "Remove Attachments"},
        {"pbRemoveAttachment", "QPushButton", "cell", "0,2,1,1"},
        {"tableView", "QTableView", "parent", "tab_3"},
        {"tableView", "QTableView", "cell", "1,0,1,3"},

        // Attachm.2
        {"scrollArea_3", "QScrollArea", "parent", "tab_5"},
        {"scrollArea_3", "QScrollArea", "layoutName", "verticalLayout_3"},
        {"scrollArea_3", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea_3", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea_3", "QScrollArea", "widgetResizable", true},
        {"label_26", "QLabel", "layoutOrder", QStringList{"label_26", "groupBox_8", "<spacer>"}},
        {"label_26", "QLabel", "layoutName", "verticalLayout_4"},
        {"label_26", "QLabel", "text",
         "Attachments are additionaly defined using a Table on the second input Pin."},
        {"groupBox_8", "QGroupBox", "title", "From the second Input Pin"},
        {"label_24", "QLabel", "text", "Attachment ID:"},
        {"label_24", "QLabel", "cell", "0,0,1,1"},
        {"pbP2AttachmentID", "QPushButton", "cell", "0,1,1,1"},
        {"label_25", "QLabel", "text", "Attachment File:"},
        {"label_25", "QLabel", "cell", "1,0,1,1"},
        {"pbP2AttachmentFile", "QPushButton", "cell", "1,1,1,1"},
        {"groupBox_6", "QGroupBox", "title", "Attachment MIME Types"},
        {"groupBox_6", "QGroupBox", "cell", "2,0,1,2"},
        {"rbP2TypeAuto", "QRadioButton", "text",
         "Automatically Finds the MIME type based on the file Extention"},
        {"rbP2TypeAuto", "QRadioButton", "checked", false},
        {"rbP2TypeAuto", "QRadioButton", "cell", "0,0,1,2"},
        {"rbP2UniqueType", "QRadioButton", "text", "One Unique Type:"},
        {"rbP2UniqueType", "QRadioButton", "checked", false},
        {"rbP2UniqueType", "QRadioButton", "cell", "1,0,1,1"},
        {"cmbP2AttachmentType", "QComboBox", "cell", "1,1,1,1"},
        {"cmbP2AttachmentType", "QComboBox", "editable", true},
        {"cmbP2AttachmentType", "QComboBox", "items", kMimeTypes},
        {"cmbP2AttachmentType", "QComboBox", "currentIndex", 0},
        {"cmbP2AttachmentType", "QComboBox", "currentText", "application/octet-stream"},
        {"rbP2TypeDefined", "QRadioButton", "text", "Type is defined in column:"},
        {"rbP2TypeDefined", "QRadioButton", "checked", false},
        {"rbP2TypeDefined", "QRadioButton", "cell", "2,0,1,1"},
        {"pbP2AttachmentType", "QPushButton", "cell", "2,1,1,1"},
        {"groupBox_7", "QGroupBox", "title", "Attachement are inline?"},
        {"groupBox_7", "QGroupBox", "cell", "3,0,1,2"},
        {"rbP2AttachmentInlineNo", "QRadioButton", "text", "No"},
        {"rbP2AttachmentInlineNo", "QRadioButton", "checked", false},
        {"rbP2AttachmentInlineNo", "QRadioButton", "cell", "0,0,1,2"},
        {"rbP2AttachmentInlineYes", "QRadioButton", "text", "Yes"},
        {"rbP2AttachmentInlineYes", "QRadioButton", "checked", false},
        {"rbP2AttachmentInlineYes", "QRadioButton", "cell", "1,0,1,2"},
        {"rbP2AttachmentInlineDefined", "QRadioButton", "text", "Defined in column:"},
        {"rbP2AttachmentInlineDefined", "QRadioButton", "checked", false},
        {"rbP2AttachmentInlineDefined", "QRadioButton", "cell", "2,0,1,1"},
        {"pbP2AttachmentInline", "QPushButton", "cell", "2,1,1,1"},

        // EMail Selection: no scroll area
        {"groupBox_5", "QGroupBox", "parent", "tab_4"},
        {"groupBox_5", "QGroupBox", "layoutOrder", QStringList{"groupBox_5", "<spacer>"}},
        {"groupBox_5", "QGroupBox", "layoutName", "verticalLayout_2"},
    };
    for (const QString& name : kSelectors) {
        f.append({name, "QPushButton", "text", ""});
        f.append({name, "QPushButton", "styleSheet", kWhiteButton});
    }
    // The shared helpers are told the object names this form uses, such as groupBox, label_6 and
    // label_7 for the login group, because the SMS form has that group under other names. The
    // table above adds where these boxes sit, so renaming a box means changing both places.
    return SharedFacts::join({
        f,
        SharedFacts::authentification({"groupBox", "label_6", "label_7", true, false, true}),
        SharedFacts::throttling(kThrottling),
        SharedFacts::errorManagement({"label_22", "If the SMTP server refuses to respond, then:",
                                      "rbSecondPin", "continue with status=ERROR", false, false}),
        SharedFacts::rowSelection({"groupBox_5", "EMail Selection", "Process", 4}),
    });
}

// An entry gives a layout's name, its spacing and margins, and its spacers. A spacer text holds
// the size, then the horizontal and vertical policy: in gridLayout_5, "40x20 Expanding/Minimum"
// takes up spare width and "20x25 Minimum/Expanding" spare height. The "layoutOrder" rows of
// formFacts() show some of the same spacers: verticalLayout_4 has one here and one "<spacer>" at
// the end there, so change both together.
const QVector<FormHarness::LayoutFact> kLayouts = {
    {"verticalLayout", "spacing=6 margins=0,0,0,0", {}},
    {"horizontalLayout_2", "spacing=6 margins=0,0,0,0", {}},
    {"gridLayout_5",
     "hspacing=6 vspacing=3 margins=d,5,d,0",
     {"40x20 Expanding/Minimum", "20x25 Minimum/Expanding"}},
    {"gridLayout_4", "hspacing=6 vspacing=0 margins=d,*,d,*", {}},
    {"horizontalLayout_3", "spacing=6 margins=0,0,0,0", {}},
    {"gridLayout_7", "hspacing=6 vspacing=3 margins=d,3,d,0", {"20x29 Minimum/Expanding"}},
    {"horizontalLayout", "spacing=6 margins=0,0,0,0", {"40x20 Expanding/Minimum"}},
    {"layAuthentification", "hspacing=6 vspacing=3 margins=d,*,d,*", {}},
    {"layThrottling", "hspacing=6 vspacing=3 margins=d,*,d,*", {}},
    {"layErrorManagement", "hspacing=6 vspacing=3 margins=d,*,d,*", {}},
    {"gridLayout_3", "hspacing=6 vspacing=3 margins=*,5,*,3", {"129x20 Expanding/Minimum"}},
    {"verticalLayout_3", "spacing=6 margins=0,0,0,0", {}},
    {"verticalLayout_4", "spacing=10 margins=*,*,*,0", {"20x103 Minimum/Expanding"}},
    {"verticalLayout_2", "spacing=3 margins=*,3,*,0", {"20x116 Minimum/Expanding"}},
    {"layRowSelection", "hspacing=6 vspacing=2 margins=d,*,d,*", {}},
};

// By default, radio buttons exclude each other when they share a parent widget. The "parent" rows
// of rbHtml and rbText therefore matter: another radio button put straight into
// scrollAreaWidgetContents would join that pair. In the two rbP2 sets no button is checked at the
// start, whereas rbHtml and rbIncludeAll start checked.
const QList<QStringList> kRadioSets = {
    {"rbHtml", "rbText"},
    {"rbIncludeAll", "rbIncludeSelected"},
    {"rbAbort", "rbSecondPin"},
    {"rbP2TypeAuto", "rbP2UniqueType", "rbP2TypeDefined"},
    {"rbP2AttachmentInlineNo", "rbP2AttachmentInlineYes", "rbP2AttachmentInlineDefined"},
    {"rbWriteAllRows", "rbWriteSelectedRows"},
};

using Form = FormHarness::Direct<Ui::Interface_ActionSendEmails>;

} // namespace

// The tables above reach FormTest through the constructor and the two overrides. The slots add
// what a table row doesn't express, such as a click, typed text or a repeated translation, and
// those that click or type build a form of their own, so they leave no changed state behind.
class TestSendEmails : public FormTest {
    Q_OBJECT

public:
    // The list has a single entry, so facts() and cases() can ignore their argument. A second form
    // here would oblige both to look at it.
    TestSendEmails()
        : FormTest({underTest<Ui::Interface_ActionSendEmails>(kType, "Interface_ActionSendEmails",
                                                              QSize(587, 443))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    FormCases cases(const QString&) const override
    {
        FormCases c;
        // This assignment replaces the whole list, so the port range has to be appended after it.
        c.ranges = SharedFacts::throttlingRanges(kThrottling);
        // These bounds are the full range of a 16-bit port number. The "minimum" and "maximum"
        // rows in formFacts() repeat them and must change with them.
        c.ranges.append({"sbPort", 0, 65535});
        c.radioSets = kRadioSets;
        c.passwords = QStringList{"lePassword"};
        c.plainWidgets = true;
        return c;
    }

private slots:
    // Qt Test calls this first and then runs layouts() once per row added. It pairs the two by the
    // "_data" ending, so rename them together.
    void layouts_data() { addLayoutFacts(kLayouts); }
    void layouts() { FORM_VERIFY(verifyLayoutFact(form())); }

    // The attachment table has no model, and the last two pages no scroll area.
    void noModelNorScrollArea()
    {
        FormHarness::Built built = FormHarness::build(kType);
        // QVERIFY leaves the slot on failure, so the lines below don't run with a null form.
        QVERIFY(built.form);
        QVERIFY(!built.form->findChild<QTableView*>("tableView")->model());
        // The search covers all descendants of the page. The table on it is no hit, because
        // QTableView derives from QAbstractScrollArea and not from QScrollArea. The pages checked
        // are "Attachm.1" and "EMail Selection"; tab_5, which lies between them in the tab bar,
        // does hold a scroll area.
        QVERIFY(!built.form->findChild<QWidget*>("tab_3")->findChild<QScrollArea*>());
        QVERIFY(!built.form->findChild<QWidget*>("tab_4")->findChild<QScrollArea*>());
    }

    // Ticking the login box leaves the login fields alone.
    void requiresLoginChangesNothingElse()
    {
        FormHarness::Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        auto* box = built.form->findChild<QCheckBox*>("cbRequiresLogin");
        QVERIFY(box);
        // Two clicks show both states whatever the box starts with: an unticked box is ticked in
        // the first pass and unticked in the second. click() sends clicked() as well as toggled(),
        // so a directly connected handler of either signal has run before the checks.
        for (int i = 0; i < 2; ++i) {
            box->click();
            QVERIFY(built.form->findChild<QLineEdit*>("leLogin")->isEnabled());
            QVERIFY(built.form->findChild<QLineEdit*>("lePassword")->isEnabled());
        }
    }

    // The ampersand of this label is a character, not a shortcut marker.
    void labelShowsAmpersand()
    {
        Form direct;
        // QLabel treats "&" as a shortcut marker only when it has a buddy. text() returns the raw
        // string either way, so the next check alone would not notice a buddy.
        QVERIFY(!direct.ui.label_20->buddy());
        QVERIFY(direct.ui.label_20->text().startsWith("Disconnect & Re-connect"));
    }

    // A typed MIME type is accepted; the translation step keeps the list once.
    void typedMimeType()
    {
        Form direct;
        QComboBox* combo = direct.ui.cmbP2AttachmentType;
        direct.widget.show();
        // The typed keys replace the selection; without it they would be added to the start text
        // "application/octet-stream". lineEdit() is null on a combo box that isn't editable, so
        // this relies on the "editable" row.
        combo->lineEdit()->selectAll();
        // No Enter is sent, so the text stays in the edit field and isn't inserted into the list.
        // Inline completion adds nothing either, since no entry of kMimeTypes starts with "t".
        QTest::keyClicks(combo->lineEdit(), "text/csv");
        QCOMPARE(combo->currentText(), QString("text/csv"));
        // setupUi() has already run this step once. If it appended its entries, the combo box
        // would now hold 24 instead of 12, and the comparison below would fail.
        direct.ui.retranslateUi(&direct.widget);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, kMimeTypes);
    }
};

// The .moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file;
// it has to come after the class, whose definition the generated code uses.
QTEST_MAIN(TestSendEmails)
#include "tst_sendemails.moc"
