#pragma once

#include "parenthesisrecord.h"

#include <QTextBlockUserData>
#include <QVector>

class QTextBlock;
class QTextCursor;

using Parentheses = QVector<ParenthesisRecord>;

// The code editor's record of one line: markers, fold mark and the brackets and
// comment markers the highlighter found. The block it is attached to owns it.
class EditorBlockData : public QTextBlockUserData {
public:
    enum FoldMode {
        FoldOwnedByLineAbove = 0, // the fold-opening brace is the line's first non-blank
        FoldStartsAfterLine = 1,  // a fold-opening brace after other text
        NoFold = 2
    };

    EditorBlockData() = default;
    ~EditorBlockData() override;

    // The block's data, created with the start values when it has none; null for an
    // invalid block.
    static EditorBlockData* getOrCreate(QTextBlock& block);
    // The block's data, or null; never creates any.
    static EditorBlockData* find(const QTextBlock& block);

    bool breakpoint = false;
    bool pendingBreakpoint = false; // never true together with breakpoint
    bool bookmark = false;
    bool foldedWithClosingLine = false;
    int foldMode = NoFold;
    Parentheses parentheses;
};

// Outcome of a bracket scan.
enum MatchResult { NoMatch = 0, Match = 1, Mismatch = 2 };

// A copy of the block's records; empty when the block has no data.
Parentheses parentheses(const QTextBlock& block);
// A non-empty list is stored (data created if needed); an empty one clears the list of
// existing data and creates none.
void setParentheses(QTextBlock& block, const Parentheses& list);
bool hasParentheses(const QTextBlock& block);

// Position of the line's fold-opening brace, or -1.
int foldPosition(const Parentheses& list);
// True when a '}' of the line closes a '{' of an earlier line.
bool hasUnmatchedClosingBrace(const EditorBlockData& data);

// Cursor before an opening character: selects from it to after its partner.
MatchResult matchForward(QTextCursor* cursor, QChar opening);
// Cursor after a closing character: selects from after it back to its partner.
MatchResult matchBackward(QTextCursor* cursor, QChar closing);

// Both directions in one look-up (the highlighter's entry point).
MatchResult matchAtCursor(QTextCursor* cursor);
// One direction each (the editor's entry points).
MatchResult matchOpeningAtCursor(QTextCursor* cursor);
MatchResult matchClosingAtCursor(QTextCursor* cursor);
