/*
 * Tests the plain text editor: its pie menu, keys, tab settings, line markers, revision bars and
 * the margin beside the text. Events are sent to the viewport or to the margin as the window
 * system would send them, and the tests then compare the text, the cursor, the recorded signals or
 * single pixels. Calls of the indentation hook are collected by the probe as "block:character
 * code". Pixel size and clipboard are shared by the whole process, so they are reset before each
 * test.
 */
#include "editorblockdata.h"
#include "editorprobe.h"
#include "mainui.h"
#include "qtpiemenu.h"

#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using Editor = Probe<TextEdit>;

namespace {
// Records every signal of the editor by name, in order.
QStringList* recordSignals(TextEdit* e, QObject* context)
{
    // The list belongs to context and is deleted with it. The recording lambdas use context as
    // their receiver as well, so they are disconnected at the same moment and cannot write to a
    // deleted list. Callers must not use the pointer after context has gone.
    auto* names = new QStringList;
    QObject::connect(context, &QObject::destroyed, [names]() { delete names; });
    QObject::connect(e, &TextEdit::ctrlFPressed, context, [names]() { *names << "ctrlF"; });
    QObject::connect(e, &TextEdit::ctrlHPressed, context, [names]() { *names << "ctrlH"; });
    QObject::connect(e, &TextEdit::functionKey2Pressed, context, [names]() { *names << "F2"; });
    QObject::connect(e, &TextEdit::functionKey3Pressed, context, [names]() { *names << "F3"; });
    // Entries look like "bp3:1": the line number sent by the signal, which counts from 1, and then
    // 1 for on or 0 for off. Block 2 therefore appears as bp3.
    QObject::connect(e, &TextEdit::breakpointToggled, context, [names](int line, bool on) {
        *names << QStringLiteral("bp%1:%2").arg(line).arg(on ? 1 : 0);
    });
    return names;
}

// Blends 85 % of the base colour with 15 % of the highlight colour and cuts off the fraction. A
// channel with base 255 and highlight 0 gives 216.75, so 216; rounding it would miss the editor's
// colour by one.
QColor mix(const QPalette& p)
{
    QColor b = p.color(QPalette::Base);
    QColor h = p.color(QPalette::Highlight);
    return QColor(int(0.85 * b.red() + 0.15 * h.red()), int(0.85 * b.green() + 0.15 * h.green()),
                  int(0.85 * b.blue() + 0.15 * h.blue()));
}
} // namespace

class TestTextEdit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pieRadii_data();
    void pieRadii();
    void pieItemsAtStart();
    void pieItemsFollowEditing();
    void pieChoosesWithRealClicks();
    void pieItemsCallTheirSlots_data();
    void pieItemsCallTheirSlots();
    void metaObjects();
    void readOnlyMenuAndKeys();
    void keys_data();
    void keys();
    void tabSettings_data();
    void tabSettings();
    void formatSelection();
    void currentLineAndFocusSignals();
    void marginWidth_data();
    void marginWidth();
    void markers_data();
    void markers();
    void toggleSlotsAndExecutionLine();
    void marginPressToggles();
    void marginDoubleClickTogglesTwice();
    void marginDragSelects_data();
    void marginDragSelects();
    void autoScroll_data();
    void autoScroll();
    void revisionBars();
    void marginWheelZooms();
    void markerIconsPainted();
    void rightToLeftMargin();
};

// QtTest calls this before each test function and each data row. pieRadii() changes the shared
// pixel size, and several tests fill the clipboard, which would otherwise leave Paste enabled at
// the start of the next one.
void TestTextEdit::init()
{
    MainUI::setPixelSize(14);
    QApplication::clipboard()->clear();
}

// The inner radius is 5/7 of the pixel size with the fraction cut off, and in each row the outer
// one is five times the inner: 17 gives 12.14, so 12, and 60.
void TestTextEdit::pieRadii_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("outer");
    QTest::newRow("14") << 14 << 10 << 50;
    QTest::newRow("21") << 21 << 15 << 75;
    QTest::newRow("7") << 7 << 5 << 25;
    QTest::newRow("10 truncates") << 10 << 7 << 35;
    QTest::newRow("17 truncates") << 17 << 12 << 60;
}

void TestTextEdit::pieRadii()
{
    QFETCH(int, pixelSize);
    QFETCH(int, inner);
    QFETCH(int, outer);
    // The size is set before the editor is built, so that its menus are created with it. Both
    // menus must have the same radii.
    MainUI::setPixelSize(pixelSize);
    Editor e;
    QCOMPARE(int(e.root()->innerRadius()), inner);
    QCOMPARE(int(e.root()->outerRadius()), outer);
    QCOMPARE(int(e.edit()->innerRadius()), inner);
    QCOMPARE(int(e.edit()->outerRadius()), outer);
}

// Pins the menu's structure in a new, empty editor. Other tests address the items by these
// indexes, so a changed order breaks them too.
void TestTextEdit::pieItemsAtStart()
{
    Editor e;
    // Finds the menus by object name, which shows that the names and the parent relation can be
    // relied on from outside.
    QtPieMenu* root = e.findChild<QtPieMenu*>("Root menu");
    QCOMPARE(root, e.root());
    QCOMPARE(root->parent(), &e);
    QtPieMenu* edit = root->findChild<QtPieMenu*>("Edit menu");
    QCOMPARE(edit, e.edit());
    QVERIFY(root->firstItemCentered());
    QCOMPARE(root->count(), 4);
    // The submenu is itself the first item of the root menu, hence the cast to the item type.
    QCOMPARE(root->itemAt(0), static_cast<QtPieItem*>(edit));
    const QStringList rootTexts{"Edit", "Undo", "Paste", "Redo"};
    // There is no history and the clipboard is empty, so only the way into the submenu is enabled.
    const QList<bool> rootEnabled{true, false, false, false};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(root->itemText(i), rootTexts.at(i));
        QCOMPARE(root->isItemEnabled(i), rootEnabled.at(i));
    }
    const QStringList editTexts{"All", "Cut", "Del", "Copy"};
    // Cut and Copy weigh twice as much as All and Del. These values are exact as floats, so they
    // can be compared directly.
    const QList<float> weights{1.0f, 2.0f, 1.0f, 2.0f};
    const QList<bool> editEnabled{true, false, false, false};
    QCOMPARE(edit->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(edit->itemText(i), editTexts.at(i));
        QCOMPARE(edit->itemWeight(i), weights.at(i));
        QCOMPARE(edit->isItemEnabled(i), editEnabled.at(i));
    }
    QVERIFY(!e.document()->isUndoAvailable());
    QVERIFY(!e.document()->isRedoAvailable());
}

// Follows the items through typing, undo, selection and clipboard changes without opening the menu
// once. Root items 1, 2 and 3 are Undo, Paste and Redo; edit items 1 to 3 are Cut, Del and Copy.
void TestTextEdit::pieItemsFollowEditing()
{
    Editor e;
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QtPieMenu* root = e.root();
    QtPieMenu* edit = e.edit();

    QTest::keyClicks(e.viewport(), "abc");
    QVERIFY(root->isItemEnabled(1));
    QVERIFY(!root->isItemEnabled(3));
    // The three typed letters form one undo step. A single undo empties the history, so Undo is
    // off and Redo is on.
    e.undo();
    QVERIFY(root->isItemEnabled(3));
    QVERIFY(!root->isItemEnabled(1));
    e.redo();
    QVERIFY(root->isItemEnabled(1));

    e.selectAll();
    for (int i = 1; i < 4; ++i)
        QVERIFY(edit->isItemEnabled(i));
    QTextCursor c = e.textCursor();
    c.clearSelection();
    // textCursor() returns a copy. The selection in the editor changes only when the cursor is set
    // again.
    e.setTextCursor(c);
    for (int i = 1; i < 4; ++i)
        QVERIFY(!edit->isItemEnabled(i));

    // The clipboard enables Paste even while the editor has no focus.
    e.clearFocus();
    QVERIFY(!root->isItemEnabled(2));
    QApplication::clipboard()->setText("x");
    QVERIFY(root->isItemEnabled(2));
    QApplication::clipboard()->clear();
    QVERIFY(!root->isItemEnabled(2));
    // Text is put on the clipboard before the second editor exists, so that editor receives no
    // change signal for it.
    QApplication::clipboard()->setText("y");
    Editor late;
    QVERIFY2(late.root()->isItemEnabled(2), "construction reads the clipboard once");
}

// Goes through the menu with real clicks: right button in the text, then left button on an item.
// It covers Paste, Undo and the way through the submenu to All and Del.
void TestTextEdit::pieChoosesWithRealClicks()
{
    Editor e;
    e.resize(400, 300);
    e.setPlainText("hello world");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QApplication::clipboard()->setText("XY");
    QTextCursor c = e.textCursor();
    c.setPosition(5);
    e.setTextCursor(c);

    const QPoint at(100, 100);
    QTest::mouseClick(e.viewport(), Qt::RightButton, Qt::NoModifier, at);
    QVERIFY(e.root()->isVisible());
    QCOMPARE(e.root()->geometry().center(), e.viewport()->mapToGlobal(at));
    QCOMPARE(e.textCursor().position(), 5); // the right press is not passed on
    // Item 2 is Paste. The cursor is still at 5, so "XY" lands between "hello" and the blank.
    QTest::mouseClick(e.root(), Qt::LeftButton, Qt::NoModifier, e.root()->itemCenter(2));
    QVERIFY(!e.root()->isVisible());
    QCOMPARE(e.toPlainText(), QString("helloXY world"));

    // Undo through the menu goes to the document.
    QTest::mouseClick(e.viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseClick(e.root(), Qt::LeftButton, Qt::NoModifier, e.root()->itemCenter(1));
    QCOMPARE(e.toPlainText(), QString("hello world"));

    // Edit > All, then Edit > Del.
    QTest::mouseClick(e.viewport(), Qt::RightButton, Qt::NoModifier, at);
    // Item 0 does not act on the text; it opens the submenu, whose own item 0 is All.
    QTest::mouseClick(e.root(), Qt::LeftButton, Qt::NoModifier, e.root()->itemCenter(0));
    QVERIFY(e.edit()->isVisible());
    QTest::mouseClick(e.edit(), Qt::LeftButton, Qt::NoModifier, e.edit()->itemCenter(0));
    QVERIFY(!e.edit()->isVisible());
    QCOMPARE(e.textCursor().selectedText(), QString("hello world"));
    // The text selected in the previous round is still selected. Without it Del would be disabled.
    QTest::mouseClick(e.viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseClick(e.root(), Qt::LeftButton, Qt::NoModifier, e.root()->itemCenter(0));
    QTest::mouseClick(e.edit(), Qt::LeftButton, Qt::NoModifier, e.edit()->itemCenter(2));
    QCOMPARE(e.toPlainText(), QString());
}

// Covers the menu items the click test leaves out. In the Redo row the clipboard stays empty,
// because init() has cleared it.
void TestTextEdit::pieItemsCallTheirSlots_data()
{
    QTest::addColumn<int>("rootItem");
    QTest::addColumn<int>("editItem"); // -1: the root item itself is chosen
    QTest::addColumn<bool>("undoFirst");
    QTest::addColumn<QString>("expText");
    QTest::addColumn<QString>("expClipboard");
    QTest::newRow("Edit > Cut") << 0 << 1 << false << " world"
                                << "hello";
    QTest::newRow("Edit > Copy") << 0 << 3 << false << "hello world"
                                 << "hello";
    QTest::newRow("Redo") << 3 << -1 << true << "Xhello world"
                          << "";
}

void TestTextEdit::pieItemsCallTheirSlots()
{
    QFETCH(int, rootItem);
    QFETCH(int, editItem);
    QFETCH(bool, undoFirst);
    QFETCH(QString, expText);
    QFETCH(QString, expClipboard);
    Editor e;
    e.resize(400, 300);
    e.setPlainText("hello world");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    // Redo needs an undone step. An X is typed at the start and taken back, so choosing the item
    // must bring "Xhello world" back.
    if (undoFirst) {
        QTest::keyClick(e.viewport(), Qt::Key_Home);
        QTest::keyClicks(e.viewport(), "X");
        e.undo();
    }
    QTextCursor c = e.textCursor();
    c.setPosition(0);
    // Selects "hello", the text Cut and Copy work on. Moving the cursor does not touch the
    // history, so Redo stays available.
    c.setPosition(5, QTextCursor::KeepAnchor);
    e.setTextCursor(c);

    const QPoint at(100, 100);
    QTest::mouseClick(e.viewport(), Qt::RightButton, Qt::NoModifier, at);
    QVERIFY(e.root()->isItemEnabled(rootItem));
    QTest::mouseClick(e.root(), Qt::LeftButton, Qt::NoModifier, e.root()->itemCenter(rootItem));
    if (editItem >= 0) {
        QVERIFY(e.edit()->isVisible());
        QVERIFY(e.edit()->isItemEnabled(editItem));
        QTest::mouseClick(e.edit(), Qt::LeftButton, Qt::NoModifier, e.edit()->itemCenter(editItem));
    }
    QCOMPARE(e.toPlainText(), expText);
    QCOMPARE(QApplication::clipboard()->text(), expClipboard);
}

// Fixes the signals, slots and inheritance seen by the meta-object system. Code that connects or
// invokes by name depends on them, and the compiler does not check such names.
void TestTextEdit::metaObjects()
{
    auto ownMethods = [](const QMetaObject* mo) {
        // The array is indexed by QMetaMethod's access value, which runs from private over
        // protected to public. Its order must not change.
        static const char* const access[] = {"private", "protected", "public"};
        QStringList list;
        // Starting at methodOffset() leaves out what the base classes declare.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            list << QStringLiteral("%1 %2 %3")
                        .arg(m.methodType() == QMetaMethod::Signal ? "signal" : "slot")
                        .arg(access[m.access()])
                        .arg(QString::fromLatin1(m.methodSignature()));
        }
        return list;
    };
    const QMetaObject* mo = &TextEdit::staticMetaObject;
    QCOMPARE(mo->className(), "TextEdit");
    QCOMPARE(mo->superClass(), &ZoomPlainTextEdit::staticMetaObject);
    // The list is compared in order, so it follows the declarations, signals first. A new, renamed
    // or moved signal or slot needs the same change here.
    const QStringList expected{
        "signal public breakpointToggled(int,bool)",
        "signal public ctrlFPressed()",
        "signal public ctrlHPressed()",
        "signal public functionKey3Pressed()",
        "signal public functionKey2Pressed()",
        "signal public functionShiftKey3Pressed()",
        "signal public functionShiftKey2Pressed()",
        "signal public focusLost()",
        "signal public focusGained()",
        "slot public setTabSettings(TabSettings)",
        "slot public format()",
        "slot protected slotUpdateExtraAreaWidth()",
        "slot protected slotModificationChanged(bool)",
        "slot protected slotUpdateRequest(QRect,int)",
        "slot protected slotCursorPositionChanged()",
        "slot protected setUndoAvailable(bool)",
        "slot protected setRedoAvailable(bool)",
        "slot protected setCopyAvailable(bool)",
        "slot protected setPasteAvailable()",
        "slot protected del()",
        "slot public slotToggleBookmark()",
        "slot public slotToggleBreakpoint()",
        "slot public slotTogglePendingBreakpoint()",
        "slot public slotToggleBlockVisible()",
        "slot public slotSetExecutionBlock()",
        "slot private matchParentheses()",
    };
    QCOMPARE(ownMethods(mo), expected);
    // If count and offset are equal, the class adds no property of its own.
    QCOMPARE(mo->propertyCount(), mo->propertyOffset());

    const QMetaObject* script = &ScriptEdit::staticMetaObject;
    QCOMPARE(script->className(), "ScriptEdit");
    QCOMPARE(script->superClass(), mo);
    QCOMPARE(ownMethods(script), QStringList());
    QCOMPARE(script->propertyCount(), script->propertyOffset());

    const QMetaObject* layout = &TextEditDocumentLayout::staticMetaObject;
    QCOMPARE(layout->className(), "TextEditDocumentLayout");
    QCOMPARE(layout->superClass(), &QPlainTextDocumentLayout::staticMetaObject);
    QCOMPARE(ownMethods(layout), QStringList());

    // The margin has no meta-object of its own.
    Editor e;
    // Getting QWidget's own meta-object back means the margin class declares no Q_OBJECT. It
    // therefore cannot have signals or slots of its own.
    QCOMPARE(e.margin()->metaObject(), &QWidget::staticMetaObject);
    QVERIFY(e.margin()->autoFillBackground());
    // Without mouse tracking a widget receives moves only while a button is down, and the pointer
    // shapes could not follow plain hovering.
    QVERIFY(e.margin()->hasMouseTracking());
    QVERIFY(e.viewport()->hasMouseTracking());
    QCOMPARE(e.layout()->parent(), e.document());
}

// Prepares everything that would normally enable the items: a typed letter for Undo, a filled
// clipboard for Paste and a selection for Cut and Del. If they are disabled all the same, the
// read-only state is the reason.
void TestTextEdit::readOnlyMenuAndKeys()
{
    Editor e;
    e.setPlainText("a\nb");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QTest::keyClick(e.viewport(), Qt::Key_End);
    QTest::keyClicks(e.viewport(), "x");
    QApplication::clipboard()->setText("clip");
    e.selectAll();
    e.setReadOnly(true);
    QTest::mouseClick(e.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QVERIFY(e.root()->isVisible());
    QVERIFY(!e.root()->isItemEnabled(1)); // Undo
    QVERIFY(!e.root()->isItemEnabled(2)); // Paste
    QVERIFY(!e.edit()->isItemEnabled(1)); // Cut
    QVERIFY(!e.edit()->isItemEnabled(2)); // Del
    QVERIFY(e.edit()->isItemEnabled(3));  // Copy changes nothing
    // Clicks the disabled Paste item. The text compared below must not contain the clipboard's
    // content.
    QTest::mouseClick(e.root(), Qt::LeftButton, Qt::NoModifier, e.root()->itemCenter(2));
    QTest::keyClick(e.root(), Qt::Key_Escape);
    QCOMPARE(e.toPlainText(), QString("ax\nb"));

    const QString before = e.toPlainText();
    QTest::keyClick(e.viewport(), Qt::Key_Tab);
    QTest::keyClick(e.viewport(), Qt::Key_Backtab);
    QTest::keyClick(e.viewport(), Qt::Key_Return);
    QTest::keyClick(e.viewport(), Qt::Key_BraceLeft, Qt::NoModifier);
    QTest::keyClicks(e.viewport(), "}");
    // del() is a protected slot, so the test calls it by name through the meta-object.
    QMetaObject::invokeMethod(&e, "del");
    e.format();
    QCOMPARE(e.toPlainText(), before);
    // Return, the braces and format() can all reach the indentation hook. In a read-only editor
    // they must stop before it.
    QVERIFY(e.indentCalls.isEmpty());
    e.setReadOnly(false);
    QTest::mouseClick(e.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // The history and the clipboard are unchanged, so both items are enabled again once the editor
    // can be edited.
    QVERIFY(e.root()->isItemEnabled(1));
    QVERIFY(e.root()->isItemEnabled(2));
    QTest::keyClick(e.root(), Qt::Key_Escape);
}

// Each row gives text, anchor and position before the key and the same three after it. The last
// column lists hook calls: "1:125" is block 1 with the code of the closing brace, 123 stands for
// the opening one and 0 for a call without a character.
void TestTextEdit::keys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("expText");
    QTest::addColumn<int>("expAnchor");
    QTest::addColumn<int>("expPosition");
    QTest::addColumn<QStringList>("expSignals");
    QTest::addColumn<QStringList>("expIndent");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const QString lines = "l1\nl2\nl3\nl4\n";
    // Tab inserts a full step of four blanks wherever the cursor stands. It does not fill up to
    // the next tab stop, which from column 1 would take only three.
    QTest::newRow("tab inserts spaces") << "ab" << 1 << 1 << int(Qt::Key_Tab) << none << "\t"
                                        << "a    b" << 5 << 5 << QStringList() << QStringList();
    QTest::newRow("tab over lines 2-3, end at line 4 start")
        << lines << 3 << 9 << int(Qt::Key_Tab) << none << "\t"
        << "l1\n    l2\n    l3\nl4\n"
        << 3 << 17 << QStringList() << QStringList();
    // The direction of the selection is kept. The anchor moves from 8 to 16, while the position
    // goes to the start of its line, 3, so that the first line is covered whole.
    QTest::newRow("tab, backwards selection") << lines << 8 << 4 << int(Qt::Key_Tab) << none << "\t"
                                              << "l1\n    l2\n    l3\nl4\n"
                                              << 16 << 3 << QStringList() << QStringList();
    // Only full steps are removed, so two blanks stay. The line is still selected from its start
    // up to the cursor.
    QTest::newRow("backtab two spaces removes nothing")
        << "  x" << 3 << 3 << int(Qt::Key_Backtab) << shift << ""
        << "  x" << 0 << 3 << QStringList() << QStringList();
    QTest::newRow("backtab one step") << "      x" << 7 << 7 << int(Qt::Key_Backtab) << shift << ""
                                      << "  x" << 0 << 3 << QStringList() << QStringList();
    // The middle line has less than one step and stays as it is. The other two lose 4 characters
    // each, which moves the end from 14 to 6.
    QTest::newRow("backtab selection")
        << "    a\n  b\n    c" << 2 << 14 << int(Qt::Key_Backtab) << shift << ""
        << "a\n  b\nc" << 0 << 6 << QStringList() << QStringList();
    QTest::newRow("home to first word") << "   foo" << 6 << 6 << int(Qt::Key_Home) << none << ""
                                        << "   foo" << 3 << 3 << QStringList() << QStringList();
    // At the first word already, Home goes on to column 0, so repeated presses reach both places.
    QTest::newRow("second home to line start")
        << "   foo" << 3 << 3 << int(Qt::Key_Home) << none << ""
        << "   foo" << 0 << 0 << QStringList() << QStringList();
    // A tab character is not skipped as leading blank, so the first stop is already the start of
    // the line.
    QTest::newRow("home stops at a tab") << "\tfoo" << 4 << 4 << int(Qt::Key_Home) << none << ""
                                         << "\tfoo" << 0 << 0 << QStringList() << QStringList();
    // toPlainText shows the no-break space as a plain one.
    QTest::newRow("home skips no-break space")
        << QString(QChar(0xa0)) + " x" << 3 << 3 << int(Qt::Key_Home) << none << ""
        << QString("  x") << 2 << 2 << QStringList() << QStringList();
    // The second line starts at 2 and its first word at 5. Only the position moves there; the
    // anchor stays at 8.
    QTest::newRow("shift home keeps anchor")
        << "a\n   foo" << 8 << 8 << int(Qt::Key_Home) << shift << ""
        << "a\n   foo" << 8 << 5 << QStringList() << QStringList();
    QTest::newRow("ctrl home is start of document")
        << "a\n   foo" << 8 << 8 << int(Qt::Key_Home) << ctrl << ""
        << "a\n   foo" << 0 << 0 << QStringList() << QStringList();
    QTest::newRow("ctrl shift home selects to start of document")
        << "a\n   foo" << 8 << 8 << int(Qt::Key_Home) << (ctrl | shift) << ""
        << "a\n   foo" << 8 << 0 << QStringList() << QStringList();
    QTest::newRow("left collapses to start")
        << "abcdef" << 1 << 4 << int(Qt::Key_Left) << none << ""
        << "abcdef" << 1 << 1 << QStringList() << QStringList();
    // The cursor goes to the selection's right end, 4, although the position was at the left end.
    // A plain step to the right would give 2.
    QTest::newRow("right collapses to end")
        << "abcdef" << 4 << 1 << int(Qt::Key_Right) << none << ""
        << "abcdef" << 4 << 4 << QStringList() << QStringList();
    QTest::newRow("left without selection") << "abcdef" << 3 << 3 << int(Qt::Key_Left) << none << ""
                                            << "abcdef" << 2 << 2 << QStringList() << QStringList();
    QTest::newRow("shift left extends") << "abcdef" << 1 << 4 << int(Qt::Key_Left) << shift << ""
                                        << "abcdef" << 1 << 3 << QStringList() << QStringList();
    // Text stands before the brace, so the hook is not called and the line keeps its indentation.
    QTest::newRow("brace after text")
        << "if (a) " << 7 << 7 << int(Qt::Key_BraceLeft) << none << "{"
        << "if (a) {" << 8 << 8 << QStringList() << QStringList();
    // The brace is the first visible character of its line, which is when the hook is asked to
    // indent the line.
    QTest::newRow("closing brace on blank line")
        << "x\n    " << 6 << 6 << int(Qt::Key_BraceRight) << none << "}"
        << "x\n    }" << 7 << 7 << QStringList() << QStringList{"1:125"};
    // The selection is removed before the line is judged. What remains is blank, so the hook is
    // called for block 0.
    QTest::newRow("brace replaces selection")
        << "abc" << 0 << 3 << int(Qt::Key_BraceLeft) << none << "{"
        << "{" << 1 << 1 << QStringList() << QStringList{"0:123"};
    // The hook is called for the new line, block 1, and not for the one that was split.
    QTest::newRow("return calls the hook")
        << "ab" << 1 << 1 << int(Qt::Key_Return) << none << "\r"
        << "a\nb" << 2 << 2 << QStringList() << QStringList{"1:0"};
    QTest::newRow("enter replaces selection")
        << "abcd" << 1 << 3 << int(Qt::Key_Enter) << none << "\r"
        << "a\nd" << 2 << 2 << QStringList() << QStringList{"1:0"};
    QTest::newRow("ctrl f") << "ab" << 1 << 1 << int(Qt::Key_F) << ctrl << ""
                            << "ab" << 1 << 1 << QStringList{"ctrlF"} << QStringList();
    // The modifiers must match exactly: an additional Shift makes it another shortcut, and no
    // signal is sent.
    QTest::newRow("ctrl shift f is not ctrl f")
        << "ab" << 1 << 1 << int(Qt::Key_F) << (ctrl | shift) << ""
        << "ab" << 1 << 1 << QStringList() << QStringList();
    QTest::newRow("ctrl h") << "ab" << 1 << 1 << int(Qt::Key_H) << ctrl << ""
                            << "ab" << 1 << 1 << QStringList{"ctrlH"} << QStringList();
    QTest::newRow("plain f types") << "ab" << 1 << 1 << int(Qt::Key_F) << none << "f"
                                   << "afb" << 2 << 2 << QStringList() << QStringList();
    QTest::newRow("f2") << "ab" << 1 << 1 << int(Qt::Key_F2) << none << ""
                        << "ab" << 1 << 1 << QStringList{"F2"} << QStringList();
    // Shift does not select another signal here; the same one as for plain F3 is recorded.
    QTest::newRow("shift f3") << "ab" << 1 << 1 << int(Qt::Key_F3) << shift << ""
                              << "ab" << 1 << 1 << QStringList{"F3"} << QStringList();
    QTest::newRow("delete") << "ab" << 0 << 0 << int(Qt::Key_Delete) << none << ""
                            << "b" << 0 << 0 << QStringList() << QStringList();
}

// Sends one key press to the viewport and compares text, selection, signals and hook calls
// together. A key that does something extra therefore fails as well.
void TestTextEdit::keys()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, keyText);
    QFETCH(QString, expText);
    QFETCH(int, expAnchor);
    QFETCH(int, expPosition);
    QFETCH(QStringList, expSignals);
    QFETCH(QStringList, expIndent);

    Editor e;
    e.setPlainText(text);
    // Read back from the editor instead of taken from the row, because toPlainText() turns a
    // no-break space into a plain one. Comparing with the raw text would take that for an edit.
    const QString original = e.toPlainText();
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QTextCursor c = e.textCursor();
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    e.setTextCursor(c);
    QObject context;
    QStringList* names = recordSignals(&e, &context);

    // The event is built by hand so that the row decides its text. Keys without text, such as
    // Home, must not insert anything.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), keyText);
    QApplication::sendEvent(e.viewport(), &press);

    QCOMPARE(e.toPlainText(), expText);
    QCOMPARE(e.textCursor().anchor(), expAnchor);
    QCOMPARE(e.textCursor().position(), expPosition);
    QCOMPARE(*names, expSignals);
    QCOMPARE(e.indentCalls, expIndent);
    // Every editing key is one undo step.
    if (expText != original) {
        // A single undo must restore everything, also when the key first removed a selection or
        // changed several lines.
        e.document()->undo();
        QCOMPARE(e.toPlainText(), original);
    }
}

// The first four columns are the settings, the rest has the same meaning as in keys_data(). Each
// setting is switched off in at least one row, and the step is also tried with two blanks.
void TestTextEdit::tabSettings_data()
{
    QTest::addColumn<bool>("spacesForTabs");
    QTest::addColumn<bool>("autoIndent");
    QTest::addColumn<bool>("indentSelection");
    QTest::addColumn<int>("indentSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expText");
    QTest::addColumn<int>("expAnchor");
    QTest::addColumn<int>("expPosition");
    QTest::addColumn<QStringList>("expIndent");

    const int tab = Qt::Key_Tab;
    const int backtab = Qt::Key_Backtab;
    const int ret = Qt::Key_Return;
    // With blanks for tabs switched off, the key is handled by the base class, which inserts a
    // real tab character.
    QTest::newRow("tab left to the base editor")
        << false << true << true << 4 << "ab" << 1 << 1 << tab << "a\tb" << 2 << 2 << QStringList();
    QTest::newRow("two-space steps")
        << true << true << true << 2 << "ab" << 1 << 1 << tab << "a  b" << 3 << 3 << QStringList();
    QTest::newRow("two-space lines") << true << true << true << 2 << "a\nb\nc" << 0 << 3 << tab
                                     << "  a\n  b\nc" << 0 << 7 << QStringList();
    QTest::newRow("two-space backtab") << true << true << true << 2 << "    x" << 5 << 5 << backtab
                                       << "  x" << 0 << 3 << QStringList();
    // Without indenting of selections, Tab acts like typed text: characters 0 to 3 are replaced by
    // four blanks and only the "2" is left behind them.
    QTest::newRow("tab replaces the selection without line indenting")
        << true << true << false << 4 << "l1\nl2" << 0 << 4 << tab << "    2" << 4 << 4
        << QStringList();
    // The same setting also leaves Backtab to the base class, and neither text nor cursor changes.
    QTest::newRow("backtab left to the base editor")
        << true << true << false << 4 << "    x" << 5 << 5 << backtab << "    x" << 5 << 5
        << QStringList();
    QTest::newRow("return without the hook")
        << true << false << true << 4 << "ab" << 1 << 1 << ret << "a\nb" << 2 << 2 << QStringList();
    QTest::newRow("return with the hook") << true << true << true << 4 << "ab" << 1 << 1 << ret
                                          << "a\nb" << 2 << 2 << QStringList{"1:0"};
}

// Checks the defaults first, then applies the row's settings before the text is set and the key is
// sent.
void TestTextEdit::tabSettings()
{
    QFETCH(bool, spacesForTabs);
    QFETCH(bool, autoIndent);
    QFETCH(bool, indentSelection);
    QFETCH(int, indentSize);
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(QString, expText);
    QFETCH(int, expAnchor);
    QFETCH(int, expPosition);
    QFETCH(QStringList, expIndent);

    Editor e;
    const TabSettings defaults = e.settings();
    QVERIFY(defaults.spacesForTabs && defaults.autoIndent && defaults.indentSelection);
    QCOMPARE(defaults.indentSize, 4);
    TabSettings settings;
    settings.spacesForTabs = spacesForTabs;
    settings.autoIndent = autoIndent;
    settings.indentSelection = indentSelection;
    settings.indentSize = indentSize;
    // Through the meta-object: setTabSettings is a slot.
    QVERIFY(QMetaObject::invokeMethod(&e, "setTabSettings", Q_ARG(TabSettings, settings)));
    QCOMPARE(e.settings().indentSize, indentSize);
    e.setPlainText(text);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.setFocus();
    QTextCursor c = e.textCursor();
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    e.setTextCursor(c);
    // The base class inserts the text carried by the event, so it has to fit the key. Without "\t"
    // the row with the real tab would insert nothing.
    const QString keyText = key == Qt::Key_Tab ? "\t" : key == Qt::Key_Return ? "\r" : "";
    // Shift with Tab arrives as Key_Backtab with the Shift modifier still set, and the event is
    // built the same way.
    const Qt::KeyboardModifiers mods = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key, mods, keyText);
    QApplication::sendEvent(e.viewport(), &press);
    QCOMPARE(e.toPlainText(), expText);
    QCOMPARE(e.textCursor().anchor(), expAnchor);
    QCOMPARE(e.textCursor().position(), expPosition);
    QCOMPARE(e.indentCalls, expIndent);
}

// format() calls the hook once for each line the selection touches, with 0 as the character. In
// this text the lines start at 0, 2, 4 and 6, and the text ends at 7.
void TestTextEdit::formatSelection()
{
    Editor e;
    e.setPlainText("a\nb\nc\nd");
    QTextCursor c = e.textCursor();
    c.setPosition(2);
    e.setTextCursor(c);
    e.format();
    QVERIFY2(e.indentCalls.isEmpty(), "no selection, nothing to format");

    c.setPosition(3);
    c.setPosition(5, QTextCursor::KeepAnchor); // from inside line 1 into line 2
    e.setTextCursor(c);
    e.format();
    QCOMPARE(e.indentCalls, (QStringList{"1:0", "2:0"}));
    QCOMPARE(e.textCursor().selectionStart(), 3);
    QCOMPARE(e.textCursor().selectionEnd(), 6);

    e.indentCalls.clear();
    c.setPosition(5);
    c.setPosition(7, QTextCursor::KeepAnchor); // up to the end of the last line
    e.setTextCursor(c);
    e.format();
    QCOMPARE(e.indentCalls, (QStringList{"2:0", "3:0"}));
    // The last line has no following line to extend to, so the selection ends with the text.
    QCOMPARE(e.textCursor().selectionEnd(), 7);
}

// Uses two editors in one window, because focus has to go somewhere else for a loss to happen. The
// window owns both and deletes them.
void TestTextEdit::currentLineAndFocusSignals()
{
    QWidget window;
    auto* e = new Editor(&window);
    auto* other = new Editor(&window);
    other->move(0, 200);
    e->setPlainText("one\ntwo");
    window.show();
    // Focus changes take effect only in an active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QList<QTextEdit::ExtraSelection> sel = e->extraSelections();
    QCOMPARE(sel.size(), 1);
    QCOMPARE(sel.at(0).format.background().color(), mix(e->palette()));
    QVERIFY(sel.at(0).format.property(QTextFormat::FullWidthSelection).toBool());
    // The cursor holds no text. The full-width property is what paints the whole line.
    QVERIFY(!sel.at(0).cursor.hasSelection());

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // The spies are created only once the other editor has the focus, so the focus given while the
    // window opened is not counted.
    QSignalSpy gained(e, &TextEdit::focusGained);
    QSignalSpy lost(e, &TextEdit::focusLost);
    e->setFocus();
    QTRY_COMPARE(gained.count(), 1);
    QVERIFY(e->hasFocus());
    other->setFocus();
    QTRY_COMPARE(lost.count(), 1);
    QCOMPARE(gained.count(), 1);
}

// Gives the number of digits that must fit for a line count. An empty document still has one line
// and needs one digit.
void TestTextEdit::marginWidth_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("digits");
    QTest::newRow("empty document") << 0 << 1;
    QTest::newRow("9 lines") << 9 << 1;
    QTest::newRow("10 lines") << 10 << 2;
    QTest::newRow("120 lines") << 120 << 3;
    QTest::newRow("1000 lines") << 1000 << 4;
}

// Checks that the computed width, the real margin, its size hint and the viewport's position all
// agree, first without markers and then with two on one line.
void TestTextEdit::marginWidth()
{
    QFETCH(int, lines);
    QFETCH(int, digits);
    Editor e;
    e.resize(400, 300);
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QString::number(i);
    e.setPlainText(text.join('\n'));
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    const QFontMetrics fm(e.font());
    const int ls = fm.lineSpacing();
    // One line spacing for the markers, one for the fold column, the digits, and 4 pixels more.
    // With a spacing of 16 and digits 8 wide, 120 lines need 16 + 16 + 3 * 8 + 4 = 60.
    const int expected = ls + ls + digits * fm.horizontalAdvance('9') + 4;
    int markWidth = -1;
    QCOMPARE(e.extraAreaWidth(&markWidth), expected);
    QCOMPARE(markWidth, ls);
    QTRY_COMPARE(e.margin()->width(), expected);
    QCOMPARE(e.viewport()->geometry().left(), e.contentsRect().left() + expected);
    QCOMPARE(e.margin()->sizeHint(), QSize(expected, 0));

    // A line with two markers widens the marker column by a third of a line.
    e.setBookmark(0, true, false);
    e.setBreakpoint(0, true, true);
    // The third is an integer division, so a spacing of 16 adds 5. The widened marker column
    // pushes the rest to the right.
    QCOMPARE(e.extraAreaWidth(&markWidth), expected + ls / 3);
    QCOMPARE(markWidth, ls + ls / 3);
    QTRY_COMPARE(e.margin()->width(), expected + ls / 3);
}

void TestTextEdit::markers_data()
{
    // Operations: "b" bookmark, "k" breakpoint, "p" pending breakpoint; "+" on, "-" off;
    // then the line number (0-based).
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QList<int>>("counts"); // doubleMarkCount after each operation
    QTest::addColumn<QStringList>("expSignals");
    QTest::addColumn<QString>("finalMarks"); // marks of line 2: b, k, p or '-'

    // A bookmark and a pending breakpoint may share a line, and this counts as one double mark
    // until either of them goes.
    QTest::newRow("bookmark, pending, pending off")
        << QStringList{"b+2", "p+2", "p-2"} << QList<int>{0, 1, 0} << QStringList() << "b";
    // Setting a state the line already has sends nothing, so four calls give two signals.
    QTest::newRow("breakpoint twice emits once")
        << QStringList{"k+2", "k+2", "k-2", "k-2"} << QList<int>{0, 0, 0, 0}
        << QStringList{"bp3:1", "bp3:0"} << "-";
    // A line is either a breakpoint or a pending one. Changing to pending switches the breakpoint
    // off, which is announced, while pending marks send no signal of their own.
    QTest::newRow("pending replaces breakpoint")
        << QStringList{"k+2", "p+2"} << QList<int>{0, 0} << QStringList{"bp3:1", "bp3:0"} << "p";
    QTest::newRow("breakpoint replaces pending")
        << QStringList{"p+2", "k+2"} << QList<int>{0, 0} << QStringList{"bp3:1"} << "k";
    // With the bookmark in place, replacing one kind of breakpoint by the other leaves two marks
    // on the line. The count has to stay 1 and must not be raised again.
    QTest::newRow("double mark survives a switch")
        << QStringList{"b+2", "k+2", "p+2", "b-2"} << QList<int>{0, 1, 1, 0}
        << QStringList{"bp3:1", "bp3:0"} << "p";
    QTest::newRow("bookmark after breakpoint")
        << QStringList{"k+2", "b+2", "k-2"} << QList<int>{0, 1, 0} << QStringList{"bp3:1", "bp3:0"}
        << "b";
    // The count is of lines, not of marks: both lines have two marks at the fourth step, and
    // removing one of them brings it back to 1.
    QTest::newRow("two lines count apart")
        << QStringList{"b+1", "k+1", "b+2", "p+2", "k-1"} << QList<int>{0, 1, 1, 2, 1}
        << QStringList{"bp2:1", "bp2:0"} << "bp";
    // The text has four lines, so 9 is beyond the end and "b+-1" asks for line -1. Both are
    // ignored.
    QTest::newRow("no such line") << QStringList{"k+9", "b+-1"} << QList<int>{0, 0} << QStringList()
                                  << "-";
    // Switching off a mark that was never set must not attach data to the line. "none" asks for
    // that, while "-" allows data without marks.
    QTest::newRow("off without data creates nothing")
        << QStringList{"b-2", "p-2"} << QList<int>{0, 0} << QStringList() << "none";
}

// Runs the operations one after another and compares the count after each, because a wrong count
// in between could cancel out by the end.
void TestTextEdit::markers()
{
    QFETCH(QStringList, ops);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, expSignals);
    QFETCH(QString, finalMarks);
    Editor e;
    e.setPlainText("a\nb\nc\nd");
    QObject context;
    QStringList* names = recordSignals(&e, &context);
    for (int i = 0; i < ops.size(); ++i) {
        // The first character is the kind and the second the direction; everything after them is
        // the line, including a minus sign.
        const QString op = ops.at(i);
        const bool on = op.at(1) == '+';
        const int line = op.mid(2).toInt();
        if (op.at(0) == 'b')
            e.setBookmark(line, on, true);
        else if (op.at(0) == 'k')
            e.setBreakpoint(line, on, true);
        else
            e.setPendingBreakpoint(line, on, true);
        QCOMPARE(e.layout()->doubleMarkCount, counts.at(i));
    }
    QCOMPARE(*names, expSignals);
    // The marker column is a third of a line wider only while a double-marked line exists.
    const int ls = e.lineSpacing();
    int markWidth = 0;
    e.extraAreaWidth(&markWidth);
    // The width follows the final count, so the column must become narrow again when the last
    // double mark has gone.
    QCOMPARE(markWidth, ls + (counts.last() != 0 ? ls / 3 : 0));
    EditorBlockData* data = EditorBlockData::find(e.block(2));
    if (finalMarks == "none") {
        QVERIFY(!data);
        return;
    }
    QString marks;
    if (data && data->bookmark)
        marks += 'b';
    if (data && data->breakpoint)
        marks += 'k';
    if (data && data->pendingBreakpoint)
        marks += 'p';
    QCOMPARE(marks.isEmpty() ? QString("-") : marks, finalMarks);
    // Holds for each row, whichever marks it expects: the two kinds of breakpoint are never set
    // together.
    QVERIFY(!(data && data->breakpoint && data->pendingBreakpoint));
}

// Calls the slots, which work on the cursor's line, in an order that also passes through the
// change from breakpoint to pending. Of the five toggles only that breakpoint going on and off is
// announced.
void TestTextEdit::toggleSlotsAndExecutionLine()
{
    Editor e;
    e.setPlainText("a\nb\nc\nd");
    QObject context;
    QStringList* names = recordSignals(&e, &context);
    QTextCursor c(e.block(1));
    e.setTextCursor(c);
    e.slotToggleBreakpoint();
    e.slotToggleBookmark();
    QCOMPARE(e.layout()->doubleMarkCount, 1);
    e.slotTogglePendingBreakpoint();
    e.slotTogglePendingBreakpoint();
    e.slotToggleBookmark();
    QCOMPARE(*names, (QStringList{"bp2:1", "bp2:0"}));
    QCOMPARE(e.layout()->doubleMarkCount, 0);
    EditorBlockData* data = EditorBlockData::find(e.block(1));
    // The data object stays attached after the last mark has gone; only its flags are cleared.
    QVERIFY(data && !data->bookmark && !data->breakpoint && !data->pendingBreakpoint);

    e.setExecutionBlock(3);
    QCOMPARE(e.layout()->executionBlock, 3);
    // Setting an execution line also moves the cursor there, without selecting anything.
    QCOMPARE(e.textCursor().position(), e.block(3).position());
    QVERIFY(!e.textCursor().hasSelection());
    e.setExecutionBlock(-1);
    QCOMPARE(e.layout()->executionBlock, -1);
    // -1 removes the marker and leaves the cursor where it was.
    QCOMPARE(e.textCursor().blockNumber(), 3);
    e.setTextCursor(QTextCursor(e.block(2)));
    e.slotSetExecutionBlock();
    QCOMPARE(e.layout()->executionBlock, 2);
}

// A breakpoint is toggled by a press and a release of the left button on the same line. The x
// position 2 is inside the marker column, while lineSpacing() + 3 is beyond it among the numbers,
// as long as no line has two marks.
void TestTextEdit::marginPressToggles()
{
    Editor e;
    e.resize(400, 300);
    e.setPlainText("a\nb\nc\nd\ne");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QObject context;
    QStringList* names = recordSignals(&e, &context);
    QWidget* m = e.margin();

    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, QPoint(2, e.lineMiddle(2)));
    QCOMPARE(*names, QStringList{"bp3:1"});
    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, QPoint(2, e.lineMiddle(2)));
    QCOMPARE(*names, (QStringList{"bp3:1", "bp3:0"}));

    // Press on one line, release on another: nothing.
    QTest::mousePress(m, Qt::LeftButton, Qt::NoModifier, QPoint(2, e.lineMiddle(0)));
    QTest::mouseRelease(m, Qt::LeftButton, Qt::NoModifier, QPoint(2, e.lineMiddle(3)));
    QCOMPARE(names->size(), 2);
    // The right button does nothing in the margin.
    QTest::mouseClick(m, Qt::RightButton, Qt::NoModifier, QPoint(2, e.lineMiddle(1)));
    // The list still has its two entries, so neither the drag between lines nor the right button
    // has toggled anything.
    QCOMPARE(names->size(), 2);

    // Hovering the marker column shows the pointing hand, the numbers the arrow.
    sendMouse(m, QEvent::MouseMove, QPoint(2, e.lineMiddle(1)), Qt::NoButton, Qt::NoButton);
    QCOMPARE(m->cursor().shape(), Qt::PointingHandCursor);
    sendMouse(m, QEvent::MouseMove, QPoint(e.lineSpacing() + 3, e.lineMiddle(1)), Qt::NoButton,
              Qt::NoButton);
    QCOMPARE(m->cursor().shape(), Qt::ArrowCursor);

    // A click in the number column selects the whole line.
    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier,
                      QPoint(e.lineSpacing() + 3, e.lineMiddle(1)));
    QCOMPARE(e.textCursor().selectionStart(), 2);
    QCOMPARE(e.textCursor().selectionEnd(), 4);
    QCOMPARE(e.textCursor().selectedText(), QString("b\u2029"));
    QCOMPARE(names->size(), 2);
}

// Qt delivers the second press of a fast pair as a double-click event. If the margin ignored that
// event, the second of two quick clicks would be lost and the breakpoint would stay set.
void TestTextEdit::marginDoubleClickTogglesTwice()
{
    Editor e;
    e.resize(400, 300);
    e.setPlainText("a\nb\nc\nd\ne");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QObject context;
    QStringList* names = recordSignals(&e, &context);
    QWidget* m = e.margin();
    const QPoint at(2, e.lineMiddle(3));
    // The window system's sequence: press, release, double-click, release.
    sendMouse(m, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(m, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    sendMouse(m, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(m, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(*names, (QStringList{"bp4:1", "bp4:0"}));
    EditorBlockData* data = EditorBlockData::find(e.block(3));
    QVERIFY(data && !data->breakpoint);
}

// Expected values are block numbers that stand for the start of that block.
void TestTextEdit::marginDragSelects_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("expAnchor");   // block number; its start
    QTest::addColumn<int>("expPosition"); // block number; its start
    QTest::newRow("line 5 down to line 8") << 4 << 7 << 4 << 7;
    // Dragging up moves the anchor to the start of the line after the pressed one. The pressed
    // line itself stays selected in this way.
    QTest::newRow("line 5 up to line 2") << 4 << 1 << 5 << 1;
    // Back on the pressed line the selection is just that line, from its own start to the start of
    // the next.
    QTest::newRow("back on the anchor line") << 4 << 4 << 4 << 5;
}

void TestTextEdit::marginDragSelects()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, expAnchor);
    QFETCH(int, expPosition);
    Editor e;
    e.resize(400, 400);
    e.setPlainText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QWidget* m = e.margin();
    const int x = e.lineSpacing() + 3;
    sendMouse(m, QEvent::MouseButtonPress, QPoint(x, e.lineMiddle(from)), Qt::LeftButton,
              Qt::LeftButton);
    // A move names no changed button but reports the left one as held, and that makes it a drag.
    sendMouse(m, QEvent::MouseMove, QPoint(x, e.lineMiddle(to)), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(e.textCursor().anchor(), e.block(expAnchor).position());
    QCOMPARE(e.textCursor().position(), e.block(expPosition).position());
    // The pointer is still within the margin's height, so there is no reason to scroll.
    QVERIFY(!e.autoScrolling());
    sendMouse(m, QEvent::MouseButtonRelease, QPoint(x, e.lineMiddle(to)), Qt::LeftButton,
              Qt::NoButton);
    QCOMPARE(e.textCursor().anchor(), e.block(expAnchor).position());
    QCOMPARE(e.textCursor().position(), e.block(expPosition).position());
    // The drag is over: a later move does not select.
    sendMouse(m, QEvent::MouseMove, QPoint(x, e.lineMiddle(0)), Qt::NoButton, Qt::LeftButton);
    // The left button is reported as held here too, so the release, and not the button state, must
    // have ended the drag.
    QCOMPARE(e.textCursor().position(), e.block(expPosition).position());
}

// The rows fit 4900 / (d * d) in whole numbers, with d taken as at least 7: 14 pixels give 25 ms
// and 70 give 1, while 71 falls to 0. The minimum of 7 caps the interval at 100 ms, which is why 3
// and 7 pixels agree.
void TestTextEdit::autoScroll_data()
{
    QTest::addColumn<int>("beyond"); // pixels beyond the margin's bottom edge (<0: above the top)
    QTest::addColumn<int>("interval");
    QTest::newRow("3 below") << 3 << 100;
    QTest::newRow("7 below") << 7 << 100;
    QTest::newRow("14 below") << 14 << 25;
    QTest::newRow("70 below") << 70 << 1;
    QTest::newRow("71 below") << 71 << 0;
    QTest::newRow("14 above") << -14 << 25;
}

// Starts a drag in the number column, leaves the margin and fires the timer's tick by hand, so
// that the result does not depend on timing. The tick reads the real pointer position, which is
// why the pointer is moved as well.
void TestTextEdit::autoScroll()
{
    QFETCH(int, beyond);
    QFETCH(int, interval);
    Editor e;
    e.resize(300, 200);
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QString::number(i);
    e.setPlainText(lines.join('\n'));
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QWidget* m = e.margin();
    QScrollBar* bar = e.verticalScrollBar();
    if (beyond < 0)
        bar->setValue(100);
    const int start = bar->value();
    const int x = e.lineSpacing() + 3;
    // Two lines below the first visible one, so the pressed line is on screen whether the view
    // starts at 0 or at 100.
    const int anchorLine = start + 2;
    sendMouse(m, QEvent::MouseButtonPress, QPoint(x, e.lineMiddle(anchorLine)), Qt::LeftButton,
              Qt::LeftButton);
    const QPoint outside(x, beyond > 0 ? m->height() + 20 : -20);
    sendMouse(m, QEvent::MouseMove, outside, Qt::NoButton, Qt::LeftButton);
    QVERIFY(e.autoScrolling());
    // Leaving the margin starts with 100 ms in each row. The distance counts only from the first
    // tick on.
    QCOMPARE(e.autoScrollMs(), 100);

    // Counts from the first pixel outside the margin. With a height of 180 the row for 14 below
    // gives 179 + 1 + 14 = 194, and the one for 14 above gives 0 - 1 - 14 = -15.
    const int y = beyond > 0 ? m->rect().bottom() + 1 + beyond : m->rect().top() - 1 + beyond;
    QCursor::setPos(m->mapToGlobal(QPoint(x, y)));
    // Not every platform lets a program move the pointer. If it stayed where it was, the results
    // below would mean nothing.
    QCOMPARE(m->mapFromGlobal(QCursor::pos()).y(), y);
    const int before = bar->value();
    e.fireAutoScroll();
    QCOMPARE(e.autoScrollMs(), interval);
    QVERIFY(e.autoScrolling());
    if (beyond > 0)
        QVERIFY2(bar->value() > before, qPrintable(QString::number(bar->value())));
    else
        QVERIFY2(bar->value() < before, qPrintable(QString::number(bar->value())));
    // The selection follows the pointer from the anchor line.
    QTextCursor sel = e.textCursor();
    // After a scroll upwards the anchor is the start of the line after the pressed one, the same
    // rule as in marginDragSelects_data().
    QVERIFY(sel.hasSelection());
    if (beyond > 0)
        QCOMPARE(sel.anchor(), e.block(anchorLine).position());
    else
        QCOMPARE(sel.anchor(), e.block(anchorLine + 1).position());

    // Back over the margin, the scrolling stops, also when a tick comes before the move.
    QCursor::setPos(m->mapToGlobal(QPoint(x, m->height() / 2)));
    e.fireAutoScroll();
    QVERIFY(!e.autoScrolling());
    const int rested = bar->value();
    // Longer than the slowest interval of 100 ms, so a timer that was still running would have
    // moved the bar by now.
    QTest::qWait(150);
    QCOMPARE(bar->value(), rested);
    sendMouse(m, QEvent::MouseMove, QPoint(x, m->height() / 2), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!e.autoScrolling());
    // The button is still held, so leaving the margin again must start the scrolling again.
    sendMouse(m, QEvent::MouseMove, outside, Qt::NoButton, Qt::LeftButton);
    QVERIFY(e.autoScrolling());
    // A tick keeps to the move's own bounds: 0 and the margin's height count as over it,
    // one pixel beyond them does not.
    QCursor::setPos(m->mapToGlobal(QPoint(x, -1)));
    e.fireAutoScroll();
    QVERIFY(e.autoScrolling());
    QCOMPARE(e.autoScrollMs(), 100);
    QCursor::setPos(m->mapToGlobal(QPoint(x, m->height())));
    e.fireAutoScroll();
    QVERIFY(!e.autoScrolling());
    sendMouse(m, QEvent::MouseMove, QPoint(x, m->height() + 1), Qt::NoButton, Qt::LeftButton);
    QVERIFY(e.autoScrolling());
    sendMouse(m, QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::NoButton);
    // Releasing outside the margin ends the scrolling; otherwise the view would run on with no
    // button down.
    QVERIFY(!e.autoScrolling());
}

// Follows lines through two rounds of edit and save. An unsaved change is red and a saved one
// green, and untouched lines have no bar at all.
void TestTextEdit::revisionBars()
{
    Editor e;
    e.resize(400, 300);
    e.setPlainText("aa\nbb\ncc\ndd");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    const QColor red(Qt::red);
    const QColor green(Qt::darkGreen);
    auto barAt = [&e](int line) {
        // Grabs the margin anew for each question, so the colour always belongs to the current
        // state. The bar lies in the pixel column just left of the fold column.
        QImage image = e.margin()->grab().toImage();
        return image.pixelColor(e.foldColumn() - 1, e.lineMiddle(line));
    };
    // A text just set counts as saved.
    for (int i = 0; i < 4; ++i) {
        // A line whose revision equals the last saved one counts as unchanged, and this is how a
        // bar is avoided.
        QCOMPARE(e.block(i).revision(), e.layout()->lastSaveRevision);
        QVERIFY(barAt(i) != red && barAt(i) != green);
    }

    QTextCursor c(e.block(1));
    c.insertText("X");
    QCOMPARE(barAt(1), red);
    QVERIFY(barAt(0) != red && barAt(0) != green);

    // Clearing the modified flag is what the editor takes as saving; no file is involved.
    e.document()->setModified(false); // saved
    QCOMPARE(barAt(1), green);
    // A negative revision marks a line that was changed and then saved. Untouched lines instead
    // take over the new saved revision, so they still compare as equal.
    QVERIFY(e.block(1).revision() < 0);
    QCOMPARE(e.block(0).revision(), e.layout()->lastSaveRevision);
    QVERIFY(barAt(0) != red && barAt(0) != green);

    QTextCursor d(e.block(3));
    d.insertText("Y");
    QCOMPARE(barAt(3), red);
    QCOMPARE(barAt(1), green);
    e.document()->setModified(false);
    QCOMPARE(barAt(3), green);
    QCOMPARE(barAt(1), green);
    QVERIFY(barAt(2) != red && barAt(2) != green);
}

// Turns the wheel over the margin with Ctrl held and expects the text to grow, so the margin has
// to pass the event on.
void TestTextEdit::marginWheelZooms()
{
    Editor e;
    e.setPlainText("x");
    QFont f = e.document()->defaultFont();
    // Sets a known point size first, so the result after one step can be stated exactly.
    f.setPointSize(10);
    e.document()->setDefaultFont(f);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QWidget* m = e.margin();
    QWheelEvent wheel(QPointF(5, 5), QPointF(m->mapToGlobal(QPoint(5, 5))), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // An angle delta of 120 is one notch of an ordinary wheel, and here it adds 2 points.
    QApplication::sendEvent(m, &wheel);
    QCOMPARE(e.document()->defaultFont().pointSize(), 12);
}

// Checks the markers without knowing their pictures: a marked line must differ from an unmarked
// one, and different markers from each other.
void TestTextEdit::markerIconsPainted()
{
    Editor e;
    e.resize(400, 300);
    e.setPlainText("a\nb\nc\nd\ne\nf");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.setBreakpoint(1, true, true);
    e.setPendingBreakpoint(2, true, true);
    e.setBookmark(3, true, true);
    e.setExecutionBlock(4);
    const int ls = e.lineSpacing();
    QTRY_COMPARE(e.margin()->width(), e.extraAreaWidth());
    const QImage margin = e.margin()->grab().toImage();
    // Cuts out only the marker square of a line. The line numbers, which differ from line to line,
    // stay outside it.
    auto markSquare = [&](int line) {
        return margin.copy(QRect(0, e.lineTop(line), ls - 1, ls - 1));
    };
    const QImage empty = markSquare(0);
    // Confirms that the comparison works at all. If two unmarked lines already differed, the
    // differences below would prove nothing.
    QVERIFY(markSquare(5) == empty); // two unmarked lines look alike
    for (int line = 1; line <= 4; ++line)
        QVERIFY2(markSquare(line) != empty, qPrintable(QString::number(line)));
    // The pending breakpoint is the breakpoint icon with the disabled one drawn over it.
    QVERIFY(markSquare(2) != markSquare(1));
    // The execution marker lies over any other marker of its line.
    e.setExecutionBlock(1);
    const QImage over = e.margin()->grab().toImage().copy(QRect(0, e.lineTop(1), ls - 1, ls - 1));
    QVERIFY(over != markSquare(1));
    // Grabbing again gives the same pixels, so the difference found above comes from the marker
    // and not from chance in the painting.
    QVERIFY(over == e.margin()->grab().toImage().copy(QRect(0, e.lineTop(1), ls - 1, ls - 1)));
}

// With a right-to-left layout the margin stands at the right edge, and the viewport fills the rest
// up to it.
void TestTextEdit::rightToLeftMargin()
{
    Editor e;
    e.setLayoutDirection(Qt::RightToLeft);
    e.resize(400, 300);
    e.setPlainText("a\nb");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    const QRect cr = e.contentsRect();
    const int width = e.extraAreaWidth();
    // QRect::right() is the last pixel inside, hence the + 1. With contents from 1 to 398 and a
    // width of 60 the margin starts at 339 and ends at 398.
    QCOMPARE(e.margin()->geometry(), QRect(cr.right() - width + 1, cr.top(), width, cr.height()));
    QCOMPARE(e.viewport()->geometry().left(), cr.left());
    // The viewport's last pixel is directly left of the margin, 398 - 60 = 338 in the same
    // example, so there is neither a gap nor an overlap.
    QCOMPARE(e.viewport()->geometry().right(), cr.right() - width);
}

QTEST_MAIN(TestTextEdit)
#include "tst_textedit.moc"
