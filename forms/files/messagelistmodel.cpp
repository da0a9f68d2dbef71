/*
 * Reads a semicolon-separated list once, in the constructor, and serves it to Qt views as a
 * read-only table. The one-argument constructor delegates to the one taking a path, which fills
 * rows; rowCount, data and headerData answer from memory afterwards. Since rows is not touched
 * again, no model change signals are needed.
 */
#include "messagelistmodel.h"

#include <QFile>

const char* const MessageListModel::defaultPath = ":/BrivantoTeaser/teaser_messages.txt";

MessageListModel::MessageListModel(QObject* parent)
    : MessageListModel(QString::fromLatin1(defaultPath), parent)
{
}

MessageListModel::MessageListModel(const QString& path, QObject* parent)
    : QAbstractTableModel(parent)
{
    // A list that cannot be read shows no rows; the dialog then refuses Ok.
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    rows.reserve(lines.size());
    for (const QString& line : lines) {
        // Empty fields are kept so that later ones stay in their column: "A;;3;text" still puts
        // "text" in column 3.
        const QStringList fields = line.split(QLatin1Char(';'), Qt::KeepEmptyParts);
        rows.append(QVector<QString>(fields.begin(), fields.end()));
    }
}

MessageListModel::~MessageListModel() = default;

int MessageListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int MessageListModel::columnCount(const QModelIndex&) const
{
    return 4;
}

QVariant MessageListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= rows.size())
        return QVariant();
    const QVector<QString>& fields = rows.at(index.row());
    // Lines may hold fewer than four fields; their missing cells stay blank instead of reading
    // past the end of the vector.
    if (index.column() < 0 || index.column() >= fields.size())
        return QVariant();
    return fields.at(index.column());
}

QVariant MessageListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // No vertical header texts: the table shows no row numbers.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return QStringLiteral("Family");
    case 1:
        return QStringLiteral("ID");
    case 2:
        return QStringLiteral("version");
    case 3:
        return QStringLiteral("Description");
    default:
        return QVariant();
    }
}
