// The order of the host's virtual operations: plug-ins built against one order
// call through the same slots.
#include <actionitem.h>
#include <brivantoplugininterface.h>
#include <updateclasswidget.h>

#include <QTest>
#include <cstddef>
#include <cstring>

namespace {

// The slot of a virtual operation, from its member pointer. In the Itanium C++ ABI
// such a pointer holds 1 plus the byte offset of the slot in the vtable.
template <class F> long slotOf(F f)
{
    // The copy below reads exactly two words, so a member pointer of any other size stops the
    // build here instead of giving a wrong slot.
    static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t), "Itanium member pointer");
    std::ptrdiff_t words[2];
    std::memcpy(words, &f, sizeof words);
    // A clear low bit marks a plain function address, not a slot offset. The expected slots are
    // all zero or more, so -1 fails the row of an operation that has lost its virtual.
    if (!(words[0] & 1))
        return -1; // not virtual
    // With 8-byte pointers a first word of 25 gives (25 - 1) / 8 = slot 3.
    return long((words[0] - 1) / std::ptrdiff_t(sizeof(void*)));
}

// The first virtual operation declared after all of QWidget's.
struct AfterQWidget : QWidget {
    // Only the slot of this operation is read; nothing calls it. It must stay the first new
    // virtual here, because propertyPanel_data counts from it.
    virtual void first() {}
};

} // namespace

// Each _data function lists rows of a slot found and the slot expected, and the test of the same
// name compares one row at a time.
class TestSlots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void actionItem_data();
    void actionItem();
    void pluginInterface_data();
    void pluginInterface();
    void propertyPanel_data();
    void propertyPanel();
};

void TestSlots::initTestCase()
{
#if !defined(__GXX_ABI_VERSION)
    // A skip in initTestCase skips the whole class, so no row is compared under another ABI.
    QSKIP("slots are read through the Itanium C++ ABI");
#endif
}

void TestSlots::actionItem_data()
{
    // Row values must have the exact type of their column, hence the L on the numbers below.
    QTest::addColumn<long>("slot");
    QTest::addColumn<long>("expected");
    // A virtual destructor takes two slots here (complete and deleting).
    const long destructorSlots = 2;
    // New virtual operations take slots in the order of their declaration. One that is inserted,
    // removed or moved shifts those after it, so the first failing row shows where the order
    // changed.
    QTest::newRow("getTypeName") << slotOf(&ActionItem::getTypeName) << 0L;
    QTest::newRow("createWidget") << slotOf(&ActionItem::createWidget) << 1L;
    QTest::newRow("getIcon") << slotOf(&ActionItem::getIcon) << 2L;
    QTest::newRow("addPinIn") << slotOf(&ActionItem::addPinIn) << 3L;
    QTest::newRow("addPinOut") << slotOf(&ActionItem::addPinOut) << 4L;
    QTest::newRow("removePinIn") << slotOf(&ActionItem::removePinIn) << 5L;
    QTest::newRow("removePinOut") << slotOf(&ActionItem::removePinOut) << 6L;
    QTest::newRow("toolTip") << slotOf(&ActionItem::toolTip) << 7L;
    QTest::newRow("showHelp") << slotOf(&ActionItem::showHelp) << 8L;
    QTest::newRow("getFileTypes") << slotOf(&ActionItem::getFileTypes) << 9L;
    QTest::newRow("getGroups") << slotOf(&ActionItem::getGroups) << 10L;
    QTest::newRow("getKeywords") << slotOf(&ActionItem::getKeywords) << 11L;
    QTest::newRow("getAlternativeNames") << slotOf(&ActionItem::getAlternativeNames) << 12L;
    QTest::newRow("clone") << slotOf(&ActionItem::clone) << 13L;
    QTest::newRow("save") << slotOf(&ActionItem::save) << 14L;
    QTest::newRow("run") << slotOf(&ActionItem::run) << 15L;
    QTest::newRow("close") << slotOf(&ActionItem::close) << 16L;
    QTest::newRow("reservedHook") << slotOf(&ActionItem::reservedHook) << 17L;
    QTest::newRow("wakeAll") << slotOf(&ActionItem::wakeAll) << 18L;
    QTest::newRow("computeCompletion") << slotOf(&ActionItem::computeCompletion) << 19L;
    QTest::newRow("completionIn2Pass") << slotOf(&ActionItem::completionIn2Pass) << 20L;
    QTest::newRow("canRunInParallel") << slotOf(&ActionItem::canRunInParallel) << 21L;
    QTest::newRow("fullTableRequiredToComputeMetas")
        << slotOf(&ActionItem::fullTableRequiredToComputeMetas) << 22L;
    QTest::newRow("getHDFile") << slotOf(&ActionItem::getHDFile) << 23L;
    QTest::newRow("getHDTime") << slotOf(&ActionItem::getHDTime) << 24L;
    // A destructor has no member pointer. Its two slots, 26 and 27, are checked through the next
    // row, which expects 26 + 2 = 28.
    QTest::newRow("clearHDFile") << slotOf(&ActionItem::clearHDFile) << 25L;
    // slot 26: ~ActionItem
    QTest::newRow("createFromXML") << slotOf(&ActionItem::createFromXML) << 26L + destructorSlots;
}

void TestSlots::actionItem()
{
    QFETCH(long, slot);
    QFETCH(long, expected);
    QCOMPARE(slot, expected);
}

void TestSlots::pluginInterface_data()
{
    // The column names must match those in actionItem_data, since pluginInterface lets actionItem
    // fetch them.
    QTest::addColumn<long>("slot");
    QTest::addColumn<long>("expected");
    // slot 0: the destructor, two slots here.
    QTest::newRow("getActionPrototype")
        << slotOf(&BrivantoPluginInterface::getActionPrototype) << 2L;
    QTest::newRow("reservedHook") << slotOf(&BrivantoPluginInterface::reservedHook) << 3L;
    QTest::newRow("getVersion") << slotOf(&BrivantoPluginInterface::getVersion) << 4L;
    QTest::newRow("reservedQuery1") << slotOf(&BrivantoPluginInterface::reservedQuery1) << 5L;
    QTest::newRow("reservedQuery2") << slotOf(&BrivantoPluginInterface::reservedQuery2) << 6L;
    QTest::newRow("loadFromXML") << slotOf(&BrivantoPluginInterface::loadFromXML) << 7L;
}

void TestSlots::pluginInterface()
{
    // QFETCH reads the row of the test function now running, so this call compares the rows of
    // pluginInterface_data.
    actionItem();
}

void TestSlots::propertyPanel_data()
{
    QTest::addColumn<long>("slot");
    QTest::addColumn<long>("expected");
    // The number of QWidget's own slots belongs to Qt, so the start is measured and the rows below
    // are relative to it.
    const long first = slotOf(&AfterQWidget::first);
    // A result of -1 or 0 would make the relative numbers meaningless; failing here leaves the
    // table without rows.
    QVERIFY(first > 0);
    QTest::newRow("updateAction") << slotOf(&UpdateClassWidget::updateAction) << first;
    QTest::newRow("refreshDisplayOfProperties")
        << slotOf(&UpdateClassWidget::refreshDisplayOfProperties) << first + 1;
    QTest::newRow("userModeChanged") << slotOf(&UpdateClassWidget::userModeChanged) << first + 2;
    QTest::newRow("setMyScript") << slotOf(&UpdateClassWidget::setMyScript) << first + 3;
    QTest::newRow("validateJSScript") << slotOf(&UpdateClassWidget::validateJSScript) << first + 4;
    QTest::newRow("attemptShowCode") << slotOf(&UpdateClassWidget::attemptShowCode) << first + 5;
}

void TestSlots::propertyPanel()
{
    actionItem();
}

// The Q_OBJECT class is declared in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestSlots)
#include "tst_slots.moc"
