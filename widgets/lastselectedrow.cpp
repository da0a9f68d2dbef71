#include "lastselectedrow.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

int lastSelectedRow(QAbstractItemView* view)
{
    if (!view || !view->selectionModel())
        return -1;
    // Ranges keep the order in which they were selected.
    const QItemSelection selection = view->selectionModel()->selection();
    for (int i = selection.size() - 1; i >= 0; --i) {
        if (selection.at(i).isValid())
            return selection.at(i).bottom();
    }
    return -1;
}
