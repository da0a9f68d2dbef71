#pragma once

#include <QHeaderView>

class MyTable;

// Horizontal header whose choices (chart kind, target column, report kind) become the
// table's chartOnColumnTriggered signal.
class MyQHeaderHorizontalView : public QHeaderView {
    Q_OBJECT
public:
    explicit MyQHeaderHorizontalView(MyTable* table, QWidget* parent = nullptr);

    // The column the next choice applies to, e.g. the section under a context-menu click.
    void setClickedColumn(int column) { clickedColumn = column; }
    int currentTargetColumn() const { return targetColumn; }
    int currentTargetKind() const { return targetKind; }
    QString currentTargetName() const { return targetName; }

private slots:
    void chart1Requested();
    void chart2Requested();
    void targetBRequested();
    void targetCRequested();
    void unsetTargetRequested();
    void layoutChanged();

public slots:
    void genWord();
    void genExce();
    void genWordExcel();

private:
    void setTarget(int kind);

    MyTable* table = nullptr;
    int clickedColumn = -1;
    int targetColumn = -1;
    int targetKind = 0;
    int reportCodeA = 0;
    int reportCodeB = 0;
    QString targetName;
};
