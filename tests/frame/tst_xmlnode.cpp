// The host's XML element type, as plug-ins use it.
#include "probeaction.h"

#include <xmlnode.h>

#include <QTest>

class TestXMLNode : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void nullText();
    void attributes();
    void copiesShareTheElement();
    void fallback();
    void escapedTypeNameStaysWellFormed();
};

void TestXMLNode::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("line");

    QTest::newRow("message") << "<Message envelope='X12'/>"
                             << "Message" << int(eXMLErrorNone) << "Message" << 0;
    QTest::newRow("root without tag")
        << "<Graph><Action/></Graph>" << QString() << int(eXMLErrorNone) << "Graph" << 0;
    QTest::newRow("nested tag") << "<Graph>\n <Action/></Graph>"
                                << "Action" << int(eXMLErrorNone) << "Action" << 0;
    QTest::newRow("declaration") << "<?xml version=\"1.0\"?>\n<Message/>"
                                 << "Message" << int(eXMLErrorNone) << "Message" << 0;
    QTest::newRow("empty") << QString() << "Message" << int(eXMLErrorEmpty) << QString() << 0;
    QTest::newRow("blanks") << " \n\t"
                            << "Message" << int(eXMLErrorEmpty) << QString() << 0;
    QTest::newRow("plain text") << "X12"
                                << "Message" << int(eXMLErrorSyntax) << QString() << 1;
    QTest::newRow("unclosed") << "<Message envelope='X12'>"
                              << "Message" << int(eXMLErrorSyntax) << QString() << 1;
    QTest::newRow("mismatch on line 2") << "<Graph>\n<Action></Graph>"
                                        << "Graph" << int(eXMLErrorSyntax) << QString() << 2;
    QTest::newRow("bad attribute") << "<Message envelope=X12/>"
                                   << "Message" << int(eXMLErrorSyntax) << QString() << 1;
    QTest::newRow("other tag") << "<Grammar envelope='X12'/>"
                               << "Message" << int(eXMLErrorFirstTagNotFound) << QString() << 0;
    QTest::newRow("tag in other case")
        << "<message/>"
        << "Message" << int(eXMLErrorFirstTagNotFound) << QString() << 0;
}

void TestXMLNode::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(int, error);
    QFETCH(QString, name);
    QFETCH(int, line);

    XMLResults results;
    results.error = XMLError(-1);
    const XMLNode node =
        XMLNode::parseString(wide(text), tag.isNull() ? nullptr : wide(tag), &results);
    QCOMPARE(int(results.error), error);
    QCOMPARE(node.isEmpty(), error != eXMLErrorNone);
    QCOMPARE(node.name(), name);
    if (error == eXMLErrorSyntax) {
        QCOMPARE(results.nLine, line);
        QVERIFY(results.nColumn > 0);
    }
    // An empty node answers every question without crashing.
    if (node.isEmpty()) {
        QVERIFY(!node.getName());
        QVERIFY(!node.getAttribute(wide(QStringLiteral("envelope"))));
        QCOMPARE(node.nChildNode(), 0);
        QVERIFY(node.getChildNode(0).isEmpty());
    }
}

void TestXMLNode::nullText()
{
    XMLResults results;
    QVERIFY(XMLNode::parseString(nullptr, nullptr, &results).isEmpty());
    QCOMPARE(results.error, eXMLErrorEmpty);
    QVERIFY(XMLNode::parseString(nullptr).isEmpty()); // no result record
}

void TestXMLNode::attributes()
{
    const XMLNode node = XMLNode::parseString(
        wide(QStringLiteral("<Message envelope='X12' a='1' envelope2=\"&lt;&amp;\" empty=''/>")),
        wide(QStringLiteral("Message")));
    QCOMPARE(node.nAttribute(), 4);
    QCOMPARE(node.attribute(QStringLiteral("envelope")), QStringLiteral("X12"));
    QCOMPARE(node.attribute(QStringLiteral("envelope2")), QStringLiteral("<&"));
    QVERIFY(node.attribute(QStringLiteral("missing")).isNull());
    QVERIFY(!node.getAttribute(wide(QStringLiteral("Envelope")), nullptr));
    QVERIFY(!node.getAttribute(nullptr));
    const unsigned short* empty = node.getAttribute(wide(QStringLiteral("empty")));
    QVERIFY(empty);
    QCOMPARE(empty[0], 0);

    int index = 0;
    QVERIFY(node.getAttribute(wide(QStringLiteral("a")), &index));
    QCOMPARE(index, 2);
    QVERIFY(!node.getAttribute(wide(QStringLiteral("envelope")), &index)); // searched from 2 on
}

void TestXMLNode::copiesShareTheElement()
{
    const unsigned short* value = nullptr;
    XMLNode copy;
    {
        const XMLNode original =
            XMLNode::parseString(wide(QStringLiteral("<Graph><Action type='t'/></Graph>")));
        copy = original.getChildNode(0);
        value = copy.getAttribute(wide(QStringLiteral("type")));
    }
    // The copy keeps the element alive after the original is gone.
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(value)), QStringLiteral("t"));
    QCOMPARE(copy.name(), QStringLiteral("Action"));
    QVERIFY(XMLNode::emptyNode().isEmpty());
}

void TestXMLNode::fallback()
{
    const QString e = QStringLiteral("E");
    const QString x = QStringLiteral("X12");
    QCOMPARE(xmltoa(nullptr, wide(e)), wide(e));
    QCOMPARE(xmltoa(wide(x), wide(e)), wide(x));
    QVERIFY(!xmltoa(nullptr, nullptr));
}

void TestXMLNode::escapedTypeNameStaysWellFormed()
{
    ProbeAction action("a\"<b>&'c");
    DocumentStream out;
    action.save(out, QStringLiteral("  "));
    const QString text = documentText(out) + QLatin1String("/>");
    XMLResults results;
    const XMLNode node = XMLNode::parseString(wide(text), wide(QStringLiteral("Action")), &results);
    QCOMPARE(results.error, eXMLErrorNone);
    QCOMPARE(node.attribute(QStringLiteral("type")), QStringLiteral("a\"<b>&'c"));
    QCOMPARE(node.attribute(QStringLiteral("version")), QStringLiteral("2.08"));
}

QTEST_MAIN(TestXMLNode)
#include "tst_xmlnode.moc"
