#include "xmlnode.h"

#include <QPair>
#include <QVector>
#include <QXmlStreamReader>
#include <vector>

struct XMLNode::Element {
    QString name;
    QVector<QPair<QString, QString>> attributes;
    QVector<const Element*> children;
};

namespace {

// Every element of one parsed text, in document order; nodes share it. Held flat, so
// that neither building, searching nor freeing it recurses once per level.
struct Document {
    std::vector<XMLNode::Element> elements;
};

// The units as they are: QString::fromUtf16 would drop a leading byte-order mark, or
// swap every unit after a reversed one.
QString fromWide(const unsigned short* text)
{
    if (!text)
        return QString();
    int size = 0;
    while (text[size])
        ++size;
    return QString(reinterpret_cast<const QChar*>(text), size);
}

struct Failure {
    XMLError error = eXMLErrorNone;
    qsizetype offset = -1; // where in the text, -1 for nowhere
};

// 1-based line and column of offset, line breaks counted as the reader counts them.
QPair<int, int> positionOf(const QString& text, qsizetype offset)
{
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') ||
            (c == QLatin1Char('\r') &&
             (i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('\n')))) {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, int(offset - lineStart) + 1};
}

// Finds, in one linear pass, what the reader would spend more than linear time on: a
// start tag with more than maxAttributes attributes, or a document type with
// declarations (default attributes and entities lead to the same checks). Text the
// scan cannot follow is left to the reader, which refuses it.
Failure scanForCostlyMarkup(const QString& text)
{
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    const auto startsAt = [&](qsizetype i, QLatin1String what) {
        return QStringView(s + i, n - i).startsWith(what);
    };
    const auto skipPast = [&](qsizetype from, QLatin1String end) {
        const qsizetype found = QStringView(s, n).indexOf(end, from);
        return found < 0 ? n : found + end.size();
    };
    qsizetype i = 0;
    while (i < n) {
        if (s[i] != QLatin1Char('<')) {
            ++i;
            continue;
        }
        const qsizetype tag = i;
        if (startsAt(i, QLatin1String("<!--"))) {
            i = skipPast(i + 4, QLatin1String("-->"));
        } else if (startsAt(i, QLatin1String("<![CDATA["))) {
            i = skipPast(i + 9, QLatin1String("]]>"));
        } else if (startsAt(i, QLatin1String("<?"))) {
            i = skipPast(i + 2, QLatin1String("?>"));
        } else if (startsAt(i, QLatin1String("</"))) {
            i = skipPast(i + 2, QLatin1String(">"));
        } else {
            // A start tag or a document type: quoted values may hold '>' and '='.
            const bool declaration = startsAt(i, QLatin1String("<!"));
            int attributes = 0;
            QChar quote;
            for (++i; i < n; ++i) {
                const QChar c = s[i];
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
                    break;
                } else if (declaration && c == QLatin1Char('[')) {
                    return {eXMLErrorDeclarations, tag};
                } else if (!declaration && c == QLatin1Char('=') &&
                           ++attributes > XMLNode::maxAttributes) {
                    return {eXMLErrorTooManyAttributes, tag};
                }
            }
            if (i < n && s[i] == QLatin1Char('>'))
                ++i;
        }
    }
    return {};
}

QString reasonFor(XMLError error, const QString& readerReason, const QString* tag)
{
    switch (error) {
    case eXMLErrorNone:
        return QString();
    case eXMLErrorEmpty:
        return QStringLiteral("the text holds no element");
    case eXMLErrorSyntax:
        return readerReason;
    case eXMLErrorFirstTagNotFound:
        return QStringLiteral("no element named %1").arg(tag ? *tag : QString());
    case eXMLErrorTooDeep:
        return QStringLiteral("elements nested more than %1 levels deep").arg(XMLNode::maxDepth);
    case eXMLErrorTooManyAttributes:
        return QStringLiteral("an element with more than %1 attributes")
            .arg(XMLNode::maxAttributes);
    case eXMLErrorDeclarations:
        return QStringLiteral("a document type with declarations of its own, which is not read");
    }
    return QString();
}

XMLNode::Element elementAt(const QXmlStreamReader& reader)
{
    XMLNode::Element element;
    element.name = reader.qualifiedName().toString();
    const QXmlStreamAttributes attributes = reader.attributes();
    element.attributes.reserve(attributes.size());
    for (const QXmlStreamAttribute& a : attributes)
        element.attributes.append({a.qualifiedName().toString(), a.value().toString()});
    return element;
}

} // namespace

XMLNode::XMLNode() = default;
XMLNode::XMLNode(const XMLNode& other) = default;
XMLNode& XMLNode::operator=(const XMLNode& other) = default;
XMLNode::~XMLNode() = default;

XMLNode::XMLNode(std::shared_ptr<const Element> element) : m_element(std::move(element)) {}

XMLNode XMLNode::emptyNode()
{
    return XMLNode();
}

XMLNode XMLNode::parseString(const unsigned short* text, const unsigned short* tag,
                             XMLResults* results)
{
    return parse(fromWide(text), tag ? fromWide(tag) : QString(), results, nullptr);
}

XMLNode XMLNode::parse(const QString& text, const QString& tag, XMLResults* results,
                       QString* reason)
{
    const QString* wanted = tag.isNull() ? nullptr : &tag;
    const auto fail = [&](XMLError error, int line = 0, int column = 0,
                          const QString& readerReason = QString()) {
        if (results) {
            results->error = error;
            results->nLine = line;
            results->nColumn = column;
        }
        if (reason)
            *reason = reasonFor(error, readerReason, wanted);
        return XMLNode();
    };

    if (text.trimmed().isEmpty())
        return fail(eXMLErrorEmpty);
    const Failure costly = scanForCostlyMarkup(text);
    if (costly.error != eXMLErrorNone) {
        const QPair<int, int> at = positionOf(text, costly.offset);
        return fail(costly.error, at.first, at.second);
    }

    QXmlStreamReader reader(text);
    // Names are kept as written; resolving prefixes would search every declaration in
    // scope for each name, which a document can make arbitrarily many.
    reader.setNamespaceProcessing(false);
    auto document = std::make_shared<Document>();
    std::vector<int> parents; // of each element, -1 for the root
    std::vector<int> open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (int(open.size()) >= maxDepth)
                return fail(eXMLErrorTooDeep, int(reader.lineNumber()),
                            int(reader.columnNumber()) + 1);
            parents.push_back(open.empty() ? -1 : open.back());
            open.push_back(int(document->elements.size()));
            document->elements.push_back(elementAt(reader));
        } else if (token == QXmlStreamReader::EndElement && !open.empty()) {
            open.pop_back();
        }
    }
    if (reader.hasError())
        return fail(eXMLErrorSyntax, int(reader.lineNumber()), int(reader.columnNumber()) + 1,
                    reader.errorString());
    if (document->elements.empty())
        return fail(eXMLErrorEmpty);

    // The elements no longer move: link each to its parent, in document order.
    std::vector<Element>& elements = document->elements;
    for (size_t i = 1; i < elements.size(); ++i)
        elements[size_t(parents[i])].children.append(&elements[i]);

    const Element* found = nullptr;
    for (const Element& e : elements) {
        if (!wanted || e.name == *wanted) {
            found = &e;
            break;
        }
    }
    if (!found)
        return fail(eXMLErrorFirstTagNotFound);
    if (results)
        *results = XMLResults();
    if (reason)
        reason->clear();
    return XMLNode(std::shared_ptr<const Element>(document, found));
}

bool XMLNode::isEmpty() const
{
    return !m_element;
}

const unsigned short* XMLNode::getName() const
{
    return m_element ? wide(m_element->name) : nullptr;
}

const unsigned short* XMLNode::getAttribute(const unsigned short* name, int* index) const
{
    if (!m_element || !name)
        return nullptr;
    const QString wanted = fromWide(name);
    const auto& attributes = m_element->attributes;
    for (int i = index ? qMax(*index, 0) : 0; i < attributes.size(); ++i) {
        if (attributes.at(i).first == wanted) {
            if (index)
                *index = i + 1;
            return wide(attributes.at(i).second);
        }
    }
    return nullptr;
}

int XMLNode::nAttribute() const
{
    return m_element ? int(m_element->attributes.size()) : 0;
}

int XMLNode::nChildNode() const
{
    return m_element ? int(m_element->children.size()) : 0;
}

XMLNode XMLNode::getChildNode(int i) const
{
    if (!m_element || i < 0 || i >= m_element->children.size())
        return XMLNode();
    // Shares the document that holds this element.
    return XMLNode(std::shared_ptr<const Element>(m_element, m_element->children.at(i)));
}

QString XMLNode::name() const
{
    return m_element ? m_element->name : QString();
}

QString XMLNode::attribute(const QString& name) const
{
    return fromWide(getAttribute(wide(name)));
}

const unsigned short* xmltoa(const unsigned short* value, const unsigned short* fallback)
{
    return value ? value : fallback;
}
