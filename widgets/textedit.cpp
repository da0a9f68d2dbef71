/*
 * Implements a code editor on a plain text widget, with a margin for line numbers, markers and
 * fold boxes. Facts about one line live in EditorBlockData and the block's user state; the
 * document layout holds those of the whole text, such as the execution line and the last saved
 * revision. A closed fold is a run of invisible blocks after a visible one, which painting, clicks
 * and tool tips find again by walking from the first visible block. Layout changes are collected
 * by noteLayoutChange() and checked by showOrphanedLines(), so lines whose fold start has vanished
 * come back into view.
 */
#include "textedit.h"

#include "editorblockdata.h"
#include "mainui.h"
#include "qtpiemenu.h"
#include "texteditdocumentlayout.h"
#include "texteditextraarea.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

namespace {
// Delay after the last cursor move before brackets are marked, so typing stays fast.
const int parenthesisDelay = 50;
// At most this many hidden lines are listed in a fold's tool tip.
const int toolTipLines = 15;

// Reads the brace depth at the end of a line from the state the highlighter stores as depth * 256
// plus flags. A state of 516 is 2 * 256 + 4, so the shift gives 2 and drops the comment flag. A
// line not highlighted yet has state -1 and counts as depth 0, as does an invalid block.
int depthOf(const QTextBlock& block)
{
    if (!block.isValid())
        return 0;
    int state = block.userState();
    return state < 0 ? 0 : state >> 8;
}

// A line without block data counts as NoFold, so callers need no check of their own.
int foldModeOf(const QTextBlock& block)
{
    EditorBlockData* data = EditorBlockData::find(block);
    return data ? data->foldMode : EditorBlockData::NoFold;
}

// The search starts with the given block itself: a visible block is returned unchanged. The result
// is invalid when the rest of the text is hidden.
QTextBlock firstVisibleAfter(QTextBlock block)
{
    while (block.isValid() && !block.isVisible())
        block = block.next();
    return block;
}

// Expects found to reach from the outer edge of one bracket to the outer edge of the other. For a
// match from 10 to 20 it adds the whole range if wanted, then 10 to 11 and 19 to 20 for the two
// brackets. A mismatch gets a single selection over the whole stretch.
void appendBracketSelections(QList<QTextEdit::ExtraSelection>* list, const QTextCursor& found,
                             MatchResult result, bool wholeRange, const QTextCharFormat& match,
                             const QTextCharFormat& mismatch, const QTextCharFormat& range)
{
    if (!found.hasSelection())
        return;
    QTextEdit::ExtraSelection selection;
    if (result == Mismatch) {
        selection.cursor = found;
        selection.format = mismatch;
        list->append(selection);
        return;
    }
    if (wholeRange) {
        selection.cursor = found;
        selection.format = range;
        list->append(selection);
    }
    QTextCursor first = found;
    first.setPosition(found.selectionStart());
    first.setPosition(found.selectionStart() + 1, QTextCursor::KeepAnchor);
    selection.cursor = first;
    selection.format = match;
    list->append(selection);
    QTextCursor last = found;
    last.setPosition(found.selectionEnd() - 1);
    last.setPosition(found.selectionEnd(), QTextCursor::KeepAnchor);
    selection.cursor = last;
    selection.format = match;
    list->append(selection);
}
} // namespace

TextEdit::TextEdit(QWidget* parent) : ZoomPlainTextEdit(parent)
{
    // Without tracking, move events arrive only while a button is held, and mouseMoveEvent() could
    // not change the pointer over the box of a closed fold.
    viewport()->setMouseTracking(true);
    // In both members -1 means that no such mouse action is under way; extraAreaMouseEvent() sets
    // them on a press and clears them on release.
    lineSelectAnchorBlock = -1;
    markerPressBlock = -1;

    // QPlainTextEdit works only with a layout derived from QPlainTextDocumentLayout. The document
    // takes ownership of the layout.
    auto* layout = new TextEditDocumentLayout(document());
    document()->setDocumentLayout(layout);
    // The observer captures this, so the destructor has to clear it. It ends in
    // noteLayoutChange(), which uses m_orphanCheckTimer; nothing between here and the creation of
    // that timer may change the text or its layout.
    layout->changeObserver = [this](int from, int length) { noteLayoutChange(from, length); };

    connect(this, &QPlainTextEdit::blockCountChanged, this, &TextEdit::slotUpdateExtraAreaWidth);
    connect(this, &QPlainTextEdit::modificationChanged, this, &TextEdit::slotModificationChanged);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this,
            &TextEdit::slotCursorPositionChanged);

    extraArea = new TextEditExtraArea(this);
    connect(this, &QPlainTextEdit::updateRequest, this, &TextEdit::slotUpdateRequest);

    lineNumberOffset = 1;
    executionIcon = QIcon(QStringLiteral(":/images/location.svg"));
    bookmarkIcon = QIcon(QStringLiteral(":/images/bookmark.svg"));
    breakpointIcon = QIcon(QStringLiteral(":/Brivanto/breakpoint.png"));
    disabledBreakpointIcon = QIcon(QStringLiteral(":/Brivanto/disabledBreakpoint.png"));
    highlightWholeParenRange = true;
    // Matching brackets change the text colour and the range changes the background, so a bracket
    // inside a marked range shows both.
    matchFormat.setForeground(QColor(Qt::red));
    mismatchFormat.setBackground(QColor(Qt::magenta));
    rangeFormat.setBackground(QColor(180, 238, 180));

    parenthesisTimer = new QTimer(this);
    parenthesisTimer->setSingleShot(true);
    connect(parenthesisTimer, &QTimer::timeout, this, &TextEdit::matchParentheses);

    // Lines hidden by a fold whose start an edit removed are shown again once the highlighter
    // has renewed the fold marks; highlighting outside an edit is checked on the next turn.
    m_orphanCheckTimer = new QTimer(this);
    m_orphanCheckTimer->setSingleShot(true);
    m_orphanCheckTimer->setInterval(0);
    connect(m_orphanCheckTimer, &QTimer::timeout, this, &TextEdit::showOrphanedLines);
    connect(document(), &QTextDocument::contentsChanged, this, &TextEdit::showOrphanedLines);
    connect(document(), &QTextDocument::contentsChanged, this, &TextEdit::takeLoadedRevision);

    if (layoutDirection() == Qt::LeftToRight)
        setViewportMargins(extraAreaWidth(), 0, 0, 0);
    else
        setViewportMargins(0, 0, extraAreaWidth(), 0);

    // Marks the current line at once, without waiting for a first cursor move. The call starts
    // parenthesisTimer, so it must stay below the creation of that timer.
    slotCursorPositionChanged();

    // Switching undo off also empties the undo history. It is switched on again further down, once
    // the undo and redo signals are connected.
    document()->setUndoRedoEnabled(false);
    // The menu sizes grow with the interface: a pixel size of 14 gives 10 and 50, one of 21 gives
    // 15 and 75. The lower bound of 0 keeps a negative value from turning into a huge unsigned
    // number.
    double scale = MainUI::pixelSize() / 14.0;
    auto inner = unsigned(qMax(0, int(scale * 10)));
    auto outer = unsigned(qMax(0, int(scale * 50)));
    rootMenu = new QtPieMenu(QStringLiteral("Root menu"), this, "Root menu", inner, outer);
    rootMenu->setFirstItemCentered(true);
    editMenu = new QtPieMenu(QStringLiteral("Edit"), rootMenu, "Edit menu", inner, outer);
    // The order of insertion fixes the positions that updateMenuStates() uses: here Cut is 1, Del
    // 2 and Copy 3, and in the root menu Undo is 1, Paste 2 and Redo 3. A new item in between
    // means changing those numbers too. SLOT() names are plain strings, so the compiler does not
    // notice when a slot is renamed.
    editMenu->insertItem(QStringLiteral("All"), QString(), this, SLOT(selectAll()));
    editMenu->insertItem(QStringLiteral("Cut"), QString(), this, SLOT(cut()));
    editMenu->setItemWeight(2.0f, 1);
    editMenu->setItemEnabled(false, 1);
    editMenu->insertItem(QStringLiteral("Del"), QString(), this, SLOT(del()));
    editMenu->setItemEnabled(false, 2);
    editMenu->insertItem(QStringLiteral("Copy"), QString(), this, SLOT(copy()));
    editMenu->setItemWeight(2.0f, 3);
    editMenu->setItemEnabled(false, 3);

    rootMenu->insertItem(editMenu);
    // Undo and Redo are bound to the document present now, like the contentsChanged connections
    // and the layout above. Giving the editor another document would need all of these set up
    // again.
    rootMenu->insertItem(QStringLiteral("Undo"), QString(), document(), SLOT(undo()));
    rootMenu->setItemEnabled(false, 1);
    rootMenu->insertItem(QStringLiteral("Paste"), QString(), this, SLOT(paste()));
    rootMenu->insertItem(QStringLiteral("Redo"), QString(), document(), SLOT(redo()));
    rootMenu->setItemEnabled(false, 3);

    connect(this, &QPlainTextEdit::undoAvailable, this, &TextEdit::setUndoAvailable);
    connect(this, &QPlainTextEdit::redoAvailable, this, &TextEdit::setRedoAvailable);
    connect(this, &QPlainTextEdit::copyAvailable, this, &TextEdit::setCopyAvailable);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TextEdit::setPasteAvailable);
    document()->setUndoRedoEnabled(true);
    // The clipboard signal reports later changes only, so the state of Paste at the start has to
    // be worked out here.
    setPasteAvailable();
}

TextEdit::~TextEdit()
{
    if (autoScrollTimer.isActive())
        autoScrollTimer.stop();
    // The document and the highlighter outlive this body for a moment; nothing they report
    // then may reach the half-destroyed editor.
    if (auto* layout = editorLayout())
        layout->changeObserver = nullptr;
    // Both calls name this editor as the receiver, so connections from its signals to other
    // objects stay in place until the base class removes them.
    disconnect(document(), nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
}

// The result is null when the document has some other kind of layout, which is why callers test it
// before use.
TextEditDocumentLayout* TextEdit::editorLayout() const
{
    return qobject_cast<TextEditDocumentLayout*>(document()->documentLayout());
}

void TextEdit::setTabSettings(TabSettings settings)
{
    tabSettings = settings;
}

// ---------------------------------------------------------------------------------------------
// Indentation

void TextEdit::indentBlock(QTextDocument*, QTextBlock, QChar) {}

// Without a selection just the cursor's line is indented, with one each line it touches, including
// a line whose very start is the end of the selection. indentBlock() has an empty body in this
// class, so the text changes only where a subclass supplies its own.
void TextEdit::reindent(QTextDocument* document, const QTextCursor& cursor, QChar typedCharacter)
{
    if (!document)
        return;
    if (!cursor.hasSelection()) {
        indentBlock(document, cursor.block(), typedCharacter);
        return;
    }
    // The lines are remembered by number and looked up afresh in the loop, because indenting one
    // line shifts the positions of those after it. This holds as long as indentBlock() neither
    // adds nor removes lines.
    int first = document->findBlock(cursor.selectionStart()).blockNumber();
    int last = document->findBlock(cursor.selectionEnd()).blockNumber();
    for (int n = first; n <= last; ++n)
        indentBlock(document, document->findBlockByNumber(n), typedCharacter);
}

// Indents the selected lines anew and selects them again afterwards. The start position and the
// last line's number are taken before reindent(), since the edits move the cursor's own ends.
void TextEdit::format()
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() || isReadOnly())
        return;
    int start = cursor.selectionStart();
    int lastLine = document()->findBlock(cursor.selectionEnd() - 1).blockNumber();
    reindent(document(), cursor, QChar());
    QTextBlock last = document()->findBlockByNumber(lastLine);
    QTextBlock after = last.next();
    // The new selection runs to the start of the following line. The last line of the text has
    // none, so it ends before that line's separator, which length() counts.
    int end = after.isValid() ? after.position() : last.position() + last.length() - 1;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// Inserts one step of spaces at the start of each selected line, or at the cursor when there is no
// selection or indentSelection is off. In the latter case insertText() replaces selected text. The
// edit block makes the whole change a single undo step and must be closed before returning.
void TextEdit::indentText()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    const int size = tabSettings.indentSize;
    const QString spaces(size, QLatin1Char(' '));
    if (cursor.hasSelection() && tabSettings.indentSelection) {
        int anchor = cursor.anchor();
        int position = cursor.position();
        QTextBlock first = document()->findBlock(qMin(anchor, position));
        QTextBlock last = document()->findBlock(qMax(anchor, position));
        // A selection that ends at the very start of a line does not include that line. As last
        // differs from first, only the later end of the selection can lie there.
        if (last != first && (last.position() == anchor || last.position() == position))
            last = last.previous();
        int firstNumber = first.blockNumber();
        int lastNumber = last.blockNumber();
        int count = 0;
        for (int n = firstNumber; n <= lastNumber; ++n) {
            QTextCursor at(document()->findBlockByNumber(n));
            at.insertText(spaces);
            ++count;
        }
        int firstStart = document()->findBlockByNumber(firstNumber).position();
        // The selection is widened to the start of the first line, and its far end moves by the
        // inserted spaces: with 3 lines and a step of 4, position 30 becomes 42. The two branches
        // keep its direction, so extending it with Shift goes on from the same end.
        if (anchor > position) {
            cursor.setPosition(anchor + count * size);
            cursor.setPosition(firstStart, QTextCursor::KeepAnchor);
        } else {
            cursor.setPosition(firstStart);
            cursor.setPosition(position + count * size, QTextCursor::KeepAnchor);
        }
    } else {
        cursor.insertText(spaces);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

// The counterpart of indentText(), which also works on the cursor's line when nothing is selected.
// A line loses a step only if it starts with the full number of spaces: with a step of 4, a line
// indented by 3 stays as it is and is not counted.
void TextEdit::unindentText()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    const int size = tabSettings.indentSize;
    const QString spaces(size, QLatin1Char(' '));
    int anchor = cursor.anchor();
    int position = cursor.position();
    QTextBlock first = document()->findBlock(qMin(anchor, position));
    QTextBlock last = document()->findBlock(qMax(anchor, position));
    if (last != first && (last.position() == anchor || last.position() == position))
        last = last.previous();
    int firstNumber = first.blockNumber();
    int lastNumber = last.blockNumber();
    int count = 0;
    for (int n = firstNumber; n <= lastNumber; ++n) {
        QTextBlock block = document()->findBlockByNumber(n);
        if (size > 0 && block.text().startsWith(spaces)) {
            QTextCursor at(block);
            at.setPosition(block.position() + size, QTextCursor::KeepAnchor);
            at.removeSelectedText();
            ++count;
        }
    }
    int firstStart = document()->findBlockByNumber(firstNumber).position();
    // The lower bound keeps the end from sliding into the line above. With the first line at 100,
    // the cursor at 102 and a step of 4, the subtraction gives 98, and the bound makes it 100.
    int end = qMax(firstStart, qMax(anchor, position) - count * size);
    if (anchor > position) {
        cursor.setPosition(end);
        cursor.setPosition(firstStart, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(firstStart);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

// Home goes to the first character after the leading spaces, and from there to the start of the
// line: in a line indented by 4, column 7 leads to 4, 4 to 0, and 0 back to 4. A tab is a control
// character for QChar, not a space separator, so the count stops at it.
void TextEdit::smartHome(bool keepAnchor)
{
    QTextCursor cursor = textCursor();
    QTextBlock block = cursor.block();
    const QString text = block.text();
    int i = 0;
    while (i < text.size() && text.at(i).category() == QChar::Separator_Space)
        ++i;
    int target = block.position() + i;
    if (target == cursor.position())
        target = block.position();
    cursor.setPosition(target, keepAnchor ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
}

// ---------------------------------------------------------------------------------------------
// Keys and focus

void TextEdit::keyPressEvent(QKeyEvent* e)
{
    // Each branch that handles a key accepts the event and returns, so the base editor sees only
    // the keys left over. Keys switched off in tabSettings also fall through to it.
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    // A read-only editor leaves every key that would change the text to the base editor.
    const bool editable = !isReadOnly();

    // The brace is inserted here so that its line can be indented right away. The event's text is
    // tested besides the key code, because it supplies the character to insert.
    if ((key == Qt::Key_BraceLeft || key == Qt::Key_BraceRight) && editable &&
        (e->text().startsWith(QLatin1Char('{')) || e->text().startsWith(QLatin1Char('}')))) {
        QChar typed = e->text().at(0);
        QTextCursor cursor = textCursor();
        cursor.insertText(QString(typed));
        // Takes the text to the left of the brace just typed. For a line of four spaces and a
        // brace, the cursor is at 5 and the first 4 characters are blank, so the line is indented
        // anew; a brace after code leaves the line alone.
        QString before = cursor.block().text().left(cursor.positionInBlock() - 1);
        if (before.trimmed().isEmpty())
            reindent(document(), cursor, typed);
        // A brace can change the depth of the lines below it, and the fold column is drawn from
        // that depth.
        if (auto* layout = editorLayout())
            layout->requestUpdate();
        setTextCursor(cursor);
        e->accept();
        return;
    }
    if (key == Qt::Key_F && mods == Qt::ControlModifier) {
        emit ctrlFPressed();
        e->accept();
        return;
    }
    if (key == Qt::Key_H && mods == Qt::ControlModifier) {
        emit ctrlHPressed();
        e->accept();
        return;
    }
    if (key == Qt::Key_Tab && tabSettings.spacesForTabs && editable) {
        indentText();
        e->accept();
        return;
    }
    // Qt reports Shift+Tab as a key of its own, so it needs a test besides the one for Tab.
    if (key == Qt::Key_Backtab && tabSettings.indentSelection && editable) {
        unindentText();
        e->accept();
        return;
    }
    // insertBlock() replaces a selection and leaves the cursor in the new line without one, so
    // reindent() treats just that line. The empty QChar stands for no typed character.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && tabSettings.autoIndent && editable) {
        QTextCursor cursor = textCursor();
        cursor.insertBlock();
        reindent(document(), cursor, QChar());
        setTextCursor(cursor);
        e->accept();
        return;
    }
    // Ctrl+Home and Ctrl+Shift+Home keep their meaning (start of the document).
    if (key == Qt::Key_Home && !e->matches(QKeySequence::MoveToStartOfDocument) &&
        !(mods & Qt::ControlModifier)) {
        smartHome(mods == Qt::ShiftModifier);
        e->accept();
        return;
    }
    // An arrow key without modifiers collapses the selection to the side it points to. With 5 to 9
    // selected, Left gives 5 and Right gives 9, whichever end the cursor was on.
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && mods == Qt::NoModifier &&
        textCursor().hasSelection()) {
        QTextCursor cursor = textCursor();
        int target = key == Qt::Key_Left ? cursor.selectionStart() : cursor.selectionEnd();
        cursor.setPosition(target);
        setTextCursor(cursor);
        e->accept();
        return;
    }
    if (key == Qt::Key_F2) {
        emit functionKey2Pressed();
        e->accept();
        return;
    }
    if (key == Qt::Key_F3) {
        emit functionKey3Pressed();
        e->accept();
        return;
    }
    ZoomPlainTextEdit::keyPressEvent(e);
    // Delete removes text after the cursor without moving it, so no cursor signal comes. The call
    // renews the line mark and starts the search for brackets again.
    if (key == Qt::Key_Delete)
        slotCursorPositionChanged();
}

void TextEdit::focusInEvent(QFocusEvent* event)
{
    ZoomPlainTextEdit::focusInEvent(event);
    emit focusGained();
}

void TextEdit::focusOutEvent(QFocusEvent* event)
{
    ZoomPlainTextEdit::focusOutEvent(event);
    emit focusLost();
}

// ---------------------------------------------------------------------------------------------
// Current line and brackets

void TextEdit::slotCursorPositionChanged()
{
    // Mixes 85 percent of the base colour with 15 percent of the highlight colour, channel by
    // channel. A base of 255 and a highlight of 48 give 223, so the line stands out faintly in
    // light and dark palettes alike.
    const QPalette pal = palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor high = pal.color(QPalette::Highlight);
    QColor line(int(0.85 * base.red() + 0.15 * high.red()),
                int(0.85 * base.green() + 0.15 * high.green()),
                int(0.85 * base.blue() + 0.15 * high.blue()));

    QTextEdit::ExtraSelection selection;
    selection.cursor = textCursor();
    // Full-width marking covers the whole line only for a cursor without a selection.
    selection.cursor.clearSelection();
    selection.format.setBackground(line);
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    // This replaces the complete list, so bracket marks of the previous position disappear here.
    // matchParentheses() adds the new ones when the timer fires; starting the timer again while it
    // runs puts that off until the cursor rests.
    setExtraSelections({selection});

    parenthesisTimer->start(parenthesisDelay);
}

// Looks for a pair on both sides of the cursor, each on its own copy, so two pairs can be marked
// when the cursor stands between a closing and an opening bracket. The marks are added to the
// existing list, which slotCursorPositionChanged() must have reset to the current line before;
// otherwise they would pile up.
void TextEdit::matchParentheses()
{
    if (isReadOnly())
        return;
    QTextCursor backward = textCursor();
    QTextCursor forward = textCursor();
    MatchResult backResult = matchClosingAtCursor(&backward);
    MatchResult forwardResult = matchOpeningAtCursor(&forward);
    if (backResult == NoMatch && forwardResult == NoMatch)
        return;
    QList<QTextEdit::ExtraSelection> list = extraSelections();
    appendBracketSelections(&list, backward, backResult, highlightWholeParenRange, matchFormat,
                            mismatchFormat, rangeFormat);
    appendBracketSelections(&list, forward, forwardResult, highlightWholeParenRange, matchFormat,
                            mismatchFormat, rangeFormat);
    setExtraSelections(list);
}

// ---------------------------------------------------------------------------------------------
// Pie menu

void TextEdit::updateMenuStates()
{
    // Items that would change the text stay off in a read-only editor.
    const bool editable = !isReadOnly();
    rootMenu->setItemEnabled(m_undoAvailable && editable, 1);
    // Only text counts here: with nothing but an image on the clipboard, Paste stays off.
    rootMenu->setItemEnabled(editable && !QApplication::clipboard()->text().isEmpty(), 2);
    rootMenu->setItemEnabled(m_redoAvailable && editable, 3);
    editMenu->setItemEnabled(m_copyAvailable && editable, 1);
    editMenu->setItemEnabled(m_copyAvailable && editable, 2);
    // Copy does not change the text, so it stays usable in a read-only editor.
    editMenu->setItemEnabled(m_copyAvailable, 3);
}

// The value is kept because updateMenuStates() also runs for other reasons, such as a right click,
// and must then combine it with the read-only state.
void TextEdit::setUndoAvailable(bool available)
{
    m_undoAvailable = available;
    updateMenuStates();
}

void TextEdit::setRedoAvailable(bool available)
{
    m_redoAvailable = available;
    updateMenuStates();
}

void TextEdit::setCopyAvailable(bool available)
{
    m_copyAvailable = available;
    updateMenuStates();
}

// Nothing is stored here, as updateMenuStates() reads the clipboard itself.
void TextEdit::setPasteAvailable()
{
    updateMenuStates();
}

void TextEdit::del()
{
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

// A right click opens the menu and skips the base class, so cursor and selection stay as they are
// for Cut or Copy. A left click on the box of a closed fold opens the fold and is then still
// passed on, so it places the cursor as well.
void TextEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The read-only state has no signal; renew the items before they are shown.
        updateMenuStates();
        rootMenu->popup(event->globalPos());
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        QTextBlock line = collapsedBlockAt(event->pos());
        if (line.isValid()) {
            if (isFoldStart(line)) {
                setRegionVisible(line, true);
                if (auto* layout = editorLayout())
                    layout->requestUpdate();
            }
            // The box under the pointer is gone after opening, and the pointer would keep its hand
            // shape until the next mouse move.
            viewport()->setCursor(Qt::IBeamCursor);
        }
    }
    ZoomPlainTextEdit::mousePressEvent(event);
}

void TextEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        bool overBox = collapsedBlockAt(event->pos()).isValid();
        viewport()->setCursor(overBox ? Qt::PointingHandCursor : Qt::IBeamCursor);
        return;
    }
    ZoomPlainTextEdit::mouseMoveEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Margin

int TextEdit::extraAreaWidth(int* markWidth)
{
    const QFontMetrics fm = extraArea ? extraArea->fontMetrics() : fontMetrics();
    const int ls = fm.lineSpacing();
    int mark = ls;
    TextEditDocumentLayout* layout = editorLayout();
    // A bookmark moves the breakpoint on the same line to the right by ls / 3. The column grows by
    // that amount as soon as one line in the text holds both.
    if (layout && layout->doubleMarkCount != 0)
        mark += ls / 3;
    if (markWidth)
        *markWidth = mark;
    int digits = 1;
    int count = qMax(1, blockCount());
    while (count >= 10) {
        count /= 10;
        ++digits;
    }
    // The margin consists of the mark column, the line number with 4 pixels of space, and a fold
    // column as wide as a line is high. With a line spacing of 16, digits 8 wide and 250 lines
    // this is 16 + 16 + 3 * 8 + 4 = 60.
    return ls + mark + digits * fm.horizontalAdvance(QLatin1Char('9')) + 4;
}

void TextEdit::slotUpdateExtraAreaWidth()
{
    const int width = extraAreaWidth();
    if (layoutDirection() == Qt::LeftToRight)
        setViewportMargins(width, 0, 0, 0);
    else
        setViewportMargins(0, 0, width, 0);
    // Changing the margins sends no resize event; the margin must follow its new width.
    if (extraArea) {
        const QRect cr = contentsRect();
        // The rectangle is given for a margin on the left; visualRect() mirrors it for
        // right-to-left layouts.
        extraArea->setGeometry(QStyle::visualRect(layoutDirection(), cr,
                                                  QRect(cr.left(), cr.top(), width, cr.height())));
    }
}

void TextEdit::resizeEvent(QResizeEvent* event)
{
    ZoomPlainTextEdit::resizeEvent(event);
    const QRect cr = contentsRect();
    extraArea->setGeometry(QStyle::visualRect(
        layoutDirection(), cr, QRect(cr.left(), cr.top(), extraAreaWidth(), cr.height())));
}

// Scrolling moves the pixels already painted in the margin along with the text; otherwise just the
// strip beside the changed area is painted again. An update of the whole viewport also follows
// changes such as a new font, so the width is worked out again then.
void TextEdit::slotUpdateRequest(QRect r, int dy)
{
    if (dy != 0)
        extraArea->scroll(0, dy);
    else
        extraArea->update(0, r.y(), extraArea->width(), r.height());
    if (r.contains(viewport()->rect()))
        slotUpdateExtraAreaWidth();
}

// The clickable box, in margin coordinates. It has to use the same formula as paintFoldColumn(),
// or clicks would miss the drawn box. With a line spacing of 16, q is 4 and the box reaches from 4
// to 12 both across the fold column and down the line.
QRect TextEdit::foldBox(const QTextBlock& block) const
{
    const int ls = extraArea->fontMetrics().lineSpacing();
    const int f = extraArea->width() - ls;
    const int q = ls / 4;
    const int top = int(blockBoundingGeometry(block).translated(contentOffset()).top());
    return QRect(QPoint(f + q, top + q), QPoint(f + 3 * q, top + 3 * q));
}

int TextEdit::shownHeight(const QTextBlock& block) const
{
    // A hidden line takes no space; asking the layout for its rectangle would lay it out.
    if (!block.isValid() || !block.isVisible())
        return 0;
    return int(blockBoundingRect(block).height());
}

// The painting order matters where icons overlap: the bookmark comes first, the breakpoint above
// it and shifted, and the execution mark on top. A pending breakpoint is the normal icon with the
// disabled one painted over it.
void TextEdit::paintMarkers(QPainter* painter, const QTextBlock& block, int top, int ls,
                            int markWidth, int executionBlock) const
{
    if (EditorBlockData* data = EditorBlockData::find(block)) {
        int shift = 0;
        if (data->bookmark) {
            bookmarkIcon.paint(painter, QRect(0, top, ls - 1, ls - 1), Qt::AlignCenter,
                               QIcon::Normal, QIcon::Off);
            shift = ls / 3;
        }
        if (data->breakpoint || data->pendingBreakpoint) {
            const QRect square(shift, top, ls - 1, ls - 1);
            breakpointIcon.paint(painter, square, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
            if (!data->breakpoint)
                disabledBreakpointIcon.paint(painter, square, Qt::AlignCenter, QIcon::Normal,
                                             QIcon::Off);
        }
    }
    if (executionBlock == block.blockNumber())
        executionIcon.paint(painter, QRect(0, top, markWidth, ls), Qt::AlignCenter, QIcon::Normal,
                            QIcon::Off);
}

// Draws the vertical line that links the lines of a region, and the box where a fold starts. The
// half above the middle depends on the depth at the end of the previous line, the half below on
// the depth after this one. Painter settings are saved and restored because the caller goes on to
// draw with its own.
void TextEdit::paintFoldColumn(QPainter* painter, const QTextBlock& block,
                               const QTextBlock& nextShown, int top, int bottom, int f,
                               int ls) const
{
    const int q = ls / 4;
    const QRect box(QPoint(f + q, top + q), QPoint(f + 3 * q, top + 3 * q));
    const QPoint mid = box.center();
    painter->save();
    painter->setPen(palette().color(QPalette::Text));
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QTextBlock next = block.next();
    const bool nextHidden = next.isValid() && !next.isVisible();
    const int depthBefore = depthOf(block.previous());
    // Behind a closed fold the depth of the next shown line counts, not that of the hidden ones. A
    // closed region at the outer level followed by a plain line gives 0, so no line is drawn below
    // the box.
    const int depthAfter = nextHidden ? depthOf(nextShown) : depthOf(block);
    // An opening brace on a line of its own belongs to the line above, which gets the box. The
    // brace line itself just continues the vertical line.
    const bool nextStartsFold = foldModeOf(next) == EditorBlockData::FoldOwnedByLineAbove;
    const int mode = foldModeOf(block);
    if (depthBefore != 0 || mode == EditorBlockData::FoldOwnedByLineAbove)
        painter->drawLine(mid.x(), top, mid.x(), mid.y());
    if (depthAfter != 0 || (nextStartsFold && next.isVisible()))
        painter->drawLine(mid.x(), mid.y(), mid.x(), bottom - 1);
    if (mode == EditorBlockData::FoldStartsAfterLine || nextStartsFold) {
        painter->setBrush(palette().color(QPalette::Window));
        // drawRect() with a pen paints one pixel more than the rectangle's width and height, hence
        // the adjustment.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        if (nextHidden) // plus sign: the fold is closed
            painter->drawLine(mid.x(), box.top() + 2, mid.x(), box.bottom() - 2);
        painter->drawLine(box.left() + 2, mid.y(), box.right() - 2, mid.y());
    } else if (EditorBlockData* data = EditorBlockData::find(block)) {
        if (hasUnmatchedClosingBrace(*data))
            painter->drawLine(mid.x(), mid.y(), box.right() - 1, mid.y());
    }
    painter->restore();
}

namespace {
// A line whose revision equals that of the last save gets no bar. Negative values come from
// slotModificationChanged(), while Qt gives an edited block the positive revision of the document.
void paintRevisionBar(QPainter* painter, const QTextBlock& block, int lastSaveRevision, int top,
                      int bottom, int f)
{
    const int revision = block.revision();
    if (revision == lastSaveRevision)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Green: changed, then saved; red: changed since the last save.
    painter->setPen(QPen(QColor(revision < 0 ? Qt::darkGreen : Qt::red), 2.0));
    painter->drawLine(f - 1, top, f - 1, bottom - 1);
    painter->restore();
}
} // namespace

// The painter is opened on extraArea, which Qt allows only during that widget's own paint event,
// so this must be called from there.
void TextEdit::extraAreaPaintEvent(QPaintEvent* event)
{
    TextEditDocumentLayout* layout = editorLayout();
    QPainter painter(extraArea);
    const QPalette pal = palette();
    const QFontMetrics fm = extraArea->fontMetrics();
    const int ls = fm.lineSpacing();
    int markWidth = 0;
    extraAreaWidth(&markWidth);
    const int f = extraArea->width() - ls;
    const QRect er = event->rect();

    QLinearGradient gradient(f - 10, 0, f, 0);
    gradient.setColorAt(0, pal.color(QPalette::Window));
    gradient.setColorAt(1, pal.color(QPalette::Base));
    painter.fillRect(er, gradient);

    QLinearGradient markGradient(0, 0, markWidth, 0);
    markGradient.setColorAt(0, pal.color(QPalette::Dark));
    markGradient.setColorAt(1, pal.color(QPalette::Window));
    painter.fillRect(er.intersected(QRect(0, er.top(), markWidth, er.height())), markGradient);

    painter.setPen(QPen(pal.color(QPalette::Window), 2.0));
    painter.drawLine(f - 1, er.top(), f - 1, er.bottom());

    painter.setRenderHint(QPainter::Antialiasing, true);
    const int lastSave = layout ? layout->lastSaveRevision : 0;
    const int execution = layout ? layout->executionBlock : -1;
    QTextBlock block = firstVisibleBlock();
    int top = int(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + shownHeight(block);
    while (block.isValid() && top <= er.bottom()) {
        // Hidden lines take no space: the walk steps over a closed fold in one go.
        QTextBlock nextShown = firstVisibleAfter(block.next());
        if (block.isVisible() && bottom >= er.top()) {
            // This pen is meant for the line number at the end of the loop body, so the helpers in
            // between have to leave the painter's pen as they found it.
            painter.setPen(pal.color(QPalette::Highlight));
            paintMarkers(&painter, block, top, ls, markWidth, execution);
            paintFoldColumn(&painter, block, nextShown, top, bottom, f, ls);
            paintRevisionBar(&painter, block, lastSave, top, bottom, f);
            painter.drawText(QRect(QPoint(markWidth, top), QPoint(f - 5, top + fm.height() - 1)),
                             Qt::AlignRight | Qt::AlignTop,
                             QString::number(block.blockNumber() + lineNumberOffset));
        }
        block = nextShown;
        // The next shown line starts where this one ends, since the hidden lines between them have
        // no height. Positions are thus added up without asking the layout for each line.
        top = bottom;
        bottom = top + shownHeight(block);
    }
}

// Treats a press by its place: on a fold box it toggles the fold, in the mark column it prepares a
// breakpoint, and elsewhere it starts selecting lines. Later moves and releases are told apart by
// lineSelectAnchorBlock and markerPressBlock. timerEvent() also calls this with moves it makes
// itself.
void TextEdit::extraAreaMouseEvent(QMouseEvent* event)
{
    const QTextBlock line = cursorForPosition(QPoint(0, event->pos().y())).block();
    int markWidth = 0;
    extraAreaWidth(&markWidth);
    const bool onFoldBox = isFoldStart(line) && foldBox(line).contains(event->pos());

    if (event->type() == QEvent::MouseMove && event->buttons() == Qt::NoButton) {
        const Qt::CursorShape shape =
            (event->pos().x() <= markWidth || onFoldBox) ? Qt::PointingHandCursor : Qt::ArrowCursor;
        if (extraArea->cursor().shape() != shape)
            extraArea->setCursor(shape);
        return;
    }

    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (event->button() != Qt::LeftButton)
            return;
        if (onFoldBox) {
            // The cursor goes to the fold's first line before the toggle. That line stays visible,
            // so closing the fold cannot hide the line the cursor is on.
            setTextCursor(QTextCursor(line));
            toggleBlockVisible(line);
        } else if (event->pos().x() <= markWidth) {
            markerPressBlock = line.blockNumber();
        } else {
            lineSelectAnchorBlock = line.blockNumber();
            QTextCursor selection(line);
            QTextBlock after = line.next();
            selection.setPosition(after.isValid() ? after.position()
                                                  : line.position() + line.length() - 1,
                                  QTextCursor::KeepAnchor);
            setTextCursor(selection);
        }
        return;
    }

    const bool isRelease = event->type() == QEvent::MouseButtonRelease;
    const bool isDrag = event->type() == QEvent::MouseMove && event->buttons() != Qt::NoButton;
    if (!isRelease && !isDrag)
        return;

    if (lineSelectAnchorBlock < 0) {
        if (isRelease && event->button() == Qt::LeftButton && markerPressBlock >= 0) {
            // The breakpoint changes only if the button is released on the line where it was
            // pressed; dragging to another line cancels the click. A double click sends two
            // presses and two releases, so it toggles twice.
            if (line.blockNumber() == markerPressBlock) {
                EditorBlockData* data = EditorBlockData::find(line);
                setBreakpoint(markerPressBlock, !(data && data->breakpoint), true);
            }
            markerPressBlock = -1;
        }
        return;
    }

    if (isRelease) {
        autoScrollTimer.stop();
        lineSelectAnchorBlock = -1;
        return;
    }

    const QTextBlock anchor = document()->findBlockByNumber(lineSelectAnchorBlock);
    // The text may have become shorter during the drag, so that the line it started on no longer
    // exists.
    if (!anchor.isValid()) {
        lineSelectAnchorBlock = -1;
        return;
    }
    auto startOfNext = [this](const QTextBlock& b) {
        QTextBlock after = b.next();
        // The last line has no successor; its end is characterCount() - 1, the highest position a
        // cursor can take.
        return after.isValid() ? after.position() : document()->characterCount() - 1;
    };
    QTextCursor selection(document());
    if (line.blockNumber() == anchor.blockNumber()) {
        selection.setPosition(anchor.position());
        selection.setPosition(startOfNext(anchor), QTextCursor::KeepAnchor);
    } else if (line.blockNumber() > anchor.blockNumber()) {
        selection.setPosition(anchor.position());
        selection.setPosition(line.position(), QTextCursor::KeepAnchor);
    } else {
        selection.setPosition(startOfNext(anchor));
        selection.setPosition(line.position(), QTextCursor::KeepAnchor);
    }
    const int y = event->pos().y();
    if (y >= 0 && y <= extraArea->height()) {
        // Inside the margin's height no scrolling is needed. Outside, the timer is started only if
        // it is not running, so that the interval set by timerEvent() is not reset by each move.
        autoScrollTimer.stop();
    } else if (!autoScrollTimer.isActive()) {
        autoScrollInterval = 100;
        autoScrollTimer.start(autoScrollInterval, this);
    }
    setTextCursor(selection);
}

void TextEdit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == autoScrollTimer.timerId()) {
        const QPoint p = extraArea->mapFromGlobal(QCursor::pos());
        const QRect r = extraArea->rect();
        const bool up = p.y() < (r.top() + r.bottom()) / 2;
        verticalScrollBar()->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                              : QAbstractSlider::SliderSingleStepAdd);
        // A resting pointer sends no events, so a move with the left button held is made up here.
        // It extends the selection to the line that has just scrolled into view.
        QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        extraAreaMouseEvent(&move);
        // The move above stops the timer when the pointer is back over the margin; restarting
        // it then would scroll on under a resting pointer.
        if (lineSelectAnchorBlock >= 0 && autoScrollTimer.isActive()) {
            // The further the pointer is outside, the faster the text scrolls: a distance of 7
            // gives 100 ms, 14 gives 25 and 70 gives 1. The lower limit of 7 keeps the interval at
            // 100 ms or less and prevents a division by zero.
            int d = up ? r.top() - 1 - p.y() : p.y() - r.bottom() - 1;
            d = qMax(d, 7);
            autoScrollInterval = 4900 / (d * d);
            autoScrollTimer.start(autoScrollInterval, this);
        }
    }
    ZoomPlainTextEdit::timerEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Markers, execution line, revisions

// Whether the marker of the line differs from on; false for a line that does not exist.
bool TextEdit::markerDiffers(int blockNumber, bool EditorBlockData::*marker, bool on) const
{
    const QTextBlock block = document()->findBlockByNumber(blockNumber);
    const EditorBlockData* data = EditorBlockData::find(block);
    return block.isValid() && (data && data->*marker) != on;
}

// Sets one marker of an existing line and keeps doubleMarkCount, the number of lines that hold
// a bookmark together with a breakpoint or a pending one.
void TextEdit::storeMarker(int blockNumber, bool EditorBlockData::*marker, bool on)
{
    QTextBlock block = document()->findBlockByNumber(blockNumber);
    EditorBlockData* data = EditorBlockData::getOrCreate(block);
    const auto isDouble = [data] {
        return data->bookmark && (data->breakpoint || data->pendingBreakpoint);
    };
    // The state has to be read before the marker is written, since the counter moves by the
    // difference. Setting a bookmark beside a breakpoint goes from 0 to 1 and adds one; removing
    // either of them takes it away again.
    const bool wasDouble = isDouble();
    data->*marker = on;
    if (TextEditDocumentLayout* layout = editorLayout())
        layout->doubleMarkCount += int(isDouble()) - int(wasDouble);
}

void TextEdit::updateMarkers(bool update)
{
    TextEditDocumentLayout* layout = editorLayout();
    if (update && layout)
        layout->requestUpdate();
}

void TextEdit::setBookmark(int blockNumber, bool on, bool update)
{
    // A line that does not exist or already has the wanted state is left alone, so no block data
    // is created for it.
    if (markerDiffers(blockNumber, &EditorBlockData::bookmark, on))
        storeMarker(blockNumber, &EditorBlockData::bookmark, on);
    updateMarkers(update);
}

// A breakpoint and a pending breakpoint exclude each other on one line.
void TextEdit::setBreakpoint(int blockNumber, bool on, bool update)
{
    if (markerDiffers(blockNumber, &EditorBlockData::breakpoint, on)) {
        // The two setters call each other, which ends because the inner call finds nothing to
        // change. With a pending mark set, setBreakpoint(on) asks for it to be cleared, that asks
        // for the breakpoint to be cleared, and the breakpoint is still off. The new marker must
        // therefore be stored after this call.
        setPendingBreakpoint(blockNumber, false, false);
        storeMarker(blockNumber, &EditorBlockData::breakpoint, on);
        // Receivers get the line number as shown in the margin: block 0 is reported as 1 with an
        // offset of 1. The signal is sent only for a real change.
        emit breakpointToggled(blockNumber + lineNumberOffset, on);
    }
    updateMarkers(update);
}

void TextEdit::setPendingBreakpoint(int blockNumber, bool on, bool update)
{
    if (markerDiffers(blockNumber, &EditorBlockData::pendingBreakpoint, on)) {
        // If a breakpoint was set, this removal sends breakpointToggled() with false. The pending
        // mark itself sends no signal.
        setBreakpoint(blockNumber, false, false);
        storeMarker(blockNumber, &EditorBlockData::pendingBreakpoint, on);
    }
    updateMarkers(update);
}

// A line without block data counts as unmarked, so toggling sets the marker there.
void TextEdit::slotToggleBookmark()
{
    EditorBlockData* data = EditorBlockData::find(textCursor().block());
    setBookmark(textCursor().blockNumber(), !(data && data->bookmark), true);
}

void TextEdit::slotToggleBreakpoint()
{
    EditorBlockData* data = EditorBlockData::find(textCursor().block());
    setBreakpoint(textCursor().blockNumber(), !(data && data->breakpoint), true);
}

void TextEdit::slotTogglePendingBreakpoint()
{
    EditorBlockData* data = EditorBlockData::find(textCursor().block());
    setPendingBreakpoint(textCursor().blockNumber(), !(data && data->pendingBreakpoint), true);
}

// The number is stored even if there is no such line. With -1 the mark disappears, because no
// block has that number, and the cursor stays where it is.
void TextEdit::setExecutionBlock(int blockNumber)
{
    TextEditDocumentLayout* layout = editorLayout();
    if (layout) {
        layout->executionBlock = blockNumber;
        layout->requestUpdate();
    }
    QTextBlock block = document()->findBlockByNumber(blockNumber);
    if (block.isValid())
        setTextCursor(QTextCursor(block));
}

void TextEdit::slotSetExecutionBlock()
{
    setExecutionBlock(textCursor().blockNumber());
}

void TextEdit::slotModificationChanged(bool modified)
{
    if (modified)
        return;
    TextEditDocumentLayout* layout = editorLayout();
    if (!layout)
        return;
    // Without undo or redo history the text was not edited and then saved but newly set, so its
    // lines are taken as unchanged.
    if (!document()->isUndoAvailable() && !document()->isRedoAvailable()) {
        takeLoadedRevision();
        return;
    }
    const int old = layout->lastSaveRevision;
    layout->lastSaveRevision = document()->revision();
    // Lines untouched since the previous save move on to the new revision; the others get a
    // negative value and stay marked as changed and saved. With an old revision of 5 and a new one
    // of 9, a line at 5 becomes 9, while lines at 7 or -6 become -10. The extra -1 keeps the value
    // negative even for revision 0.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.revision() >= 0 && block.revision() == old)
            block.setRevision(layout->lastSaveRevision);
        else
            block.setRevision(-1 - layout->lastSaveRevision);
    }
    extraArea->update();
}

// ---------------------------------------------------------------------------------------------
// Folding

void TextEdit::takeLoadedRevision()
{
    // A text just set (unmodified, no undo history) is the saved state: Qt gives its lines a
    // revision above the start value, which would mark every line of it as changed.
    if (document()->isModified() || document()->isUndoAvailable() || document()->isRedoAvailable())
        return;
    TextEditDocumentLayout* layout = editorLayout();
    if (!layout)
        return;
    const int revision = document()->revision();
    layout->lastSaveRevision = revision;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        block.setRevision(revision);
    extraArea->update();
}

// A fold starts at the line that holds the opening brace, or at the line above if the brace stands
// on a line of its own.
bool TextEdit::isFoldStart(const QTextBlock& block) const
{
    if (!block.isValid())
        return false;
    return foldModeOf(block) == EditorBlockData::FoldStartsAfterLine ||
           foldModeOf(block.next()) == EditorBlockData::FoldOwnedByLineAbove;
}

// Returns the line that holds the opening bracket, which is the next one when the brace stands
// alone below. It applies the same two tests as isFoldStart(), and the two must stay in step.
QTextBlock TextEdit::foldAnchor(const QTextBlock& block) const
{
    if (!block.isValid())
        return QTextBlock();
    if (foldModeOf(block) == EditorBlockData::FoldStartsAfterLine)
        return block;
    if (foldModeOf(block.next()) == EditorBlockData::FoldOwnedByLineAbove)
        return block.next();
    return QTextBlock();
}

void TextEdit::relayoutBlocks(const QTextBlock& first, const QTextBlock& last)
{
    if (!first.isValid() || !last.isValid())
        return;
    // The plain layout only renews line counts (and so the document height and the scroll
    // range) for a change that spans more than one block.
    QTextBlock from = first;
    QTextBlock to = last;
    // A single line is paired with its neighbour below, or above at the end of the text, so that
    // the change spans two blocks. In a text of one line there is nothing to pair it with.
    if (from == to) {
        if (to.next().isValid())
            to = to.next();
        else if (from.previous().isValid())
            from = from.previous();
    }
    const int start = from.position();
    const int end = to.position() + to.length() - 1;
    // In a text of one empty line start and end are equal; the minimum of 1 still reports a
    // change.
    document()->markContentsDirty(start, qMax(1, end - start));
}

// Shows or hides the lines from the one after line up to the matching bracket. With the brace on
// its own line, that line is hidden as well. Opening shows the lines of folds closed inside the
// region too, since each line in between is made visible.
void TextEdit::setRegionVisible(QTextBlock line, bool visible)
{
    QTextBlock anchor = foldAnchor(line);
    if (!anchor.isValid())
        return;
    const int p = foldPosition(parentheses(anchor));
    if (p < 0)
        return;
    QTextCursor cursor(document());
    cursor.setPosition(anchor.position() + p);
    const MatchResult result = matchOpeningAtCursor(&cursor);
    if (result == Match) {
        // This must be set before lines are hidden, because showOrphanedLines() skips its walk as
        // long as it is false.
        if (!visible)
            m_mayHaveHiddenLines = true;
        QTextBlock closing = document()->findBlock(cursor.position());
        QTextBlock lastChanged = line;
        for (QTextBlock b = line.next(); b.isValid() && b != closing; b = b.next()) {
            b.setVisible(visible);
            lastChanged = b;
        }
        const QString rest = closing.text().mid(cursor.position() - closing.position()).trimmed();
        EditorBlockData* data = EditorBlockData::getOrCreate(anchor);
        // The closing line is hidden too if nothing but a semicolon follows the bracket: it
        // vanishes for a lone closing brace, but stays if an else comes after it. The choice is
        // kept in the anchor's data, where placeholderText() reads it.
        if (rest.isEmpty() || rest == QLatin1String(";")) {
            closing.setVisible(visible);
            lastChanged = closing;
            data->foldedWithClosingLine = true;
        } else {
            data->foldedWithClosingLine = false;
        }
        relayoutBlocks(line, lastChanged);
    } else if (visible) {
        // Without a matching bracket the end of the region is unknown. Opening then shows the
        // whole hidden run so that no line stays out of reach, while closing does nothing.
        showHiddenRunAfter(line);
    }
}

// Shows the unbroken run of hidden lines after block; an invalid block stands for the top of the
// text. If the next line is visible, last stays invalid and no layout is renewed.
void TextEdit::showHiddenRunAfter(const QTextBlock& block)
{
    QTextBlock first = block.isValid() ? block.next() : document()->firstBlock();
    QTextBlock last;
    for (QTextBlock b = first; b.isValid() && !b.isVisible(); b = b.next()) {
        b.setVisible(true);
        last = b;
    }
    if (last.isValid())
        relayoutBlocks(block.isValid() ? block : first, last);
}

void TextEdit::toggleBlockVisible(QTextBlock line)
{
    if (!isFoldStart(line))
        return;
    QTextBlock next = line.next();
    // Whether the fold is closed is not stored as such but read from the next line: if that is
    // hidden, the region is opened.
    setRegionVisible(line, next.isValid() && !next.isVisible());
    if (auto* layout = editorLayout())
        layout->requestUpdate();
}

void TextEdit::slotToggleBlockVisible()
{
    toggleBlockVisible(textCursor().block());
}

// Merges the reported changes into one range of character positions, with -1 for none: 10 to 15
// and 40 to 42 become 10 to 42. The timer covers changes without a contentsChanged signal; if the
// signal comes first, showOrphanedLines() stops the timer.
void TextEdit::noteLayoutChange(int from, int length)
{
    if (m_orphanCheckFrom < 0 || from < m_orphanCheckFrom)
        m_orphanCheckFrom = from;
    m_orphanCheckTo = qMax(m_orphanCheckTo, from + length);
    if (!m_orphanCheckTimer->isActive())
        m_orphanCheckTimer->start();
}

// Shows hidden lines that no fold start precedes any more, for instance after the opening brace
// above a closed region was deleted. Only the changed range and the visible lines at its edges are
// checked.
void TextEdit::showOrphanedLines()
{
    if (m_orphanCheckFrom < 0)
        return;
    const int from = m_orphanCheckFrom;
    const int to = m_orphanCheckTo;
    m_orphanCheckFrom = -1;
    m_orphanCheckTo = -1;
    m_orphanCheckTimer->stop();
    // Until something was folded every line is visible; spare large texts the walk.
    if (!m_mayHaveHiddenLines)
        return;
    QTextDocument* doc = document();
    QTextBlock block = doc->findBlock(from);
    if (!block.isValid())
        block = doc->lastBlock();
    QTextBlock end = doc->findBlock(to);
    if (!end.isValid())
        end = doc->lastBlock();
    // The line that could own a hidden run stands above it, so the walk begins at the nearest
    // visible line before the change.
    while (block.isValid() && !block.isVisible())
        block = block.previous();
    if (!block.isValid()) {
        // Hidden lines at the very top belong to no line that could open them.
        showHiddenRunAfter(QTextBlock());
        block = doc->firstBlock();
    }
    bool pastEnd = false;
    for (; block.isValid(); block = block.next()) {
        // The walk does not stop at the end line itself but at the first visible line from there
        // on, so a hidden run that reaches beyond the changed range is still judged by its owner.
        if (block == end)
            pastEnd = true;
        if (!block.isVisible())
            continue;
        QTextBlock next = block.next();
        if (next.isValid() && !next.isVisible() && !isFoldStart(block))
            showHiddenRunAfter(block);
        if (pastEnd)
            break;
    }
    // Our own relayout above reported its ranges again; they hold nothing to show.
    m_orphanCheckFrom = -1;
    m_orphanCheckTo = -1;
    m_orphanCheckTimer->stop();
}

QRectF TextEdit::placeholderBox(const QTextBlock& block) const
{
    // The geometry first: it lays out a line whose layout a fold has just cleared.
    const QPointF offset = contentOffset();
    const qreal top = blockBoundingGeometry(block).translated(offset).top();
    QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return QRectF();
    // In a wrapped line the box follows the last row of text, 7 pixels to its right. Its width is
    // that of the longest usual placeholder. Without laid-out rows the result above is an empty
    // rectangle, so callers test isValid().
    const QTextLine line = layout->lineAt(layout->lineCount() - 1);
    QRectF r = line.naturalTextRect();
    r.translate(offset.x(), top);
    return QRectF(r.x() + r.width() + 7, r.top(),
                  fontMetrics().horizontalAdvance(QStringLiteral(" {...}; ")), r.height() - 1);
}

// Finds the visible line whose placeholder box contains pos, by the same walk and the same box as
// paintEvent(), so what is drawn is what can be clicked. toolTip and box may be null and are
// filled only on a hit; otherwise the result is an invalid block.
QTextBlock TextEdit::collapsedBlockAt(const QPoint& pos, QString* toolTip, QRect* box) const
{
    QTextBlock block = firstVisibleBlock();
    const QPointF offset = contentOffset();
    int top = int(blockBoundingGeometry(block).translated(offset).top());
    int bottom = top + shownHeight(block);
    const int height = viewport()->height();
    while (block.isValid() && top <= height) {
        QTextBlock next = block.next();
        if (block.isVisible() && bottom >= 0 && next.isValid() && !next.isVisible()) {
            const QRectF r = placeholderBox(block);
            if (r.isValid() && r.contains(pos)) {
                if (box)
                    *box = r.toAlignedRect();
                if (toolTip) {
                    QStringList lines;
                    for (QTextBlock b = next;
                         b.isValid() && !b.isVisible() && lines.size() < toolTipLines; b = b.next())
                        lines.append(b.text());
                    *toolTip = lines.join(QLatin1Char('\n'));
                    if (lines.size() == toolTipLines)
                        *toolTip += QStringLiteral("\n...");
                }
                return block;
            }
            next = firstVisibleAfter(next);
        }
        block = next;
        top = bottom;
        bottom = top + shownHeight(block);
    }
    return QTextBlock();
}

// Builds the text in the box and expects the line after line to be hidden. A brace below and a
// hidden closing line with a semicolon give {...}; while a brace at the end of the line gives ...}
// because the opening one is still visible. If the closing line was left visible, no closing
// bracket is added.
QString TextEdit::placeholderText(const QTextBlock& line) const
{
    QTextBlock next = line.next();
    QString text = QStringLiteral("...");
    const bool braceBelow = foldModeOf(line) != EditorBlockData::FoldStartsAfterLine &&
                            foldModeOf(next) == EditorBlockData::FoldOwnedByLineAbove;
    if (braceBelow)
        text.prepend(next.text().trimmed().left(1));
    QTextBlock lastHidden = next;
    while (lastHidden.next().isValid() && !lastHidden.next().isVisible())
        lastHidden = lastHidden.next();
    EditorBlockData* anchorData = EditorBlockData::find(braceBelow ? next : line);
    if (anchorData && anchorData->foldedWithClosingLine && lastHidden.isValid()) {
        QString closing = lastHidden.text().trimmed();
        // The semicolon is taken off first so that the last character left is the bracket, and is
        // then put back behind it.
        if (closing.endsWith(QLatin1Char(';'))) {
            closing.chop(1);
            closing = closing.trimmed();
            text += closing.right(1) + QLatin1Char(';');
        } else {
            text += closing.right(1);
        }
    }
    return text;
}

void TextEdit::paintEvent(QPaintEvent* event)
{
    // The base class paints the text first, so the placeholder boxes lie on top of it.
    ZoomPlainTextEdit::paintEvent(event);

    QPainter painter(viewport());
    const QRect er = event->rect();
    QTextBlock block = firstVisibleBlock();
    const QPointF offset = contentOffset();
    int top = int(blockBoundingGeometry(block).translated(offset).top());
    int bottom = top + shownHeight(block);
    while (block.isValid() && top <= er.bottom()) {
        QTextBlock next = block.next();
        if (block.isVisible() && bottom >= er.top() && next.isValid() && !next.isVisible()) {
            const QRectF box = placeholderBox(block);
            if (box.isValid()) {
                painter.drawRect(box.adjusted(0, 0, 0, -1));
                painter.drawText(box, Qt::AlignCenter, placeholderText(block));
            }
            next = firstVisibleAfter(next);
        }
        block = next;
        top = bottom;
        bottom = top + shownHeight(block);
    }
}

bool TextEdit::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QString text;
        QRect box;
        // The box is passed along so that the tip closes once the pointer leaves it. Tool tip
        // events elsewhere in the text are consumed without showing anything.
        if (collapsedBlockAt(help->pos(), &text, &box).isValid())
            QToolTip::showText(help->globalPos(), text, viewport(), box);
        return true;
    }
    return ZoomPlainTextEdit::viewportEvent(event);
}
