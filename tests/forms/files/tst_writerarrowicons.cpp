// The arrow buttons of the XML and JSON writers name icons that the host
// supplies. This test runs without the host's core library at first, so those
// resources are missing; the forms must still build, with empty buttons.
#include "ui_interface_actionwritejson.h"
#include "ui_interface_actionwritexml.h"

#include <QFile>
#include <QLibrary>
#include <QPushButton>
#include <QtTest>

class TestWriterArrowIcons : public QObject {
    Q_OBJECT

private slots:
    void missingResourcesGiveEmptyButtons();
    void hostResourcesGiveIcons();
};

namespace {

// Both writer forms, built afresh so their icons look up the resources as they are now.
struct ArrowForms {
    ArrowForms()
    {
        xml.setupUi(&xmlForm);
        json.setupUi(&jsonForm);
    }
    QVector<QPushButton*> arrows() const { return {xml.pbUp, xml.pbDown, json.pbUp, json.pbDown}; }
    Ui::Interface_ActionWriteXML xml;
    QWidget xmlForm;
    Ui::Interface_ActionWriteJSON json;
    QWidget jsonForm;
};

} // namespace

void TestWriterArrowIcons::missingResourcesGiveEmptyButtons()
{
    QVERIFY(!QFile::exists(QStringLiteral(":/Brivanto/arrowUp.png")));
    ArrowForms forms;
    for (QPushButton* b : forms.arrows()) {
        // The icon keeps the path it names but has nothing to draw.
        QVERIFY2(b->icon().pixmap(16, QIcon::Normal, QIcon::Off).isNull(),
                 qPrintable(b->objectName()));
        QVERIFY(b->icon().availableSizes().isEmpty());
        QVERIFY(b->text().isEmpty());
    }
    forms.xmlForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forms.xmlForm));
    QVERIFY(!forms.xmlForm.grab().isNull());
}

void TestWriterArrowIcons::hostResourcesGiveIcons()
{
    // Loading the core library registers the host's resources.
    QLibrary core(QStringLiteral(BRIVANTO_CORE_PATH));
    QVERIFY2(core.load(), qPrintable(core.errorString()));
    QVERIFY(QFile::exists(QStringLiteral(":/Brivanto/arrowUp.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/Brivanto/arrowDown.png")));
    ArrowForms forms;
    for (QPushButton* b : forms.arrows()) {
        QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        QVERIFY(!b->icon().pixmap(16, QIcon::Normal, QIcon::Off).isNull());
        QVERIFY(b->text().isEmpty());
    }
}

QTEST_MAIN(TestWriterArrowIcons)
#include "tst_writerarrowicons.moc"
