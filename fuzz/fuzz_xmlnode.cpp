// Feeds arbitrary text to XMLNode::parseString and checks that the answer keeps the
// parser's contract: an element within the limits, or an empty node with a reason.
#include "xmlnode.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "inconsistent: %s\n", what);
        std::abort();
    }
}

bool hasPlace(XMLError error)
{
    return error == eXMLErrorSyntax || error == eXMLErrorTooDeep ||
           error == eXMLErrorTooManyAttributes || error == eXMLErrorDeclarations;
}

// Walks the tree without recursion, as a deep one would overflow the stack.
void checkTree(const XMLNode& top)
{
    std::vector<std::pair<XMLNode, int>> pending{{top, 1}};
    while (!pending.empty()) {
        const XMLNode node = pending.back().first;
        const int depth = pending.back().second;
        pending.pop_back();
        check(!node.isEmpty() && node.getName(), "element without a name");
        check(depth <= XMLNode::maxDepth, "depth");
        check(node.nAttribute() <= XMLNode::maxAttributes, "attribute count");
        check(node.getChildNode(node.nChildNode()).isEmpty(), "child past the end");
        for (int i = 0; i < node.nChildNode(); ++i)
            pending.push_back({node.getChildNode(i), depth + 1});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    ++data;
    --size;
    // UTF-16 units as they come, or UTF-8 as a file would hold it.
    QString text;
    if (mode & 1) {
        for (size_t i = 0; i + 1 < size; i += 2)
            text += QChar(char16_t(data[i] | data[i + 1] << 8));
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    }
    const QString tag = (mode & 2) ? QStringLiteral("a") : QString();

    XMLResults results;
    QString reason;
    const XMLNode node = XMLNode::parse(text, tag, &results, &reason);
    check(node.isEmpty() == (results.error != eXMLErrorNone), "empty node and result");
    check(reason.isEmpty() == (results.error == eXMLErrorNone), "reason and result");
    check(hasPlace(results.error) == (results.nLine > 0 && results.nColumn > 0), "place");
    check(hasPlace(results.error) || (results.nLine == 0 && results.nColumn == 0), "no place");
    if (!node.isEmpty()) {
        check(tag.isNull() || node.name() == tag, "found tag");
        checkTree(node);
    }

    // The host's wide-string entry reads up to the first NUL and agrees with the above.
    if (!text.contains(QChar(0))) {
        XMLResults wideResults;
        const XMLNode wideNode =
            XMLNode::parseString(wide(text), tag.isNull() ? nullptr : wide(tag), &wideResults);
        check(wideResults.error == results.error && wideResults.nLine == results.nLine &&
                  wideResults.nColumn == results.nColumn,
              "wide entry");
        check(wideNode.name() == node.name(), "wide entry element");
    }
    return 0;
}
