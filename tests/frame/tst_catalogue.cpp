// The catalogue, the action classes and their panels, through the loaded plug-in.
#include "expectedtypes.h"
#include "probeaction.h"

#include <actionitem.h>
#include <actions.h>
#include <brivantoplugininterface.h>
#include <hostevents.h>
#include <updateclasswidget.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

namespace {

using Action = std::unique_ptr<ActionItem>;

// Runs the action's own save into a fresh stream and returns what it wrote. Two actions can thus
// be compared by their text, and nothing from an earlier save gets mixed in.
QString savedText(ActionItem* action, const QString& indent)
{
    DocumentStream out;
    action->save(out, indent);
    return documentText(out);
}

} // namespace

// The test functions share one loaded plug-in, reached through m_plugin. Qt Test calls
// initTestCase first and runs no further test function when it fails, so the others use the
// pointer without a check. Most tests draw fresh prototypes by index and walk the expected table
// by position.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void endAndMarkers_data();
    void endAndMarkers();
    void baseLeavesItsDefaults();
    void types_data();
    void types();
    void rebuilt_data();
    void rebuilt();
    void everyIndexIsListed();
    void flagsChangeNothing();
    void prototypesAreNew();
    void iconsAreSharedPerClass();
    void save_data();
    void save();
    void rebuiltActionsStartAgain();
    void fieldsOfTheirOwn();
    void panels_data();
    void panels();
    void formPages_data();
    void formPages();
    void genericPanelLeavesActionUnchanged();

private:
    // The caller owns the new action, and the unique_ptr deletes it. Indexes 3 and 11 give a
    // marker address instead of an object: there the pointer must be released before it goes out
    // of scope, because deleting it would follow an address that holds no action.
    Action prototype(int index) { return Action(m_plugin->getActionPrototype(index, 0)); }
    static void addTypeRows();

    QPluginLoader m_loader{QStringLiteral(BRIVANTO_PLUGIN_PATH)};
    BrivantoPluginInterface* m_plugin = nullptr;
};

void TestCatalogue::initTestCase()
{
    // instance() loads the library and returns its root object, or null when loading fails. The
    // cast also gives null when the object does not offer the interface, so one check covers both
    // cases.
    m_plugin = qobject_cast<BrivantoPluginInterface*>(m_loader.instance());
    QVERIFY2(m_plugin, qPrintable(m_loader.errorString()));
}

void TestCatalogue::endAndMarkers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected"); // 0 null, 1 the marker
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("60") << 60 << 0;
    QTest::newRow("INT_MIN") << INT_MIN << 0;
    QTest::newRow("INT_MAX") << INT_MAX << 0;
    QTest::newRow("3") << 3 << 1;
    QTest::newRow("11") << 11 << 1;
}

void TestCatalogue::endAndMarkers()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    // Kept as a raw pointer, since the marker must not be deleted. Compared as a number, null is 0
    // and the marker is 1. The rows -1 and 60 lie just outside the catalogue's 0 to 59.
    ActionItem* result = m_plugin->getActionPrototype(index, 0);
    QCOMPARE(quintptr(result), quintptr(expected));
}

// Shared by the data functions that cover the whole table. A row carries the position in the
// table, from which the test fetches the expected values and the index.
void TestCatalogue::addTypeRows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < expectedTypes().size(); ++i)
        QTest::newRow(expectedTypes()[i].typeName) << i;
}

void TestCatalogue::types_data()
{
    addTypeRows();
}

void TestCatalogue::types()
{
    QFETCH(int, row);
    const ExpectedType& e = expectedTypes()[row];
    Action action = prototype(e.index);
    QVERIFY(action && action.get() != emptyCatalogueIndex());
    QCOMPARE(QLatin1String(action->getTypeName()), QLatin1String(e.typeName));
    QCOMPARE(action->getTypeName(), action->getTypeName()); // one static string
    QCOMPARE(action->getGroups(), e.groups);
    QCOMPARE(action->baseValueA, e.baseValueA);
    QCOMPARE(action->baseValueB, e.baseValueB);
    QCOMPARE(action->baseFlagC, e.baseFlagC);
    QCOMPARE(action->baseValueD, e.baseValueD);

    // The spy records only signals sent after it is made, so it has to stand before showHelp. It
    // listens on the same HostEvents object that the actions in the plug-in use.
    QSignalSpy help(HostEvents::instance(), &HostEvents::helpRequested);
    action->showHelp();
    QCOMPARE(help.count(), 1);
    const QString topic = help.at(0).at(0).toString();
    QCOMPARE(topic, QLatin1String(e.helpTopic));
    // QString treats a null and an empty text as equal, so the comparison above would let a null
    // topic pass for the types whose expected topic is empty.
    QVERIFY(!topic.isNull());
    QVERIFY(topic.size() <= 31);
    QVERIFY(help.at(0).at(1).toString().isNull());

    const QPixmap& icon = action->getIcon();
    // Needed before the pictures are compared: if neither the icon nor the file could be read, two
    // null images would count as equal.
    QVERIFY(!icon.isNull());
    QCOMPARE(&prototype(e.index)->getIcon(), &icon); // one pixmap per class
    const QImage fromFile(QStringLiteral(":/BrivantoTeaser/") + QLatin1String(e.iconFile));
    // Both sides are brought to one format first, because the pixmap may hold its pixels in
    // another format than the file and only the picture itself should count.
    QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32),
             fromFile.convertToFormat(QImage::Format_ARGB32));
}

void TestCatalogue::baseLeavesItsDefaults()
{
    // The start-value rows say which members a type leaves alone; that is only
    // visible when the base gives them something no row writes.
    ProbeAction probe("probe");
    QCOMPARE(probe.baseValueA, kLeft);
    QCOMPARE(probe.baseValueB, kLeft);
    QCOMPARE(probe.baseFlagC, false);
    QCOMPARE(probe.baseValueD, kLeft);
}

void TestCatalogue::rebuilt_data()
{
    addTypeRows();
}

// The factory builds a new object of the prototype's class from a stored element,
// with the same start values, and leaves the prototype alone.
void TestCatalogue::rebuilt()
{
    QFETCH(int, row);
    const ExpectedType& e = expectedTypes()[row];
    Action action = prototype(e.index);
    // The table has no 99, and the flag is turned round. A rebuild that copied the prototype
    // instead of setting start values would therefore show in the checks below.
    action->baseValueA = 99;
    action->baseValueB = 99;
    action->baseFlagC = !e.baseFlagC;
    action->baseValueD = 99;
    const QString text = savedText(action.get(), QString());
    XMLResults results;
    const XMLNode element =
        XMLNode::parseString(wide(text), wide(QStringLiteral("Action")), &results);
    QCOMPARE(results.error, eXMLErrorNone);

    Action rebuilt(action->createFromXML(element, nullptr));
    QVERIFY(rebuilt && rebuilt.get() != action.get());
    // Same class: the same static type name and the same class-wide icon.
    QCOMPARE(rebuilt->getTypeName(), action->getTypeName());
    QCOMPARE(&rebuilt->getIcon(), &action->getIcon());
    QCOMPARE(rebuilt->baseValueA, e.baseValueA);
    QCOMPARE(rebuilt->baseValueB, e.baseValueB);
    QCOMPARE(rebuilt->baseFlagC, e.baseFlagC);
    QCOMPARE(rebuilt->baseValueD, e.baseValueD);
    QCOMPARE(action->baseValueA, 99);
    // The texts match although the prototype now holds 99 and the rebuilt action its start values,
    // so these values do not go into the saved element.
    QCOMPARE(savedText(rebuilt.get(), QString()), text);
}

// Walks the 60 indexes and counts only real actions, so count is the position in the expected
// table: index 4 meets position 3, index 12 position 10 and index 59 position 57. Two markers
// leave 58, and the set shrinks below that if a name comes twice.
void TestCatalogue::everyIndexIsListed()
{
    std::set<std::string> names;
    int count = 0;
    for (int index = 0; index <= 59; ++index) {
        Action action = prototype(index);
        if (index == 3 || index == 11) {
            // release() gives up the marker while handing it to the comparison, so that the
            // unique_ptr has nothing to delete at the end of the loop body.
            QCOMPARE(action.release(), emptyCatalogueIndex());
            continue;
        }
        QVERIFY(action);
        QCOMPARE(QLatin1String(action->getTypeName()),
                 QLatin1String(expectedTypes()[count].typeName));
        names.insert(action->getTypeName());
        ++count;
    }
    QCOMPARE(count, 58);
    QCOMPARE(int(names.size()), 58);
    QCOMPARE(QLatin1String(prototype(0)->getTypeName()), QLatin1String("SendEmail_teaser"));
    QCOMPARE(QLatin1String(prototype(59)->getTypeName()), QLatin1String("writeDoc_teaser"));
}

void TestCatalogue::flagsChangeNothing()
{
    for (int flags : {1, -1, 12345, INT_MIN}) {
        // Goes two steps past each end, so null results, markers and real actions are all tried
        // with each of the four flag values.
        for (int index = -2; index <= 61; ++index) {
            Action plain(m_plugin->getActionPrototype(index, 0));
            Action flagged(m_plugin->getActionPrototype(index, flags));
            if (plain.get() == emptyCatalogueIndex() || !plain) {
                QCOMPARE(flagged.get(), plain.get());
                // Needed for the markers, which must not be deleted; for a null pointer it changes
                // nothing.
                plain.release();
                flagged.release();
                continue;
            }
            QCOMPARE(QLatin1String(flagged->getTypeName()), QLatin1String(plain->getTypeName()));
        }
    }
}

void TestCatalogue::prototypesAreNew()
{
    Action first = prototype(0);
    Action second = prototype(0);
    // Both actions are alive here, so different addresses mean different objects and not memory
    // used again.
    QVERIFY(first.get() != second.get());
    QCOMPARE(QLatin1String(first->getTypeName()), QLatin1String(second->getTypeName()));

    // An empty node is enough for the factory: the class comes from the prototype, not from the
    // element.
    Action rebuilt(first->createFromXML(XMLNode::emptyNode(), nullptr));
    QVERIFY(rebuilt && rebuilt.get() != first.get());
    QCOMPARE(QLatin1String(rebuilt->getTypeName()), QLatin1String(first->getTypeName()));
}

void TestCatalogue::iconsAreSharedPerClass()
{
    Action a = prototype(27);
    Action b = prototype(27);
    QCOMPARE(&a->getIcon(), &b->getIcon());

    Action subscribe = prototype(41);
    Action unsubscribe = prototype(42);
    // Indexes 41 and 42 are different classes with the same icon file. They must hold two pixmaps
    // with equal pictures, while index 27 has another picture altogether.
    QVERIFY(&subscribe->getIcon() != &unsubscribe->getIcon());
    QCOMPARE(subscribe->getIcon().toImage(), unsubscribe->getIcon().toImage());
    QVERIFY(subscribe->getIcon().toImage() != a->getIcon().toImage());
}

void TestCatalogue::save_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("indent");
    // The indents take turns by position: none for row 0, two spaces for row 1, a tab for row 2,
    // then none again for row 3.
    const QString indents[] = {QString(), QStringLiteral("  "), QStringLiteral("\t")};
    for (int i = 0; i < expectedTypes().size(); ++i) {
        const ExpectedType& e = expectedTypes()[i];
        QTest::newRow(e.typeName) << e.index << indents[i % 3];
    }
}

void TestCatalogue::save()
{
    QFETCH(int, index);
    QFETCH(QString, indent);
    Action action = prototype(index);
    ProbeAction probe(action->getTypeName());
    // The probe writes just the shared part, which saveAI leaves open. Adding the closing
    // characters gives the text expected from a type that stores nothing of its own.
    const QString expected = savedText(&probe, indent) + QLatin1String("/>\n");
    QCOMPARE(savedText(action.get(), indent), expected);
    QCOMPARE(expected, indent + QLatin1String("<Action type=\"") +
                           QLatin1String(action->getTypeName()) +
                           QLatin1String("\" version=\"2.08\"/>\n"));
}

void TestCatalogue::rebuiltActionsStartAgain()
{
    Action mail = prototype(4);
    // The cast is unchecked and right only because index 4 is GetEmails_teaser; the same goes for
    // index 31 below. If the catalogue moves, these numbers have to move along.
    auto* mailbox = static_cast<ActionGetEmails*>(mail.get());
    QCOMPARE(mailbox->mailProtocol, 0);
    QCOMPARE(mailbox->mailAction, 0);
    QCOMPARE(mailbox->afterReading, 2);
    mailbox->mailProtocol = 1;
    mailbox->mailAction = 1;
    mailbox->afterReading = 0;
    const QString text = savedText(mail.get(), QString());
    // The three changed fields leave no trace in the text, so the action rebuilt from it can only
    // begin with 0, 0 and 2 again.
    QCOMPARE(text, QStringLiteral("<Action type=\"GetEmails_teaser\" version=\"2.08\"/>\n"));
    Action rebuilt(mail->createFromXML(XMLNode::parseString(wide(text)), nullptr));
    auto* rebuiltMailbox = static_cast<ActionGetEmails*>(rebuilt.get());
    QCOMPARE(rebuiltMailbox->mailProtocol, 0);
    QCOMPARE(rebuiltMailbox->mailAction, 0);
    QCOMPARE(rebuiltMailbox->afterReading, 2);
    QCOMPARE(mailbox->mailProtocol, 1); // the prototype is left alone

    Action edi = prototype(31);
    auto* reader = static_cast<ActionReadEDIX12*>(edi.get());
    QCOMPARE(reader->envelopeType, 'E');
    reader->envelopeType = 'X';
    Action rebuiltEdi(edi->createFromXML(XMLNode::emptyNode(), nullptr));
    QCOMPARE(static_cast<ActionReadEDIX12*>(rebuiltEdi.get())->envelopeType, 'E');

    // clone is a save followed by a rebuild
    Action cloned(edi->clone(nullptr));
    QVERIFY(cloned && cloned.get() != edi.get());
    QCOMPARE(static_cast<ActionReadEDIX12*>(cloned.get())->envelopeType, 'E');
}

void TestCatalogue::fieldsOfTheirOwn()
{
    static_assert(std::is_same<decltype(ActionGetEmails::mailProtocol), int>::value, "int");
    static_assert(std::is_same<decltype(ActionGetEmails::mailAction), int>::value, "int");
    static_assert(std::is_same<decltype(ActionGetEmails::afterReading), int>::value, "int");
    static_assert(std::is_same<decltype(ActionReadEDIX12::envelopeType), char>::value, "char");
    Action mail = prototype(4);
    auto* mailbox = static_cast<ActionGetEmails*>(mail.get());
    // Declared in this order, after the base.
    auto* base = reinterpret_cast<const char*>(static_cast<ActionItem*>(mailbox));
    auto* protocol = reinterpret_cast<const char*>(&mailbox->mailProtocol);
    // Counted in bytes from the start of the base part: the first field of the class may begin
    // only after the full size of ActionItem.
    QVERIFY(protocol >= base + sizeof(ActionItem));
    QVERIFY(&mailbox->mailProtocol < &mailbox->mailAction);
    QVERIFY(&mailbox->mailAction < &mailbox->afterReading);
}

void TestCatalogue::panels_data()
{
    addTypeRows();
}

void TestCatalogue::panels()
{
    QFETCH(int, row);
    const ExpectedType& e = expectedTypes()[row];
    Action action = prototype(e.index);
    QWidget parent;
    // The panel has two owners, its parent widget and the unique_ptr. Being declared later, the
    // unique_ptr deletes it first, and the panel then leaves its parent, so it is not deleted
    // twice.
    std::unique_ptr<UpdateClassWidget> panel(action->createWidget(&parent));
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), &parent);
    QCOMPARE(panel->size(), QSize(566, 321));
    auto* layout = qobject_cast<QVBoxLayout*>(panel->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->count(), 1);
    QWidget* form = layout->itemAt(0)->widget();
    QVERIFY(form);
    QCOMPARE(form->parentWidget(), panel.get());
    QCOMPARE(form->objectName(), QLatin1String(e.formName));
    // The plain form widget has no meta-object of its own.
    QCOMPARE(QLatin1String(form->metaObject()->className()),
             QLatin1String(e.panelClass ? e.panelClass : "QWidget"));
    QCOMPARE(form->size(), e.formSize);
    QCOMPARE(form->windowTitle(), QLatin1String(e.windowTitle));
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
        QCOMPARE(tabs->currentIndex(), 0);
    for (QStackedWidget* pages : form->findChildren<QStackedWidget*>()) {
        // A QTabWidget keeps its pages in a QStackedWidget of its own, which findChildren returns
        // as well. Those are skipped here, as the loop above has checked them through the tab
        // widget.
        if (!qobject_cast<QTabWidget*>(pages->parentWidget()))
            QCOMPARE(pages->currentIndex(), 0);
    }

    // Made while the first panel still exists, so a form shared between the two would be noticed.
    std::unique_ptr<UpdateClassWidget> second(action->createWidget(&parent));
    QVERIFY(second && second.get() != panel.get());
    QVERIFY(second->layout()->itemAt(0)->widget() != form);
    panel->updateAction();
}

void TestCatalogue::formPages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("pages"); // of tabWidget, in order
    // The object names are compared in tab order, and their numbers need not start at one or run
    // on: GetEmails has tab_3 and tab_4.
    QTest::newRow("SendSMSsmpp") << 1 << QStringList{"tab", "tab_2", "tab_3"};
    QTest::newRow("SendSMSHttp") << 2 << QStringList{"tab", "tab_2", "tab_3"};
    QTest::newRow("GetEmails") << 4 << QStringList{"tab_3", "tab_4"};
    QTest::newRow("WebServer") << 39 << QStringList{"tab", "tab_3"};
    QTest::newRow("WebReply") << 40 << QStringList{"tab", "tab_2"};
    QTest::newRow("MQTTSubscribe") << 41 << QStringList{"tab", "tab_2", "tab_3"};
    QTest::newRow("MQTTUnSubscribe") << 42 << QStringList{"tab", "tab_2"};
    QTest::newRow("MQTTPublish") << 43 << QStringList{"tab", "tab_2", "tab_3"};
    QTest::newRow("OutlookGet") << 45 << QStringList{"tab", "tab_2"};
}

void TestCatalogue::formPages()
{
    QFETCH(int, index);
    QFETCH(QStringList, pages);
    Action action = prototype(index);
    QWidget parent;
    std::unique_ptr<UpdateClassWidget> panel(action->createWidget(&parent));
    QVERIFY(panel);
    auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i)
        names << tabs->widget(i)->objectName();
    QCOMPARE(names, pages);
    QCOMPARE(tabs->currentIndex(), 0);
    // The panel is not shown here, so isVisible would be false for each page. isVisibleTo asks
    // whether the page would appear once the tab widget does, which holds for the current page
    // alone.
    QVERIFY(tabs->currentWidget()->isVisibleTo(tabs));
    for (int i = 1; i < tabs->count(); ++i)
        QVERIFY(!tabs->widget(i)->isVisibleTo(tabs));
}

void TestCatalogue::genericPanelLeavesActionUnchanged()
{
    Action action = prototype(30);
    const QString before = savedText(action.get(), QString());
    // Without a parent widget, the unique_ptr is the panel's one owner.
    std::unique_ptr<UpdateClassWidget> panel(action->createWidget(nullptr));
    panel->show();
    for (QLineEdit* edit : panel->findChildren<QLineEdit*>())
        QTest::keyClicks(edit, QStringLiteral("changed"));
    for (QCheckBox* box : panel->findChildren<QCheckBox*>())
        box->click();
    // Going to the maximum moves a spin box away from its start value, as long as it does not
    // start there, so updateAction has something it could wrongly carry over.
    for (QSpinBox* box : panel->findChildren<QSpinBox*>())
        box->setValue(box->maximum());
    panel->updateAction();
    QCOMPARE(savedText(action.get(), QString()), before);
    QCOMPARE(action->baseValueA, 2);
    QCOMPARE(action->baseValueD, 2);
}

// QTEST_MAIN sets up the application object before the tests run, which widgets and pixmaps need.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
