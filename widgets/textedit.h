#pragma once

#include "tabsettings.h"
#include "zoomplaintextedit.h"

#include <QBasicTimer>
#include <QIcon>
#include <QTextBlock>
#include <QTextCharFormat>

class QPainter;
class QTimer;
class EditorBlockData;
class QtPieMenu;
class TextEditDocumentLayout;
class TextEditExtraArea;

// The library's code editor: a margin with markers, line numbers, fold boxes and revision bars,
// block folding, indentation keys, a highlighted current line, delayed bracket matching and a
// pie context menu.
class TextEdit : public ZoomPlainTextEdit {
    Q_OBJECT
public:
    explicit TextEdit(QWidget* parent = nullptr);
    ~TextEdit() override;

    virtual int extraAreaWidth(int* markWidth = nullptr);
    virtual void extraAreaPaintEvent(QPaintEvent* event);
    virtual void extraAreaMouseEvent(QMouseEvent* event);

public slots:
    void setTabSettings(TabSettings settings);
    // Re-runs the indentation hook over the selected lines and selects them whole.
    virtual void format();

public:
    // Hook to re-indent one line; typedCharacter is U+0000 for Return and format().
    virtual void indentBlock(QTextDocument* document, QTextBlock block, QChar typedCharacter);
    // Runs indentBlock for the cursor's line, or for every line of its selection.
    virtual void reindent(QTextDocument* document, const QTextCursor& cursor, QChar typedCharacter);

    void setBookmark(int blockNumber, bool on, bool update);
    void setBreakpoint(int blockNumber, bool on, bool update);
    void setPendingBreakpoint(int blockNumber, bool on, bool update);
    void setExecutionBlock(int blockNumber);

    bool isFoldStart(const QTextBlock& block) const;
    void setRegionVisible(QTextBlock line, bool visible);
    void toggleBlockVisible(QTextBlock line);
    // The visible line whose placeholder box holds the viewport point, else an invalid block.
    QTextBlock collapsedBlockAt(const QPoint& pos, QString* toolTip = nullptr,
                                QRect* box = nullptr) const;

    // The text of the placeholder box drawn after a line whose next line is hidden.
    QString placeholderText(const QTextBlock& line) const;

    TextEditDocumentLayout* editorLayout() const;

signals:
    void breakpointToggled(int lineNumber, bool set);
    void ctrlFPressed();
    void ctrlHPressed();
    void functionKey3Pressed();
    void functionKey2Pressed();
    void functionShiftKey3Pressed();
    void functionShiftKey2Pressed();
    void focusLost();
    void focusGained();

protected slots:
    virtual void slotUpdateExtraAreaWidth();
    virtual void slotModificationChanged(bool modified);
    virtual void slotUpdateRequest(QRect r, int dy);
    virtual void slotCursorPositionChanged();
    void setUndoAvailable(bool available);
    void setRedoAvailable(bool available);
    void setCopyAvailable(bool available);
    void setPasteAvailable();
    void del();

public slots:
    void slotToggleBookmark();
    void slotToggleBreakpoint();
    void slotTogglePendingBreakpoint();
    void slotToggleBlockVisible();
    void slotSetExecutionBlock();

private slots:
    void matchParentheses();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    bool highlightWholeParenRange = true;
    QTextCharFormat matchFormat;
    QTextCharFormat mismatchFormat;
    QTextCharFormat rangeFormat;
    QTimer* parenthesisTimer = nullptr;
    TextEditExtraArea* extraArea = nullptr;
    TabSettings tabSettings;
    QIcon executionIcon;
    QIcon bookmarkIcon;
    QIcon breakpointIcon;
    QIcon disabledBreakpointIcon;
    int lineSelectAnchorBlock = -1;
    int markerPressBlock = -1;
    QBasicTimer autoScrollTimer;
    int lineNumberOffset = 1;
    QtPieMenu* rootMenu = nullptr;
    QtPieMenu* editMenu = nullptr;

    // The interval the margin's auto-scroll last started with, in milliseconds.
    int autoScrollInterval = 0;

private:
    void indentText();
    void unindentText();
    void smartHome(bool keepAnchor);
    bool markerDiffers(int blockNumber, bool EditorBlockData::*marker, bool on) const;
    void storeMarker(int blockNumber, bool EditorBlockData::*marker, bool on);
    void updateMarkers(bool update);
    void updateMenuStates();
    QRect foldBox(const QTextBlock& block) const;
    int shownHeight(const QTextBlock& block) const;
    void paintMarkers(QPainter* painter, const QTextBlock& block, int top, int ls, int markWidth,
                      int executionBlock) const;
    void paintFoldColumn(QPainter* painter, const QTextBlock& block, const QTextBlock& nextShown,
                         int top, int bottom, int f, int ls) const;
    QRectF placeholderBox(const QTextBlock& block) const;
    QTextBlock foldAnchor(const QTextBlock& block) const;
    void relayoutBlocks(const QTextBlock& first, const QTextBlock& last);
    void noteLayoutChange(int from, int length);
    void showOrphanedLines();
    void showHiddenRunAfter(const QTextBlock& block);
    void takeLoadedRevision();

    bool m_undoAvailable = false;
    bool m_redoAvailable = false;
    bool m_copyAvailable = false;
    bool m_mayHaveHiddenLines = false;
    int m_orphanCheckFrom = -1;
    int m_orphanCheckTo = -1;
    QTimer* m_orphanCheckTimer = nullptr;
};
