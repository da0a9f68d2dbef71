// The grammar selection dialog and its message list, built directly.
#include "grammardialog.h"
#include "modalwatch.h"

#include "formtest.h"
#include <grammarhintmodel.h>
#include <interface_selectgrammar.h>
#include <messagelistmodel.h>
#include <xmlnode.h>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using Rows = QVector<QStringList>;
// readsLists_data() keeps whole tables of expected cells in a Rows column, and a test data column
// needs a type that the meta-type system knows.
Q_DECLARE_METATYPE(Rows)

namespace {

// The result has one string per model column, so comparing it with a split line checks the number
// of fields too. toString() turns an invalid cell into an empty string, so this helper can't tell
// a missing cell from an empty one; readsLists() compares the QVariants for that.
QStringList rowOf(const QAbstractItemModel* model, int row)
{
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c)
        cells.append(model->index(row, c).data().toString());
    return cells;
}

// The shipped list as the dialog's resource holds it, read here on our own.
QVector<QStringList> shippedLines()
{
    QFile file(QStringLiteral(":/BrivantoTeaser/teaser_messages.txt"));
    QVector<QStringList> lines;
    // On failure the callers get an empty list and fail on their own checks: shippedList() wants
    // 512 lines, and filter() wants at least as many matches as it has expected IDs.
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // readLine() keeps the line feed, so the last byte is dropped. This relies on the final
        // line ending in a line feed too, or its description would lose a letter;
        // shippedListFormat() checks that ending.
        line.chop(1);
        lines.append(QString::fromUtf8(line).split(QLatin1Char(';')));
    }
    return lines;
}

} // namespace

// Tests that need a dialog build a new one on the stack, so filter text, selection and answer
// don't carry over. A slot whose name ends in _data fills the table for the slot of the same name,
// which then runs once per row. The helpers stay outside the private slots section, or the test
// runner would call them as tests.
class TestSelectGrammar : public QObject {
    Q_OBJECT

private:
    QTableView* table(Interface_SelectGrammar& d) { return GrammarDialog::grammarTable(&d); }
    QLineEdit* filterEdit(Interface_SelectGrammar& d) { return GrammarDialog::grammarFilter(&d); }
    void typeFilter(Interface_SelectGrammar& d, const QString& text)
    {
        GrammarDialog::typeFilter(&d, text);
    }
    // Returns whether the click worked. The row has to be in the view already, so tests set the
    // filter first and then click.
    bool clickRow(Interface_SelectGrammar& d, const QString& id)
    {
        return GrammarDialog::clickRow(&d, id);
    }
    void showDialog(Interface_SelectGrammar& d)
    {
        d.show();
        // QVERIFY returns from this helper alone: a window that doesn't appear marks the test as
        // failed, but the caller still runs on. The wait matters because the tests go on to send
        // mouse and key events to the shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
    }

private slots:
    // Compares the dialog's model with a separate reading of the same resource, row by row and in
    // file order. The literal rows at the end pin both edges of each family, which two readings of
    // one changed file would not notice.
    void shippedList()
    {
        const QVector<QStringList> lines = shippedLines();
        // Checked before the loop, which calls lines.at(r) up to 511 and would run off the end of
        // a shorter list.
        QCOMPARE(lines.size(), 512);
        Interface_SelectGrammar dialog(nullptr);
        QAbstractItemModel* m = table(dialog)->model();
        QCOMPARE(m->rowCount(), 512);
        QCOMPARE(m->columnCount(), 4);
        for (int r = 0; r < 512; ++r) {
            QCOMPARE(rowOf(m, r), lines.at(r));
            // Rows 0 to 193 are the 194 Edi messages, and rows 194 to 511 are the 318 X12 ones.
            QCOMPARE(m->index(r, 0).data().toString(),
                     r < 194 ? QStringLiteral("Edi") : QStringLiteral("X12"));
        }
        QCOMPARE(
            rowOf(m, 0),
            QString("Edi;APERAK;13A;Application error and acknowledgement message").split(';'));
        QCOMPARE(rowOf(m, 193), QString("Edi;WKGRRE;13A;Work grant request message").split(';'));
        QCOMPARE(rowOf(m, 194), QString("X12;100;6020;Insurance Plan Description").split(';'));
        QCOMPARE(rowOf(m, 511), QString("X12;999;6020;Implementation Acknowledgment").split(';'));
    }

    // Works on the raw bytes and not through the model, so that line ends, field count and sort
    // order of the resource are checked before any parsing hides them.
    void shippedListFormat()
    {
        QFile file(QStringLiteral(":/BrivantoTeaser/teaser_messages.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The model doesn't strip carriage returns, as the "carriage returns" row of
        // readsLists_data() shows, so one in this file would end up in the Description cell.
        QVERIFY(!bytes.contains('\r'));
        QVERIFY(bytes.endsWith('\n'));
        QCOMPARE(bytes.count('\n'), 512);
        const QRegularExpression edi(QStringLiteral("^Edi;[A-Z]{6};13A;"));
        const QRegularExpression x12(QStringLiteral("^X12;[0-9]{3};6020;"));
        // One to 70 characters from a fixed set. The semicolon is not in the set, because it would
        // split the description into a fifth field.
        const QRegularExpression description(QStringLiteral("^[A-Za-z0-9 /()\\-,.'&]{1,70}$"));
        QStringList ids;
        // Splitting text that ends in a line feed leaves an empty last piece, which the loop
        // skips. A blank line in the middle is skipped as well, but it still counts among the 512
        // line feeds, so the final count of IDs would come out too low.
        for (const QByteArray& line : bytes.split('\n')) {
            if (line.isEmpty())
                continue;
            const QString text = QString::fromUtf8(line);
            const QStringList fields = text.split(QLatin1Char(';'));
            // Guards the at(1) and at(3) calls below.
            QCOMPARE(fields.size(), 4);
            // Edi lines first, each family sorted by identifier.
            const bool isEdi = ids.size() < 194;
            QVERIFY2((isEdi ? edi : x12).match(text).hasMatch(), line.constData());
            QVERIFY2(description.match(fields.at(3)).hasMatch(), line.constData());
            if (ids.size() != 0 && ids.size() != 194)
                QVERIFY2(isEdi ? ids.last() < fields.at(1)
                               : ids.last().toInt() < fields.at(1).toInt(),
                         line.constData());
            ids.append(fields.at(1));
        }
        QCOMPARE(ids.size(), 512);
        // The line feed added to the row pins the end of the description, so
        // "X12;810;6020;Invoice" would not be found in a line whose description merely starts with
        // "Invoice".
        for (const char* row :
             {"Edi;DESADV;13A;Despatch advice message", "Edi;INVOIC;13A;Invoice message",
              "Edi;ORDERS;13A;Purchase order message",
              "Edi;PRICAT;13A;Price/sales catalogue message", "X12;810;6020;Invoice",
              "X12;850;6020;Purchase Order", "X12;856;6020;Ship Notice/Manifest",
              "X12;997;6020;Functional Acknowledgment"})
            QVERIFY2(bytes.contains(QByteArray(row) + '\n'), row);
    }

    // Checks the state right after construction, without showing the dialog, so the size is the
    // one the form sets and not one a window manager chose.
    void formAndView()
    {
        Interface_SelectGrammar dialog(nullptr);
        QCOMPARE(dialog.objectName(), QStringLiteral("Interface_SelectGrammar"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select a Grammar"));
        QCOMPARE(dialog.size(), QSize(716, 340));
        // Null means that no answer was given. Cancel sets an empty string that is not null, so
        // the two states have to be told apart with isNull().
        QVERIFY(dialog.selectedGrammar.isNull());
        QCOMPARE(dialog.findChild<QLabel*>("label")->text(),
                 QStringLiteral("Select grammar:              Filter:"));
        QCOMPARE(filterEdit(dialog)->text(), QStringLiteral("*"));
        QCOMPARE(dialog.findChild<QPushButton*>("pbOk")->text(), QStringLiteral("Ok"));
        QCOMPARE(dialog.findChild<QPushButton*>("pbCancel")->text(), QStringLiteral("Cancel"));

        FORM_VERIFY(FormHarness::checkLayout(&dialog, dialog.objectName(),
                                             "class=QGridLayout spacing=6 margins=d,d,d,7"));
        // Read as row, column, row span and column span, the cells fill a grid four columns wide:
        // the filter starts in column 1 and takes three, the table takes all four, and the spacer
        // checked below leaves columns 2 and 3 to the buttons.
        const QVector<FormHarness::Fact> cells = {
            {"label", "QLabel", "cell", "0,0,1,1"},
            {"leFilter", "QLineEdit", "cell", "0,1,1,3"},
            {"tableView", "QTableView", "cell", "1,0,1,4"},
            {"pbOk", "QPushButton", "cell", "2,2,1,1"},
            {"pbCancel", "QPushButton", "cell", "2,3,1,1"},
        };
        for (const FormHarness::Fact& fact : cells)
            FORM_VERIFY(FormHarness::checkFact(&dialog, fact));
        FORM_VERIFY(FormHarness::checkSpacers(&dialog, dialog.objectName(),
                                              {"2,0,1,2 329x25 Expanding/Minimum"}));

        QTableView* view = table(dialog);
        QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
        // With sorting off, a click on a header can't reorder the rows, so they keep the order of
        // the list file that other tests count on.
        QVERIFY(!view->isSortingEnabled());
        const QStringList headers = {"Family", "ID", "version", "Description"};
        const QVector<int> widths = {60, 120, 60, 420};
        for (int s = 0; s < 4; ++s) {
            QCOMPARE(view->model()->headerData(s, Qt::Horizontal).toString(), headers.at(s));
            QCOMPARE(view->horizontalHeader()->sectionSize(s), widths.at(s));
        }
        // Vertical headers, a section one past the last column and roles other than display all
        // have to give an invalid value.
        QVERIFY(!view->model()->headerData(0, Qt::Vertical).isValid());
        QVERIFY(!view->model()->headerData(4, Qt::Horizontal).isValid());
        QVERIFY(!view->model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }

    // Translations are looked up by context and source text, so a form that used another context
    // name would lose its translated strings. setupUi() is passed in as a callable and fills a
    // plain QDialog, so the dialog class itself adds nothing to the result.
    void translationContext()
    {
        Ui::Interface_SelectGrammar ui;
        QDialog dialog;
        QCOMPARE(FormHarness::formContexts([&]() { ui.setupUi(&dialog); }),
                 QStringList{"Interface_SelectGrammar"});
    }

    void filter_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("mustShow"); // IDs that must be among the rows
        QTest::addColumn<int>("rows");             // -1: as many as match the pattern
        QTest::newRow("star") << "*" << QStringList{"APERAK", "999"} << 512;
        QTest::newRow("orders") << "orders" << QStringList{"ORDERS"} << 1;
        QTest::newRow("ORDERS") << "ORDERS" << QStringList{"ORDERS"} << 1;
        QTest::newRow("OrDeRs") << "OrDeRs" << QStringList{"ORDERS"} << 1;
        // The question mark stands for exactly one character and the match may lie in any cell, so
        // descriptions could add rows beyond these ten IDs. The count is therefore left to
        // filter().
        QTest::newRow("85?") << "85?" << QStringList{"850", "851", "852", "853", "854",
                                                     "855", "856", "857", "858", "859"}
                             << -1;
        QTest::newRow("empty") << "" << QStringList{"APERAK", "100"} << 512;
        // A pattern that can't be compiled shows no rows, where an empty one shows the whole list.
        QTest::newRow("unbalanced bracket") << "[" << QStringList() << 0;
        QTest::newRow("set") << "8[15]0" << QStringList{"810", "850"} << -1;
    }
    void filter()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, mustShow);
        QFETCH(int, rows);
        Interface_SelectGrammar dialog(nullptr);
        typeFilter(dialog, pattern);
        QCOMPARE(filterEdit(dialog)->text(), pattern);
        QAbstractItemModel* m = table(dialog)->model();
        // This small translation knows the question mark and brackets but not the star, so a new
        // data row with a star needs a fixed count instead of -1.
        if (rows < 0) {
            // Counted here on our own: a row shows when any cell holds a match.
            QString re = QRegularExpression::escape(pattern);
            // escape() makes the whole pattern literal, and then the wildcards are put back. "85?"
            // becomes "85\?" and then "85."; "8[15]0" becomes "8\[15\]0" and then "8[15]0" again.
            re.replace(QLatin1String("\\?"), QLatin1String("."));
            re.replace(QLatin1String("\\["), QLatin1String("["))
                .replace(QLatin1String("\\]"), QLatin1String("]"));
            const QRegularExpression match(re, QRegularExpression::CaseInsensitiveOption);
            rows = 0;
            // any_of adds 0 or 1 per line, so a line with matches in two cells still counts once.
            for (const QStringList& line : shippedLines())
                rows += std::any_of(line.begin(), line.end(),
                                    [&](const QString& f) { return match.match(f).hasMatch(); });
            // Keeps the count honest: if the resource could not be read, rows would be 0 and an
            // empty view would otherwise pass the next comparison.
            QVERIFY(rows >= mustShow.size());
        }
        QCOMPARE(m->rowCount(), rows);
        QStringList ids;
        for (int r = 0; r < m->rowCount(); ++r)
            ids.append(m->index(r, 1).data().toString());
        for (const QString& id : mustShow)
            QVERIFY2(ids.contains(id), qPrintable(id));
        if (pattern == QLatin1String("orders"))
            QCOMPARE(rowOf(m, 0), QString("Edi;ORDERS;13A;Purchase order message").split(';'));

        // Clearing the filter brings every row back.
        typeFilter(dialog, QString());
        QCOMPARE(m->rowCount(), 512);
    }

    void okGivesTheFamily_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("answer");
        QTest::newRow("850 alone") << "850"
                                   << "850"
                                   << "<Message envelope='X12'/>";
        // Edi rows come first, so the 850 row is not the view's first row here.
        QTest::newRow("850 below Edi rows") << "purchase order"
                                            << "850"
                                            << "<Message envelope='X12'/>";
        QTest::newRow("ORDERS") << "orders"
                                << "ORDERS"
                                << "<Message envelope='Edi'/>";
        // Row 511 lies far below the part of the table that fits in the window, so this case also
        // covers a row that has to be scrolled to.
        QTest::newRow("last row") << "*"
                                  << "999"
                                  << "<Message envelope='X12'/>";
    }
    // Goes the way a user does: filter, click a row, press Ok. The answer names the family alone,
    // so 850 gives X12 and the ID itself does not appear in it.
    void okGivesTheFamily()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, id);
        QFETCH(QString, answer);
        Interface_SelectGrammar dialog(nullptr);
        showDialog(dialog);
        typeFilter(dialog, pattern);
        QVERIFY(clickRow(dialog, id));
        const QModelIndexList selected = table(dialog)->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        // One click has to select all four cells of the row, not just the one under the mouse.
        QCOMPARE(table(dialog)->selectionModel()->selectedIndexes().size(), 4);
        // Reads the ID from column 1 of the selected row, which shows that the click landed on the
        // right row even when the filter has shifted the row numbers.
        QCOMPARE(selected.first().sibling(selected.first().row(), 1).data().toString(), id);
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbOk"), Qt::LeftButton);
        QCOMPARE(dialog.selectedGrammar, answer);
        QVERIFY(!dialog.isVisible());
    }

    // A Ctrl click would add a second row in a view that allows several. Here row 5 has to replace
    // row 2, and clicking columns 3 and 0 shows that the column doesn't matter.
    void singleRowSelection()
    {
        Interface_SelectGrammar dialog(nullptr);
        showDialog(dialog);
        QTableView* view = table(dialog);
        const QModelIndex first = view->model()->index(2, 3);
        const QModelIndex second = view->model()->index(5, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(first).center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          view->visualRect(second).center());
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().row(), 5);
    }

    // Ok without a selected row has to show an error and leave the dialog as it was: open,
    // unanswered, and with the same filter and rows.
    void okWithoutSelection()
    {
        Interface_SelectGrammar dialog(nullptr);
        showDialog(dialog);
        typeFilter(dialog, QStringLiteral("85?"));
        const int rows = table(dialog)->model()->rowCount();
        QString title, text;
        bool onlyOk = false;
        // Set up before the click on Ok so that it is in place when the box appears. The box is
        // examined and dismissed in here; if it never came up, title would stay empty and fail the
        // comparison below.
        ModalWatch::whenShown("QMessageBox", [&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            title = box->windowTitle();
            text = box->text();
            // The box is gone once the click is handled, so its buttons are judged here and just
            // the result is kept. All four conditions have to hold: one button, which is Ok, is
            // the default, and comes with the critical icon.
            onlyOk = box->buttons().size() == 1 && box->button(QMessageBox::Ok) &&
                     box->defaultButton() == box->button(QMessageBox::Ok) &&
                     box->icon() == QMessageBox::Critical;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbOk"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Select Grammar"));
        QCOMPARE(text, QStringLiteral("Please select a grammar or click [cancel]."));
        QVERIFY(onlyOk);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.selectedGrammar.isNull());
        QCOMPARE(filterEdit(dialog)->text(), QStringLiteral("85?"));
        QCOMPARE(table(dialog)->model()->rowCount(), rows);
    }

    void emptyListRefusesOk()
    {
        Interface_SelectGrammar dialog(nullptr, QStringLiteral(":/selectgrammar/empty.txt"));
        showDialog(dialog);
        QCOMPARE(table(dialog)->model()->rowCount(), 0);
        // A click on a table without rows must not produce a selection that Ok would accept.
        QTest::mouseClick(table(dialog)->viewport(), Qt::LeftButton);
        bool refused = false;
        ModalWatch::whenShown("QMessageBox", [&](QWidget* w) {
            refused = static_cast<QMessageBox*>(w)->text() ==
                      QLatin1String("Please select a grammar or click [cancel].");
            // Closes the box without its Ok button, so this way out is covered too; the dialog has
            // to stay open after it.
            w->close();
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbOk"), Qt::LeftButton);
        QVERIFY(refused);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.selectedGrammar.isNull());
    }

    // The two ways out leave different answers: Cancel sets an empty string, Escape leaves the
    // null one. A row is selected first in both, to show that the selection is not taken over.
    void cancelAndEscape()
    {
        {
            Interface_SelectGrammar dialog(nullptr);
            showDialog(dialog);
            QVERIFY(clickRow(dialog, QStringLiteral("850")));
            QTest::mouseClick(dialog.findChild<QPushButton*>("pbCancel"), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
            // QString compares null and empty as equal, so the comparison on the next line would
            // pass for an untouched answer as well. This check is the one that separates Cancel
            // from Escape.
            QVERIFY(!dialog.selectedGrammar.isNull());
            QCOMPARE(dialog.selectedGrammar, QString(""));
        }
        {
            Interface_SelectGrammar dialog(nullptr);
            showDialog(dialog);
            QVERIFY(clickRow(dialog, QStringLiteral("850")));
            // The key goes to the filter edit, which has to let it through to the dialog.
            QTest::keyClick(filterEdit(dialog), Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
            QVERIFY(dialog.selectedGrammar.isNull());
        }
    }

    void execResult()
    {
        // Run modally, as the panel does: Ok ends exec() with the answer set.
        Interface_SelectGrammar dialog(nullptr);
        // Has to be registered before exec(), which doesn't return until the dialog is closed; the
        // steps in here are what closes it.
        ModalWatch::whenShown("Interface_SelectGrammar", [this](QWidget* w) {
            auto& d = *static_cast<Interface_SelectGrammar*>(w);
            typeFilter(d, QStringLiteral("856"));
            clickRow(d, QStringLiteral("856"));
            QTest::mouseClick(d.findChild<QPushButton*>("pbOk"), Qt::LeftButton);
        });
        dialog.exec();
        QCOMPARE(dialog.selectedGrammar, QStringLiteral("<Message envelope='X12'/>"));
    }

    // The answer puts the attribute in single quotes, so a family with a single quote, an
    // ampersand or angle brackets would break the markup unless it is escaped.
    void grammarTextIsWellFormed_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("Edi") << "Edi";
        QTest::newRow("quote") << "X'12";
        QTest::newRow("markup") << "<a & \"b\">";
        QTest::newRow("empty") << "";
    }
    // Parses the text back and compares the attribute with the input, so the test doesn't depend
    // on how the special characters are escaped. The exact text is pinned for the plain "Edi"
    // case.
    void grammarTextIsWellFormed()
    {
        QFETCH(QString, family);
        const QString text = Interface_SelectGrammar::grammarText(family);
        XMLResults results;
        const XMLNode node =
            XMLNode::parseString(wide(text), wide(QStringLiteral("Message")), &results);
        QCOMPARE(int(results.error), int(eXMLErrorNone));
        QCOMPARE(node.attribute(QStringLiteral("envelope")), family);
        if (family == QLatin1String("Edi"))
            QCOMPARE(text, QStringLiteral("<Message envelope='Edi'/>"));
    }

    void readsLists_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("one line") << QByteArray("Edi;ORDERS;13A;Purchase order message\n")
                                  << Rows{{"Edi", "ORDERS", "13A", "Purchase order message"}};
        QTest::newRow("no final line feed")
            << QByteArray("a;b;c;d\ne;f;g;h") << Rows{{"a", "b", "c", "d"}, {"e", "f", "g", "h"}};
        QTest::newRow("blank lines") << QByteArray("\n\na;b;c;d\n\n\ne;f;g;h\n\n")
                                     << Rows{{"a", "b", "c", "d"}, {"e", "f", "g", "h"}};
        QTest::newRow("carriage returns") << QByteArray("a;b;c;d\r\ne;f;g;h\r\n")
                                          << Rows{{"a", "b", "c", "d\r"}, {"e", "f", "g", "h\r"}};
        QTest::newRow("short line") << QByteArray("a;b\nc\n") << Rows{{"a", "b"}, {"c"}};
        // Fields after the fourth are expected in no cell; the loop in readsLists() asks for
        // columns 4 and 5 and wants invalid values.
        QTest::newRow("long line")
            << QByteArray("a;b;c;d;e;f\n") << Rows{{"a", "b", "c", "d", "e", "f"}};
        // Three semicolons make four fields that are present but empty, so these cells hold valid
        // empty strings, unlike the missing cells of a short line.
        QTest::newRow("empty fields") << QByteArray(";;;\n") << Rows{{"", "", "", ""}};
        QTest::newRow("utf-8") << QByteArray("Edi;X;1;Caf\xc3\xa9\n")
                               << Rows{{"Edi", "X", "1", "Caf\u00e9"}};
        // Blank lines don't become rows, so this gives the same result as an empty file.
        QTest::newRow("line feeds only") << QByteArray("\n\n\n") << Rows{};
        QTest::newRow("empty file") << QByteArray() << Rows{};
    }
    void readsLists()
    {
        QFETCH(QByteArray, content);
        QFETCH(Rows, rows);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("list.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing writes out the buffered content before the model opens the file by name.
        file.close();

        MessageListModel model(file.fileName(), nullptr);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), rows.size());
        QCOMPARE(model.columnCount(), 4);
        for (int r = 0; r < rows.size(); ++r) {
            // Runs two columns past the model's four, to cover both the missing cells of short
            // lines and the surplus fields of long ones.
            for (int c = 0; c < 6; ++c) {
                // The comparison is made on the QVariant and not on its text, so an empty string
                // and an invalid value stay different.
                const QVariant v = model.data(model.index(r, c));
                // Only the first four fields show; missing ones are empty cells.
                if (c < 4 && c < rows.at(r).size())
                    QCOMPARE(v, QVariant(rows.at(r).at(c)));
                else
                    QVERIFY2(!v.isValid(),
                             qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
            }
        }
    }

    // A list that can't be opened has to behave like an empty one: no rows, but still four
    // columns.
    void unreadableLists_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty resource") << ":/selectgrammar/empty.txt";
        QTest::newRow("missing resource") << ":/selectgrammar/missing.txt";
        QTest::newRow("missing file") << "/nonexistent/selectgrammar/list.txt";
    }
    void unreadableLists()
    {
        QFETCH(QString, path);
        MessageListModel model(path, nullptr);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 4);
        QVERIFY(!model.data(model.index(0, 0)).isValid());
    }

    void resourceList()
    {
        MessageListModel model(QStringLiteral(":/selectgrammar/sample.txt"), nullptr);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("850"));
    }

    // The testers check the general model rules; the lines below add what these two models promise
    // on top, such as a column count that stays 4 or 1 whichever parent is passed.
    void modelContract()
    {
        // Without a path the model reads the shipped list, hence the 512 rows expected below.
        MessageListModel list(nullptr);
        GrammarHintModel hint;
        QAbstractItemModelTester listTester(&list,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester hintTester(&hint,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Table models: an item has no children; the column count does not depend on
        // the parent.
        const QVector<QPair<const QAbstractItemModel*, int>> models = {{&list, 4}, {&hint, 1}};
        for (const auto& m : models) {
            const QModelIndex item = m.first->index(0, 0);
            // The checks on children mean something only for a valid item, since an invalid index
            // stands for the root of the model.
            QVERIFY(item.isValid());
            QCOMPARE(m.first->rowCount(item), 0);
            QVERIFY(!m.first->hasChildren(item));
            QVERIFY(!m.first->index(0, 0, item).isValid());
            QCOMPARE(m.first->columnCount(), m.second);
            QCOMPARE(m.first->columnCount(item), m.second);
        }
        QCOMPARE(list.rowCount(), 512);
        const Qt::ItemFlags flags = list.flags(list.index(0, 0));
        QVERIFY(flags.testFlag(Qt::ItemIsSelectable) && flags.testFlag(Qt::ItemIsEnabled));
        QVERIFY(!flags.testFlag(Qt::ItemIsEditable));
        // Cells answer for display but not for editing, which fits the missing editable flag.
        QVERIFY(!list.data(list.index(0, 0), Qt::EditRole).isValid());
        QVERIFY(!list.data(QModelIndex()).isValid());
    }

    // The hint model is a table with a single cell under the header "Name", and it answers for the
    // display role but not for tool tips or decorations.
    void hintModel()
    {
        GrammarHintModel hint;
        QCOMPARE(hint.rowCount(), 1);
        QCOMPARE(hint.columnCount(), 1);
        const QString text = hint.data(hint.index(0, 0)).toString();
        QCOMPARE(text,
                 QStringLiteral("Please Select a Grammar First: Go on the second tab and click "
                                "\"Select from Template\"."));
        QCOMPARE(text.size(), 85);
        QVERIFY(!hint.data(hint.index(0, 0), Qt::ToolTipRole).isValid());
        QCOMPARE(hint.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QVERIFY(!hint.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!hint.headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
    }
};

// The tests use widgets, so the generated main() has to create a full QApplication. The moc
// include comes after the class because Q_OBJECT is used in a source file and the generated code
// needs the complete definition.
QTEST_MAIN(TestSelectGrammar)
#include "tst_selectgrammar.moc"
