/*
 * Stores a list of bracket records on each text block and answers brace, fold and matching
 * questions from those records, without reading the text itself. The records live in the block's
 * user data, so setParentheses must have filled them before the queries can find anything. The
 * matching functions locate the bracket next to a cursor, walk the records across neighbouring
 * blocks while counting nesting, and report the outcome both as a MatchResult and as a selection
 * on the cursor.
 */
#include "editorblockdata.h"

#include <QTextBlock>
#include <QTextCursor>

EditorBlockData::~EditorBlockData() = default;

// The returned pointer belongs to the block, so callers must not delete it or keep it beyond the
// block's life. It is null only for an invalid block.
EditorBlockData* EditorBlockData::getOrCreate(QTextBlock& block)
{
    if (!block.isValid())
        return nullptr;
    if (EditorBlockData* data = find(block))
        return data;
    auto* data = new EditorBlockData;
    // Any foreign user data is replaced; the block deletes it.
    block.setUserData(data);
    return data;
}

EditorBlockData* EditorBlockData::find(const QTextBlock& block)
{
    if (!block.isValid())
        return nullptr;
    // The cast gives null both when the block has no user data and when the data is of another
    // type, so callers need a single null check.
    return dynamic_cast<EditorBlockData*>(block.userData());
}

Parentheses parentheses(const QTextBlock& block)
{
    if (const EditorBlockData* data = EditorBlockData::find(block))
        return data->parentheses;
    return {};
}

void setParentheses(QTextBlock& block, const Parentheses& list)
{
    // An empty list never allocates data: a block without any stays that way, and existing data is
    // kept with just its list cleared.
    if (list.isEmpty()) {
        if (EditorBlockData* data = EditorBlockData::find(block))
            data->parentheses.clear();
        return;
    }
    if (EditorBlockData* data = EditorBlockData::getOrCreate(block))
        data->parentheses = list;
}

bool hasParentheses(const QTextBlock& block)
{
    const EditorBlockData* data = EditorBlockData::find(block);
    return data && !data->parentheses.isEmpty();
}

// Yields the position of the outermost opening brace rather than the innermost: for "a {b {c" the
// brace at 2 is recorded at depth 0, and the one at 5 leaves it alone.
int foldPosition(const Parentheses& list)
{
    int depth = 0;
    int candidate = -1;
    for (const ParenthesisRecord& r : list) {
        if (r.character == QLatin1Char('{') && r.kind == ParenthesisRecord::Opened) {
            if (depth == 0)
                candidate = r.position;
            ++depth;
        } else if (r.character == QLatin1Char('}') && r.kind == ParenthesisRecord::Closed) {
            // Depth stops at zero so that a leading closer belonging to an earlier line doesn't
            // hide a later opener: "} else {" gives 7.
            if (depth > 0)
                --depth;
            candidate = -1;
        }
    }
    return candidate;
}

// Order matters, not just totals: "} {" is true because depth falls to -1 at the first brace,
// while "{ }" is false.
bool hasUnmatchedClosingBrace(const EditorBlockData& data)
{
    int depth = 0;
    for (const ParenthesisRecord& r : data.parentheses) {
        if (r.character == QLatin1Char('{'))
            ++depth;
        else if (r.character == QLatin1Char('}') && --depth < 0)
            return true;
    }
    return false;
}

namespace {

// Only the three known openers can yield Mismatch; any other character counts as Match.
MatchResult forwardResult(QChar opening, QChar partner)
{
    const char o = opening.toLatin1();
    const char p = partner.toLatin1();
    if ((o == '{' && p != '}') || (o == '(' && p != ')') || (o == '[' && p != ']'))
        return Mismatch;
    return Match;
}

MatchResult backwardResult(QChar closing, QChar partner)
{
    const char c = closing.toLatin1();
    const char p = partner.toLatin1();
    if ((c == '}' && p != '{') || (c == ')' && p != '(') || (c == ']' && p != '['))
        return Mismatch;
    return Match;
}

} // namespace

// Needs a record exactly at the cursor. On success, or on a mismatch, the selection runs from the
// opening bracket to just past its partner; on NoMatch the cursor is untouched.
MatchResult matchForward(QTextCursor* cursor, QChar opening)
{
    if (!cursor)
        return NoMatch;
    QTextBlock block = cursor->block();
    Parentheses list = parentheses(block);
    if (list.isEmpty())
        return NoMatch;
    const int offset = cursor->position() - block.position();
    int start = -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).position == offset) {
            start = i;
            break;
        }
    }
    if (start < 0)
        return NoMatch;

    // Depth counts all bracket types together, so the first closer at depth 0 ends the search even
    // if its type differs. In "(a[b]c)" from 0, '[' raises depth to 1, ']' lowers it to 0, and ')'
    // at 6 ends the search with the cursor at 7.
    int depth = 0;
    int i = start + 1;
    for (;;) {
        for (; i < list.size(); ++i) {
            const ParenthesisRecord& r = list.at(i);
            if (r.kind == ParenthesisRecord::Closed) {
                if (depth < 1) {
                    cursor->clearSelection();
                    cursor->setPosition(block.position() + r.position + 1, QTextCursor::KeepAnchor);
                    return forwardResult(opening, r.character);
                }
                --depth;
            } else {
                ++depth;
            }
        }
        block = block.next();
        if (!block.isValid())
            return NoMatch;
        // Depth carries over between blocks; a block without records gives an empty list and is
        // simply passed over.
        list = parentheses(block);
        i = 0;
    }
}

// Mirror of matchForward: the closing bracket must sit just before the cursor, and the selection
// extends back to include the opener. In "(a[b]c)" with the cursor at 7, it starts from the record
// at 6 and ends at 0.
MatchResult matchBackward(QTextCursor* cursor, QChar closing)
{
    if (!cursor)
        return NoMatch;
    QTextBlock block = cursor->block();
    Parentheses list = parentheses(block);
    if (list.isEmpty())
        return NoMatch;
    const int offset = cursor->position() - block.position();
    int start = -1;
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).position == offset - 1) {
            start = i;
            break;
        }
    }
    if (start < 0)
        return NoMatch;

    int depth = 0;
    int i = start - 1;
    for (;;) {
        for (; i >= 0; --i) {
            const ParenthesisRecord& r = list.at(i);
            if (r.kind == ParenthesisRecord::Opened) {
                if (depth < 1) {
                    cursor->clearSelection();
                    cursor->setPosition(block.position() + r.position, QTextCursor::KeepAnchor);
                    return backwardResult(closing, r.character);
                }
                --depth;
            } else {
                ++depth;
            }
        }
        block = block.previous();
        if (!block.isValid())
            return NoMatch;
        list = parentheses(block);
        // For an empty list this is -1, so the inner loop is skipped and the walk moves on to the
        // previous block.
        i = list.size() - 1;
    }
}

namespace {
// The first bracket of the cursor's line, in the line's order, that opens at the cursor or
// closes just before it (as the flags allow), matched from there.
MatchResult matchBracketAtCursor(QTextCursor* cursor, bool opening, bool closing)
{
    if (!cursor)
        return NoMatch;
    // Any earlier selection is dropped even if nothing matches afterwards.
    cursor->clearSelection();
    const QTextBlock block = cursor->block();
    const Parentheses list = parentheses(block);
    const int offset = cursor->position() - block.position();
    // The first fitting record decides, whatever its result. With the cursor between the two in
    // ")(", the closer at 0 wins when both flags are set; with only opening set, the opener at 1
    // is used.
    for (const ParenthesisRecord& r : list) {
        if (opening && r.kind == ParenthesisRecord::Opened && r.position == offset)
            return matchForward(cursor, r.character);
        if (closing && r.kind == ParenthesisRecord::Closed && r.position == offset - 1)
            return matchBackward(cursor, r.character);
    }
    return NoMatch;
}
} // namespace

MatchResult matchAtCursor(QTextCursor* cursor)
{
    return matchBracketAtCursor(cursor, true, true);
}

MatchResult matchOpeningAtCursor(QTextCursor* cursor)
{
    return matchBracketAtCursor(cursor, true, false);
}

MatchResult matchClosingAtCursor(QTextCursor* cursor)
{
    return matchBracketAtCursor(cursor, false, true);
}
