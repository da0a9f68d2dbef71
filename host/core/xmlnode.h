#pragma once

#include "brivantocore_export.h"

#include <QString>
#include <memory>

// Error codes reported by XMLNode::parseString.
enum XMLError {
    eXMLErrorNone = 0,
    eXMLErrorEmpty,             // no text, or only white space
    eXMLErrorSyntax,            // not well-formed
    eXMLErrorFirstTagNotFound,  // well-formed, but no element with the requested tag
    eXMLErrorTooDeep,           // elements nested deeper than XMLNode::maxDepth
    eXMLErrorTooManyAttributes, // an element with more than XMLNode::maxAttributes attributes
    eXMLErrorDeclarations       // a document type with declarations of its own
};

struct XMLResults {
    XMLError error = eXMLErrorNone;
    int nLine = 0;   // 1-based, 0 when there is no error or no place to show
    int nColumn = 0; // 1-based, 0 when there is no error or no place to show
};

// An XML element held by value; copies share their document, which is never modified
// after parsing. Strings are 16-bit UTF-16 code units, as the host's API uses them.
class BRIVANTOCORE_EXPORT XMLNode {
public:
    // Far deeper than any document of this library (graphs nest two levels, grammars a
    // dozen), and shallow enough for code that walks a tree by recursion on a 1 MB stack.
    static constexpr int maxDepth = 256;
    // The reader checks each attribute against the element's earlier ones, in time that
    // grows with the square of the count; this library writes two, grammars a handful.
    static constexpr int maxAttributes = 256;

    XMLNode();
    XMLNode(const XMLNode& other);
    XMLNode& operator=(const XMLNode& other);
    ~XMLNode();

    static XMLNode emptyNode();
    // Parses text and returns the first element named tag (the root element when tag
    // is null). On failure the result is empty and results, if given, says why.
    static XMLNode parseString(const unsigned short* text, const unsigned short* tag = nullptr,
                               XMLResults* results = nullptr);

    bool isEmpty() const;
    const unsigned short* getName() const;
    // The value of the attribute name, or null when the element has none. With a
    // non-null index, the search starts at *index and *index moves past the match.
    const unsigned short* getAttribute(const unsigned short* name, int* index = nullptr) const;
    int nAttribute() const;
    int nChildNode() const;
    XMLNode getChildNode(int i) const;

    // Conveniences for host code that works with QString.
    QString name() const;
    QString attribute(const QString& name) const; // null when absent
    // As parseString (a null tag asks for the root element); reason, if given, receives
    // why the text was refused, in words, and is emptied on success.
    static XMLNode parse(const QString& text, const QString& tag, XMLResults* results,
                         QString* reason);

    struct Element;

private:
    explicit XMLNode(std::shared_ptr<const Element> element);
    std::shared_ptr<const Element> m_element;
};

// value, or fallback when value is null.
BRIVANTOCORE_EXPORT const unsigned short* xmltoa(const unsigned short* value,
                                                 const unsigned short* fallback = nullptr);

// The UTF-16 text of s, for the host's wide-string API; valid as long as s lives.
inline const unsigned short* wide(const QString& s)
{
    return reinterpret_cast<const unsigned short*>(s.utf16());
}
