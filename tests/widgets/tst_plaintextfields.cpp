/*
 * Checks ZoomPlainTextEdit, and KPlainTextEdit derived from it, by sending wheel events and moving
 * the keyboard focus. The zoom tests set the size of the document's default font, turn the wheel
 * over the viewport and read the size back. The focus tests use a FocusFixture, where the focus
 * goes back and forth between the field and a line edit: on leaving, the field remembers its
 * cursor position and emits editingFinished, and on return it puts the cursor back if the text
 * still reaches that far. Focus changes may need the event loop, so the fixture's helpers wait and
 * their result has to be checked.
 */
#include "kplaintextedit.h"
#include "ownmethods.h"
#include "zoomplaintextedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Builds a wheel event with no pixel delta and a vertical angle delta, where 120 is one notch of a
// common mouse wheel. It goes to the viewport, where a scroll area receives its wheel events, and
// sendEvent returns once it is handled, so the caller can check the outcome at once.
void sendWheel(QPlainTextEdit* edit, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF pos(10, 10);
    QWheelEvent event(pos, edit->viewport()->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit->viewport(), &event);
}

// Reads the font of the document and not of the widget, because the zoom is expected to change the
// document's font alone.
qreal documentPointSize(const QPlainTextEdit& edit)
{
    return edit.document()->defaultFont().pointSizeF();
}

} // namespace

class TestPlainTextFields : public QObject {
    Q_OBJECT
private slots:
    void interfaces();
    void zoom_data();
    void zoom();
    void zoomOutStopsAboveEight();
    void ctrlWheelDoesNotScroll_data();
    void ctrlWheelDoesNotScroll();

    void focusRestoresCursor_data();
    void focusRestoresCursor();
    void firstFocusInGoesToStart();
    void savedPositionAfterReplacedText_data();
    void savedPositionAfterReplacedText();
    void editingFinishedOnEveryFocusLoss();

private:
    // A window with the field and a line edit that takes the focus away from it.
    struct FocusFixture {
        // Owns the field, the line edit and the layout as their parent, so the two raw pointers
        // stay valid as long as the fixture lives.
        QWidget window;
        KPlainTextEdit* field;
        QLineEdit* other;
        FocusFixture()
        {
            auto* layout = new QVBoxLayout(&window);
            field = new KPlainTextEdit(&window);
            other = new QLineEdit(&window);
            layout->addWidget(field);
            layout->addWidget(other);
            // The field must not take the focus on its own when the window shows.
            other->setFocus();
            window.show();
            // hasFocus() is true only in an active window; without this the waits in focusField
            // and focusOther could run out.
            QApplication::setActiveWindow(&window);
        }
        bool focusField()
        {
            // Runs the event loop until the field has the focus, and returns false if the wait
            // times out.
            field->setFocus(Qt::OtherFocusReason);
            return QTest::qWaitFor([this] { return field->hasFocus(); });
        }
        bool focusOther()
        {
            other->setFocus(Qt::OtherFocusReason);
            return QTest::qWaitFor([this] { return other->hasFocus(); });
        }
    };
};

void TestPlainTextFields::interfaces()
{
    QCOMPARE(ZoomPlainTextEdit::staticMetaObject.className(), "ZoomPlainTextEdit");
    QCOMPARE(ZoomPlainTextEdit::staticMetaObject.superClass(), &QPlainTextEdit::staticMetaObject);
    QCOMPARE(ownMethods(ZoomPlainTextEdit::staticMetaObject), QStringList());
    QCOMPARE(KPlainTextEdit::staticMetaObject.className(), "KPlainTextEdit");
    QCOMPARE(KPlainTextEdit::staticMetaObject.superClass(), &ZoomPlainTextEdit::staticMetaObject);
    QCOMPARE(ownMethods(KPlainTextEdit::staticMetaObject),
             QStringList{QStringLiteral("signal editingFinished()")});

    // As the forms build it: the parent and Qt's defaults, nothing else.
    QWidget parent;
    KPlainTextEdit field(&parent);
    QCOMPARE(field.parentWidget(), &parent);
    QCOMPARE(field.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!field.isReadOnly());
    QVERIFY(field.toPlainText().isEmpty());
}

void TestPlainTextFields::zoom_data()
{
    QTest::addColumn<int>("startSize");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");

    const int ctrl = Qt::ControlModifier;
    // A step forward adds 2 points and a step backward takes 2 off, but only if the result stays
    // above 8: 11 becomes 9, while 10 would become 8 and so stays.
    QTest::newRow("10 forward") << 10 << ctrl << 120 << 12;
    QTest::newRow("10 backward stays") << 10 << ctrl << -120 << 10;
    QTest::newRow("11 backward") << 11 << ctrl << -120 << 9;
    QTest::newRow("12 backward") << 12 << ctrl << -120 << 10;
    // A size below 8 is raised to 8 before the step forward, so 6 gives 8 + 2 = 10. Backward it
    // stays at 6 and is not raised.
    QTest::newRow("6 forward counts from 8") << 6 << ctrl << 120 << 10;
    QTest::newRow("6 backward stays") << 6 << ctrl << -120 << 6;
    // The sign of the delta decides and not its size: 15 gives a full step and 0 gives none.
    QTest::newRow("small forward step") << 10 << ctrl << 15 << 12;
    QTest::newRow("zero delta") << 10 << ctrl << 0 << 10;
    QTest::newRow("no modifier") << 10 << 0 << 120 << 10;
    // Ctrl has to be the sole modifier; a second key beside it switches the zoom off.
    QTest::newRow("ctrl+shift") << 10 << (ctrl | int(Qt::ShiftModifier)) << 120 << 10;
    QTest::newRow("ctrl+alt") << 10 << (ctrl | int(Qt::AltModifier)) << 120 << 10;
}

void TestPlainTextFields::zoom()
{
    QFETCH(int, startSize);
    QFETCH(int, modifiers);
    QFETCH(int, delta);
    QFETCH(int, expected);

    ZoomPlainTextEdit edit(nullptr);
    QFont font = edit.document()->defaultFont();
    font.setPointSize(startSize);
    edit.document()->setDefaultFont(font);
    // Kept for the comparison at the end, which shows that the widget's own font takes no part.
    const QFont widgetFont = edit.font();

    sendWheel(&edit, delta, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(documentPointSize(edit), qreal(expected));
    QCOMPARE(edit.font(), widgetFont);
}

void TestPlainTextFields::zoomOutStopsAboveEight()
{
    KPlainTextEdit edit(nullptr); // inherits the zoom unchanged
    QFont font = edit.document()->defaultFont();
    font.setPointSize(14);
    edit.document()->setDefaultFont(font);
    QList<qreal> sizes;
    // From 14 the steps give 12 and 10; the third would reach 8, so the size stays at 10 from then
    // on.
    for (int i = 0; i < 4; ++i) {
        sendWheel(&edit, -120, Qt::ControlModifier);
        sizes << documentPointSize(edit);
    }
    QCOMPARE(sizes, (QList<qreal>{12, 10, 10, 10}));
}

void TestPlainTextFields::ctrlWheelDoesNotScroll_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("ctrl zooms") << int(Qt::ControlModifier) << false;
    QTest::newRow("ctrl+shift scrolls") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    QTest::newRow("plain scrolls") << 0 << true;
}

void TestPlainTextFields::ctrlWheelDoesNotScroll()
{
    QFETCH(int, modifiers);
    QFETCH(bool, scrolls);

    ZoomPlainTextEdit edit(nullptr);
    edit.resize(300, 200);
    QStringList lines;
    // 300 lines in a field 200 pixels high leave room to scroll, without which the scrolling rows
    // could not pass.
    for (int i = 0; i < 300; ++i)
        lines << QString::number(i);
    edit.setPlainText(lines.join(QLatin1Char('\n')));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QCOMPARE(edit.verticalScrollBar()->value(), 0);

    // A negative delta turns the wheel backward, which scrolls down from 0 or, with Ctrl, makes
    // the font smaller.
    sendWheel(&edit, -120, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit.verticalScrollBar()->value() > 0, scrolls);
}

void TestPlainTextFields::focusRestoresCursor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain cursor") << "hello world" << 4 << 4 << 4;
    // The position is the moving end of a selection: from 2 to 7 the cursor comes back at 7, and
    // from 9 back to 3 it comes back at 3.
    QTest::newRow("forward selection") << "hello world" << 2 << 7 << 7;
    QTest::newRow("backward selection") << "hello world" << 9 << 3 << 3;
    // The line break counts as one character, so the text has five and position 5 is behind the
    // last.
    QTest::newRow("end of text") << "ab\ncd" << 5 << 5 << 5;
}

void TestPlainTextFields::focusRestoresCursor()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, expected);

    FocusFixture f;
    f.field->setPlainText(text);
    // The first focus-in sends the cursor to the start, so the cursor is placed only after it.
    QVERIFY(f.focusField());
    QTextCursor cursor = f.field->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    f.field->setTextCursor(cursor);
    QVERIFY(f.focusOther());

    // Something else moves the cursor while the field has no focus.
    cursor.setPosition(0);
    f.field->setTextCursor(cursor);
    QVERIFY(f.focusField());
    QCOMPARE(f.field->textCursor().position(), expected);
    // The position alone is restored; a selection is not.
    QVERIFY(!f.field->textCursor().hasSelection());
}

// With no focus loss so far there is no remembered position, and the field is expected to go to 0
// although the cursor stood at 5.
void TestPlainTextFields::firstFocusInGoesToStart()
{
    FocusFixture f;
    f.field->setPlainText(QStringLiteral("some text"));
    QTextCursor cursor = f.field->textCursor();
    cursor.setPosition(5);
    f.field->setTextCursor(cursor);
    QVERIFY(f.focusField());
    QCOMPARE(f.field->textCursor().position(), 0);
}

void TestPlainTextFields::savedPositionAfterReplacedText_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("cursorBefore"); // where the cursor stands when the focus returns
    QTest::addColumn<int>("expected");

    // "abc" has the positions 0 to 3. A remembered 3 is therefore still valid and is restored,
    // while 4 and 9 are not, and the cursor stays where it stands.
    QTest::newRow("past the end: cursor stays") << 9 << "abc" << 2 << 2;
    QTest::newRow("one past the end: cursor stays") << 4 << "abc" << 1 << 1;
    QTest::newRow("at the end: restored") << 3 << "abc" << 1 << 3;
    QTest::newRow("inside: restored") << 9 << "abcdefghijk" << 0 << 9;
}

void TestPlainTextFields::savedPositionAfterReplacedText()
{
    QFETCH(int, saved);
    QFETCH(QString, replacement);
    QFETCH(int, cursorBefore);
    QFETCH(int, expected);

    FocusFixture f;
    // This text has 14 characters, so the positions 3, 4 and 9 exist when they are set.
    f.field->setPlainText(QStringLiteral("the first text"));
    QVERIFY(f.focusField());
    QTextCursor cursor = f.field->textCursor();
    cursor.setPosition(saved);
    f.field->setTextCursor(cursor);
    QVERIFY(f.focusOther());

    // Replacing the text without the focus is what can leave the remembered position behind the
    // new end.
    f.field->setPlainText(replacement);
    cursor = f.field->textCursor();
    cursor.setPosition(cursorBefore);
    f.field->setTextCursor(cursor);
    QVERIFY(f.focusField());
    QCOMPARE(f.field->textCursor().position(), expected);
}

// Every focus loss counts, changed text or not: the first and third come without typing, the
// second after an "x". Gaining the focus and typing add nothing.
void TestPlainTextFields::editingFinishedOnEveryFocusLoss()
{
    FocusFixture f;
    QSignalSpy spy(f.field, &KPlainTextEdit::editingFinished);
    QVERIFY(f.focusField());
    QCOMPARE(spy.count(), 0);
    QVERIFY(f.focusOther());
    QCOMPARE(spy.count(), 1);
    QVERIFY(f.focusField());
    QTest::keyClicks(f.field, QStringLiteral("x"));
    QCOMPARE(spy.count(), 1);
    QVERIFY(f.focusOther());
    QCOMPARE(spy.count(), 2);
    QVERIFY(f.focusField());
    QVERIFY(f.focusOther());
    QCOMPARE(spy.count(), 3);
    QCOMPARE(f.field->toPlainText(), QStringLiteral("x"));
}

QTEST_MAIN(TestPlainTextFields)
#include "tst_plaintextfields.moc"
