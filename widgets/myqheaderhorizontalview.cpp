/*
 * Turns choices made on a header into chart requests sent through the table's signal. The chart
 * code is a sum of target kind (0 or 2), report codes (together 0, 4 or 8) and 0 or 1 for the
 * chart slot, so the combinations give distinct numbers from 0 to 11. The clicked column has to be
 * set first.
 */
#include "myqheaderhorizontalview.h"

#include "mytable.h"

MyQHeaderHorizontalView::MyQHeaderHorizontalView(MyTable* table, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), table(table)
{
}

void MyQHeaderHorizontalView::chart1Requested()
{
    if (table)
        emit table->chartOnColumnTriggered(targetKind + reportCodeA + reportCodeB, clickedColumn,
                                           targetColumn);
}

// With target kind 2 and genWord() chosen, this sends 2 + 0 + 8 + 1 = 11.
void MyQHeaderHorizontalView::chart2Requested()
{
    if (table)
        emit table->chartOnColumnTriggered(targetKind + reportCodeA + reportCodeB + 1,
                                           clickedColumn, targetColumn);
}

void MyQHeaderHorizontalView::setTarget(int kind)
{
    targetKind = kind;
    targetColumn = clickedColumn;
    targetName =
        table && table->model()
            ? table->model()->headerData(clickedColumn, Qt::Horizontal, Qt::UserRole).toString()
            : QString();
}

void MyQHeaderHorizontalView::targetBRequested()
{
    setTarget(0);
}

void MyQHeaderHorizontalView::targetCRequested()
{
    setTarget(2);
}

void MyQHeaderHorizontalView::unsetTargetRequested()
{
    targetKind = 0;
    targetColumn = -1;
}

// A stored column number may mean another column once the layout has changed.
void MyQHeaderHorizontalView::layoutChanged()
{
    targetKind = 0;
    targetColumn = -1;
}

void MyQHeaderHorizontalView::genWord()
{
    reportCodeA = 0;
    reportCodeB = 8;
}

void MyQHeaderHorizontalView::genExce()
{
    reportCodeA = 4;
    reportCodeB = 0;
}

void MyQHeaderHorizontalView::genWordExcel()
{
    reportCodeA = 0;
    reportCodeB = 0;
}
