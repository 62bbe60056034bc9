// Many rolls in a row through the real window: the heap does not grow with
// the number of rolls (and, in the sanitizer build, nothing leaks).
#include "message_box.h"
#include "ui/frmTumblex.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QTest>

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// From AddressSanitizer's run-time (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

class TestStress : public QObject
{
    Q_OBJECT

private slots:
    void tenThousandRolls();
};

namespace {

// Bytes in use on the heap now, less Qt's pixmap cache: a cache bounded by
// its own limit, into which Qt 6.8 puts the icon of every message box anew.
std::size_t HeapInUse()
{
    QPixmapCache::clear();
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    // The C run-time's heap, block by block.
    std::size_t used = 0;
    _HEAPINFO block{};
    while (_heapwalk(&block) == _HEAPOK) {
        if (block._useflag == _USEDENTRY)
            used += block._size;
    }
    return used;
#else
    return mallinfo2().uordblks;
#endif
}

} // namespace

void TestStress::tenThousandRolls()
{
    frmTumblex window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* txtNum = window.findChild<QLineEdit*>("txtNum");
    auto* txtSides = window.findChild<QLineEdit*>("txtSides");
    auto* lblTotal = window.findChild<QLabel*>("lblTotal");
    const auto rolls = [&](int count) {
        for (int i = 0; i < count; ++i) {
            txtNum->setText(QString::number(1 + i % 50));
            txtSides->setText("20");
            QTest::keyClick(txtNum, Qt::Key_Return);
        }
    };
    const auto refusals = [&](int count) {
        for (int i = 0; i < count; ++i) {
            txtNum->setText("0");
            SeenMessageBox seen;
            AnswerNextMessageBox(&seen);
            QTest::keyClick(txtNum, Qt::Key_Return);
            QVERIFY(seen.shown);
        }
    };

    // Warm up every cache a roll or a refusal fills once, the heap's own
    // too: Windows' heap (and Wine 10's) groups small blocks of a size only
    // once many of them were asked for, and counts a group as in use.
    rolls(1000);
    refusals(100);
    const std::size_t before = HeapInUse();
    rolls(9000);
    refusals(100);
    const std::size_t after = HeapInUse();
    qInfo("heap in use: %zu bytes after 1000 rolls, %zu after 10000", before, after);
    QVERIFY(!lblTotal->text().isEmpty());
    QVERIFY2(after < before + 64 * 1024, "the heap grows with the number of rolls");
}

QTEST_MAIN(TestStress)
#include "test_stress.moc"
