#include "xmlnode.h"

#include <QVector>
#include <QXmlStreamReader>

struct XMLNode::Element {
    QString name;
    QVector<QPair<QString, QString>> attributes;
    QVector<QSharedPointer<const Element>> children;
};

namespace {

QString fromWide(const unsigned short* text)
{
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text)) : QString();
}

QSharedPointer<const XMLNode::Element> findElement(const QSharedPointer<const XMLNode::Element>& e,
                                                   const QString& tag)
{
    if (e->name == tag)
        return e;
    for (const auto& child : e->children) {
        if (auto found = findElement(child, tag))
            return found;
    }
    return {};
}

void report(XMLResults* results, XMLError error, int line = 0, int column = 0)
{
    if (results) {
        results->error = error;
        results->nLine = line;
        results->nColumn = column;
    }
}

} // namespace

XMLNode::XMLNode() = default;
XMLNode::XMLNode(const XMLNode& other) = default;
XMLNode& XMLNode::operator=(const XMLNode& other) = default;
XMLNode::~XMLNode() = default;

XMLNode::XMLNode(QSharedPointer<const Element> element) : m_element(std::move(element)) {}

XMLNode XMLNode::emptyNode()
{
    return XMLNode();
}

XMLNode XMLNode::parseString(const unsigned short* text, const unsigned short* tag,
                             XMLResults* results)
{
    const QString source = fromWide(text);
    if (source.trimmed().isEmpty()) {
        report(results, eXMLErrorEmpty);
        return XMLNode();
    }

    QXmlStreamReader reader(source);
    QSharedPointer<Element> root;
    QVector<Element*> open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            auto element = QSharedPointer<Element>::create();
            element->name = reader.qualifiedName().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            element->attributes.reserve(attributes.size());
            for (const QXmlStreamAttribute& a : attributes)
                element->attributes.append({a.qualifiedName().toString(), a.value().toString()});
            Element* raw = element.data();
            if (open.isEmpty())
                root = element;
            else
                open.last()->children.append(element);
            open.append(raw);
        } else if (token == QXmlStreamReader::EndElement) {
            open.removeLast();
        }
    }
    if (reader.hasError() || !root) {
        if (reader.hasError())
            report(results, eXMLErrorSyntax, int(reader.lineNumber()),
                   int(reader.columnNumber()) + 1);
        else
            report(results, eXMLErrorEmpty);
        return XMLNode();
    }

    QSharedPointer<const Element> found = tag ? findElement(root, fromWide(tag)) : root;
    if (!found) {
        report(results, eXMLErrorFirstTagNotFound);
        return XMLNode();
    }
    report(results, eXMLErrorNone);
    return XMLNode(found);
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
    return XMLNode(m_element->children.at(i));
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
