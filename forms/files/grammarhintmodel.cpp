/*
 * Serves a fixed one-cell table whose text tells the user to select a grammar first, under a
 * single column headed "Name".
 */
#include "grammarhintmodel.h"

GrammarHintModel::GrammarHintModel() : QAbstractTableModel(nullptr) {}

GrammarHintModel::~GrammarHintModel() = default;

int GrammarHintModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

int GrammarHintModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant GrammarHintModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    return QStringLiteral("Please Select a Grammar First: Go on the second tab and click "
                          "\"Select from Template\".");
}

QVariant GrammarHintModel::headerData(int, Qt::Orientation orientation, int role) const
{
    // Vertical headers get an empty value, where the base class would supply row numbers.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return QStringLiteral("Name");
}
