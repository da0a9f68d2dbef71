#pragma once

#include "parenthesisrecord.h"
#include <QSyntaxHighlighter>

#include <QTextCharFormat>
#include <vector>

class QPlainTextEdit;

// Colours scripts (JavaScript and the host's script vocabulary) line by line with a
// table-driven scanner, and records each line's brackets, comment markers and fold mark
// in its EditorBlockData. The block state carries brace depth * 256 plus 4 when the
// line ends inside a block comment.
class ScriptHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // Attaches to the editor's document; the editor owns the highlighter. Takes the
    // plain-text base so that any code editor (TextEdit and its subclasses) can use it.
    // Both constructors colour the text at once.
    explicit ScriptHighlighter(QPlainTextEdit* editor);
    // Colours a document without an editor; matchParentheses() then does nothing.
    explicit ScriptHighlighter(QTextDocument* document);
    ~ScriptHighlighter() override;

    static bool isKeyword(const QString& word);
    static bool isApiName(const QString& word);

    // The formats the scanner hands out, for those who inspect the result.
    const QTextCharFormat& formatOfNumbers() const { return numberFormat; }
    const QTextCharFormat& formatOfStrings() const { return stringFormat; }
    const QTextCharFormat& formatOfQtClasses() const { return qtClassFormat; }
    const QTextCharFormat& formatOfKeywords() const { return keywordFormat; }
    const QTextCharFormat& formatOfApiNames() const { return apiFormat; }
    const QTextCharFormat& formatOfDirectives() const { return directiveFormat; }
    const QTextCharFormat& formatOfLabels() const { return labelFormat; }
    const QTextCharFormat& formatOfComments() const { return commentFormat; }
    const QTextCharFormat& formatOfMatch() const { return matchFormat; }
    const QTextCharFormat& formatOfMismatch() const { return mismatchFormat; }
    const QTextCharFormat& formatOfRange() const { return rangeFormat; }

public slots:
    // Marks the bracket pair at the editor's cursor with extra selections.
    void matchParentheses();

protected:
    void highlightBlock(const QString& text) override;
    // Colours a finished word that ends before position end of the current line.
    void highlightWord(int end, const QString& word);

private:
    enum FormatCode : unsigned char {
        Plain,
        Number,
        String,
        QtClass,
        Keyword,
        Api,
        Directive,
        Label,
        Comment,
        FormatCount
    };

    void init();
    void highlightNow();
    void highlightWord(int end, const QChar* word, int length);
    void applyFormats(int length);

    QTextCharFormat numberFormat;
    QTextCharFormat stringFormat;
    QTextCharFormat qtClassFormat;
    QTextCharFormat keywordFormat;
    QTextCharFormat apiFormat;
    QTextCharFormat directiveFormat;
    QTextCharFormat labelFormat;
    QTextCharFormat commentFormat;
    bool highlightWholeParenRange = true;
    QTextCharFormat matchFormat;
    QTextCharFormat mismatchFormat;
    QTextCharFormat rangeFormat;
    QPlainTextEdit* editor = nullptr;

    // Per-character format codes of the line being highlighted, reused between lines.
    std::vector<unsigned char> m_codes;
    std::vector<ParenthesisRecord> m_records;
    const QTextCharFormat* m_formats[FormatCount] = {};
};
