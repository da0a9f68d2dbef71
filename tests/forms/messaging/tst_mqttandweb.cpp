// The MQTT subscribe, unsubscribe and publish forms and the TCP/HTTP server and reply forms:
// their own pages, the broker connection page, Last Will group and supervisor page they share,
// lists, ranges, radio sets, masked passwords and the texts they look up.
#include "formtest.h"
#include "ui_interface_actionmqttpublish.h"
#include "ui_interface_actionmqttsubscribe.h"
#include "ui_interface_actionmqttunsubscribe.h"
#include "ui_interface_actionwebreply.h"
#include "ui_interface_actionwebserver.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

using namespace FormHarness;
using SharedFacts::join;

namespace {

// Compares five Qt forms with tables of expected widget properties and with each other. Functions
// in the unnamed namespace assemble the tables, and pieces that occur on several forms are written
// once and joined in. The test class picks the table and the case lists by the form's type string
// when the base class asks for them. Its own slots build forms and check that shared groups match
// line by line, that list choices survive a repeated translation, that odd texts are looked up and
// shown unaltered, and that choices have no side effects. Translators are installed on the whole
// application, so a recorder has to exist before the form it observes is built.
const QString kSubscribe = QStringLiteral("MQTTSubscribe_teaser");
const QString kUnsubscribe = QStringLiteral("MQTTUnSubscribe_teaser");
const QString kPublish = QStringLiteral("MQTTPublish_teaser");
const QString kServer = QStringLiteral("WebServer_teaser");
const QString kReply = QStringLiteral("WebReply_teaser");
// This form is not registered in the constructor of the test class, so its own facts are not
// checked here. It is built in sharedPieces() alone, as the partner for groups it has in common
// with the other forms.
const QString kSendEmail = QStringLiteral("SendEmail_teaser");

// The order matters: the item at index 0 is level 0, at index 1 level 1 and at index 2 level 2.
// The same texts are expected in cmbQoS and in cmbQoSWill.
const QStringList kQoS = {"QoS 0: At most one delivery.", "QoS 1: At least one delivery.",
                          "QoS 2: Exactly one delivery."};
const QStringList kConnectionTypes = {"none", "SSL / TLS"};
const QStringList kSubscribePayloads = {
    "Text (from UTF-8)", "Text (from UTF-8) with a 2 bytes header (containing length)",
    "Binary Data (encoded in Base64)"};
// The widget is called cmbPayloadType on the subscribe and on the server form, but the items
// differ. The two lists share the text about the 2 bytes header, at index 1 in both, and nothing
// else.
const QStringList kServerPayloads = {"Text (from UTF-8) with Carriage Returns",
                                     "Text (from UTF-8) with a 2 bytes header (containing length)"};
const QStringList kProtocols = {
    "Messages are separated by Carriage Returns", "HTTP (no reply - Directly close connection)",
    "HTTP (Brivanto replies with some data and then closes the connection)",
    "HTTP (Always Keep connection Alive)"};
// The reply form's list has the same object name, cmbProtocol, as the server's, so rows about it
// must also carry the form's type to pick the right items.
const QStringList kReplyProtocols = {"Raw TCP/IP Socket", "HTTP"};
const QStringList kEncodings = {"UTF-8", "Latin1"};
// The first item is also the text the editable list is expected to show at the start, see
// replyFacts().
const QStringList kMimeTypes = {"text/plain", "text/html", "application/json", "application/xml",
                                "application/octet-stream"};

// Gives the context under which a form's texts are looked up, used by textsAsWritten(). Any type
// that matches none of the tests, kServer among them, gets the last name, so call it with the five
// registered types only; kSendEmail would yield the server form's name.
QString formName(const QString& type)
{
    if (type == kSubscribe)
        return QStringLiteral("Interface_ActionMQTTSubscribe");
    if (type == kUnsubscribe)
        return QStringLiteral("Interface_ActionMQTTUnSubscribe");
    if (type == kPublish)
        return QStringLiteral("Interface_ActionMQTTPublish");
    if (type == kReply)
        return QStringLiteral("Interface_ActionWebReply");
    return QStringLiteral("Interface_ActionWebServer");
}

// The Last Will group on the message page.
QVector<Fact> lastWill()
{
    // Joined into the tables of the subscribe, unsubscribe and publish forms, so a row added here
    // has to hold on all three. The last will rows in sharedPieces_data() compare the same group
    // between the forms without allowing any difference.
    return {
        {"groupBox_7", "QGroupBox", "title", "Last Will"},
        {"groupBox_7", "QGroupBox", "parent", "scrollAreaWidgetContents"},
        {"label_8", "QLabel", "text", "Last Will Text (empty if no will):"},
        {"leWillText", "QLineEdit", "text", ""},
        {"leWillText", "QLineEdit", "parent", "groupBox_7"},
        {"label_20", "QLabel", "text", "Last Will Topic:"},
        {"leWillTopic", "QLineEdit", "text", ""},
        {"label_11", "QLabel", "text", "Quality of Service (QoS) Level: "},
        {"cmbQoSWill", "QComboBox", "items", kQoS},
        {"cmbQoSWill", "QComboBox", "editable", false},
        {"cmbQoSWill", "QComboBox", "parent", "groupBox_7"},
        {"cbWillIsRetained", "QCheckBox", "text", "Publish Will as a retained message?"},
        {"cbWillIsRetained", "QCheckBox", "checked", false},
    };
}

// The broker connection page tab_2; identifierBox is the box that holds the identifier row.
QVector<Fact> brokerPage(const QString& identifierBox)
{
    // Every spin box on this page is expected to start at its minimum. QSpinBox keeps its value
    // inside the range, so a box with minimum 1, such as sbMaxInFlight, shows 1 and not 0 when no
    // value is set, while sbPort with minimum 0 shows 0. The layout name of the identifier row
    // comes in as a parameter because it differs between the forms: horizontalLayout_5,
    // horizontalLayout_2 and horizontalLayout_3.
    const QVector<Fact> page = {
        {"tab_2", "QWidget", "minimumSize", QSize(530, 0)},
        {"scrollArea_2", "QScrollArea", "layoutName", "verticalLayout_2"},
        {"label", "QLabel", "text", "MQTT Broker address:"},
        {"label", "QLabel", "parent", "scrollAreaWidgetContents_2"},
        {"leServer", "QLineEdit", "text", ""},
        {"label_3", "QLabel", "text", "Port:"},
        {"sbPort", "QSpinBox", "minimum", 0},
        {"sbPort", "QSpinBox", "maximum", 65535},
        {"sbPort", "QSpinBox", "value", 0},
        {"sbPort", "QSpinBox", "minimumWidth", 100},
        {"widget", "QWidget", "parent", "scrollAreaWidgetContents_2"},

        {"groupBox_9", "QGroupBox", "title", "Client Identifier"},
        {"label_13", "QLabel", "text", "Identifier:"},
        {"label_13", "QLabel", "layoutOrder", QStringList{"label_13", "leIdentifier"}},
        {"label_13", "QLabel", "layoutName", identifierBox},
        {"leIdentifier", "QLineEdit", "text", ""},
        {"leIdentifier", "QLineEdit", "parent", "groupBox_9"},
        {"label_15", "QLabel", "text", "(%P = Process ID | %I = Action ID | %R= Random number)"},
        {"cbAllowAnyIdentifier", "QCheckBox", "text", "Allow Any Identifier"},
        {"cbAllowAnyIdentifier", "QCheckBox", "checked", false},
        {"cbAllowAnyIdentifier", "QCheckBox", "parent", "groupBox_9"},

        {"groupBox_3", "QGroupBox", "title", "Throttling"},
        {"label_4", "QLabel", "text", "Maximum number of \"In Flight\" Messages:"},
        {"label_4", "QLabel", "layoutName", "layThrottling"},
        {"sbMaxInFlight", "QSpinBox", "minimum", 1},
        {"sbMaxInFlight", "QSpinBox", "maximum", 99},
        {"sbMaxInFlight", "QSpinBox", "value", 1},
        {"sbMaxInFlight", "QSpinBox", "parent", "groupBox_3"},
        {"label_5", "QLabel", "text", "Messages"},
        {"label_9", "QLabel", "text", "Send a PING to the Broker every (0=no ping):"},
        {"sbPingInterval", "QSpinBox", "minimum", 0},
        {"sbPingInterval", "QSpinBox", "maximum", 999999999},
        {"sbPingInterval", "QSpinBox", "value", 0},
        {"label_25", "QLabel", "text", "seconds"},
        {"label_14", "QLabel", "text", "When connection with MQTT Broker Server is lost:"},
        {"label_17", "QLabel", "text",
         "  o Initial Time-Interval between each reconnection-attempt is:"},
        {"sbWaitBeforeReConnection", "QSpinBox", "minimum", 1},
        {"sbWaitBeforeReConnection", "QSpinBox", "maximum", 999},
        {"sbWaitBeforeReConnection", "QSpinBox", "value", 1},
        {"label_16", "QLabel", "text", "seconds"},
        {"label_18", "QLabel", "text",
         "  o Maximuml Time-Interval between each reconnection-attempt is:"},
        {"sbWaitBeforeReConnectionMax", "QSpinBox", "minimum", 1},
        {"sbWaitBeforeReConnectionMax", "QSpinBox", "maximum", 999},
        {"sbWaitBeforeReConnectionMax", "QSpinBox", "value", 1},
        {"label_19", "QLabel", "text", "seconds"},
        {"labelQOS1", "QLabel", "text", "Resend Messages that were not ACKnowledged after:"},
        {"sbTimeOut", "QSpinBox", "minimum", 1},
        {"sbTimeOut", "QSpinBox", "maximum", 999999999},
        {"sbTimeOut", "QSpinBox", "value", 1},
        {"labelQOS2", "QLabel", "text", "seconds"},
        {"labelFinalWait1", "QLabel", "text", "When all rows are sent, wait "},
        {"sbLastWait", "QSpinBox", "minimum", 0},
        {"sbLastWait", "QSpinBox", "maximum", 9999},
        {"sbLastWait", "QSpinBox", "value", 0},
        {"labelFinalWait2", "QLabel", "text",
         "seconds before a shutdown of the TCP/IP connection with"},
        {"labelFinalWait3", "QLabel", "text",
         "      the broker (Increase this duration when in QoS=0, to prevent the loss of the last "
         "sent messages)"},

        {"groupBox_10", "QGroupBox", "title", "Encryption"},
        {"label_2", "QLabel", "text", "Encryption/Security:"},
        {"label_2", "QLabel", "layoutOrder",
         QStringList{"label_2", "cmbConnectionType", "<spacer>", "label_23"}},
        {"cmbConnectionType", "QComboBox", "items", kConnectionTypes},
        {"cmbConnectionType", "QComboBox", "editable", false},
        {"label_23", "QLabel", "text", "(All files are PEM encoded )"},
        {"labelSecurity1", "QLabel", "text", "Broker CA certificate file:"},
        {"leCAFile", "QLineEdit", "text", ""},
        {"pbCAFile", "QPushButton", "text", "Browse"},
        {"pbCAFile", "QPushButton", "styleSheet", ""},
        {"labelSecurity2", "QLabel", "text", "Client Certificate file:"},
        {"leCertFile", "QLineEdit", "text", ""},
        {"pbCertFile", "QPushButton", "text", "Browse"},
        {"labelSecurity3", "QLabel", "text", "Client Private Key file:"},
        {"leKeyFile", "QLineEdit", "text", ""},
        {"pbKeyFile", "QPushButton", "text", "Browse"},
        {"cbAllowInsecure", "QCheckBox", "text", "Allow insecure connections (for debug only!)"},
        {"cbAllowInsecure", "QCheckBox", "checked", false},
        {"cbAllowInsecure", "QCheckBox", "parent", "groupBox_10"},

        {"groupBox_11", "QGroupBox", "title", "Logging"},
        {"label_24", "QLabel", "text",
         "Display inside the Log Window the log messages with these levels:"},
        {"cbLogInfo", "QCheckBox", "text", "Info"},
        {"cbLogInfo", "QCheckBox", "checked", false},
        {"cbLogInfo", "QCheckBox", "parent", "groupBox_11"},
        {"cbLogNotice", "QCheckBox", "text", "Notice"},
        {"cbLogNotice", "QCheckBox", "checked", false},
        {"cbLogWarning", "QCheckBox", "text", "Warning"},
        {"cbLogWarning", "QCheckBox", "checked", false},
        {"cbLogError", "QCheckBox", "text", "Error"},
        {"cbLogError", "QCheckBox", "checked", false},
        {"cbLogDebug", "QCheckBox", "text", "Debug"},
        {"cbLogDebug", "QCheckBox", "checked", false},
    };
    // The login and error groups come from shared builders that take object names and texts as
    // arguments, because forms name the same piece differently. The second error button is
    // rbContinueIfError here, for example, but rbSecondPin on the e-mail form, as
    // sharedPieces_data() shows.
    return join({
        SharedFacts::scrollArea("scrollArea_2", "tab_2", true),
        page,
        SharedFacts::authentification({"groupBox", "label_6", "label_7", true, false, true}),
        SharedFacts::errorManagement(
            {"label_22", "If the MQTT Broker sends an error code, then:", "rbContinueIfError",
             "continue with status=ERROR", false, false}),
    });
}

// The supervisor page tab_3: no scroll area, the login shown as a note, a masked password.
QVector<Fact> supervisorPage()
{
    // Valid for the subscribe and server forms. The publish form also has a page tab_3, but it
    // holds the message selection, and its label_21 is the status column caption instead of the
    // port caption, so these rows must not be joined into publishFacts().
    return {
        {"cbEnableSupervisor", "QCheckBox", "text", "Enable Supervisor"},
        {"cbEnableSupervisor", "QCheckBox", "checked", false},
        {"cbEnableSupervisor", "QCheckBox", "parent", "tab_3"},
        {"label_21", "QLabel", "text", "Port:"},
        {"sbPortSupervisor", "QSpinBox", "minimum", 1},
        {"sbPortSupervisor", "QSpinBox", "maximum", 65535},
        {"sbPortSupervisor", "QSpinBox", "value", 1},
        {"sbPortSupervisor", "QSpinBox", "minimumWidth", 100},
        {"label_26", "QLabel", "text", "Login is \"brivanto\" (without the quotes)"},
        {"label_27", "QLabel", "text", "Password:"},
        {"lePasswordSupervisor", "QLineEdit", "text", ""},
        {"lePasswordSupervisor", "QLineEdit", "echoMode", "Password"},
        {"lePasswordSupervisor", "QLineEdit", "parent", "tab_3"},
    };
}

// The form name serves twice, as the object to look at and as the title expected in its window.
// The titles and pages must be in the same order and equally long, since the entry at a given
// index in one list belongs to the entry at that index in the other.
QVector<Fact> tabs(const QString& form, const QStringList& titles, const QStringList& pages)
{
    return {
        {form, "", "windowTitle", form},
        {"tabWidget", "QTabWidget", "tabs", titles},
        {"tabWidget", "QTabWidget", "pages", pages},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
    };
}

QVector<Fact> subscribeFacts()
{
    // Assembled from the tab list, the message page, the last will group, the broker page and the
    // supervisor page. The payload list is expected to be enabled here, in contrast to the list of
    // the same name on the server form.
    return join({
        tabs("Interface_ActionMQTTSubscribe",
             {"Message Content", "Connection with Broker", "Connection with Supervisor "},
             {"tab", "tab_2", "tab_3"}),
        SharedFacts::scrollArea("scrollArea", "tab", true),
        {
            {"label_10", "QLabel", "text", "Requested Quality of Service (QoS) Level: "},
            {"cmbQoS", "QComboBox", "items", kQoS},
            {"cmbQoS", "QComboBox", "editable", false},
            {"cbDelayedPubComp", "QCheckBox", "text",
             "Send the Final Acknowledge to the Broker (i.e. the PUBCOMP paquet) after the "
             "current message has been\ncompletelly processed through the whole Brivanto graph."},
            {"cbDelayedPubComp", "QCheckBox", "checked", false},
            {"label_12", "QLabel", "text", "Payload is:"},
            {"cmbPayloadType", "QComboBox", "items", kSubscribePayloads},
            {"cmbPayloadType", "QComboBox", "editable", false},
            {"cmbPayloadType", "QComboBox", "enabled", true},
            {"label_28", "QLabel", "text", "Subscribed Topic(s):"},
            {"leTopic", "QLineEdit", "text", ""},
        },
        lastWill(),
        brokerPage("horizontalLayout_5"),
        supervisorPage(),
    });
}

QVector<Fact> unsubscribeFacts()
{
    // Much like the subscribe table, but with two tabs: there is no payload list, no delayed
    // acknowledge box and no supervisor page. The topic field keeps its object name leTopic, while
    // its caption reads differently.
    return join({
        tabs("Interface_ActionMQTTUnSubscribe", {"Message Content", "Connection with Broker"},
             {"tab", "tab_2"}),
        SharedFacts::scrollArea("scrollArea", "tab", true),
        {
            {"label_10", "QLabel", "text", "Requested Quality of Service (QoS) Level: "},
            {"cmbQoS", "QComboBox", "items", kQoS},
            {"cmbQoS", "QComboBox", "editable", false},
            {"label_28", "QLabel", "text", "Un-subscribe from Topic(s):"},
            {"leTopic", "QLineEdit", "text", ""},
        },
        lastWill(),
        brokerPage("horizontalLayout_2"),
    });
}

QVector<Fact> publishFacts()
{
    // The style expected on the buttons that stand for a column. The Browse button pbCAFile on the
    // broker page is expected to have an empty style sheet, so the two kinds of button can be told
    // apart.
    const QString white = SharedFacts::columnSelectorStyle();
    // In the payload and topic groups the constant choice is the one checked at the start and the
    // column choices are not. The matching radio sets stand in cases() and have to name the same
    // buttons.
    return join({
        tabs("Interface_ActionMQTTPublish", {"Message Content", "Connection", "Message Selection"},
             {"tab", "tab_2", "tab_3"}),
        SharedFacts::scrollArea("scrollArea", "tab", true),
        {
            {"label_10", "QLabel", "text", "Quality of Service (QoS) Level: "},
            {"label_10", "QLabel", "layoutOrder", QStringList{"label_10", "cmbQoS", "<spacer>"}},
            {"cmbQoS", "QComboBox", "items", kQoS},
            {"cmbQoS", "QComboBox", "editable", false},
            {"groupBox_6", "QGroupBox", "title", "Payload"},
            {"rbContantPayload", "QRadioButton", "text", "Constant UTF-8 Text:"},
            {"rbContantPayload", "QRadioButton", "checked", true},
            {"rbContantPayload", "QRadioButton", "parent", "groupBox_6"},
            {"leTextPayload", "QLineEdit", "text", ""},
            {"rbTextColumnPayload", "QRadioButton", "text", "UTF-8 text from column:"},
            {"rbTextColumnPayload", "QRadioButton", "checked", false},
            {"pbTextColumnPayload", "QPushButton", "text", ""},
            {"pbTextColumnPayload", "QPushButton", "styleSheet", white},
            {"rbBinaryColumnPayload", "QRadioButton", "text",
             "Binary Data from Column (in base 64):"},
            {"rbBinaryColumnPayload", "QRadioButton", "checked", false},
            {"pbBinaryColumnPayload", "QPushButton", "text", ""},
            {"pbBinaryColumnPayload", "QPushButton", "styleSheet", white},
            {"cbRetained", "QCheckBox", "text", "Published as retained message?"},
            {"cbRetained", "QCheckBox", "checked", false},
            {"cbRetained", "QCheckBox", "parent", "groupBox_6"},
            {"groupBox_2", "QGroupBox", "title", "Message Topic"},
            {"rbConstantTopic", "QRadioButton", "text", "Constant Topic:"},
            {"rbConstantTopic", "QRadioButton", "checked", true},
            {"rbConstantTopic", "QRadioButton", "parent", "groupBox_2"},
            {"leTopicText", "QLineEdit", "text", ""},
            {"rbTopicInColumn", "QRadioButton", "text", "Topic defined in column:"},
            {"rbTopicInColumn", "QRadioButton", "checked", false},
            {"pbTopicCol", "QPushButton", "text", ""},
            {"pbTopicCol", "QPushButton", "styleSheet", white},

            {"label_21", "QLabel", "text", "Status Column Name:"},
            {"label_21", "QLabel", "parent", "tab_3"},
            {"leStatus", "QLineEdit", "text", ""},
            {"groupBox_5", "QGroupBox", "parent", "tab_3"},
        },
        SharedFacts::rowSelection({"groupBox_5", "Message Selection", "Process", 4}),
        lastWill(),
        brokerPage("horizontalLayout_3"),
    });
}

QVector<Fact> serverFacts()
{
    // The accepting port is a plain text field, unlike sbPortSupervisor, so it has no minimum and
    // maximum and does not appear among the ranges in cases(). The payload list is expected to be
    // disabled from the start, while the protocol list is enabled.
    return join({
        tabs("Interface_ActionWebServer", {"Server", "Connection with Supervisor "},
             {"tab", "tab_3"}),
        SharedFacts::scrollArea("scrollArea", "tab", true),
        {
            {"Interface_ActionWebServer", "", "minimumSize", QSize(400, 0)},
            {"label", "QLabel", "text", "Accept new connections on port:"},
            {"leAcceptPort", "QLineEdit", "text", ""},
            {"label_12", "QLabel", "text", "Payload is:"},
            {"cmbPayloadType", "QComboBox", "items", kServerPayloads},
            {"cmbPayloadType", "QComboBox", "enabled", false},
            {"cmbPayloadType", "QComboBox", "editable", false},
            {"label_4", "QLabel", "text", "Protocol:"},
            {"cmbProtocol", "QComboBox", "items", kProtocols},
            {"cmbProtocol", "QComboBox", "enabled", true},
            {"cmbProtocol", "QComboBox", "editable", false},
            {"label_2", "QLabel", "text", "One Text/Cell is smaller than:"},
            {"sbBufferSize", "QSpinBox", "minimum", 1},
            {"sbBufferSize", "QSpinBox", "maximum", 1000},
            {"sbBufferSize", "QSpinBox", "value", 1},
            {"label_3", "QLabel", "text", "MB"},
        },
        supervisorPage(),
    });
}

QVector<Fact> replyFacts()
{
    const QString white = SharedFacts::columnSelectorStyle();
    // The MIME type list is the one editable list in this file's tables, which is why its current
    // text is checked as well. The row selection group sits on the second page and differs from
    // the publish form's group in its title, as sharedPieces_data() records.
    return join({
        tabs("Interface_ActionWebReply", {"Standard Parameters", "Advanced Parameters"},
             {"tab", "tab_2"}),
        SharedFacts::scrollArea("scrollArea", "tab", true),
        {
            {"Interface_ActionWebReply", "", "minimumSize", QSize(370, 0)},
            {"label", "QLabel", "text", "TCP/IP Socket"},
            {"pbSocket", "QPushButton", "text", ""},
            {"pbSocket", "QPushButton", "styleSheet", white},
            {"label_2", "QLabel", "text", "Protocol"},
            {"cmbProtocol", "QComboBox", "items", kReplyProtocols},
            {"cmbProtocol", "QComboBox", "editable", false},
            {"label_3", "QLabel", "text", "Data to Send"},
            {"pbData", "QPushButton", "text", ""},
            {"pbData", "QPushButton", "styleSheet", white},
            {"label_4", "QLabel", "text", "Text Encoding"},
            {"label_4", "QLabel", "layoutOrder",
             QStringList{"label_4", "cmbEncoding", "<spacer>", "label_5", "cmbMimeType"}},
            {"cmbEncoding", "QComboBox", "items", kEncodings},
            {"cmbEncoding", "QComboBox", "editable", false},
            {"label_5", "QLabel", "text", "Mime Type"},
            {"cmbMimeType", "QComboBox", "items", kMimeTypes},
            {"cmbMimeType", "QComboBox", "editable", true},
            {"cmbMimeType", "QComboBox", "currentText", "text/plain"},

            {"groupBox_5", "QGroupBox", "parent", "tab_2"},
            {"label_6", "QLabel", "text", "Status Column Name:"},
            {"leStatusName", "QLineEdit", "text", ""},
            {"leStatusName", "QLineEdit", "parent", "tab_2"},
        },
        SharedFacts::rowSelection({"groupBox_5", "Row Selection", "Process", 4}),
    });
}

// A difference expected between two descriptions: the line of the first contains from where
// the line of the second contains to.
struct Change {
    // Both strings are parts of lines, not whole lines. Neither may be empty, because contains()
    // finds an empty string in any line and the entry would then accept whatever difference comes
    // first.
    QString from;
    QString to;
};

// The two widget trees differ line by line exactly by the changes given.
QString compareTrees(QWidget* a, QWidget* b, const QVector<Change>& expected)
{
    // findChild() gives null when no widget has the name asked for. The message makes the test
    // fail there instead of letting describe() run on a null pointer.
    if (!a || !b)
        return QStringLiteral("no such widget");
    const QStringList la = describe(a);
    const QStringList lb = describe(b);
    // The loop below pairs lines by index, so it needs two lists of equal length. One extra widget
    // would shift every later line and bury the real difference under false ones.
    if (la.size() != lb.size())
        return QStringLiteral("%1 lines against %2").arg(la.size()).arg(lb.size());
    // A working copy, because each entry is struck off once it has been used.
    QVector<Change> open = expected;
    for (int i = 0; i < la.size(); ++i) {
        if (la.at(i) == lb.at(i))
            continue;
        // Takes the first open entry that fits both sides of the pair. Once an entry fits, the
        // rest of that line is not compared, so an entry should quote enough of the line to
        // describe the difference meant.
        auto it = std::find_if(open.begin(), open.end(), [&](const Change& c) {
            return la.at(i).contains(c.from) && lb.at(i).contains(c.to);
        });
        // Both lines go in through a single arg() call, which replaces the two markers in one
        // pass. With two chained calls, a percent sign and digit inside the first line could be
        // taken for a marker.
        if (it == open.end())
            return QStringLiteral("unexpected difference:\n%1\n%2").arg(la.at(i), lb.at(i));
        // Each entry pays for one differing line. If two lines differ in the same way, the
        // expected list needs two entries.
        open.erase(it);
    }
    // An entry left over means that an expected difference has vanished, which fails the test too.
    // An empty string means success. For unsubscribe against publish, the spacer line holds 129x20
    // on one side and 40x20 on the other, the one entry is erased and the result is empty.
    return open.isEmpty() ? QString() : QStringLiteral("no difference at ") + open.first().from;
}

// Records every source text looked up, with its context.
class SourceRecorder : public QTranslator {
public:
    // Installs itself, so recording covers exactly the lifetime of the object. Forms whose lookups
    // are of interest must be built after this point.
    SourceRecorder() { QCoreApplication::installTranslator(this); }
    // The removal happens before the members are destroyed, so no later lookup can reach a list
    // that is gone.
    ~SourceRecorder() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Context and text are stored as one string with a bar between them, for instance
        // "Interface_ActionMQTTPublish|Connection". lookedUp() has to build its search string in
        // the same way.
        m_looked.append(QString::fromUtf8(context) + QLatin1Char('|') +
                        QString::fromUtf8(sourceText));
        // The null result means "no translation", so Qt goes on to the source text. Recording
        // therefore does not alter what the form shows, and textsAsWritten() can compare the shown
        // text with the source.
        return QString();
    }
    // Without loaded data QTranslator would report itself empty, and installTranslator() treats an
    // empty translator as not usefully installed.
    bool isEmpty() const override { return false; }
    bool lookedUp(const QString& context, const QString& text) const
    {
        // The list is searched for an entry equal to the whole string, case included. A text that
        // had lost its trailing blank would not be found.
        return m_looked.contains(context + QLatin1Char('|') + text);
    }

private:
    // Mutable because QTranslator declares translate() const, and each lookup has to add an entry.
    mutable QStringList m_looked;
};

// A tab's title belongs to the tab widget and not to the page, so the page is found by its object
// name and its index is used to ask for the title. The result is empty when the tab widget or the
// page does not exist, and also when the widget found is not one of the pages.
QString tabText(QWidget* form, const QString& page)
{
    auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QWidget* w = form->findChild<QWidget*>(page);
    return tabs && w ? tabs->tabText(tabs->indexOf(w)) : QString();
}

} // namespace

// Lets the list of changes pass through QVariant, which addColumn() and QFETCH use for the changes
// column. The macro has to stand at global scope, hence after the unnamed namespace, and before
// the first use as a column type.
Q_DECLARE_METATYPE(QVector<Change>)

class TestMqttAndWeb : public FormTest {
    Q_OBJECT

public:
    // Five forms are registered, each with its type string, its object name and a size. A form
    // added here also needs a branch in formName(), facts() and cases(), because each of them ends
    // in, or falls through to, handling meant for the existing types.
    TestMqttAndWeb()
        : FormTest({underTest<Ui::Interface_ActionMQTTSubscribe>(
                        kSubscribe, "Interface_ActionMQTTSubscribe", QSize(536, 469)),
                    underTest<Ui::Interface_ActionMQTTUnSubscribe>(
                        kUnsubscribe, "Interface_ActionMQTTUnSubscribe", QSize(612, 410)),
                    underTest<Ui::Interface_ActionMQTTPublish>(
                        kPublish, "Interface_ActionMQTTPublish", QSize(639, 471)),
                    underTest<Ui::Interface_ActionWebServer>(kServer, "Interface_ActionWebServer",
                                                             QSize(400, 209)),
                    underTest<Ui::Interface_ActionWebReply>(kReply, "Interface_ActionWebReply",
                                                            QSize(598, 349))})
    {
    }

protected:
    // The server form has no test of its own and gets the last return. A newly registered type
    // without a branch would be checked against the server's table.
    QVector<Fact> facts(const QString& type) const override
    {
        if (type == kSubscribe)
            return subscribeFacts();
        if (type == kUnsubscribe)
            return unsubscribeFacts();
        if (type == kPublish)
            return publishFacts();
        if (type == kReply)
            return replyFacts();
        return serverFacts();
    }
    FormCases cases(const QString& type) const override
    {
        // The blocks below build the lists up step by step, and several conditions can apply to
        // one type. The order counts: the broker block assigns, and later blocks append to what it
        // left.
        FormCases c;
        const QStringList errors = {"rbAbort", "rbContinueIfError"};
        // The boxes and buttons of the broker page, which the three MQTT forms have in common. The
        // name cbRequiresLogin is not among the rows written out in brokerPage().
        const QStringList broker = {"cbAllowAnyIdentifier", "cbRequiresLogin", "pbCAFile",
                                    "pbCertFile",           "pbKeyFile",       "cbAllowInsecure"};
        if (type == kSubscribe || type == kUnsubscribe || type == kPublish) {
            // The same limits as in the minimum and maximum rows of brokerPage(); a change to one
            // of them belongs in both places.
            c.ranges = {{"sbPort", 0, 65535},
                        {"sbMaxInFlight", 1, 99},
                        {"sbPingInterval", 0, 999999999},
                        {"sbWaitBeforeReConnection", 1, 999},
                        {"sbWaitBeforeReConnectionMax", 1, 999},
                        {"sbTimeOut", 1, 999999999},
                        {"sbLastWait", 0, 9999}};
            c.passwords = QStringList{"lePassword"};
            c.inertButtons = broker;
        }
        if (type == kSubscribe || type == kServer) {
            // Appending matters for the subscribe form, which already has seven ranges and one
            // password field from the broker block; an assignment would drop them. For the server
            // form the lists are still empty, and these become their first entries.
            c.ranges.append({"sbPortSupervisor", 1, 65535});
            c.passwords.append("lePasswordSupervisor");
        }
        // The publish form is left out because it sets its radio sets further down, with the error
        // pair as one of four.
        if (type == kSubscribe || type == kUnsubscribe)
            c.radioSets = {errors};
        // Adds three names to the six of the broker page, so nine buttons and boxes are listed for
        // the subscribe form.
        if (type == kSubscribe)
            c.inertButtons += {"cbDelayedPubComp", "cbWillIsRetained", "cbEnableSupervisor"};
        if (type == kPublish) {
            // Each inner list is a set of buttons of which one at a time can be on. The payload
            // set has three members and the other sets two, and the error pair is the same one the
            // other MQTT forms use.
            c.radioSets = {{"rbContantPayload", "rbTextColumnPayload", "rbBinaryColumnPayload"},
                           {"rbConstantTopic", "rbTopicInColumn"},
                           errors,
                           {"rbWriteAllRows", "rbWriteSelectedRows"}};
            // Five more names after the six of the broker page. Four of them belong to the message
            // page and pbTestVar to the row selection group.
            c.inertButtons += {"pbTextColumnPayload", "pbBinaryColumnPayload", "pbTopicCol",
                               "cbRetained", "pbTestVar"};
        }
        if (type == kServer) {
            // This follows the supervisor port added above, so the server form ends up with two
            // ranges. The button list can simply be assigned, since no earlier block has filled it
            // for this type.
            c.ranges.append({"sbBufferSize", 1, 1000});
            c.inertButtons = QStringList{"cbEnableSupervisor"};
        }
        if (type == kReply) {
            // The reply form matches none of the blocks above, so its lists are set from scratch.
            // It has neither ranges nor password fields to check.
            c.radioSets = {{"rbWriteAllRows", "rbWriteSelectedRows"}};
            c.inertButtons = QStringList{"pbSocket", "pbData", "pbTestVar"};
        }
        // Nothing on these forms hides or disables another widget: every widget is enabled but
        // the server's framing list, and clicking the buttons and boxes changes nothing else.
        c.plainWidgets = true;
        // Set for all five types, though it is the server's list that starts disabled. For the
        // subscribe form's list of the same name, subscribeFacts() still demands the enabled
        // state.
        c.notPlain = QStringList{"cmbPayloadType"};
        c.noInputLimits = true;
        return c;
    }

private slots:
    // The pages and groups that several forms hold are alike widget by widget. They differ only
    // in the columns of the client identifier group, in the row selection titles, and where the
    // e-mail form's groups give other texts, names or size policies.
    void sharedPieces_data()
    {
        // The streams below must give their values in the order of these columns, and
        // sharedPieces() fetches them by the same names. In every change, the first string belongs
        // to the form in the first column and the second string to the form in the second.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QVector<Change>>("changes");
        // The differences between the subscribe form and the two others in the identifier group.
        // The last number of the first entry drops from 4 to 3, and the spacer and the check box
        // each move down by one in their second number, from 2 to 1 and from 3 to 2.
        const QVector<Change> identifierRow = {
            {"[0,0,1,4]", "[0,0,1,3]"},
            {"[1,2,1,1] spacer 40x20", "[1,1,1,1] spacer"},
            {"[1,3,1,1] cbAllowAnyIdentifier", "[1,2,1,1] cbAllowAnyIdentifier"},
        };
        QVector<Change> unsubscribeRow = identifierRow;
        // Index 1 is the spacer entry of identifierRow, so the order of the entries there must not
        // change without adapting this line and the one for publish. The fuller text pins down the
        // spacer's size, which is 129x20 on the unsubscribe form and 40x20 on the publish form.
        unsubscribeRow[1].to = "[1,1,1,1] spacer 129x20";
        QVector<Change> publishRow = identifierRow;
        publishRow[1].to = "[1,1,1,1] spacer 40x20";
        const QString broker = "scrollAreaWidgetContents_2";
        QTest::newRow("broker page: unsubscribe")
            << kSubscribe << kUnsubscribe << broker << unsubscribeRow;
        QTest::newRow("broker page: publish") << kSubscribe << kPublish << broker << publishRow;
        // These two forms already agree on the positions in the identifier group, so comparing
        // them directly leaves the spacer's size as the one difference.
        QTest::newRow("broker page: unsubscribe and publish")
            << kUnsubscribe << kPublish << broker
            << QVector<Change>{{"[1,1,1,1] spacer 129x20", "[1,1,1,1] spacer 40x20"}};
        // An empty list of changes demands that the two groups agree in every line of their
        // descriptions.
        QTest::newRow("last will: unsubscribe")
            << kSubscribe << kUnsubscribe << "groupBox_7" << QVector<Change>{};
        QTest::newRow("last will: publish")
            << kSubscribe << kPublish << "groupBox_7" << QVector<Change>{};
        QTest::newRow("supervisor page: server")
            << kSubscribe << kServer << "tab_3" << QVector<Change>{};
        // The group sits on different pages of the two forms, tab_3 and tab_2, but the comparison
        // starts at the group itself, so its surroundings play no part.
        QTest::newRow("row selection: publish and reply")
            << kPublish << kReply << "groupBox_5"
            << QVector<Change>{{"title=Message Selection", "title=Row Selection"}};
        // The e-mail form's group differs in its title and in the policies of two widgets. Each of
        // those is a separate line, so three entries are needed.
        QTest::newRow("row selection: e-mail form and reply")
            << kSendEmail << kReply << "groupBox_5"
            << QVector<Change>{
                   {"title=EMail Selection", "title=Row Selection"},
                   {"pbTestVar QPushButton policy=1/0/0/0", "pbTestVar QPushButton policy=7/0/2/0"},
                   {"leEqualValue QLineEdit policy=7/0/0/0",
                    "leEqualValue QLineEdit policy=7/0/1/0"},
               };
        QTest::newRow("authentification: e-mail form")
            << kSendEmail << kSubscribe << "groupBox" << QVector<Change>{};
        // Three lines may differ: the caption, the policy of the first button and the name of the
        // second. For the last one the two object names alone identify the pair of lines.
        QTest::newRow("error management: e-mail form")
            << kSendEmail << kSubscribe << "groupBox_4"
            << QVector<Change>{
                   {"text=If the SMTP server refuses to respond, then:",
                    "text=If the MQTT Broker sends an error code, then:"},
                   {"rbAbort QRadioButton policy=1/0/0/0", "rbAbort QRadioButton policy=0/0/0/0"},
                   {"rbSecondPin", "rbContinueIfError"},
               };
    }
    void sharedPieces()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, root);
        QFETCH(QVector<Change>, changes);
        // Both forms exist at the same time, and the two widgets compared are found by one object
        // name. The group or page must therefore have the same name on both forms.
        Built a = FormHarness::build(first);
        Built b = FormHarness::build(second);
        // Checked before findChild() is called through the pointers. A missing group inside an
        // existing form is reported by compareTrees() instead.
        QVERIFY(a.form && b.form);
        FORM_VERIFY(compareTrees(a.form->findChild<QWidget*>(root),
                                 b.form->findChild<QWidget*>(root), changes));
    }

    // The index of these lists is what the action stores: the items stand in this order, and a
    // choice stays on its item when the translation step runs again.
    void meaningfulLists_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("items");
        // Three forms with three lists each give nine rows. Their names are put together with
        // addRow(), so that a failure tells both the form and the list.
        for (const QString& type : {kSubscribe, kUnsubscribe, kPublish}) {
            QTest::addRow("%s cmbQoS", qPrintable(type)) << type << "cmbQoS" << kQoS;
            QTest::addRow("%s cmbQoSWill", qPrintable(type)) << type << "cmbQoSWill" << kQoS;
            QTest::addRow("%s cmbConnectionType", qPrintable(type))
                << type << "cmbConnectionType" << kConnectionTypes;
        }
        QTest::newRow("subscribe payload") << kSubscribe << "cmbPayloadType" << kSubscribePayloads;
        QTest::newRow("server payload") << kServer << "cmbPayloadType" << kServerPayloads;
        QTest::newRow("server protocol") << kServer << "cmbProtocol" << kProtocols;
        QTest::newRow("reply protocol") << kReply << "cmbProtocol" << kReplyProtocols;
        QTest::newRow("reply encoding") << kReply << "cmbEncoding" << kEncodings;
        QTest::newRow("reply MIME type") << kReply << "cmbMimeType" << kMimeTypes;
    }
    void meaningfulLists()
    {
        QFETCH(QString, type);
        QFETCH(QString, combo);
        QFETCH(QStringList, items);
        const FormUnderTest* form = nullptr;
        // Searches the registered forms for the one with this type, since buildDirect() needs its
        // ui entry and not the type string. The pointer refers to an element of what
        // formsUnderTest() returns, so that container has to outlive the uses below.
        for (const FormUnderTest& f : formsUnderTest())
            if (f.type == type)
                form = &f;
        QVERIFY(form);
        // The form is built from its ui functions directly, because the test calls retranslateUi()
        // on the same widget a second time.
        std::unique_ptr<QWidget> w = buildDirect(form->ui, 0);
        auto* box = w->findChild<QComboBox*>(combo);
        QVERIFY(box);
        // The count is compared first. The loop checks the expected items alone, so an extra item
        // at the end would otherwise go unnoticed.
        QCOMPARE(box->count(), items.size());
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(box->itemText(i), items.at(i));
        // The last item is chosen because it is never the first one here: with the three QoS texts
        // it is index 2, with the two encodings index 1. If the translation step reset the list to
        // index 0, the comparison would show it.
        box->setCurrentIndex(items.size() - 1);
        form->ui.retranslateUi(w.get());
        QCOMPARE(box->currentIndex(), items.size() - 1);
        // Index and text are both compared because the MIME type list is editable, and there the
        // current text is what stands in the edit field, which need not follow the index.
        QCOMPARE(box->currentText(), items.last());
    }

    // These texts are looked up exactly as written, blanks and spelling included, in the
    // form's context, and shown so.
    void textsAsWritten_data()
    {
        // The name column holds the object whose text is compared. For a tab title it is the name
        // of the page, such as tab_3, since a tab has no object of its own.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("QoS caption, trailing blank")
            << kSubscribe << "label_10"
            << "Requested Quality of Service (QoS) Level: ";
        QTest::newRow("QoS caption of publish, trailing blank")
            << kPublish << "label_10"
            << "Quality of Service (QoS) Level: ";
        QTest::newRow("will QoS caption, trailing blank") << kUnsubscribe << "label_11"
                                                          << "Quality of Service (QoS) Level: ";
        QTest::newRow("final wait, trailing blank") << kPublish << "labelFinalWait1"
                                                    << "When all rows are sent, wait ";
        QTest::newRow("first reconnection wait, two leading blanks")
            << kUnsubscribe << "label_17"
            << "  o Initial Time-Interval between each reconnection-attempt is:";
        QTest::newRow("largest reconnection wait, misspelt")
            << kSubscribe << "label_18"
            << "  o Maximuml Time-Interval between each reconnection-attempt is:";
        QTest::newRow("end of the final wait, six leading blanks")
            << kSubscribe << "labelFinalWait3"
            << "      the broker (Increase this duration when in QoS=0, to prevent the loss of "
               "the last sent messages)";
        QTest::newRow("PEM note, blank before the parenthesis") << kPublish << "label_23"
                                                                << "(All files are PEM encoded )";
        QTest::newRow("delayed acknowledge, misspelt, two lines")
            << kSubscribe << "cbDelayedPubComp"
            << "Send the Final Acknowledge to the Broker (i.e. the PUBCOMP paquet) after the "
               "current message has been\ncompletelly processed through the whole Brivanto graph.";
        QTest::newRow("authentification, misspelt") << kUnsubscribe << "groupBox"
                                                    << "Authentification";
        QTest::newRow("supervisor tab, trailing blank") << kSubscribe << "tab_3"
                                                        << "Connection with Supervisor ";
        QTest::newRow("server supervisor tab, trailing blank") << kServer << "tab_3"
                                                               << "Connection with Supervisor ";
        // The broker page is called tab_2 on this form and on the subscribe form, but the tab
        // titles differ, so both are listed.
        QTest::newRow("publish broker tab") << kPublish << "tab_2"
                                            << "Connection";
        QTest::newRow("subscribe broker tab") << kSubscribe << "tab_2"
                                              << "Connection with Broker";
    }
    void textsAsWritten()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The recorder is created before the form so that it sees the lookups made during the
        // build. It is also destroyed after the form, because locals go in reverse order.
        SourceRecorder recorder;
        Built built = FormHarness::build(type);
        QVERIFY(built.form);
        // Shows that the text was looked up in this form's own context. The text is passed as the
        // message, so a failure names it, blanks included.
        QVERIFY2(recorder.lookedUp(formName(type), text), qPrintable(text));
        QWidget* w = built.form->findChild<QWidget*>(name);
        QVERIFY(w);
        QString shown;
        // Each kind of widget keeps its text elsewhere. The button branch covers push buttons and
        // check boxes alike, group boxes have a title, and whatever remains is taken for a tab
        // page, whose title tabText() fetches. For tab_3 of the server form this gives "Connection
        // with Supervisor " with its final blank.
        if (auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            shown = group->title();
        else
            shown = tabText(built.form, name);
        // The lookup check above does not tell where the text ended up; this one ties it to the
        // widget named in the row.
        QCOMPARE(shown, text);
    }

    // Choosing in a list changes nothing else; the server's framing list stays disabled
    // whatever protocol is chosen.
    void choicesChangeNothingElse_data()
    {
        // Unlike the rows of meaningfulLists_data(), these give no items, since the test walks
        // through whatever the list contains.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("combo");
        QTest::newRow("subscribe encryption") << kSubscribe << "cmbConnectionType";
        QTest::newRow("subscribe level") << kSubscribe << "cmbQoS";
        QTest::newRow("subscribe payload") << kSubscribe << "cmbPayloadType";
        QTest::newRow("publish encryption") << kPublish << "cmbConnectionType";
        QTest::newRow("server protocol") << kServer << "cmbProtocol";
        QTest::newRow("reply protocol") << kReply << "cmbProtocol";
        QTest::newRow("reply encoding") << kReply << "cmbEncoding";
    }
    void choicesChangeNothingElse()
    {
        QFETCH(QString, type);
        QFETCH(QString, combo);
        Built built = FormHarness::build(type);
        QVERIFY(built.form);
        auto* box = built.form->findChild<QComboBox*>(combo);
        QVERIFY(box);
        Description how;
        how.layoutTree = false;
        // The list under test is left out of the description, because its own state changes with
        // each choice. Everything that remains in the description must stay the same.
        how.leftOut = QStringList{combo};
        // Taken before the first choice, so each later state is compared with the untouched form
        // and not with the state one step earlier.
        const QStringList before = describe(built.form, how);
        // Counting down makes each step a real change for a list that starts at index 0. With the
        // four protocols the choices are 3, 2, 1 and 0; counting up would begin by choosing the
        // item that is already current.
        for (int i = box->count() - 1; i >= 0; --i) {
            box->setCurrentIndex(i);
            QCOMPARE(describe(built.form, how), before);
        }
    }

    // The MIME type list takes a typed type. The translation step keeps the five items once and
    // leaves a chosen type chosen, a typed one included.
    void typedMimeType_data()
    {
        // Tells whether the typed text is confirmed with the Return key. Text that is merely typed
        // stays in the edit field, while Return makes an editable QComboBox add it to its items
        // under the default insert policy.
        QTest::addColumn<bool>("entered");
        QTest::newRow("typed") << false;
        QTest::newRow("typed and entered") << true;
    }
    void typedMimeType()
    {
        QFETCH(bool, entered);
        // Gives access to both the widget and its ui object, so the test can reach the list as a
        // member and run retranslateUi() on the same form.
        Direct<Ui::Interface_ActionWebReply> direct;
        QComboBox* combo = direct.ui.cmbMimeType;
        direct.widget.show();
        // Selects the current "text/plain", so that the first key typed replaces it and the new
        // type does not get mixed up with the old text.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("text/csv"));
        if (entered)
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        // Confirms the starting point. Without this check, a failure after the translation step
        // could also come from the typing itself.
        QCOMPARE(combo->currentText(), QStringLiteral("text/csv"));
        direct.ui.retranslateUi(&direct.widget);
        QCOMPARE(combo->currentText(), QStringLiteral("text/csv"));
        // With the five built-in types the count must be 5 for a text that was only typed and 5 +
        // 1 = 6 after Return. A translation step that added its items again would give a larger
        // number.
        QCOMPARE(combo->count(), kMimeTypes.size() + (entered ? 1 : 0));
        // The five built-in types must still stand at indexes 0 to 4, which leaves index 5 for the
        // entered one.
        for (int i = 0; i < kMimeTypes.size(); ++i)
            QCOMPARE(combo->itemText(i), kMimeTypes.at(i));
    }
};

// Supplies main() with an application object for the widgets. The .moc file included after it
// holds the meta-object code of the test class, which is declared in this source file and not in a
// header.
QTEST_MAIN(TestMqttAndWeb)
#include "tst_mqttandweb.moc"
