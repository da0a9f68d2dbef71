// The mailbox reader panel: what it loads from its action, what it stores back, which
// widgets it shows, hides, enables and disables, and how often it marks the document.
#include "formtest.h"

#include <actionitem.h>
#include <actions.h>
#include <hostevents.h>
#include <mainui.h>
#include <updateclasswidget.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

namespace {

const char* const kType = "GetEmails_teaser";

// An action of the mailbox reader type with its panel, built through the plug-in.
struct Panel {
    Panel(int mailAction, int mailProtocol, int afterReading) : owned(FormHarness::prototype(kType))
    {
        // The catalogue's prototype of this type is an ActionGetEmails.
        if (owned && QLatin1String(owned->getTypeName()) == QLatin1String(kType))
            action = static_cast<ActionGetEmails*>(owned.get());
        if (!action)
            return;
        action->mailAction = mailAction;
        action->mailProtocol = mailProtocol;
        action->afterReading = afterReading;
        build();
    }
    explicit Panel(ActionGetEmails* shared) : action(shared) { build(); }

    void build()
    {
        host.reset(action->createWidget(nullptr));
        if (host)
            panel = host->findChild<QWidget*>("Interface_ActionGetEmails");
        if (panel)
            host->show();
    }
    template <class T> T* get(const char* name) const { return panel->findChild<T*>(name); }
    QComboBox* combo(const char* name) const { return get<QComboBox>(name); }
    bool shown(const char* name) const
    {
        QWidget* w = get<QWidget>(name);
        return w && w->isVisibleTo(panel);
    }
    bool enabled(const char* name) const
    {
        QWidget* w = get<QWidget>(name);
        return w && w->isEnabled();
    }
    // The eight states that the rules set, in the order of the rules.
    QString states() const
    {
        QString s;
        for (const char* name : {"labelAfterReading", "cmbPostAction", "cbPopDeleteMail",
                                 "cbGetUnseenOnly", "gbContent"})
            s += shown(name) ? 'S' : 'h';
        const bool mailbox = enabled("labelMailbox");
        if (enabled("leMailbox") != mailbox || enabled("pbBrowse") != mailbox)
            return QStringLiteral("mailbox row half enabled");
        s += mailbox ? 'E' : 'd';
        for (const char* name : {"cbDeleteRead", "frameDelete"})
            s += shown(name) ? 'S' : 'h';
        return s;
    }

    std::unique_ptr<ActionItem> owned;
    ActionGetEmails* action = nullptr;
    std::unique_ptr<UpdateClassWidget> host;
    QWidget* panel = nullptr;
};

// Moves a combo box to index with the keyboard, one change only.
void choose(QComboBox* combo, int index)
{
    if (combo->currentIndex() == index)
        return;
    if (index == 0)
        QTest::keyClick(combo, Qt::Key_Home);
    else if (index == combo->count() - 1)
        QTest::keyClick(combo, Qt::Key_End);
    else if (index == combo->currentIndex() - 1)
        QTest::keyClick(combo, Qt::Key_Up);
    else if (index == combo->currentIndex() + 1)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Expected states of the eight rules for every combination (S shown, h hidden, E enabled,
// d disabled), in the order: labelAfterReading, cmbPostAction, cbPopDeleteMail,
// cbGetUnseenOnly, gbContent, mailbox row, cbDeleteRead, frameDelete.
void addCombinations()
{
    QTest::addColumn<int>("mailAction");
    QTest::addColumn<int>("mailProtocol");
    QTest::addColumn<int>("afterReading");
    QTest::addColumn<QString>("states");
    struct Row {
        int action, protocol, after;
        const char* states;
    };
    const Row rows[] = {
        {0, 0, 0, "SShSSEhh"}, {0, 0, 1, "SShSSEhh"}, {0, 0, 2, "SShSSESS"}, {0, 1, 0, "ShShSdhh"},
        {0, 1, 1, "ShShSdhh"}, {0, 1, 2, "ShShSdhS"}, {1, 0, 0, "hhhhhESS"}, {1, 0, 1, "hhhhhESS"},
        {1, 0, 2, "hhhhhESS"}, {1, 1, 0, "hhhhhdhS"}, {1, 1, 1, "hhhhhdhS"}, {1, 1, 2, "hhhhhdhS"},
    };
    for (const Row& r : rows)
        QTest::addRow("action %d protocol %d after %d", r.action, r.protocol, r.after)
            << r.action << r.protocol << r.after << QString(r.states);
}

} // namespace

class TestGetEmailPanel : public QObject {
    Q_OBJECT
private slots:
    void init() { MainUI::resetModificationCount(); }

    void metaObject()
    {
        Panel p(0, 0, 2);
        QVERIFY(p.panel);
        const QMetaObject* mo = p.panel->metaObject();
        QCOMPARE(QString(mo->className()), QString("Interface_ActionGetEMail"));
        QCOMPARE(mo->superClass(), &QWidget::staticMetaObject);
        QCOMPARE(mo->methodCount() - mo->methodOffset(), 3);
        for (const char* slot :
             {"on_cmbAction_currentIndexChanged(int)", "on_cmbProtocol_currentIndexChanged(int)",
              "on_cmbPostAction_currentIndexChanged(int)"}) {
            const int index = mo->indexOfSlot(slot);
            QVERIFY2(index >= mo->methodOffset(), slot);
            QCOMPARE(mo->method(index).access(), QMetaMethod::Private);
        }
        QVERIFY(p.panel->qt_metacast("Interface_ActionGetEMail"));
        QVERIFY(p.panel->parentWidget() == p.host.get());
        QVERIFY(!p.panel->isWindow());
    }

    // Built from an action: the combos show its values, the rules follow them, and
    // nothing is stored or marked.
    void construction_data() { addCombinations(); }
    void construction()
    {
        QFETCH(int, mailAction);
        QFETCH(int, mailProtocol);
        QFETCH(int, afterReading);
        QFETCH(QString, states);
        QSignalSpy marks(HostEvents::instance(), &HostEvents::documentModified);
        Panel p(mailAction, mailProtocol, afterReading);
        QVERIFY(p.panel);
        QCOMPARE(p.states(), states);
        QCOMPARE(p.combo("cmbAction")->currentIndex(), mailAction);
        QCOMPARE(p.combo("cmbProtocol")->currentIndex(), mailProtocol);
        QCOMPARE(p.combo("cmbPostAction")->currentIndex(), afterReading);
        QCOMPARE(p.get<QCheckBox>("cbPopDeleteMail")->isChecked(), afterReading == 2);
        QCOMPARE(p.action->mailAction, mailAction);
        QCOMPARE(p.action->mailProtocol, mailProtocol);
        QCOMPARE(p.action->afterReading, afterReading);
        QCOMPARE(marks.count(), 0);
        QCOMPARE(MainUI::modificationCount(), 0);
    }

    // Reached from a new action by choosing in the combos with the keyboard: each
    // choice is stored and marks the document once.
    void choosing_data() { addCombinations(); }
    void choosing()
    {
        QFETCH(int, mailAction);
        QFETCH(int, mailProtocol);
        QFETCH(int, afterReading);
        QFETCH(QString, states);
        Panel p(0, 0, 2);
        QVERIFY(p.panel);
        QSignalSpy marks(HostEvents::instance(), &HostEvents::documentModified);
        // The post-read combo is shown only while getting mails with IMAP: choose it first.
        choose(p.combo("cmbPostAction"), afterReading);
        choose(p.combo("cmbProtocol"), mailProtocol);
        choose(p.combo("cmbAction"), mailAction);
        QCOMPARE(p.action->mailAction, mailAction);
        QCOMPARE(p.action->mailProtocol, mailProtocol);
        QCOMPARE(p.action->afterReading, afterReading);
        QCOMPARE(p.states(), states);
        QCOMPARE(p.get<QCheckBox>("cbPopDeleteMail")->isChecked(), afterReading == 2);
        const int changes = (afterReading != 2) + (mailProtocol != 0) + (mailAction != 0);
        QCOMPARE(marks.count(), changes);
        QCOMPARE(MainUI::modificationCount(), changes);
    }

    void choosingPop()
    {
        Panel p(0, 0, 2);
        QVERIFY(p.panel);
        QCOMPARE(p.states(), QString("SShSSESS"));
        QTest::keyClick(p.combo("cmbProtocol"), Qt::Key_Down);
        QCOMPARE(p.combo("cmbProtocol")->currentText(), QString("POP"));
        QCOMPARE(p.action->mailProtocol, 1);
        QVERIFY(!p.shown("cmbPostAction"));
        QVERIFY(p.shown("cbPopDeleteMail"));
        QCOMPARE(p.get<QCheckBox>("cbPopDeleteMail")->text(), QString("Delete mail"));
        QVERIFY(!p.enabled("labelMailbox"));
        QVERIFY(!p.enabled("leMailbox"));
        QVERIFY(!p.enabled("pbBrowse"));
        QVERIFY(!p.get<QWidget>("labelMailbox")->isHidden()); // on the other page
        QVERIFY(p.shown("frameDelete"));
        QCOMPARE(MainUI::modificationCount(), 1);
    }

    // With POP the check box is the post-read choice: ticking it deletes the mails (2),
    // clearing it keeps them (0), each a stored change that marks the document once.
    void popDeleteMailBox_data()
    {
        QTest::addColumn<int>("afterReading");
        QTest::newRow("do nothing") << 0;
        QTest::newRow("mark as read") << 1;
        QTest::newRow("delete") << 2;
    }
    void popDeleteMailBox()
    {
        QFETCH(int, afterReading);
        Panel p(0, 1, afterReading);
        QVERIFY(p.panel);
        auto* box = p.get<QCheckBox>("cbPopDeleteMail");
        QCOMPARE(box->isChecked(), afterReading == 2);
        for (int toggle = 1; toggle <= 2; ++toggle) {
            const bool tick = !box->isChecked();
            if (toggle == 1)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            else
                QTest::keyClick(box, Qt::Key_Space);
            QCOMPARE(box->isChecked(), tick);
            QCOMPARE(p.action->afterReading, tick ? 2 : 0);
            QCOMPARE(p.combo("cmbPostAction")->currentIndex(), tick ? 2 : 0);
            QCOMPARE(p.shown("frameDelete"), tick);
            QVERIFY(!p.shown("cbDeleteRead"));
            QCOMPARE(MainUI::modificationCount(), toggle);
        }
        QCOMPARE(p.action->mailProtocol, 1);
        QCOMPARE(p.action->mailAction, 0);
    }

    // A post-read choice sets the hidden POP box too.
    void postReadChoiceSetsPopBox()
    {
        Panel p(0, 0, 2);
        QVERIFY(p.panel);
        auto* box = p.get<QCheckBox>("cbPopDeleteMail");
        QVERIFY(box->isChecked());
        QTest::keyClick(p.combo("cmbPostAction"), Qt::Key_Up);
        QVERIFY(!box->isChecked());
        QTest::keyClick(p.combo("cmbPostAction"), Qt::Key_End);
        QVERIFY(box->isChecked());
        QCOMPARE(MainUI::modificationCount(), 2);
    }

    // Values outside the items: purging, POP and keeping the mails.
    void valuesOutsideTheItems()
    {
        Panel p(7, -3, 5);
        QVERIFY(p.panel);
        QCOMPARE(p.states(), QString("hhhhhdhS"));
        QCOMPARE(p.action->mailAction, 7);
        QCOMPARE(p.action->mailProtocol, -3);
        QCOMPARE(p.action->afterReading, 5);
        QCOMPARE(MainUI::modificationCount(), 0);
        Panel keep(0, 1, 9);
        QVERIFY(keep.panel);
        QCOMPARE(keep.states(), QString("ShShSdhh"));
        QVERIFY(!keep.get<QCheckBox>("cbPopDeleteMail")->isChecked());
        QCOMPARE(MainUI::modificationCount(), 0);
    }

    // A slot told the value its field holds stores nothing and marks nothing.
    void sameIndexStoresNothing()
    {
        Panel p(0, 0, 2);
        QVERIFY(p.panel);
        for (const char* slot :
             {"on_cmbAction_currentIndexChanged", "on_cmbProtocol_currentIndexChanged"})
            QVERIFY(QMetaObject::invokeMethod(p.panel, slot, Q_ARG(int, 0)));
        QVERIFY(QMetaObject::invokeMethod(p.panel, "on_cmbPostAction_currentIndexChanged",
                                          Q_ARG(int, 2)));
        QCOMPARE(p.action->mailAction, 0);
        QCOMPARE(p.action->mailProtocol, 0);
        QCOMPARE(p.action->afterReading, 2);
        QCOMPARE(MainUI::modificationCount(), 0);
    }

    // Emptying a combo reports index -1: nothing is stored.
    void clearedComboStoresNothing_data()
    {
        QTest::addColumn<QString>("comboName");
        QTest::newRow("cmbAction") << "cmbAction";
        QTest::newRow("cmbProtocol") << "cmbProtocol";
        QTest::newRow("cmbPostAction") << "cmbPostAction";
    }
    void clearedComboStoresNothing()
    {
        QFETCH(QString, comboName);
        Panel p(1, 1, 1);
        QVERIFY(p.panel);
        const QString before = p.states();
        QSignalSpy changes(p.combo(qPrintable(comboName)), SIGNAL(currentIndexChanged(int)));
        p.combo(qPrintable(comboName))->clear();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().first().toInt(), -1);
        QCOMPARE(p.action->mailAction, 1);
        QCOMPARE(p.action->mailProtocol, 1);
        QCOMPARE(p.action->afterReading, 1);
        QCOMPARE(p.states(), before);
        QCOMPARE(MainUI::modificationCount(), 0);
    }

    // Two panels of one action: the second learns nothing of the first's change until
    // its own combo moves, and then shows the rules of the stored value without
    // storing or marking again.
    void twoPanelsOfOneAction()
    {
        Panel first(0, 0, 2);
        QVERIFY(first.panel);
        Panel second(first.action);
        QVERIFY(second.panel);
        QTest::keyClick(first.combo("cmbProtocol"), Qt::Key_Down);
        QCOMPARE(first.action->mailProtocol, 1);
        QCOMPARE(MainUI::modificationCount(), 1);
        QCOMPARE(second.states(), QString("SShSSESS"));
        QTest::keyClick(second.combo("cmbProtocol"), Qt::Key_Down);
        QCOMPARE(second.action->mailProtocol, 1);
        QCOMPARE(second.states(), QString("ShShSdhS"));
        QCOMPARE(MainUI::modificationCount(), 1);
    }

    // Deleting the panel leaves the action and its values.
    void panelOutlivedByAction()
    {
        Panel p(1, 1, 0);
        QVERIFY(p.panel);
        QTest::keyClick(p.combo("cmbAction"), Qt::Key_Home);
        p.host.reset();
        QCOMPARE(p.action->mailAction, 0);
        QCOMPARE(p.action->mailProtocol, 1);
        QCOMPARE(p.action->afterReading, 0);
        Panel again(p.action);
        QVERIFY(again.panel);
        QCOMPARE(again.combo("cmbAction")->currentIndex(), 0);
        QCOMPARE(again.combo("cmbProtocol")->currentIndex(), 1);
        QCOMPARE(again.states(), QString("ShShSdhh"));
    }
};

QTEST_MAIN(TestGetEmailPanel)
#include "tst_getemailpanel.moc"
