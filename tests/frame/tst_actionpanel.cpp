// ActionPanel on its own: the wrapper that every panel factory returns.
#include <actionformwidget.h>
#include <actionpanel.h>

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

// Builds the panel directly, without the plug-in, once around a form and once around a null form
// pointer.
class TestActionPanel : public QObject {
    Q_OBJECT

private slots:
    void content_data();
    void content();
    void formGoesWithThePanel();
};

void TestActionPanel::content_data()
{
    QTest::addColumn<bool>("withForm");
    QTest::newRow("form") << true;
    // The form widget could not be allocated: a panel without content.
    QTest::newRow("no form") << false;
}

void TestActionPanel::content()
{
    QFETCH(bool, withForm);
    // Declared before the panel, so it is destroyed after it. The panel then takes itself out of
    // its parent first, and the parent does not try to delete an object on the stack.
    QWidget parent;
    // The form starts as a child of the outer widget, so finding the panel as its parent later
    // proves that the panel took it over.
    auto* form = withForm ? new ActionFormWidget(&parent) : nullptr;
    ActionPanel panel(&parent, form);
    QCOMPARE(panel.parentWidget(), &parent);
    QCOMPARE(panel.size(), QSize(566, 321));
    QCOMPARE(QLatin1String(panel.metaObject()->className()), QLatin1String("ActionPanel"));
    auto* layout = qobject_cast<QVBoxLayout*>(panel.layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->count(), withForm ? 1 : 0);
    if (withForm) {
        QCOMPARE(layout->itemAt(0)->widget(), form);
        QCOMPARE(form->parentWidget(), &panel);
        QCOMPARE(layout->stretch(0), 0);
        QCOMPARE(layout->itemAt(0)->alignment(), Qt::Alignment());
    }
    panel.updateAction(); // does nothing, with or without content
    QCOMPARE(layout->count(), withForm ? 1 : 0);
}

void TestActionPanel::formGoesWithThePanel()
{
    QWidget parent;
    // A QPointer turns null when its object is destroyed. A form still owned by the outer widget
    // would outlive the panel and leave the pointer set.
    QPointer<ActionFormWidget> form = new ActionFormWidget(&parent);
    auto* panel = new ActionPanel(&parent, form);
    delete panel;
    QVERIFY(form.isNull());
}

QTEST_MAIN(TestActionPanel)
#include "tst_actionpanel.moc"
