#include "lastselectedrow.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

int lastSelectedRow(QAbstractItemView* view)
{
    if (!view || !view->selectionModel())
        return -1;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.last().row();
}
