/*
 * Checks folding, bracket marking and margin painting of the script editor by driving a real
 * widget and comparing its state or its pixels. A typical test sets a text, shows the editor,
 * toggles a fold through a call, click or edit, and then compares the list of hidden lines with a
 * string. The text must be set and the window exposed before positions or pixels are read, because
 * they depend on the finished layout. Block numbers count from 0 throughout. The last test
 * combines folds, markers, edits and brackets in one saved picture.
 */
#include "editorblockdata.h"
#include "editorprobe.h"
#include "scripthighlighter.h"

#include <QDir>
#include <QHelpEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

using Editor = Probe<ScriptEdit>;

namespace {
// Turns the fold state of the whole document into one string, so a single comparison also catches
// lines that were hidden or shown by mistake. With blocks 1 and 2 hidden the result is "1,2"; an
// empty string means that every line is visible.
QString hiddenLines(const QTextDocument* doc)
{
    QStringList hidden;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (!b.isVisible())
            hidden << QString::number(b.blockNumber());
    }
    return hidden.join(',');
}

// Builds the string hiddenLines() gives for one unbroken run, with both ends included: numbered(1,
// 3) is "1,2,3". If from is greater than to, the result is empty, which reads as nothing hidden.
QString numbered(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list.join(',');
}
} // namespace

// QtTest finds the tests through the meta-object, so they have to be private slots. A slot whose
// name ends in _data runs before its namesake and supplies the rows, and the namesake then runs
// once per row.
class TestFolding : public QObject {
    Q_OBJECT
private slots:
    void folds_data();
    void folds();
    void foldsLeaveTheLayout();
    void nestedFoldsShareNoMemory();
    void openingWithoutPartnerShowsHiddenRun();
    void marginBoxAndPlaceholderClicks();
    void toolTip_data();
    void toolTip();
    void pointerShapes();
    void editRemovingFoldStartShowsLines_data();
    void editRemovingFoldStartShowsLines();
    void bracketMarking_data();
    void bracketMarking();
    void deleteRenewsMarks();
    void marginPainting();
    void bareTextEditHasNoFolds();
    void highlighterGoesWithEditor();
    void snapshot();
};

// The hidden column holds the lines expected to vanish when the given line is toggled once.
// Placeholder is compared only in rows that hide something, so the empty strings in the other rows
// are fillers.
void TestFolding::folds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("foldStart");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("placeholder");

    QTest::newRow("closing brace alone")
        << "if (a) {\n  b;\n  c;\n  d;\n}\nx;" << 0 << true << "1,2,3,4"
        << "...}";
    QTest::newRow("} else {") << "if (a) {\n  b;\n} else {\n  c;\n}" << 0 << true << "1"
                              << "...";
    QTest::newRow("brace on its own line") << "if (a)\n{\n  b;\n}\nx;" << 0 << true << "1,2,3"
                                           << "{...}";
    QTest::newRow("closed by };") << "x = {\n  1\n};\ny;" << 0 << true << "1,2"
                                  << "...};";
    // The blank between the brace and the semicolon does not keep the closing line visible, and
    // the placeholder leaves it out.
    QTest::newRow("closed by } ;") << "x = {\n  1\n} ;\ny;" << 0 << true << "1,2"
                                   << "...};";
    QTest::newRow("code after the brace") << "f({\n  1\n}, 2);\ny;" << 0 << true << "1"
                                          << "...";
    // An opening brace without a partner still makes the line a fold start, but toggling it hides
    // nothing because the end of the fold is unknown.
    QTest::newRow("no partner") << "if (a) {\n  b;\n  c;" << 0 << true << ""
                                << "";
    QTest::newRow("no fold mark") << "a;\nb;\n}" << 0 << false << ""
                                  << "";
    // The brace is closed again on its own line, so nothing is left open at the line's end and the
    // line is no fold start.
    QTest::newRow("braces on one line") << "x = {1};\ny;" << 0 << false << ""
                                        << "";
    QTest::newRow("last line") << "a;\nif (a) {" << 1 << true << ""
                               << "";
}

// Toggles the same line three times: closed, open, and closed again through the slot. The text
// never changes, so the block handle taken at the start stays valid throughout.
void TestFolding::folds()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(bool, foldStart);
    QFETCH(QString, hidden);
    QFETCH(QString, placeholder);
    Editor e;
    e.resize(400, 300);
    e.setPlainText(text);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QTextBlock b = e.block(line);
    QCOMPARE(e.isFoldStart(b), foldStart);
    e.toggleBlockVisible(b);
    QCOMPARE(hiddenLines(e.document()), hidden);
    if (!hidden.isEmpty())
        QCOMPARE(e.placeholderText(b), placeholder);
    // Toggling again opens the fold completely.
    e.toggleBlockVisible(b);
    QCOMPARE(hiddenLines(e.document()), QString());
    // The slot works on the cursor's line.
    e.setTextCursor(QTextCursor(b));
    // The slot takes no argument, so the cursor set just before decides the line. The result must
    // equal that of the first direct toggle.
    e.slotToggleBlockVisible();
    QCOMPARE(hiddenLines(e.document()), hidden);
}

// Checks that folded lines give up their space and cost no layout work. The text has 103 lines:
// the header is block 0, the body blocks 1 to 100, the closing brace block 101 and "y;" block 102.
void TestFolding::foldsLeaveTheLayout()
{
    Editor e;
    e.resize(300, 200);
    QString text = "function f() {\n";
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("  x%1 = %1;\n").arg(i);
    text += "}\ny;";
    e.setPlainText(text);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    // QPlainTextDocumentLayout measures the document height in lines, not pixels. That is why
    // hiding 101 one-line blocks must lower it by exactly 101, here from 103 to 2.
    const qreal height = e.document()->documentLayout()->documentSize().height();
    const int maximum = e.verticalScrollBar()->maximum();
    // Makes sure the open text really needs scrolling. Otherwise the maximum of 0 expected after
    // folding would prove nothing.
    QVERIFY(maximum > 50);
    e.toggleBlockVisible(e.block(0));
    QCOMPARE(hiddenLines(e.document()), numbered(1, 101));
    QCOMPARE(e.document()->documentLayout()->documentSize().height(), height - 101);
    // Only the header and "y;" remain, and both fit into the viewport, so there is nothing left to
    // scroll.
    QCOMPARE(e.verticalScrollBar()->maximum(), 0);
    // Painting over the fold lays none of its lines out (what keeps large folds fast).
    e.viewport()->repaint();
    e.margin()->repaint();
    for (int i = 1; i <= 101; ++i)
        QCOMPARE(e.block(i).layout()->lineCount(), 0);
    // The line after the fold follows the fold's line directly.
    QCOMPARE(e.lineTop(102), e.lineTop(0) + e.lineHeight(0));
    e.toggleBlockVisible(e.block(0));
    QCOMPARE(e.document()->documentLayout()->documentSize().height(), height);
    QCOMPARE(e.verticalScrollBar()->maximum(), maximum);

    // A fold of one line also leaves the layout.
    e.setPlainText("if (a) {\n}\nb;");
    // The smallest fold has no body, only its closing line. The height goes from 3 lines to 2.
    const qreal small = e.document()->documentLayout()->documentSize().height();
    e.toggleBlockVisible(e.block(0));
    QCOMPARE(hiddenLines(e.document()), QString("1"));
    QCOMPARE(e.document()->documentLayout()->documentSize().height(), small - 1);
}

// Closes an inner fold, then the outer one around it, and opens the outer one. Everything is
// visible afterwards: the inner fold does not come back closed, because its earlier state is not
// kept.
void TestFolding::nestedFoldsShareNoMemory()
{
    Editor e;
    e.setPlainText("f() {\n  if (a) {\n    b;\n  }\n  c;\n}\nd;");
    e.toggleBlockVisible(e.block(1));
    QCOMPARE(hiddenLines(e.document()), QString("2,3"));
    e.toggleBlockVisible(e.block(0));
    QCOMPARE(hiddenLines(e.document()), numbered(1, 5));
    // The placeholder is taken from the outer fold's closing line, block 5, and not from the inner
    // brace on block 3.
    QCOMPARE(e.placeholderText(e.block(0)), QString("...}"));
    e.toggleBlockVisible(e.block(0));
    QCOMPARE(hiddenLines(e.document()), QString());
}

// Removes the closing brace of a closed fold and checks that the hidden lines can still be
// reached. Opening must therefore work from what is hidden below the line and not from the
// position of the partner.
void TestFolding::openingWithoutPartnerShowsHiddenRun()
{
    Editor e;
    e.resize(400, 300);
    e.setPlainText("if (a) {\n  b;\n  c;\n}\nd;");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.toggleBlockVisible(e.block(0));
    QCOMPARE(hiddenLines(e.document()), QString("1,2,3"));
    // The closing brace goes; the fold line keeps its '{' and so its box.
    QTextCursor c(e.block(3));
    // The selection stops before the paragraph separator, so block 3 becomes empty but is not
    // merged with its neighbour. The block numbers compared below therefore stay the same.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    // Lets work that the edit may have queued run first, so the checks see the settled state.
    QCoreApplication::processEvents();
    QVERIFY(e.isFoldStart(e.block(0)));
    QCOMPARE(hiddenLines(e.document()), QString("1,2,3"));
    // A click on the box opens what is hidden below the line although '{' has no partner now.
    QTest::mouseClick(e.viewport(), Qt::LeftButton, Qt::NoModifier, e.inPlaceholder(0));
    QCOMPARE(hiddenLines(e.document()), QString());
    // And such a line cannot be folded again.
    e.toggleBlockVisible(e.block(0));
    // With nothing hidden, toggling would have to close the fold, and without a partner there is
    // no end to close it at. The call leaves the text as it is.
    QCOMPARE(hiddenLines(e.document()), QString());
}

// Closes a fold with a click in the margin and opens it with a click on the placeholder. One pixel
// of the margin box serves as witness for the plus sign before, between and after the two clicks.
void TestFolding::marginBoxAndPlaceholderClicks()
{
    Editor e;
    e.resize(400, 300);
    e.setPlainText("x;\nif (a) {\n  b;\n  c;\n}\ny;");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QWidget* m = e.margin();
    const QPoint box = e.foldBoxCentre(1);
    // The box is laid out in quarters of the line spacing. With a spacing of 16, q is 4 and the
    // stroke point lies 4 + 3 = 7 pixels below the line's top, one pixel above the horizontal
    // stroke at 2 * 4 = 8. A point on that stroke would look the same in both states.
    const int q = e.lineSpacing() / 4;
    // A point of the plus sign's vertical stroke: drawn only while the fold is closed.
    const QPoint stroke(box.x(), e.lineTop(1) + q + 3);
    const QColor window = e.palette().color(QPalette::Window);
    const QColor text = e.palette().color(QPalette::Text);
    QCOMPARE(m->grab().toImage().pixelColor(stroke), window);

    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, box);
    QCOMPARE(hiddenLines(e.document()), QString("2,3,4"));
    // Closing a fold from the margin also moves the cursor to the start of the fold line, so it
    // cannot be left inside hidden text.
    QCOMPARE(e.textCursor().position(), e.block(1).position());
    QCOMPARE(m->grab().toImage().pixelColor(stroke), text);

    // A click on the placeholder opens the fold and places the cursor at the line's end.
    QRect placeholder;
    // A miss returns an invalid block. The text argument may be null when only the hit or the
    // rectangle is wanted.
    QVERIFY(e.collapsedBlockAt(QPoint(-1, -1), nullptr, &placeholder).isValid() == false);
    const QPoint inBox = e.inPlaceholder(1);
    QString tip;
    QCOMPARE(e.collapsedBlockAt(inBox, &tip, &placeholder), e.block(1));
    QVERIFY(placeholder.contains(inBox));
    // The box starts 7 pixels right of the text and is as wide as " {...}; ".
    QVERIFY(qAbs(placeholder.left() - (e.lineTextRight(1) + 7)) <= 1);
    // The width is measured from a fixed sample, not from the "...}" this fold displays. One pixel
    // of tolerance absorbs the rounding of the text's width.
    QVERIFY(qAbs(placeholder.width() - e.fontMetrics().horizontalAdvance(" {...}; ")) <= 1);
    QCOMPARE(placeholder.top(), e.lineTop(1));
    QTest::mouseClick(e.viewport(), Qt::LeftButton, Qt::NoModifier, inBox);
    QCOMPARE(hiddenLines(e.document()), QString());
    // length() counts the paragraph separator, hence the - 1. Block 1 starts at 3 and has 8
    // characters, so its length is 9 and the cursor lands at 3 + 9 - 1 = 11, just behind the
    // brace.
    QCOMPARE(e.textCursor().position(), e.block(1).position() + e.block(1).length() - 1);
    // The placeholder has gone from under the pointer, so the hand must change back to the text
    // cursor without waiting for another mouse move.
    QCOMPARE(e.viewport()->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(m->grab().toImage().pixelColor(stroke), window);

    // Pressing beside the box in the fold column does not fold.
    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, QPoint(box.x(), e.lineMiddle(2)));
    QCOMPARE(hiddenLines(e.document()), QString());
}

// The fold hides the body and the closing line, so bodyLines + 1 lines are hidden. The tip lists
// at most 15 of them.
void TestFolding::toolTip_data()
{
    QTest::addColumn<int>("bodyLines");
    QTest::addColumn<int>("listed");
    QTest::addColumn<bool>("ellipsis");
    QTest::newRow("3 lines") << 3 << 4 << false; // the body and the closing line
    QTest::newRow("14 lines") << 13 << 14 << false;
    // The dots depend on reaching the limit, not on leaving something out: 14 + 1 = 15 hidden
    // lines are all listed and "..." still follows.
    QTest::newRow("exactly 15") << 14 << 15 << true;
    QTest::newRow("20 lines") << 19 << 15 << true;
}

void TestFolding::toolTip()
{
    QFETCH(int, bodyLines);
    QFETCH(int, listed);
    QFETCH(bool, ellipsis);
    Editor e;
    e.resize(400, 300);
    QString text = "if (a) {\n";
    for (int i = 0; i < bodyLines; ++i)
        text += QStringLiteral("  line%1;\n").arg(i);
    text += "}\nz;";
    e.setPlainText(text);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.toggleBlockVisible(e.block(0));
    const QPoint inBox = e.inPlaceholder(0);
    QString tip;
    QRect box;
    QCOMPARE(e.collapsedBlockAt(inBox, &tip, &box), e.block(0));
    // Hidden lines start at block 1, below the fold line, and enter the tip with their leading
    // blanks.
    QStringList expected;
    for (int i = 1; i <= listed; ++i)
        expected << e.block(i).text();
    QString expectedTip = expected.join('\n');
    if (ellipsis)
        expectedTip += "\n...";
    QCOMPARE(tip, expectedTip);

    // A tool-tip event over the box shows it; elsewhere nothing is shown.
    QHelpEvent help(QEvent::ToolTip, inBox, e.viewport()->mapToGlobal(inBox));
    // The event goes to the viewport, whose coordinates collapsedBlockAt() uses. The tip may
    // appear a little later, so the next check waits for it.
    QApplication::sendEvent(e.viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), expectedTip);
    QToolTip::hideText();
    // hideText() need not take effect at once. The check at the end is only meaningful if the
    // first tip has really gone.
    QTRY_VERIFY(!QToolTip::isVisible());
    // A recognisable value shows that a miss leaves the caller's string alone and does not clear
    // it.
    QString untouched = "unchanged";
    QVERIFY(!e.collapsedBlockAt(QPoint(5, e.lineMiddle(0)), &untouched).isValid());
    QCOMPARE(untouched, QString("unchanged"));
    QHelpEvent elsewhere(QEvent::ToolTip, QPoint(5, 5), e.viewport()->mapToGlobal(QPoint(5, 5)));
    QVERIFY(QApplication::sendEvent(e.viewport(), &elsewhere));
    QVERIFY(!QToolTip::isVisible());
}

// Checks the pointer over the text and over the margin, two widgets that each carry their own
// cursor. Both button arguments are NoButton, so the moves are plain hovering.
void TestFolding::pointerShapes()
{
    Editor e;
    e.resize(400, 300);
    e.setPlainText("if (a) {\n  b;\n}\nc;\nd;");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.toggleBlockVisible(e.block(0));
    const QPoint inBox = e.inPlaceholder(0);
    sendMouse(e.viewport(), QEvent::MouseMove, inBox, Qt::NoButton, Qt::NoButton);
    QCOMPARE(e.viewport()->cursor().shape(), Qt::PointingHandCursor);
    sendMouse(e.viewport(), QEvent::MouseMove, QPoint(3, e.lineMiddle(3)), Qt::NoButton,
              Qt::NoButton);
    QCOMPARE(e.viewport()->cursor().shape(), Qt::IBeamCursor);

    QWidget* m = e.margin();
    sendMouse(m, QEvent::MouseMove, e.foldBoxCentre(0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(m->cursor().shape(), Qt::PointingHandCursor);
    sendMouse(m, QEvent::MouseMove, QPoint(e.foldBoxCentre(0).x(), e.lineMiddle(3)), Qt::NoButton,
              Qt::NoButton);
    QCOMPARE(m->cursor().shape(), Qt::ArrowCursor);
}

void TestFolding::editRemovingFoldStartShowsLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("foldLine");
    QTest::addColumn<int>("from"); // characters to replace
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("hiddenAfter");

    const QString script = "a;\nif (a) {\n  b;\n  c;\n}\nd;";
    QTest::newRow("brace deleted") << script << 1 << 10 << 1 << ""
                                   << "";
    // Characters 3 to 11 include the line break. The fold line disappears as a block, and the
    // lines it had hidden must not stay behind without an owner.
    QTest::newRow("fold line deleted") << script << 1 << 3 << 9 << ""
                                       << "";
    QTest::newRow("comment opened above") << script << 1 << 0 << 0 << "/*"
                                          << "";
    // The quote goes in just before the brace, which thereby becomes part of a string and no
    // longer opens a fold.
    QTest::newRow("brace quoted") << script << 1 << 10 << 0 << "'"
                                  << "";
    QTest::newRow("unrelated edit keeps the fold") << script << 1 << 0 << 1 << "zz"
                                                   << "2,3,4";
    QTest::newRow("edit on the fold line keeps it") << script << 1 << 4 << 1 << "bb"
                                                    << "2,3,4";
    QTest::newRow("own-line brace deleted") << "a;\nif (a)\n{\n  b;\n}\nd;" << 1 << 10 << 2 << ""
                                            << "";
}

// Folds first, then edits with a cursor on the document, and compares what is still hidden. The
// closing loop checks a rule that holds for each row, whatever lines it expects.
void TestFolding::editRemovingFoldStartShowsLines()
{
    QFETCH(QString, text);
    QFETCH(int, foldLine);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, replacement);
    QFETCH(QString, hiddenAfter);
    Editor e;
    e.setPlainText(text);
    e.toggleBlockVisible(e.block(foldLine));
    // A fold that never closed would satisfy the rows that expect nothing hidden, so the starting
    // state is checked too.
    QVERIFY(!hiddenLines(e.document()).isEmpty());
    QTextCursor c(e.document());
    c.setPosition(from);
    // Keeping the anchor selects the characters to replace, and insertText() removes the selection
    // first. A length of 0 makes it a pure insertion, an empty replacement a pure deletion.
    c.setPosition(from + length, QTextCursor::KeepAnchor);
    c.insertText(replacement);
    QCoreApplication::processEvents();
    QCOMPARE(hiddenLines(e.document()), hiddenAfter);
    // Every hidden line has a visible fold start above it that can open it again.
    for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next()) {
        // Looks at each border between a visible and a hidden line. If the visible one were no
        // fold start, the user would have no box to open the lines below it.
        if (b.isVisible() && b.next().isValid() && !b.next().isVisible())
            QVERIFY(e.isFoldStart(b));
    }
}

// Expected entries name the kind and the half-open character range. In "f(a[1])" the parentheses
// are at 1 and 6, so the whole pair is range@1-7 and its ends are 1-2 and 6-7.
void TestFolding::bracketMarking_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("expected"); // selections after the current line: kind@from-to
    QTest::newRow("after closing paren") << "f(a[1])" << 7 << "range@1-7 match@1-2 match@6-7";
    QTest::newRow("before opening paren") << "f(a[1])" << 1 << "range@1-7 match@1-2 match@6-7";
    // The cursor looks back for a closing bracket and ahead for an opening one. At 6 the "]"
    // behind it counts, while the ")" ahead does not.
    QTest::newRow("between ] and )") << "f(a[1])" << 6 << "range@3-6 match@3-4 match@5-6";
    // Both directions find a bracket here, so two pairs are marked, with the one behind the cursor
    // first.
    QTest::newRow("closing then opening")
        << "(a)(b)" << 3 << "range@0-3 match@0-1 match@2-3 range@3-6 match@3-4 match@5-6";
    // Brackets of different kinds give one selection over both, with no range and no separate
    // ends.
    QTest::newRow("mismatch") << "(]" << 0 << "mismatch@0-2";
    QTest::newRow("across lines") << "(\na\n\nb)" << 0 << "range@0-7 match@0-1 match@6-7";
    QTest::newRow("nothing at the cursor") << "f(a)" << 0 << "";
    // A bracket that is never closed is left unmarked; it is not reported as a mismatch.
    QTest::newRow("unclosed") << "f(a" << 1 << "";
}

void TestFolding::bracketMarking()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, expected);
    Editor e;
    e.setPlainText(text);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QTextCursor c = e.textCursor();
    // Moves the cursor away first, so that the next step is a real change of position. Setting 0
    // on a cursor already at 0 would announce no move and start no marking.
    c.setPosition(cursor == 0 ? 1 : 0);
    e.setTextCursor(c);
    c.setPosition(cursor);
    e.setTextCursor(c);
    // Until the cursor has rested, only the current line is marked.
    QCOMPARE(e.extraSelections().size(), 1);
    // The brackets are marked after a short delay, and this wait has to be longer than it.
    QTest::qWait(120);
    QList<QTextEdit::ExtraSelection> list = e.extraSelections();
    QStringList kinds;
    // Entry 0 is the current line's selection, so the brackets start at 1.
    for (int i = 1; i < list.size(); ++i) {
        const QTextEdit::ExtraSelection& s = list.at(i);
        QString kind;
        // The kind is recognised by its colours alone. A selection with other colours keeps an
        // empty kind and makes the comparison fail.
        if (s.format.background().color() == QColor(180, 238, 180))
            kind = "range";
        else if (s.format.background().color() == QColor(Qt::magenta))
            kind = "mismatch";
        else if (s.format.foreground().color() == QColor(Qt::red))
            kind = "match";
        kinds << QStringLiteral("%1@%2-%3")
                     .arg(kind)
                     .arg(s.cursor.selectionStart())
                     .arg(s.cursor.selectionEnd());
    }
    QCOMPARE(kinds.join(' '), expected);

    // A read-only editor marks no brackets.
    e.setReadOnly(true);
    c.setPosition(cursor == 0 ? 1 : 0);
    e.setTextCursor(c);
    c.setPosition(cursor);
    e.setTextCursor(c);
    QTest::qWait(120);
    QCOMPARE(e.extraSelections().size(), 1);
}

// Deleting forwards changes the text without moving the cursor, so the marks cannot rely on a
// cursor move to be renewed.
void TestFolding::deleteRenewsMarks()
{
    Editor e;
    e.setPlainText("(a)");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QTextCursor c = e.textCursor();
    c.setPosition(1);
    e.setTextCursor(c);
    c.setPosition(0);
    e.setTextCursor(c);
    // Four selections are the current line, the range and the two brackets of "(a)".
    QTRY_COMPARE(e.extraSelections().size(), 4);
    // Delete leaves the cursor where it is; the marks of the removed '(' go at once.
    QTest::keyClick(e.viewport(), Qt::Key_Delete);
    QCOMPARE(e.toPlainText(), QString("a)"));
    QCOMPARE(e.extraSelections().size(), 1);
    QVERIFY(!e.extraSelections().at(0).cursor.hasSelection());
}

void TestFolding::marginPainting()
{
    Editor e;
    QPalette pal = e.palette();
    const QColor window(0, 0, 255);
    const QColor base(255, 255, 255);
    const QColor dark(0, 0, 0);
    const QColor text(255, 0, 255);
    const QColor highlight(0, 160, 0);
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Dark, dark);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Highlight, highlight);
    e.setPalette(pal);
    e.resize(400, 420);
    e.setPlainText("if (a) {\n  b;\n}\nh()\n{\n  c;\n}\nx;\nx;\nx;\nx;\nx;");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    int markWidth = 0;
    e.extraAreaWidth(&markWidth);
    // The margin may take its new width only after events have run, and the grabbed image must
    // already have it.
    QTRY_COMPARE(e.margin()->width(), e.extraAreaWidth());
    QImage image = e.margin()->grab().toImage();
    const int f = e.foldColumn();
    const int q = e.lineSpacing() / 4;
    // The fold column starts at f and the box spans f + q to f + 3 * q, so its centre is at f + 2
    // * q in both tests of the box.
    const int midX = f + 2 * q;
    auto midY = [&](int line) { return e.lineTop(line) + 2 * q; };
    auto bottom = [&](int line) { return e.lineTop(line) + e.lineHeight(line); };
    auto at = [&image](int x, int y) { return image.pixelColor(x, y); };
    auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) <= 26 && qAbs(a.green() - b.green()) <= 26 &&
               qAbs(a.blue() - b.blue()) <= 26;
    };

    // Below the text: the two gradients and the separator line.
    const int y = e.margin()->height() - 3;
    // The samples must lie below the last line, where no number, box or marker covers the
    // background.
    QVERIFY(y > bottom(11));
    QVERIFY2(near(at(0, y), dark), qPrintable(at(0, y).name()));
    QVERIFY2(near(at(markWidth - 1, y), window), qPrintable(at(markWidth - 1, y).name()));
    QVERIFY(!near(at(markWidth / 2, y), dark) && !near(at(markWidth / 2, y), window));
    QCOMPARE(at(markWidth, y), window);
    QCOMPARE(at(f - 11, y), window);
    QVERIFY2(at(f - 5, y).red() > 60 && at(f - 5, y).red() < 200, qPrintable(at(f - 5, y).name()));
    QCOMPARE(at(f - 1, y), window); // the separator over the gradient
    QCOMPARE(at(f, y), base);
    QCOMPARE(at(f + 1, y), base);

    // A fold opening after text: a minus box with the scope line running down.
    QCOMPARE(at(midX, e.lineTop(0)), base);
    QCOMPARE(at(midX, bottom(0) - 1), text);
    QCOMPARE(at(f + q, midY(0)), text);                    // the box's outline
    QCOMPARE(at(f + q + 1, e.lineTop(0) + q + 1), window); // its filling
    QCOMPARE(at(midX, midY(0)), text);                     // the minus stroke
    QCOMPARE(at(midX, e.lineTop(0) + q + 2), window);      // no vertical stroke
    // Inside the fold: the scope line over the whole line.
    QCOMPARE(at(midX, e.lineTop(1)), text);
    QCOMPARE(at(midX, bottom(1) - 1), text);
    // The closing line: the upper half and a tick to the right.
    QCOMPARE(at(midX, e.lineTop(2)), text);
    QCOMPARE(at(midX, bottom(2) - 1), base);
    // The tick ends just before f + 3 * q. With q = 4 the last painted pixel is f + 11, and f + 12
    // is background again.
    QCOMPARE(at(f + 3 * q - 1, midY(2)), text);
    QCOMPARE(at(f + 3 * q, midY(2)), base);
    // A header whose '{' stands on the next line carries the box; the '{' line the upper half.
    QCOMPARE(at(midX, e.lineTop(3)), base);
    QCOMPARE(at(midX, bottom(3) - 1), text);
    QCOMPARE(at(f + q, midY(3)), text);
    QCOMPARE(at(midX, e.lineTop(4)), text);
    QCOMPARE(at(f + q, midY(4)), base); // no box of its own
    QCOMPARE(at(f + 3 * q - 1, midY(6)), text);
    // Outside any fold the column stays blank.
    QCOMPARE(at(midX, midY(7)), base);

    // Line numbers: right-aligned at F - 5 in the highlight colour.
    auto greenColumns = [&](int line, int from, int to) {
        // Finds the rightmost column in which green clearly outweighs red and blue, or -1 if there
        // is none. The margin of 40 also admits the softened edges of the digits.
        int rightmost = -1;
        for (int x = from; x <= to; ++x)
            for (int yy = e.lineTop(line); yy < bottom(line); ++yy) {
                const QColor c = image.pixelColor(x, yy);
                if (c.green() - c.red() > 40 && c.green() - c.blue() > 40)
                    rightmost = x;
            }
        return rightmost;
    };
    const int w9 = e.margin()->fontMetrics().horizontalAdvance('9');
    const int right = greenColumns(7, 0, f - 1);
    // The last digit may have blank columns at its right edge, so its rightmost pixel may lie
    // anywhere in the last digit's cell, which ends at f - 5.
    QVERIFY2(right > f - 5 - w9 && right <= f - 5, qPrintable(QString::number(right)));
    QCOMPARE(greenColumns(7, 0, markWidth + 2), -1);

    // Closing the second fold: a plus sign, and no scope line into the hidden lines.
    e.toggleBlockVisible(e.block(3));
    QCOMPARE(hiddenLines(e.document()), QString("4,5,6"));
    // The helper at() holds a reference to image, so it reads the new picture. midY() and bottom()
    // ask for the line's top on each call and follow the lines that moved up.
    image = e.margin()->grab().toImage();
    QCOMPARE(at(midX, e.lineTop(3) + q + 2), text);
    QCOMPARE(at(midX, bottom(3) - 1), base);
    QCOMPARE(at(midX, midY(7)), base);
    // A fold that hides its own closing line ends its scope line with the box.
    e.toggleBlockVisible(e.block(0));
    QCOMPARE(hiddenLines(e.document()), QString("1,2,4,5,6"));
    image = e.margin()->grab().toImage();
    QCOMPARE(at(midX, e.lineTop(0) + q + 2), text);
    QCOMPARE(at(midX, bottom(0) - 1), base);
    QCOMPARE(at(midX, e.lineTop(3)), base);
}

// Uses the plain editor with a text that would fold in the script editor. Without the script's
// highlighting there are neither folds nor bracket marks.
void TestFolding::bareTextEditHasNoFolds()
{
    Probe<TextEdit> e;
    e.setPlainText("if (a) {\n  b;\n}");
    QVERIFY(!e.isFoldStart(e.block(0)));
    e.toggleBlockVisible(e.block(0));
    QCOMPARE(hiddenLines(e.document()), QString());
    QTextCursor c = e.textCursor();
    // Position 7 is directly before the brace, where the script editor would mark the pair.
    c.setPosition(7);
    e.setTextCursor(c);
    QTest::qWait(120);
    QCOMPARE(e.extraSelections().size(), 1);
}

// The editor is created on the heap so that the test can delete it. The QPointer turns null as
// soon as the highlighter is destroyed, which shows that the editor takes it along.
void TestFolding::highlighterGoesWithEditor()
{
    auto* e = new ScriptEdit;
    QPointer<ScriptHighlighter> h = e->findChild<ScriptHighlighter*>();
    QVERIFY(h);
    QCOMPARE(h->document(), e->document());
    e->setPlainText("var x = 10;");
    QVERIFY(!e->document()->firstBlock().layout()->formats().isEmpty());
    delete e;
    QVERIFY(h.isNull());
}

// Puts all kinds of decoration into one editor, saves the picture and samples it at a few places.
// The order matters: the save between the two edits makes the first one green and the second one
// red.
void TestFolding::snapshot()
{
    Editor e;
    e.resize(560, 420);
    e.setPlainText("// Sample: split the input rows by amount\n"
                   "var limit = 1000;\n"
                   "var total = 0;\n"
                   "function route(row) {\n"
                   "    var amount = row.col(\"amount\");\n"
                   "    if (isNull(amount)) {\n"
                   "        setWarningFlag();\n"
                   "        return;\n"
                   "    }\n"
                   "    total += amount;\n"
                   "    /* large amounts go to\n"
                   "       the second pin */\n"
                   "    if (amount > limit) {\n"
                   "        write(1, row);\n"
                   "    } else {\n"
                   "        write(0, row);\n"
                   "    }\n"
                   "}\n"
                   "var names = [\"a\", 'b'];\n"
                   "print(\"total: \" + total);\n");
    e.document()->setModified(false);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.toggleBlockVisible(e.block(5)); // closed fold with its placeholder
    QCOMPARE(hiddenLines(e.document()), QString("6,7,8"));
    e.setBookmark(1, true, true);
    e.setBreakpoint(9, true, true);
    e.setPendingBreakpoint(12, true, true);
    e.setBookmark(12, true, true);
    e.setExecutionBlock(13);
    QTextCursor edit(e.block(2));
    edit.movePosition(QTextCursor::EndOfBlock);
    edit.insertText(" // changed, then saved");
    e.document()->setModified(false);
    QTextCursor edit2(e.block(18));
    edit2.movePosition(QTextCursor::EndOfBlock);
    edit2.insertText(" // changed");
    QTextCursor c(e.block(17));
    c.setPosition(e.block(17).position() + 1);
    e.setTextCursor(c); // after the function's closing brace
    QTest::qWait(120);
    const QString path = QDir(BRIVANTO_TEST_OUTPUT_DIR).filePath("scriptedit.png");
    QImage image = e.grab().toImage();
    // QImage::save() creates no directories. The output directory has to exist and be writable.
    QVERIFY(image.save(path));
    QVERIFY(QFileInfo(path).size() > 1000);
    // The placeholder box is outlined in the text's background after line 6's text.
    QRect box;
    QCOMPARE(e.collapsedBlockAt(e.inPlaceholder(5), nullptr, &box), e.block(5));
    // The box is given in viewport coordinates, but the picture is of the whole editor, so it has
    // to be mapped first.
    const QPoint boxInEditor = e.viewport()->mapTo(&e, box.topLeft());
    const QColor base = e.palette().color(QPalette::Base);
    auto darkPixels = [&image](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    const QRect inEditor(boxInEditor, box.size());
    QVERIFY(image.pixelColor(boxInEditor) != base); // the outline's corner
    // One horizontal edge of the outline supplies at most box.width() dark pixels. More than that
    // means further edges or the text were drawn too.
    QVERIFY2(darkPixels(inEditor) > box.width(), "outline and \"...}\" drawn");
    QVERIFY(darkPixels(inEditor.translated(box.width() + 20, 0)) == 0); // blank beyond it
    // The margin: gradients, numbers and markers are painted, not left blank.
    QImage margin = e.margin()->grab().toImage();
    QVERIFY(margin.pixelColor(0, 2) != margin.pixelColor(e.foldColumn() + 2, 2));
    // The strip is mapped into the editor because darkPixels() reads the full picture and not the
    // margin's own.
    QVERIFY(darkPixels(QRect(e.margin()->mapTo(&e, QPoint(0, e.lineTop(1))),
                             QSize(e.margin()->width(), e.lineHeight(1)))) > 10);
    // The fold box of line 6 shows a plus: its vertical stroke is drawn.
    const QPoint plus(e.foldBoxCentre(5).x(), e.lineTop(5) + e.lineSpacing() / 4 + 3);
    QCOMPARE(margin.pixelColor(plus), e.palette().color(QPalette::Text));
    // The margin shows a red and a green revision bar.
    QCOMPARE(margin.pixelColor(e.foldColumn() - 1, e.lineMiddle(18)), QColor(Qt::red));
    QCOMPARE(margin.pixelColor(e.foldColumn() - 1, e.lineMiddle(2)), QColor(Qt::darkGreen));
}

// QTEST_MAIN supplies the application object the widgets need. The moc file is included below
// because the class is declared in this source file and not in a header.
QTEST_MAIN(TestFolding)
#include "tst_folding.moc"
