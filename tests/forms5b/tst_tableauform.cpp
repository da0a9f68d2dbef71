// Tableau extract writer form, built through the plug-in.
#include "formharness.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QLabel>
#include <QTest>
#include <QTextDocument>

using namespace FormHarness;

namespace {

// The style sheet expected on six buttons that open without a caption. It is plain text to Qt and
// is read back as it was set, so the double space after the selector belongs to the value.
const QString white = "QPushButton  { background-color: #FFFFFF; }";
// Shared by label_13 and label_14, the hints in the two elapsed time groups. The two spaces at the
// end are part of the label text.
const QString note = "(Format is \"yyyyMMdd hh:mm:ss\")  ";
// This pair and the next sit on the same widget of the first page. They are named here because the
// radio button rows use them in both orders.
const QStringList formatPair{"rbHyper", "rbTDE"};
const QStringList actionPair{"rbNewTDE", "rbUpdateTDE"};

} // namespace

// Checks the Tableau form in three ways: a long table of single facts about its widgets, the
// independence of its radio button choices, and the way one example text is displayed. Each test
// call builds a new form through build("writeTableau_teaser"), so a button switched in one row
// cannot affect the next. The harness checks report through a string that is empty on success and
// otherwise serves as the failure message.
class TableauForm : public QObject {
    Q_OBJECT
private slots:
    void facts_data();
    void facts();
    void radioPairs_data();
    void radioPairs();
    void spatialExampleShowsAngleBrackets();
};

void TableauForm::facts_data()
{
    // The columns have to be in place before addFacts() adds rows, since Qt Test needs to know the
    // columns before it accepts data.
    addFactColumns();
    // An entry gives the object name, the widget class, what to look at and the expected value,
    // which may be a text, number, bool or list. The first entry is about the form itself and
    // leaves the class empty. Enum values are written by name, such as "NoFrame". "tabs", "pages"
    // and "parent" are not Qt properties, so they depend on verifyFact() knowing them. The parent
    // entries pin a widget to its group, which its text alone often cannot do: "Columns that are
    // Dates:" appears in two groups.
    addFacts({
        {"Interface_ActionWriteTableau", "", "windowTitle", "Interface_ActionWriteTableau"},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Advanced Parameters"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "minimumWidth", 550},
        {"tab_2", "QWidget", "minimumWidth", 460},
        {"scrollArea_2", "QScrollArea", "parent", "tab"},
        {"scrollArea_2", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea_2", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea_2", "QScrollArea", "widgetResizable", true},
        {"scrollArea", "QScrollArea", "parent", "tab_2"},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        // Output format, file name and action rows.
        {"labelFileFormat", "QLabel", "text", "Output File Format:"},
        {"rbHyper", "QRadioButton", "text", "Hyper file"},
        {"rbHyper", "QRadioButton", "checked", false},
        {"rbTDE", "QRadioButton", "text", "TDE file"},
        {"rbTDE", "QRadioButton", "checked", true},
        {"label", "QLabel", "text", "FileName:"},
        {"leFilename", "QLineEdit", "text", ""},
        {"leFilename", "QLineEdit", "parent", "scrollAreaWidgetContents_2"},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"label_3", "QLabel", "text", "Action:"},
        {"rbNewTDE", "QRadioButton", "text", "Create new TDE file"},
        {"rbNewTDE", "QRadioButton", "checked", true},
        {"rbUpdateTDE", "QRadioButton", "text", "Update TDE file (Create if it does not exists)"},
        {"rbUpdateTDE", "QRadioButton", "checked", false},
        // String date groups.
        {"groupBox_3", "QGroupBox", "title", "Dates (Stored as \"Strings\")"},
        {"label_15", "QLabel", "text", "Columns that are Dates:"},
        {"pbDateColumn", "QPushButton", "text", ""},
        {"pbDateColumn", "QPushButton", "styleSheet", white},
        {"pbDateColumn", "QPushButton", "parent", "groupBox_3"},
        {"label_4", "QLabel", "text", "Date Format:"},
        {"cbDateFormat", "QComboBox", "currentText", "User-Specifed format:"},
        {"cbDateFormat", "QComboBox", "parent", "groupBox_3"},
        {"leDateFormat", "QLineEdit", "text", ""},
        {"leDateFormat", "QLineEdit", "parent", "groupBox_3"},
        {"groupBox_5", "QGroupBox", "title", "Date - Times (Stored as \"Strings\")"},
        {"label_6", "QLabel", "text", "Columns that are Date-Times:"},
        {"pbDateTimeColumn", "QPushButton", "text", ""},
        {"pbDateTimeColumn", "QPushButton", "styleSheet", white},
        {"label_7", "QLabel", "text", "Date Time Format:"},
        {"cbDateTimeFormat", "QComboBox", "currentText", "User-Specifed format:"},
        {"cbDateTimeFormat", "QComboBox", "parent", "groupBox_5"},
        {"leDateTimeFormat", "QLineEdit", "text", ""},
        // Elapsed time groups.
        {"groupBox", "QGroupBox", "title", "Dates (Stored as \"Elapsed Times\")"},
        {"label_5", "QLabel", "text", "Columns that are Dates:"},
        {"pbDateETColumn", "QPushButton", "text", ""},
        {"pbDateETColumn", "QPushButton", "styleSheet", white},
        {"pbDateETColumn", "QPushButton", "parent", "groupBox"},
        {"label_8", "QLabel", "text", "Elapsed Time Unit:"},
        {"cbETUnitDate", "QComboBox", "currentText", "second"},
        {"cbETUnitDate", "QComboBox", "parent", "groupBox"},
        {"label_9", "QLabel", "text", "Reference Time:"},
        {"leRefTime", "QLineEdit", "text", ""},
        {"label_13", "QLabel", "text", note},
        {"groupBox_6", "QGroupBox", "title", "Date - Times (Stored as \"Elapsed Times\")"},
        {"label_12", "QLabel", "text", "Columns that are Date-Times:"},
        {"pbDateTimeETColumn", "QPushButton", "text", ""},
        {"pbDateTimeETColumn", "QPushButton", "styleSheet", white},
        {"label_10", "QLabel", "text", "Elapsed Time Unit:"},
        {"cbETUnitDateTime", "QComboBox", "currentText", "second"},
        {"cbETUnitDateTime", "QComboBox", "parent", "groupBox_6"},
        {"label_11", "QLabel", "text", "Reference Time:"},
        {"leRefDateTime", "QLineEdit", "text", ""},
        {"leRefDateTime", "QLineEdit", "parent", "groupBox_6"},
        {"label_14", "QLabel", "text", note},
        // Spatial group.
        {"groupBox_2", "QGroupBox", "title", "Spatial (Stored as \"Strings\")"},
        {"label_16", "QLabel", "text", "Columns:"},
        {"pbSpatialColumn", "QPushButton", "text", ""},
        {"pbSpatialColumn", "QPushButton", "styleSheet", white},
        {"label_2", "QLabel", "text",
         "Formatting example: \"POINT(<lon> <lat>)\"  (where <lat> and <lon> are numbers)"},
        {"label_2", "QLabel", "parent", "groupBox_2"},
        // Advanced page.
        {"labelDownload", "QLabel", "text", ""},
        {"labelDownload", "QLabel", "parent", "scrollAreaWidgetContents"},
        {"cbCheckNameCollision", "QCheckBox", "text", "Check for column name collision"},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbCreateDir", "QCheckBox", "text", "Create ouput directory if it does not exists"},
        {"cbCreateDir", "QCheckBox", "checked", false},
        {"groupBoxColumnSelection", "QGroupBox", "title", "Column Selection"},
        {"rbProcessAllColumns", "QRadioButton", "text", "Write all columns"},
        {"rbProcessAllColumns", "QRadioButton", "checked", true},
        {"rbProcessSelectedColumns", "QRadioButton", "text", "Write only these columns:"},
        {"rbProcessSelectedColumns", "QRadioButton", "checked", false},
        {"pbColumnSelectionList", "QPushButton", "text", "..."},
        {"groupBox_4", "QGroupBox", "title", "Row Selection"},
        {"rbWriteAllRows", "QRadioButton", "text", "Write all rows"},
        {"rbWriteAllRows", "QRadioButton", "checked", true},
        {"rbWriteSelectedRows", "QRadioButton", "text", "Write only the rows where"},
        {"rbWriteSelectedRows", "QRadioButton", "checked", false},
        {"pbTestVar", "QPushButton", "text", ""},
        {"pbTestVar", "QPushButton", "styleSheet", white},
        {"lblEqualTo", "QLabel", "text", "is equal to:"},
        {"leEqualValue", "QLineEdit", "text", ""},
    });
}

void TableauForm::facts()
{
    const Built built = build("writeTableau_teaser");
    // Only the form is passed, so verifyFact() takes the fact to check from the current data row.
    // One row is one fact, and a wrong value fails by itself without hiding the others.
    const QString problem = verifyFact(built.form);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TableauForm::radioPairs_data()
{
    // The rows name two choices as lists of button names. The test goes on to check that each list
    // is exclusive in itself and that the two do not influence each other.
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QStringList>("other");
    // All four buttons of the first page lie on one widget, yet form two choices.
    QTest::newRow("format, then action") << formatPair << actionPair;
    // The first row with its roles swapped, so that independence is tried from both sides:
    // changing the format must leave the action alone, and changing the action must leave the
    // format alone.
    QTest::newRow("action, then format") << actionPair << formatPair;
    // These two choices sit in separate group boxes, so their buttons have different parents,
    // unlike the two pairs on the first page.
    QTest::newRow("columns, then rows")
        << QStringList{"rbProcessSelectedColumns", "rbProcessAllColumns"}
        << QStringList{"rbWriteSelectedRows", "rbWriteAllRows"};
    // Pairs a choice from the advanced page with one from the first page.
    QTest::newRow("rows, then format")
        << QStringList{"rbWriteSelectedRows", "rbWriteAllRows"} << formatPair;
}

void TableauForm::radioPairs()
{
    QFETCH(QStringList, set);
    QFETCH(QStringList, other);
    const Built built = build("writeTableau_teaser");
    QVERIFY(built.form);
    // Qt treats radio buttons with the same parent as one exclusive set unless they are put into
    // button groups. Without such groups, choosing rbHyper would switch off rbNewTDE, and this is
    // the check that would notice.
    QString problem = checkIndependent(built.form, set, other);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Independence alone would also hold for buttons that never switch each other off, so both
    // lists are tested for exclusiveness too. These checks run on the same form and start from
    // whatever state the previous one left.
    problem = checkExclusive(built.form, set);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = checkExclusive(built.form, other);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The facts table already compares this label's text, but text() returns the source string however
// it is drawn. Shown as rich text, the angle-bracketed lon and lat would be taken for tags and
// vanish from the example.
void TableauForm::spatialExampleShowsAngleBrackets()
{
    const Built built = build("writeTableau_teaser");
    QVERIFY(built.form);
    auto* example = built.form->findChild<QLabel*>("label_2");
    QVERIFY(example);
    // Two settings are accepted: an explicit plain text format, or automatic detection when Qt's
    // own guess for this very text is that it is not rich text. Any other format fails, whatever
    // the text contains.
    const bool plain =
        example->textFormat() == Qt::PlainText ||
        (example->textFormat() == Qt::AutoText && !Qt::mightBeRichText(example->text()));
    QVERIFY(plain);
}

// Builds this test as a program of its own, with its own main() and application object.
QTEST_MAIN(TableauForm)
#include "tst_tableauform.moc"
