// The multithreaded run form: pin buttons, the one-pin settings whose group greys out when
// disabled, and the synchronization group with its empty list of other actions.
#include "formtest.h"
#include "ui_interface_actionmultithreadrun.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QtTest>

using namespace FormHarness;

namespace {

const QString kType = QStringLiteral("multithreadRun_teaser");

QVector<Fact> formFacts()
{
    return {
        {"Interface_actionMultithreadRun", "", "windowTitle", "Interface_actionMultithreadRun"},
        {"pbAddPin", "QPushButton", "text", "Add input Pin"},
        {"pbRemovePin", "QPushButton", "text", "Remove"},
        {"gb1Pin", "QGroupBox", "title", "With one input pin:"},
        {"gb1Pin", "QGroupBox", "styleSheet", "QGroupBox::title:disabled {\n\tcolor: darkgray;\n}"},
        {"gb1Pin", "QGroupBox", "enabled", true},
        {"label1Pin2", "QLabel", "text", "Number of Threads:"},
        {"sbNThreads", "QSpinBox", "minimum", 1},
        {"sbNThreads", "QSpinBox", "maximum", 99},
        {"sbNThreads", "QSpinBox", "value", 1},
        {"sbNThreads", "QSpinBox", "minimumWidth", 80},
        {"sbNThreads", "QSpinBox", "parent", "gb1Pin"},
        {"label1Pin1", "QLabel", "text", "Row Buffer size:"},
        {"sbRowBufferSize", "QSpinBox", "minimum", 1},
        {"sbRowBufferSize", "QSpinBox", "maximum", 99},
        {"sbRowBufferSize", "QSpinBox", "value", 1},
        {"sbRowBufferSize", "QSpinBox", "parent", "gb1Pin"},
        {"label1Pin4", "QLabel", "text", "MB"},
        {"label1Pin3", "QLabel", "text", "Paritioning on variable:"},
        {"pbPartitioningVariable", "QPushButton", "text", ""},
        {"pbPartitioningVariable", "QPushButton", "styleSheet",
         "QPushButton  { background-color: #FFFFFF; }\n"
         "QPushButton:disabled { background-color: #DFDFDF; }"},
        {"pbPartitioningVariable", "QPushButton", "parent", "widget"},
        {"widget", "QWidget", "parent", "gb1Pin"},
        {"widget_2", "QWidget", "minimumHeight", 2},
        {"groupBox_6", "QGroupBox", "title", "Multithead Action Synchronization"},
        {"label_12", "QLabel", "text", "Unique Identifier of this Multithread Action:"},
        {"leIdentifier", "QLineEdit", "text", ""},
        {"leIdentifier", "QLineEdit", "parent", "groupBox_6"},
        {"label_13", "QLabel", "text", "Start after this Multithread Action is finished:"},
        {"cbOtherIdentifier", "QComboBox", "items", QStringList{}},
        {"cbOtherIdentifier", "QComboBox", "currentIndex", -1},
        {"cbOtherIdentifier", "QComboBox", "parent", "groupBox_6"},
    };
}

// The colour in the middle of a grab of button.
QColor middleOf(QPushButton* button)
{
    const QImage image = button->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The middle colour of a button of that size painted with only style sheet.
QColor middleOfButtonStyled(const QString& styleSheet, const QSize& size)
{
    QPushButton reference;
    reference.setStyleSheet(styleSheet);
    reference.resize(size);
    return middleOf(&reference);
}

// The darkest grey in the title band of a grab of box.
int darkestTitleGrey(QGroupBox* box)
{
    const QImage image = box->grab().toImage();
    const int band = box->fontMetrics().height();
    int darkest = 255;
    for (int y = 0; y < band && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

} // namespace

class TestMultithreadRun : public FormTest {
    Q_OBJECT

public:
    TestMultithreadRun()
        : FormTest({underTest<Ui::Interface_actionMultithreadRun>(
              kType, "Interface_actionMultithreadRun", QSize(464, 218))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        c.ranges = {{"sbNThreads", 1.0, 99.0}, {"sbRowBufferSize", 1.0, 99.0}};
        // Every widget starts enabled and shown, and none has a tool tip.
        c.plainWidgets = true;
        // The pin buttons and the partitioning button do nothing in this library.
        c.inertButtons = QStringList{"pbAddPin", "pbRemovePin", "pbPartitioningVariable"};
        return c;
    }

private slots:
    // Disabling the one-pin group greys the partitioning button and the group's title.
    void disabledGroupIsGreyed()
    {
        Built panel = build(kType);
        QVERIFY(panel.form);
        panel.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.panel.get()));
        auto* group = panel.form->findChild<QGroupBox*>("gb1Pin");
        auto* button = panel.form->findChild<QPushButton*>("pbPartitioningVariable");
        const QString white = QStringLiteral("QPushButton  { background-color: #FFFFFF; }");
        const QString grey = QStringLiteral("QPushButton  { background-color: #DFDFDF; }");
        const QColor whiteMiddle = middleOfButtonStyled(white, button->size());
        const QColor greyMiddle = middleOfButtonStyled(grey, button->size());
        QVERIFY(whiteMiddle != greyMiddle);

        QCOMPARE(middleOf(button), whiteMiddle);
        QCOMPARE(darkestTitleGrey(group), 0);

        group->setEnabled(false);
        QCOMPARE(middleOf(button), greyMiddle);
        QCOMPARE(darkestTitleGrey(group), qGray(QColor("darkgray").rgb()));
    }
};

QTEST_MAIN(TestMultithreadRun)
#include "tst_multithreadrun.moc"
