#pragma once

class QAbstractItemView;

// The row of the last selected index of view, or -1 when nothing is selected.
int lastSelectedRow(QAbstractItemView* view);
