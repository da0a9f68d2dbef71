#pragma once

#include <QAbstractTableModel>

// What the fields list shows until a grammar is chosen: one cell that says how to
// choose one.
class GrammarHintModel : public QAbstractTableModel {
public:
    GrammarHintModel();
    ~GrammarHintModel() override;

    // One cell at the top level; a valid parent has no rows.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
};
