#pragma once

class QAbstractItemView;

// The bottom row of the most recently selected range of view's selection, or -1 when
// the view has no selection (or no selection model).
int lastSelectedRow(QAbstractItemView* view);
