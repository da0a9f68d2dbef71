#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

// The EDIFACT and X12 message types that a grammar can be chosen from: one row per
// non-empty line of the list, its fields separated by ";".
class MessageListModel : public QAbstractTableModel {
public:
    explicit MessageListModel(QObject* parent);
    // Reads another list, so other lists than the shipped one can be shown.
    MessageListModel(const QString& path, QObject* parent);
    ~MessageListModel() override;

    // A flat table: an item has no children, so a valid parent has no rows.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    static const char* const defaultPath;

private:
    QVector<QVector<QString>> rows;
};
