// Tableau extract writer form, built through the plug-in.
#include "formtest.h"
#include "ui_interface_actionwritetableau.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QLabel>
#include <QTest>
#include <QTextDocument>

using namespace FormHarness;

namespace {

// Holds the expected look of one form as data: a table of facts, each row naming a widget, its
// class, a property and the value it must have. The test class passes the form's type name, root
// object name and size to its FormTest base and overrides facts() to hand over the table, partly
// written out and partly made by SharedFacts builders for groups that repeat. A slot of its own
// builds the form separately and checks how one label's text is rendered, which comparing the text
// cannot tell.
const QString white = FormHarness::whiteButtonStyle;

} // namespace

class TestWriteTableau : public FormTest {
    Q_OBJECT

public:
    // The type name is the one the slot below gives to build(), and the root object name is the
    // one in the first fact, so they change together.
    TestWriteTableau()
        : FormTest({underTest<Ui::Interface_ActionWriteTableau>(
              "writeTableau_teaser", "Interface_ActionWriteTableau", QSize(600, 539))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

private slots:
    void spatialExampleShowsAngleBrackets();
};

// The type argument stays unnamed because the constructor lists a single form, so there is just
// one table to return.
QVector<Fact> TestWriteTableau::facts(const QString&) const
{
    using namespace SharedFacts;
    // The first list holds what is special to this form, and the builders add the repeated groups.
    // Object names do not follow the order on the page: groupBox_3, groupBox_5, groupBox,
    // groupBox_6 and groupBox_2 stand in rows 3 to 7. A cell reads row, column, row span, column
    // span, so "3,0,1,3" is row 3 from column 0 across three columns.
    return join({
        {
            {"Interface_ActionWriteTableau", "", "windowTitle", "Interface_ActionWriteTableau"},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{"Standard Parameters", "Advanced Parameters"}},
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
            {"tabWidget", "QTabWidget", "currentIndex", 0},
            {"tabWidget", "QTabWidget", "minimumWidth", 550},
            {"tab_2", "QWidget", "minimumWidth", 460},
            // Output format, file name and action rows.
            {"labelFileFormat", "QLabel", "text", "Output File Format:"},
            {"rbHyper", "QRadioButton", "text", "Hyper file"},
            {"rbHyper", "QRadioButton", "checked", false},
            {"rbTDE", "QRadioButton", "text", "TDE file"},
            {"rbTDE", "QRadioButton", "checked", true},
            {"label_3", "QLabel", "text", "Action:"},
            {"rbNewTDE", "QRadioButton", "text", "Create new TDE file"},
            {"rbNewTDE", "QRadioButton", "checked", true},
            {"rbUpdateTDE", "QRadioButton", "text",
             "Update TDE file (Create if it does not exists)"},
            {"rbUpdateTDE", "QRadioButton", "checked", false},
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
            {"labelDownload", "QLabel", "layoutOrder",
             QStringList{"labelDownload", "cbCheckNameCollision", "cbCreateDir",
                         "groupBoxColumnSelection", "groupBox_4", "<spacer>"}},
            // Where the rows of the first page stand.
            {"labelFileFormat", "QLabel", "layoutOrder",
             QStringList{"labelFileFormat", "rbHyper", "rbTDE", "<spacer>"}},
            {"label", "QLabel", "cell", "1,0,1,1"},
            {"label", "QLabel", "sizePolicy",
             QVariant::fromValue(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred))},
            {"label_3", "QLabel", "cell", "2,0,1,1"},
            {"rbNewTDE", "QRadioButton", "layoutOrder",
             QStringList{"rbNewTDE", "rbUpdateTDE", "<spacer>"}},
            {"groupBox_3", "QGroupBox", "cell", "3,0,1,3"},
            {"groupBox_5", "QGroupBox", "cell", "4,0,1,3"},
            {"groupBox", "QGroupBox", "cell", "5,0,1,3"},
            {"groupBox_6", "QGroupBox", "cell", "6,0,1,3"},
            {"groupBox_2", "QGroupBox", "cell", "7,0,1,3"},
            {"label_2", "QLabel", "cell", "1,0,1,2"},
        },
        stringDateGroup({"groupBox_3", "Dates (Stored as \"Strings\")", "label_15",
                         "Columns that are Dates:", "pbDateColumn", "label_4",
                         "Date Format:", "cbDateFormat", "leDateFormat"}),
        stringDateGroup({"groupBox_5", "Date - Times (Stored as \"Strings\")", "label_6",
                         "Columns that are Date-Times:", "pbDateTimeColumn", "label_7",
                         "Date Time Format:", "cbDateTimeFormat", "leDateTimeFormat"}),
        elapsedTimeGroup({"groupBox", "Dates (Stored as \"Elapsed Times\")", "label_5",
                          "Columns that are Dates:", "pbDateETColumn", "label_8", "cbETUnitDate",
                          "label_9", "leRefTime", "label_13"}),
        elapsedTimeGroup({"groupBox_6", "Date - Times (Stored as \"Elapsed Times\")", "label_12",
                          "Columns that are Date-Times:", "pbDateTimeETColumn", "label_10",
                          "cbETUnitDateTime", "label_11", "leRefDateTime", "label_14"}),
        scrollArea("scrollArea_2", "tab", true),
        scrollArea("scrollArea", "tab_2", true),
        fileNameRow("FileName:", "scrollAreaWidgetContents_2"),
        writerCheckBoxes("Check for column name collision",
                         "Create ouput directory if it does not exists",
                         "scrollAreaWidgetContents"),
        columnSelection("groupBoxColumnSelection"),
        rowSelection({"groupBox_4", "Row Selection", "Write", 4}),
    });
}

// As rich text, Qt would take the bracketed lon and lat for tags and drop them from view, while
// the text property compared in facts() would stay the same.
void TestWriteTableau::spatialExampleShowsAngleBrackets()
{
    // The label found below belongs to this form, so built has to stay in scope until the last
    // check.
    const Built built = build("writeTableau_teaser");
    QVERIFY(built.form);
    auto* example = built.form->findChild<QLabel*>("label_2");
    QVERIFY(example);
    // PlainText passes outright. AutoText passes only if Qt's own guess is plain: a bracketed word
    // that is no HTML tag, such as lon, does not count as markup, whereas a bold tag would. Other
    // formats fail.
    const bool plain =
        example->textFormat() == Qt::PlainText ||
        (example->textFormat() == Qt::AutoText && !Qt::mightBeRichText(example->text()));
    QVERIFY(plain);
}

QTEST_MAIN(TestWriteTableau)
#include "tst_writetableau.moc"
