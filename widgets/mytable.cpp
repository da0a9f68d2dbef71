/*
 * Handles sorting, copying and link opening for a table view in response to header clicks, keys
 * and double clicks. The constructor wires the header click to the sort cycle and the double click
 * to the link path. There the column's header text is tested first, cellLink() then decides what
 * the cell may open, and the desktop is asked only when the result is not empty.
 */
#include "mytable.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QUrl>
#include <climits>

MyTable::MyTable(QWidget* parent) : QTableView(parent)
{
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &MyTable::columnClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &MyTable::isDoubleClicked);
}

MyTable::~MyTable() = default;

// The cycle does not remember the column: a click on column 1 sorts it ascending, and a following
// click on column 4 sorts that one descending.
void MyTable::columnClicked(int col)
{
    switch (sortState) {
    case 0:
        setSortingEnabled(true);
        sortByColumn(col, Qt::AscendingOrder);
        sortState = 1;
        break;
    case 1:
        setSortingEnabled(true);
        sortByColumn(col, Qt::DescendingOrder);
        sortState = 2;
        break;
    default:
        // Column -1 makes a QSortFilterProxyModel return to its source order; other models decide
        // for themselves what it means.
        if (model())
            model()->sort(-1);
        setSortingEnabled(false);
        sortState = 0;
        break;
    }
}

void MyTable::keyPressEvent(QKeyEvent* e)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+C goes to the base class. Copying is
    // handled before the base class sees the key, because QAbstractItemView would copy the current
    // cell alone.
    if (e->modifiers() == Qt::ControlModifier) {
        if (e->key() == Qt::Key_C) {
            copySelectionToClipboard();
            e->accept();
            return;
        }
        if (e->key() == Qt::Key_V) {
            emit ctrlVPressed();
            e->accept();
            return;
        }
    }
    // The base class moves the current index, so scrolling to it has to come afterwards.
    QTableView::keyPressEvent(e);
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        scrollTo(currentIndex());
        break;
    default:
        break;
    }
}

void MyTable::copySelectionToClipboard()
{
    QAbstractItemModel* m = model();
    QItemSelectionModel* sm = selectionModel();
    if (!m || !sm)
        return;
    const QItemSelection selection = sm->selection();
    if (selection.isEmpty())
        return;

    // The bounding block of all ranges is copied, selected cells or not.
    int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
    // Cells (1,1) and (3,2) picked separately give rows 1 to 3 and columns 1 to 2, six cells in
    // all.
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid())
            continue;
        top = qMin(top, range.top());
        bottom = qMax(bottom, range.bottom());
        left = qMin(left, range.left());
        right = qMax(right, range.right());
    }
    if (bottom < 0 || right < 0)
        return;

    QString text;
    for (int row = top; row <= bottom; ++row) {
        if (row > top)
            text += QLatin1Char('\n');
        for (int col = left; col <= right; ++col) {
            if (col > left)
                text += QLatin1Char('\t');
            QString cell = m->index(row, col, rootIndex()).data(Qt::DisplayRole).toString();
            // A tab kept inside a cell would shift the cells after it by one column when pasted.
            cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
            text += cell;
        }
    }
    QApplication::clipboard()->setText(text);
}

QUrl MyTable::cellLink(const QString& text)
{
    QString value = text;
    // The last quoted part is what counts: in url("Report","C:/data.csv") the separator is at 11,
    // so the value starts at 14 and loses its final two characters, leaving C:/data.csv. With a
    // single part it starts at 5.
    if (value.startsWith(QLatin1String("url(\""), Qt::CaseInsensitive)) {
        const int separator = value.indexOf(QLatin1String("\",\""));
        value = separator >= 1 ? value.mid(separator + 3) : value.mid(5);
        if (value.endsWith(QLatin1String("\")")))
            value.chop(2);
    }
    if (value.isEmpty())
        return QUrl();

    // Paths are tested first: "C:/data.csv" would otherwise read as scheme "c", and an
    // existing file whose name holds a colon is still a file.
    static const QRegularExpression drivePath(QStringLiteral("^[A-Za-z]:[/\\\\]"));
    if (drivePath.match(value).hasMatch() || value.startsWith(QLatin1String("\\\\")) ||
        QFileInfo(value).isAbsolute())
        return QUrl::fromLocalFile(value);
    // Unlike the absolute paths above, a relative name must exist, as seen from the working
    // directory; otherwise it has no scheme and ends as an empty link.
    if (QFileInfo::exists(value))
        return QUrl::fromLocalFile(QFileInfo(value).absoluteFilePath());

    // Tolerant, as a link typed by hand may hold blanks or unencoded characters. Only
    // files and web and mail links: a cell's text is data, and other schemes can start
    // any program that registered one.
    static const QStringList openedSchemes{QStringLiteral("http"), QStringLiteral("https"),
                                           QStringLiteral("ftp"), QStringLiteral("mailto"),
                                           QStringLiteral("file")};
    const QUrl url(value, QUrl::TolerantMode);
    if (url.isValid() && openedSchemes.contains(url.scheme(), Qt::CaseInsensitive))
        return url;
    return QUrl();
}

void MyTable::isDoubleClicked(QModelIndex index)
{
    // A double click on an editable cell is left to editing.
    if (!index.isValid() || (index.flags() & Qt::ItemIsEditable) || !model())
        return;
    const QString header =
        model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    if (!header.contains(QLatin1String("filepath"), Qt::CaseInsensitive) &&
        !header.contains(QLatin1String("url"), Qt::CaseInsensitive) &&
        !header.contains(QLatin1String("graph"), Qt::CaseInsensitive))
        return;
    // The desktop's default handler opens it; the text never reaches a shell.
    const QUrl link = cellLink(index.data(Qt::DisplayRole).toString());
    if (link.isValid() && !link.isEmpty())
        QDesktopServices::openUrl(link);
}
