// The host's XML element type, as plug-ins use it.
#include "probeaction.h"

#include <xmlnode.h>

#include <QTest>

// Text goes in through parseString or parse and comes back as a node and an XMLResults record. Two
// tests, parse and reasons, run over tables; the others each build their own input.
class TestXMLNode : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void reasons_data();
    void reasons();
    void nullText();
    void wideTextIsTakenUnitForUnit();
    void attributes();
    void copiesShareTheElement();
    void fallback();
    void escapedTypeNameStaysWellFormed();
};

void TestXMLNode::parse_data()
{
    // The tag picks the element to return, which may be nested below the root. A row with an error
    // expects an empty node, and so an empty name.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("line");   // of an error; 0: no place
    QTest::addColumn<int>("column"); // of an error; 0: any

    QTest::newRow("message") << "<Message envelope='X12'/>"
                             << "Message" << int(eXMLErrorNone) << "Message" << 0 << 0;
    // QString() is a null string, which parse turns into a null tag: the root itself is then
    // returned.
    QTest::newRow("root without tag")
        << "<Graph><Action/></Graph>" << QString() << int(eXMLErrorNone) << "Graph" << 0 << 0;
    QTest::newRow("nested tag") << "<Graph>\n <Action/></Graph>"
                                << "Action" << int(eXMLErrorNone) << "Action" << 0 << 0;
    QTest::newRow("declaration") << "<?xml version=\"1.0\"?>\n<Message/>"
                                 << "Message" << int(eXMLErrorNone) << "Message" << 0 << 0;
    // Text without any element, whether empty or all blanks, is reported as empty and has no
    // place, so the line stays 0.
    QTest::newRow("empty") << QString() << "Message" << int(eXMLErrorEmpty) << QString() << 0 << 0;
    QTest::newRow("blanks") << " \n\t"
                            << "Message" << int(eXMLErrorEmpty) << QString() << 0 << 0;
    QTest::newRow("plain text") << "X12"
                                << "Message" << int(eXMLErrorSyntax) << QString() << 1 << 0;
    QTest::newRow("unclosed") << "<Message envelope='X12'>"
                              << "Message" << int(eXMLErrorSyntax) << QString() << 1 << 0;
    // The place is that of the closing tag that does not fit, on the second line, not that of the
    // opening tag.
    QTest::newRow("mismatch on line 2") << "<Graph>\n<Action></Graph>"
                                        << "Graph" << int(eXMLErrorSyntax) << QString() << 2 << 0;
    QTest::newRow("bad attribute") << "<Message envelope=X12/>"
                                   << "Message" << int(eXMLErrorSyntax) << QString() << 1 << 0;
    QTest::newRow("other tag") << "<Grammar envelope='X12'/>"
                               << "Message" << int(eXMLErrorFirstTagNotFound) << QString() << 0
                               << 0;
    // Element names are compared with their case, so message does not answer to Message.
    QTest::newRow("tag in other case")
        << "<message/>"
        << "Message" << int(eXMLErrorFirstTagNotFound) << QString() << 0 << 0;

    // Hostile or broken text: refused with its place, never rebuilt in part.
    const auto nested = [](int levels) {
        // Graph is the first level, so nested(3) gives <Graph><a><a>. Nothing is closed here; a
        // row that needs well-formed text adds the end tags itself.
        return QStringLiteral("<Graph>") + QStringLiteral("<a>").repeated(levels - 1);
    };
    const auto element = [](int attributes, const QString& value) {
        QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<Message");
        for (int i = 0; i < attributes; ++i)
            text += QStringLiteral(" a%1='%2'").arg(i).arg(value);
        return text + QStringLiteral("/>");
    };
    // The limits are read from the class, so the rows below follow when they change.
    const int depth = XMLNode::maxDepth;
    const int most = XMLNode::maxAttributes;
    QTest::newRow("deepest allowed")
        << nested(depth) + QStringLiteral("</a>").repeated(depth - 1) + QStringLiteral("</Graph>")
        << "a" << int(eXMLErrorNone) << "a" << 0 << 0;
    // The expected column is one past the tag that goes too deep: 7 characters of <Graph>, 3 for
    // each of the depth inner tags, plus 1. With a depth of 256 that is 776.
    QTest::newRow("one level too deep") << nested(depth + 1) << QString() << int(eXMLErrorTooDeep)
                                        << QString() << 1 << 7 + 3 * depth + 1;
    // The place is the same as for one level too many, so parsing has to stop at the first element
    // past the limit however much text follows.
    QTest::newRow("200000 levels") << nested(200000) << QString() << int(eXMLErrorTooDeep)
                                   << QString() << 1 << 7 + 3 * depth + 1;
    QTest::newRow("most attributes") << element(most, QStringLiteral("x")) << "Message"
                                     << int(eXMLErrorNone) << "Message" << 0 << 0;
    // Equals signs and a double quote inside the values must not count as further attributes.
    QTest::newRow("values holding =") << element(most, QStringLiteral("a=b=\"c")) << "Message"
                                      << int(eXMLErrorNone) << "Message" << 0 << 0;
    QTest::newRow("one attribute too many")
        << element(most + 1, QStringLiteral("x")) << "Message" << int(eXMLErrorTooManyAttributes)
        << QString() << 2 << 1;
    // A > inside a quoted value does not end the tag, so the attributes after it still count.
    QTest::newRow("one too many, values holding >")
        << element(most + 1, QStringLiteral(">")) << "Message" << int(eXMLErrorTooManyAttributes)
        << QString() << 2 << 1;
    QTest::newRow("100000 attributes") << element(100000, QString()) << "Message"
                                       << int(eXMLErrorTooManyAttributes) << QString() << 2 << 1;
    // Each run holds twice as many equals signs as one element may have attributes, but none
    // stands in a start tag, so the text is accepted.
    QTest::newRow("= in comments, text and CDATA")
        << "<Graph>\n<!-- a=1 b=2 -->" + QStringLiteral("x=").repeated(2 * most) + "<![CDATA[<a " +
               QStringLiteral("b=").repeated(2 * most) + "]]><?pi " +
               QStringLiteral("c=").repeated(2 * most) + "?></Graph>"
        << "Graph" << int(eXMLErrorNone) << "Graph" << 0 << 0;
    // The bracket is part of the quoted system name and does not open a list of declarations, so
    // this document type is accepted.
    QTest::newRow("document type") << "<!DOCTYPE Graph SYSTEM \"g[1].dtd\">\n<Graph/>"
                                   << "Graph" << int(eXMLErrorNone) << "Graph" << 0 << 0;
    QTest::newRow("document type with declarations")
        << "<?xml version=\"1.0\"?>\r\n<!DOCTYPE Graph [<!ATTLIST Graph a CDATA 'x'>]>\n<Graph/>"
        << "Graph" << int(eXMLErrorDeclarations) << QString() << 2 << 1;
    // The prefix p is declared nowhere, yet the text parses and the name keeps its prefix.
    QTest::newRow("prefixes are kept as written")
        << "<p:Message xmlns:q='u' q:a='1'/>"
        << "p:Message" << int(eXMLErrorNone) << "p:Message" << 0 << 0;
}

void TestXMLNode::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(int, error);
    QFETCH(QString, name);
    QFETCH(int, line);
    QFETCH(int, column);

    XMLResults results;
    // No row expects -1, so a parse that leaves the error unset fails the first comparison.
    results.error = XMLError(-1);
    const XMLNode node =
        XMLNode::parseString(wide(text), tag.isNull() ? nullptr : wide(tag), &results);
    QCOMPARE(int(results.error), error);
    QCOMPARE(node.isEmpty(), error != eXMLErrorNone);
    QCOMPARE(node.name(), name);
    QCOMPARE(results.nLine, line);
    // A row with column 0 does not fix the column: it must then be positive exactly when a line is
    // given.
    if (column > 0)
        QCOMPARE(results.nColumn, column);
    else
        QCOMPARE(results.nColumn > 0, line > 0);
    // An empty node answers every question without crashing.
    if (node.isEmpty()) {
        QVERIFY(!node.getName());
        QVERIFY(!node.getAttribute(wide(QStringLiteral("envelope"))));
        QCOMPARE(node.nChildNode(), 0);
        QVERIFY(node.getChildNode(0).isEmpty());
    }
}

void TestXMLNode::reasons_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("reason");

    // On success the reason is empty; the test below also ties this to a node that is not empty.
    QTest::newRow("found") << "<Graph/>"
                           << "Graph" << QString();
    QTest::newRow("empty") << " "
                           << "Graph"
                           << "the text holds no element";
    QTest::newRow("mismatch") << "<Graph></Grap>" << QString()
                              << "Opening and ending tag mismatch.";
    QTest::newRow("not found") << "<Message/>"
                               << "Graph"
                               << "no element named Graph";
    // The limit is written out as 256 in the expected words, while the text is built from
    // maxDepth, so a new limit needs a change here too.
    QTest::newRow("too deep") << QStringLiteral("<a>").repeated(XMLNode::maxDepth + 1) << QString()
                              << "elements nested more than 256 levels deep";
    QTest::newRow("declarations") << "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>" << QString()
                                  << "a document type with declarations of its own, which is "
                                     "not read";
}

// The host shows these words to the user beside the line and column.
void TestXMLNode::reasons()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(QString, reason);
    // The string starts with other words to show that a successful parse clears it.
    QString given = QStringLiteral("stale");
    XMLResults results;
    const XMLNode node = XMLNode::parse(text, tag, &results, &given);
    QCOMPARE(given, reason);
    QCOMPARE(node.isEmpty(), !reason.isEmpty());
    QCOMPARE(results.error == eXMLErrorNone, reason.isEmpty());
}

void TestXMLNode::nullText()
{
    // Null text is reported like empty text, and the result record may be left out.
    XMLResults results;
    QVERIFY(XMLNode::parseString(nullptr, nullptr, &results).isEmpty());
    QCOMPARE(results.error, eXMLErrorEmpty);
    QVERIFY(XMLNode::parseString(nullptr).isEmpty()); // no result record
}

// No unit is taken for a byte-order mark: names and text compare as given.
void TestXMLNode::wideTextIsTakenUnitForUnit()
{
    const XMLNode node = XMLNode::parseString(wide(QStringLiteral("<Action type='t'/>")));
    QVERIFY(node.getAttribute(wide(QStringLiteral("type"))));
    // With U+FEFF in front it is another name, so the attribute is not found.
    QVERIFY(!node.getAttribute(wide(QStringLiteral("\uFEFFtype"))));
    XMLResults results;
    // Alone, the same unit counts as text outside an element: a syntax error, not an empty
    // document.
    QVERIFY(XMLNode::parseString(wide(QStringLiteral("\uFEFF")), nullptr, &results).isEmpty());
    QCOMPARE(results.error, eXMLErrorSyntax);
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
    // Attribute names are compared with their case too, and the index pointer may be null.
    QVERIFY(!node.getAttribute(wide(QStringLiteral("Envelope")), nullptr));
    QVERIFY(!node.getAttribute(nullptr));
    // An empty value is a valid pointer to a terminating zero, which tells it apart from a missing
    // attribute, for which the pointer is null.
    const unsigned short* empty = node.getAttribute(wide(QStringLiteral("empty")));
    QVERIFY(empty);
    QCOMPARE(empty[0], 0);

    // The index is both input and output: the search starts there and leaves it one past the
    // match. Attribute a is at position 1, so the index becomes 2.
    int index = 0;
    QVERIFY(node.getAttribute(wide(QStringLiteral("a")), &index));
    QCOMPARE(index, 2);
    QVERIFY(!node.getAttribute(wide(QStringLiteral("envelope")), &index)); // searched from 2 on
}

void TestXMLNode::copiesShareTheElement()
{
    // The pointer is taken inside the block and read after it, when the copy is the only node left
    // to keep the text alive.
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
    // The first argument comes back unless it is null; then the second one does, which may be null
    // as well.
    QCOMPARE(xmltoa(nullptr, wide(e)), wide(e));
    QCOMPARE(xmltoa(wide(x), wide(e)), wide(x));
    QVERIFY(!xmltoa(nullptr, nullptr));
}

void TestXMLNode::escapedTypeNameStaysWellFormed()
{
    // The name holds all five characters that XML escapes: the double quote, both angle brackets,
    // the ampersand and the apostrophe.
    ProbeAction action("a\"<b>&'c");
    DocumentStream out;
    action.save(out, QStringLiteral("  "));
    // What save writes ends inside the open start tag, so the tag is closed here to make a
    // complete element.
    const QString text = documentText(out) + QLatin1String("/>");
    XMLResults results;
    const XMLNode node = XMLNode::parseString(wide(text), wide(QStringLiteral("Action")), &results);
    QCOMPARE(results.error, eXMLErrorNone);
    QCOMPARE(node.attribute(QStringLiteral("type")), QStringLiteral("a\"<b>&'c"));
    QCOMPARE(node.attribute(QStringLiteral("version")), QStringLiteral("2.08"));
}

QTEST_MAIN(TestXMLNode)
#include "tst_xmlnode.moc"
