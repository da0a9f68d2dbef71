#pragma once

// Drives the grammar selection dialog as a user does: filter, row and button by name.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace GrammarDialog {

inline QTableView* grammarTable(QWidget* dialog)
{
    return dialog->findChild<QTableView*>(QStringLiteral("tableView"));
}

inline QLineEdit* grammarFilter(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("leFilter"));
}

inline QPushButton* grammarButton(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

// Replaces the filter text by text, key by key.
inline void typeFilter(QWidget* dialog, const QString& text)
{
    QLineEdit* le = grammarFilter(dialog);
    QTest::keyClick(le, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(le, Qt::Key_Backspace);
    QTest::keyClicks(le, text);
}

// Clicks the first visible row whose ID cell reads id; false when none does.
inline bool clickRow(QWidget* dialog, const QString& id)
{
    QTableView* view = grammarTable(dialog);
    QAbstractItemModel* m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex cell = m->index(r, 1);
        if (cell.data().toString() == id) {
            view->scrollTo(cell);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->visualRect(cell).center());
            return true;
        }
    }
    return false;
}

// Filters for id, clicks its row and Ok.
inline void pick(QWidget* dialog, const QString& id)
{
    typeFilter(dialog, id);
    clickRow(dialog, id);
    QTest::mouseClick(grammarButton(dialog, "pbOk"), Qt::LeftButton);
}

} // namespace GrammarDialog
