// The join input form: master key and prefix of table A, the slave tables group, the reading
// options and the file corruption row; its illustration is the host's image.
#include "formtest.h"
#include "ui_interface_actionjoininput.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QtTest>

using namespace FormHarness;

namespace {

// Tests the join input form: the start values of its widgets, the pair of key radio buttons and
// the illustration. formFacts() combines a written table with rows generated for the five column
// buttons, and TestJoinInput hands it to FormTest together with the flags from cases(). The radio
// pair runs as a data-driven test with its rows from addRadioSets(). The illustration is checked
// on two instances, one from the harness and one set up through Direct, against the same resource
// path.
const QString kType = QStringLiteral("JoinInput_teaser");
// The leading colon makes Qt look in its resource system instead of on disk, so the image has to
// be registered there under exactly this path.
const QString kIllustration = QStringLiteral(":/BrivantoPlugin/set_A.png");

// label_6 carries HTML while its format is AutoText, so QLabel itself recognises the markup and
// shows bold text. The illustration may be 59 to 62 pixels wide, and scaledContents fits the image
// to whatever width it gets.
QVector<Fact> formFacts()
{
    QVector<Fact> f = {
        {"Interface_ActionJoinInput", "", "windowTitle", "Interface_ActionJoinInput"},
        {"Interface_ActionJoinInput", "", "minimumSize", QSize(480, 0)},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Advanced Parameters"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab_3", "tab_4"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},

        // Standard Parameters.
        {"label_2", "QLabel", "text", "Master Key in Master Table (A) on Pin 0:"},
        {"illustration", "QLabel", "text", ""},
        {"illustration", "QLabel", "scaledContents", true},
        {"illustration", "QLabel", "minimumWidth", 59},
        {"illustration", "QLabel", "maximumWidth", 62},
        {"label_3", "QLabel", "text", "Column-Name Prefix for Master Table (A):"},
        {"lePrefixA", "QLineEdit", "text", ""},
        {"lePrefixA", "QLineEdit", "parent", "scrollAreaWidgetContents"},
        {"groupBox", "QGroupBox", "title", "Slave Tables (B):"},
        {"label_4", "QLabel", "text", "B tables are stored in these files:"},
        {"label", "QLabel", "text", "Key in Slave Table:"},
        {"rbConstantKeyB", "QRadioButton", "text", "Constant Name:"},
        {"rbConstantKeyB", "QRadioButton", "checked", true},
        {"rbConstantKeyB", "QRadioButton", "parent", "groupBox"},
        {"leKeyB", "QLineEdit", "text", ""},
        {"leKeyB", "QLineEdit", "parent", "groupBox"},
        {"rbVariableKeyB", "QRadioButton", "text", "from column:"},
        {"rbVariableKeyB", "QRadioButton", "checked", false},
        {"rbVariableKeyB", "QRadioButton", "parent", "groupBox"},
        {"label_5", "QLabel", "text", "Column-Name Prefix for Tables B:"},
        {"label_7", "QLabel", "text", "Column with Partition data (Optional):"},
        {"label_6", "QLabel", "text", "<html><b>B keys are unique (no duplicates exist)</b>"},
        {"label_6", "QLabel", "textFormat", "AutoText"},
        {"label_6", "QLabel", "parent", "groupBox"},

        // Advanced Parameters.
        {"cbAllowNull", "QCheckBox", "text", "Allow Null Input"},
        {"cbAllowNull", "QCheckBox", "checked", false},
        {"cbAllowNull", "QCheckBox", "parent", "tab_4"},
        {"cbAllowNull", "QCheckBox", "sizePolicy", policy(QSizePolicy::Fixed, QSizePolicy::Fixed)},
        {"cbDoubleBuffering", "QCheckBox", "text", "Use Double Buffering for faster read"},
        {"cbDoubleBuffering", "QCheckBox", "checked", false},
        {"cbDoubleBuffering", "QCheckBox", "sizePolicy",
         policy(QSizePolicy::Expanding, QSizePolicy::Fixed)},
        {"widget_3", "QWidget", "parent", "tab_4"},
        {"lblCorruption", "QLabel", "text", "File Corruption Handling:"},
        {"lblCorruption", "QLabel", "parent", "widget_3"},
        {"cmbCorruption", "QComboBox", "items",
         QStringList{"Abort the graph Execution if a file corruption is detected.",
                     "Skip the corrupted data-block(s) and continue Graph Execution normally."}},
        {"cmbCorruption", "QComboBox", "currentIndex", 0},
        {"cmbCorruption", "QComboBox", "parent", "widget_3"},
    };
    // Adds three rows for each of the five buttons, fifteen in all: no text, the shared column
    // selector style, and a size policy that lets the button grow sideways but not in height.
    for (const char* name : {"pbAKey", "pbBTables", "pbKeyBColumn", "pbBPrefix", "pbPartition"}) {
        f.append({name, "QPushButton", "text", ""});
        f.append({name, "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
        f.append({name, "QPushButton", "sizePolicy",
                  policy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed)});
    }
    // The scroll area belongs to the first page; on the second, cbAllowNull and widget_3 are
    // expected directly under tab_4.
    return SharedFacts::join({f, SharedFacts::scrollArea("scrollArea", "tab_3", true)});
}

} // namespace

class TestJoinInput : public FormTest {
    Q_OBJECT

public:
    TestJoinInput()
        : FormTest({underTest<Ui::Interface_ActionJoinInput>(kType, "Interface_ActionJoinInput",
                                                             QSize(480, 382))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Every widget starts enabled and shown, and none has a tool tip.
        c.plainWidgets = true;
        // The column buttons open nothing; the key radio leaves its field and button alone.
        c.inertButtons = QStringList{"pbAKey",      "pbBTables",   "pbKeyBColumn",     "pbBPrefix",
                                     "pbPartition", "cbAllowNull", "cbDoubleBuffering"};
        return c;
    }

private slots:
    // Qt Test calls the function with the _data suffix first and then runs the slot once for each
    // row it added. Renaming one without the other would leave the slot without its rows.
    void keyRadiosAreExclusive_data() { addRadioSets({{"rbConstantKeyB", "rbVariableKeyB"}}); }
    void keyRadiosAreExclusive() { FORM_VERIFY(verifyRadioSetsOnPanel(kType)); }

    // The illustration is the host's image, and the translation step's empty text keeps it.
    void illustrationIsHostImage()
    {
        // A QLabel shows either text or a picture, and giving it a text normally drops the
        // picture. That is why the image is compared on finished forms, after the translation step
        // has run.
        FORM_VERIFY(checkPixmap(form(), "illustration", kIllustration));
        Direct<Ui::Interface_ActionJoinInput> direct(2);
        FORM_VERIFY(checkPixmap(&direct.widget, "illustration", kIllustration));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(TestJoinInput)
#include "tst_joininput.moc"
