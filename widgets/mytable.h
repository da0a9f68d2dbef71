#pragma once

#include <QTableView>

// Preview table: three-step sort by a clicked column, Ctrl+C copies the selection as
// tab-separated text, Ctrl+V is reported to the owner, and a double click opens the
// file path or link of a cell under a "filepath", "url" or "graph" column.
class MyTable : public QTableView {
    Q_OBJECT
public:
    explicit MyTable(QWidget* parent = nullptr);
    ~MyTable() override;

    void copySelectionToClipboard();

    // 0 unsorted, 1 ascending, 2 descending; one state for the whole table.
    int currentSortState() const { return sortState; }

    // The file or link a cell's text points to: a local file, or an http, https, ftp,
    // mailto or file link; empty for anything else.
    static QUrl cellLink(const QString& text);

signals:
    void ctrlVPressed();
    void chartOnColumnTriggered(int chartType, int idxCol, int idxTarget);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void columnClicked(int col);
    void isDoubleClicked(QModelIndex index);

private:
    qint8 sortState = 0;
};
