#pragma once

// Pieces shared by the tests of the two reader panels and the grammar dialog.
#include <formharness.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace Forms4a {

// The translation contexts that setup looks texts up in, without those of Qt's own
// widgets (QTabBar, ...).
inline QStringList formContexts(const std::function<void()>& setup)
{
    FormHarness::ContextRecorder recorder;
    setup();
    QStringList contexts = recorder.contexts();
    contexts.erase(std::remove_if(contexts.begin(), contexts.end(),
                                  [](const QString& c) { return c.startsWith(QLatin1Char('Q')); }),
                   contexts.end());
    return contexts;
}

// The file name group as the reader forms have it, on the page named page.
inline QVector<FormHarness::Fact> fileNameGroupFacts(const QString& page)
{
    return {
        {"groupBox1", "QGroupBox", "title", "FileName"},
        {"groupBox1", "QGroupBox", "parent", page},
        {"cmbFileName", "QComboBox", "layoutOrder",
         QStringList{"cmbFileName", "leFilename", "pbBrowse"}},
        {"cmbFileName", "QComboBox", "items", QStringList{"Constant Filename:", "From input pin"}},
        {"cmbFileName", "QComboBox", "currentIndex", 0},
        {"cmbFileName", "QComboBox", "editable", false},
        {"cmbFileName", "QComboBox", "minimumSize", QSize(135, 0)},
        {"cmbFileName", "QComboBox", "styleSheet", "QComboBox  { background-color: #FFFFFF; }"},
        {"cmbFileName", "QComboBox", "frame", false},
        {"leFilename", "QLineEdit", "parent", "groupBox1"},
        {"leFilename", "QLineEdit", "text", ""},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumSize", QSize(100, 16777215)},
    };
}

inline QString policyName(QSizePolicy::Policy p)
{
    return QString::fromLatin1(QMetaEnum::fromType<QSizePolicy::Policy>().valueToKey(p));
}

// The spacers of the layout of container and of the layouts nested in it (not those of
// child widgets), in order: "row,column,rowSpan,columnSpan" in a grid or the position in
// a box, then the size hint and the policies, as "1,1,1,1 171x20 Expanding/Minimum".
inline QStringList spacersOf(QLayout* layout)
{
    QStringList list;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->layout()) {
            list += spacersOf(item->layout());
            continue;
        }
        QSpacerItem* spacer = item->spacerItem();
        if (!spacer)
            continue;
        QString where = QString::number(i);
        if (grid) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            where = QStringLiteral("%1,%2,%3,%4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
        }
        const QSize hint = spacer->sizeHint();
        list.append(QStringLiteral("%1 %2x%3 %4/%5")
                        .arg(where)
                        .arg(hint.width())
                        .arg(hint.height())
                        .arg(policyName(spacer->sizePolicy().horizontalPolicy()),
                             policyName(spacer->sizePolicy().verticalPolicy())));
    }
    return list;
}

// The grammar dialog, driven as a user does.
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

} // namespace Forms4a
