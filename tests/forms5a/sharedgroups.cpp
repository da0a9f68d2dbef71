/*
 * Builds the tables of expected values for the groups that several writer forms have in common;
 * nothing is checked here. A Fact names a widget, its class, a property and the expected value,
 * while a Shape names a widget, an aspect of its layout and the expected text. Where the forms
 * differ, the value comes in as a parameter, so one table serves them all. sharedShapes() joins
 * the Shape tables into one list, whereas the Fact tables are separate functions that a caller
 * combines itself.
 */
#include "sharedgroups.h"

#include "writerlists.h"

#include <QSize>

using FormHarness::Fact;
using WriterChecks::Shape;
using namespace WriterLists;

namespace SharedGroups {

// "tabs" lists the captions the user sees and "pages" the object names of the page widgets, both
// in tab order. The parent facts fix the nesting of the first page: tab holds scrollArea, which
// holds scrollAreaWidgetContents, the parent of the groups.
QVector<Fact> pages()
{
    return {
        {"tabWidget", "QTabWidget", "tabs", QStringList{"Standard Parameters", "Level 1"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"scrollArea", "QScrollArea", "parent", "tab"},
        {"scrollArea", "QScrollArea", "minimumWidth", 500},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        {"scrollAreaWidgetContents", "QWidget", "parent", "scrollArea"},
    };
}

// The group name is used both as the widget to look up and as the expected parent of leFilename
// and wWeb, so a wrong name fails in several rows. secondOpenCaption is the caption of link 2,
// between "Open File" and "Open Directory". The download text starts with "- " because lblDownload
// follows lblOpen in the same row and continues its list of links.
QVector<Fact> fileNameAndMode(const QString& group, const QString& secondOpenCaption)
{
    return {
        {group, "QGroupBox", "title", "Filename"},
        {group, "QGroupBox", "parent", "scrollAreaWidgetContents"},
        {"label", "QLabel", "text", "FileName:"},
        {"leFilename", "QLineEdit", "text", ""},
        {"leFilename", "QLineEdit", "parent", group},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"label_7", "QLabel", "text", "File Open Mode:"},
        {"cmbDatabaseMode", "QComboBox", "items", writingModes()},
        {"cmbDatabaseMode", "QComboBox", "minimumWidth", 200},
        {"cmbDatabaseMode", "QComboBox", "editable", false},
        {"wWeb", "QWidget", "parent", group},
        {"lblOpen", "QLabel", "parent", "wWeb"},
        {"lblOpen", "QLabel", "text",
         "<html>" + caption(1, "Open File") + " - " + caption(2, secondOpenCaption) + " - " +
             caption(3, "Open Directory")},
        {"lblOpen", "QLabel", "layoutOrder", QStringList{"<spacer>", "lblOpen", "lblDownload"}},
        {"lblDownload", "QLabel", "parent", "wWeb"},
        {"lblDownload", "QLabel", "text", "<html>- " + caption(1, "Download File")},
    };
}

// The grid has three columns: label, edit and browse button in row 0. The mode combo spans columns
// 1 and 2, and wWeb spans all three. A topMargin of 3 gives "vspacing=3 top=3 bottom=3" for the
// group.
QVector<Shape> fileNameAndModeShapes(const QString& group, int topMargin)
{
    return {
        {group, "layout", QStringLiteral("vspacing=3 top=%1 bottom=3").arg(topMargin)},
        {group, "grid", "0,0,1,2"},
        {"label", "grid", "0,0,1,1"},
        {"leFilename", "grid", "0,1,1,1"},
        {"pbBrowse", "grid", "0,2,1,1"},
        {"label_7", "grid", "1,0,1,1"},
        {"cmbDatabaseMode", "grid", "1,1,1,2"},
        {"wWeb", "grid", "2,0,1,3"},
        {"wWeb", "layout", "vspacing=6 top=0 bottom=0"},
        {"label", "policy", "Fixed Preferred 0 0"},
        {"label_7", "policy", "Fixed Preferred 0 0"},
    };
}

// The cells are given as facts here, so this row has no Shape table and sharedShapes() does not
// cover it. Both boxes lie in row 1, between the file group in row 0 and groupBox_4 in row 2.
QVector<Fact> checkBoxRow(const QString& createDirText)
{
    return {
        {"cbCheckNameCollision", "QCheckBox", "text", "check for column name collision"},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbCheckNameCollision", "QCheckBox", "cell", "1,0,1,1"},
        {"cbCreateDir", "QCheckBox", "text", createDirText},
        {"cbCreateDir", "QCheckBox", "checked", false},
        {"cbCreateDir", "QCheckBox", "cell", "1,1,1,1"},
    };
}

// The two checked facts belong together: "Write all rows" is the starting choice, so the other
// radio button must start unchecked.
QVector<Fact> rowSelection()
{
    return {
        {"groupBox_4", "QGroupBox", "title", "Row Selection"},
        {"rbWriteAllRows", "QRadioButton", "text", "Write all rows"},
        {"rbWriteAllRows", "QRadioButton", "checked", true},
        {"rbWriteSelectedRows", "QRadioButton", "text", "Write only the rows where"},
        {"rbWriteSelectedRows", "QRadioButton", "checked", false},
        {"pbTestVar", "QPushButton", "text", ""},
        {"pbTestVar", "QPushButton", "styleSheet", columnSelectorStyle()},
        {"lblEqualTo", "QLabel", "text", "is equal to:"},
        {"leEqualValue", "QLineEdit", "text", ""},
        {"leEqualValue", "QLineEdit", "parent", "groupBox_4"},
    };
}

// The first radio button spans four columns, one for each of the four widgets that make up the
// condition in row 1.
QVector<Shape> rowSelectionShapes()
{
    return {
        {"groupBox_4", "layout", "vspacing=2 top=3 bottom=3"},
        {"rbWriteAllRows", "grid", "0,0,1,4"},
        {"rbWriteSelectedRows", "grid", "1,0,1,1"},
        {"pbTestVar", "grid", "1,1,1,1"},
        {"lblEqualTo", "grid", "1,2,1,1"},
        {"leEqualValue", "grid", "1,3,1,1"},
    };
}

// nullComboWidth applies to cmbNullString and cmbNullNumber; the other two combos are fixed at 80.
// The doubled ampersand in the cbAlways text is Qt's escape for a visible one, since a single
// ampersand would mark a shortcut key.
QVector<Fact> outputFormatCombos(int nullComboWidth)
{
    return {
        {"groupBox", "QGroupBox", "title", "Output File Format"},
        {"label_8", "QLabel", "text", "For \"Null\" cells of String Meta-Type:"},
        {"cmbNullString", "QComboBox", "items", nullOutput()},
        {"cmbNullString", "QComboBox", "minimumWidth", nullComboWidth},
        {"label_6", "QLabel", "text", "Float to String Cast:"},
        {"cbFloatToString", "QComboBox", "items", floatFormats()},
        {"cbFloatToString", "QComboBox", "minimumWidth", 80},
        {"label_9", "QLabel", "text", "For \"Null\" cells of Key/Float Meta-Type:"},
        {"cmbNullNumber", "QComboBox", "items", numericNullOutput()},
        {"cmbNullNumber", "QComboBox", "minimumWidth", nullComboWidth},
        {"label_5", "QLabel", "text", "For \"NaN, Inf, -Inf\" cells :"},
        {"cmbNaN", "QComboBox", "items", nanOutput()},
        {"cmbNaN", "QComboBox", "minimumWidth", 80},
        {"cbAlways", "QCheckBox", "text",
         "Always write prefix && suffix, even if file content is empty"},
        {"cbAlways", "QCheckBox", "checked", false},
        {"cbAlways", "QCheckBox", "parent", "groupBox"},
    };
}

QVector<Shape> outputFormatComboShapes(int firstRow)
{
    // Rows count inside the grid of groupBox, not in the page's grid. With firstRow 1, label_8 is
    // expected at "1,0,1,1" and label_9 below it at "2,0,1,1"; columns alternate between label and
    // combo.
    const QString first = QString::number(firstRow);
    const QString second = QString::number(firstRow + 1);
    return {
        {"groupBox", "layout", "vspacing=3 top=3 bottom=3"},
        {"label_8", "grid", first + ",0,1,1"},
        {"cmbNullString", "grid", first + ",1,1,1"},
        {"label_6", "grid", first + ",2,1,1"},
        {"cbFloatToString", "grid", first + ",3,1,1"},
        {"label_9", "grid", second + ",0,1,1"},
        {"cmbNullNumber", "grid", second + ",1,1,1"},
        {"label_5", "grid", second + ",2,1,1"},
        {"cmbNaN", "grid", second + ",3,1,1"},
        {"label_6", "policy", "Fixed Preferred 0 0"},
    };
}

// The prefix and suffix buttons have no text and must carry the same style sheet, so it is fetched
// once for both.
QVector<Fact> levelPage(const QString& repeatText)
{
    const QString style = columnSelectorStyle();
    return {
        {"label_2", "QLabel", "text", "Free Text Prefix:"},
        {"label_2", "QLabel", "minimumHeight", 10},
        {"label_2", "QLabel", "parent", "tab_2"},
        {"label_2", "QLabel", "layoutOrder", QStringList{"label_2", "pbPrefix", "pbAddLevel"}},
        {"pbPrefix", "QPushButton", "text", ""},
        {"pbPrefix", "QPushButton", "styleSheet", style},
        {"pbAddLevel", "QPushButton", "text", "Add New Level"},
        {"label_4", "QLabel", "text", repeatText},
        {"pbAdd", "QPushButton", "text", "Add Item"},
        {"pbDelete", "QPushButton", "text", "Delete Item"},
        {"pbUp", "QPushButton", "text", ""},
        {"pbUp", "QPushButton", "maximumWidth", 25},
        {"tableView", "QTableView", "parent", "tab_2"},
        {"pbDown", "QPushButton", "text", ""},
        {"pbDown", "QPushButton", "maximumWidth", 25},
        {"label_3", "QLabel", "text", "Free Text Suffix:"},
        {"label_3", "QLabel", "layoutOrder", QStringList{"label_3", "pbSuffix"}},
        {"pbSuffix", "QPushButton", "text", ""},
        {"pbSuffix", "QPushButton", "styleSheet", style},
    };
}

// tableView starts in row 2 and spans two rows, so it covers rows 2 and 3 beside pbUp and pbDown.
// Those two expand vertically and so share the table's height.
QVector<Shape> levelPageShapes()
{
    return {
        {"tab_2", "layout", "vspacing=3 top=3 bottom=0"},
        {"in:label_2", "grid", "0,0,1,2"},
        {"in:label_4", "grid", "1,0,1,2"},
        {"pbUp", "grid", "2,0,1,1"},
        {"tableView", "grid", "2,1,2,1"},
        {"pbDown", "grid", "3,0,1,1"},
        {"in:pbSuffix", "grid", "4,0,1,2"},
        {"pbPrefix", "policy", "Expanding Fixed 0 0"},
        {"pbSuffix", "policy", "Expanding Fixed 0 0"},
        {"pbUp", "policy", "Preferred Expanding 0 0"},
        {"pbDown", "policy", "Preferred Expanding 0 0"},
        {"tableView", "policy", "Expanding Expanding 0 0"},
    };
}

// The last item is a vertical spacer in row 5, below the groups, which takes up spare height so
// they stay at the top. It spans two columns, as the groups do.
QVector<Shape> pageShapes(const QString& form)
{
    return {
        {form, "layout", "vspacing=6 top=0 bottom=0"},
        {"tab", "layout", "vspacing=6 top=0 bottom=0"},
        {"scrollAreaWidgetContents", "layout", "vspacing=3 top=3 bottom=0"},
        {"scrollAreaWidgetContents", "lastItem", "vspacer@5,0,1,2"},
        {"groupBox_4", "grid", "2,0,1,2"},
        {"groupBox", "grid", "3,0,1,2"},
    };
}

// The two int parameters stand side by side, so swapped arguments would still compile: the margin
// comes first, then the row inside groupBox where the combos start.
QVector<Shape> sharedShapes(const QString& form, const QString& fileGroup, int fileGroupTopMargin,
                            int firstComboRow)
{
    return pageShapes(form) + fileNameAndModeShapes(fileGroup, fileGroupTopMargin) +
           rowSelectionShapes() + outputFormatComboShapes(firstComboRow) + levelPageShapes();
}

} // namespace SharedGroups
