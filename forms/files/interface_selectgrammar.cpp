/*
 * Lets the user choose a message type from a table. A MessageListModel feeds a filtering proxy,
 * and the proxy feeds the view, so filter text changes only which rows are shown. Ok maps the
 * selected row back to the list and stores its XML text in selectedGrammar, Cancel stores an empty
 * string, and both close the dialog.
 */
#include "interface_selectgrammar.h"

#include "messagelistmodel.h"

#include <actionitem.h>
#include <lastselectedrow.h>

#include <QHeaderView>
#include <QMessageBox>
#include <QSortFilterProxyModel>

Interface_SelectGrammar::Interface_SelectGrammar(QWidget* parent)
    : Interface_SelectGrammar(parent, QString::fromLatin1(MessageListModel::defaultPath))
{
}

Interface_SelectGrammar::Interface_SelectGrammar(QWidget* parent, const QString& listPath)
    : QDialog(parent, Qt::WindowFlags())
{
    ui.setupUi(this);
    model = new MessageListModel(listPath, this);

    proxy = new QSortFilterProxyModel(nullptr);
    proxy->setDynamicSortFilter(true);
    proxy->setSourceModel(model);
    // Column -1 matches the filter against every column.
    proxy->setFilterKeyColumn(-1);
    proxy->setFilterWildcard(QStringLiteral("*"));
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);

    // Sorting stays off, so the rows keep the list's order.
    ui.tableView->setModel(proxy);
    ui.tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.tableView->setSelectionMode(QAbstractItemView::SingleSelection);

    QHeaderView* header = ui.tableView->horizontalHeader();
    header->resizeSection(0, 60);
    header->resizeSection(1, 120);
    header->resizeSection(2, 60);
    header->resizeSection(3, 420);
}

Interface_SelectGrammar::~Interface_SelectGrammar()
{
    // The view must not keep a model that is about to go.
    ui.tableView->setModel(nullptr);
    // Deleting a child takes it off the dialog's list of children, so QObject's destructor does
    // not delete it again.
    delete model;
    delete proxy;
}

QString Interface_SelectGrammar::grammarText(const QString& family)
{
    // For the family "X12" this gives <Message envelope='X12'/>.
    return QLatin1String("<Message envelope='") + escapeXml(family) + QLatin1String("'/>");
}

void Interface_SelectGrammar::on_pbOk_clicked()
{
    // The view's row counts among the filtered rows only.
    const int row = lastSelectedRow(ui.tableView);
    // With a filter set, row 0 of the view may be row 7 of the list. No selection gives an invalid
    // index.
    const QModelIndex source = row < 0 ? QModelIndex() : proxy->mapToSource(proxy->index(row, 0));
    if (!source.isValid()) {
        QMessageBox::critical(this, QStringLiteral("Select Grammar"),
                              QStringLiteral("Please select a grammar or click [cancel]."),
                              QMessageBox::Ok, QMessageBox::Ok);
        // The dialog stays open and selectedGrammar is left as it was.
        return;
    }
    selectedGrammar = grammarText(model->data(model->index(source.row(), 0)).toString());
    close();
}

void Interface_SelectGrammar::on_pbCancel_clicked()
{
    selectedGrammar = QLatin1String("");
    close();
}

void Interface_SelectGrammar::on_leFilter_textChanged(const QString& text)
{
    proxy->setFilterWildcard(text);
}
