#pragma once

#include <QPlainTextDocumentLayout>

#include <functional>

// The code editor's document layout: the base's geometry plus the document-wide marker and
// revision data that the margin paints.
class TextEditDocumentLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    explicit TextEditDocumentLayout(QTextDocument* document);

    int lastSaveRevision = 0; // document revision at the last save
    int doubleMarkCount = 0;  // lines with a bookmark and a (pending) breakpoint
    int executionBlock = -1;  // block number of the execution line; -1 none

    // Told of every changed range, highlighting included, after the base has laid it out.
    std::function<void(int from, int length)> changeObserver;

    // The base's rectangle; a hidden line's is empty and is given without laying the line out,
    // so that painting over a closed fold costs nothing per hidden line.
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
};
