#pragma once

#include <QChar>

// One bracket or block-comment marker of a line, as the highlighter found it.
// A block comment's "/*" is an opening '/' at the position of its '/', its "*/" a
// closing '/' at the position of its '/'.
struct ParenthesisRecord {
    enum Kind { Opened = 0, Closed = 1 };

    int kind = Opened;
    QChar character;
    int position = 0; // from the start of the line

    ParenthesisRecord() = default;
    ParenthesisRecord(int k, QChar c, int pos) : kind(k), character(c), position(pos) {}

    bool operator==(const ParenthesisRecord& o) const
    {
        return kind == o.kind && character == o.character && position == o.position;
    }
    bool operator!=(const ParenthesisRecord& o) const { return !(*this == o); }
};

Q_DECLARE_TYPEINFO(ParenthesisRecord, Q_MOVABLE_TYPE);
