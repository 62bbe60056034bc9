// Chi-square goodness-of-fit tests of the dice, with fixed seeds so that
// they give the same answer on every run.
#include "roll/random_source.h"
#include "roll/roll_command.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

class TestFairness : public QObject
{
    Q_OBJECT

private slots:
    void facesAreUniform_data();
    void facesAreUniform();
    void oneFaceBiasOfOnePercentIsCaught_data();
    void oneFaceBiasOfOnePercentIsCaught();
    void everyFaceOfTheLargestDie();
    void neighbouringClockReadingsAreUnrelated();
    void reseedsWithinOneTickDiffer();
};

namespace {

// The chi-square value at which a fair die is rejected with probability
// 0.001 (Wilson-Hilferty; within 3 % of the exact value from 1 degree up).
double CriticalChiSquare(double degrees)
{
    const double z = 3.090232;
    const double k = 2.0 / (9.0 * degrees);
    return degrees * std::pow(1.0 - k + z * std::sqrt(k), 3.0);
}

// Chi-square of `draws` faces counted into `bins` equal ranges of faces.
double ChiSquare(int bins, long draws, const std::function<int()>& binOfNextDraw)
{
    std::vector<long> counts(static_cast<std::size_t>(bins), 0);
    // (The figures are printed for the record; the tests judge them.)
    for (long i = 0; i < draws; ++i)
        ++counts[static_cast<std::size_t>(binOfNextDraw())];
    const double expected = static_cast<double>(draws) / bins;
    double chiSquare = 0.0;
    for (long count : counts)
        chiSquare += (static_cast<double>(count) - expected) * (static_cast<double>(count) - expected) / expected;
    qInfo("chi-square %.1f for %d degrees of freedom (critical value %.1f)", chiSquare, bins - 1,
          CriticalChiSquare(bins - 1));
    return chiSquare;
}

// Enough draws to catch a 1 % excess on one face of up to 20 faces: the
// noncentrality is about draws * 1e-4 / faces, 150 for 20 faces, far
// beyond the critical value's 44 for 19 degrees of freedom.
constexpr long draws = 30'000'000;

} // namespace

void TestFairness::facesAreUniform_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("bins");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("2 sides") << 2 << 2 << quint64(1);
    QTest::newRow("6 sides") << 6 << 6 << quint64(2);
    QTest::newRow("20 sides") << 20 << 20 << quint64(3);
    // A 1 % bias of one face in 32767 cannot be seen in any feasible number
    // of draws; 64 ranges of 512 faces each show a 1 % bias of one range.
    QTest::newRow("32767 sides in 64 ranges") << 32767 << 64 << quint64(4);
}

void TestFairness::facesAreUniform()
{
    QFETCH(int, sides);
    QFETCH(int, bins);
    QFETCH(quint64, seed);
    roll::RandomSource random;
    random.seed(seed);
    const auto s = static_cast<std::int16_t>(sides);
    // Faces 32765 to 32767 fall beyond the 64th range of 512; they are
    // counted in it, a shift too small to notice (3 in 32767).
    const double chiSquare = ChiSquare(bins, draws, [&] {
        return std::min(bins - 1, (roll::DieFace(s, random.next()) - 1) * bins / sides);
    });
    QVERIFY2(chiSquare < CriticalChiSquare(bins - 1), qPrintable(QString::number(chiSquare)));
}

void TestFairness::oneFaceBiasOfOnePercentIsCaught_data()
{
    QTest::addColumn<int>("sides");
    QTest::newRow("2 sides") << 2;
    QTest::newRow("6 sides") << 6;
    QTest::newRow("20 sides") << 20;
}

void TestFairness::oneFaceBiasOfOnePercentIsCaught()
{
    // The same test on a die that shows face 1 one percent too often.
    QFETCH(int, sides);
    roll::RandomSource random;
    random.seed(5);
    const auto s = static_cast<std::int16_t>(sides);
    // Face 1 with probability e, else a fair face: e + (1 - e) / k = 1.01 / k.
    const double extra = 0.01 / (sides - 1);
    const double chiSquare = ChiSquare(sides, draws, [&] {
        if (random.next() < extra)
            return 0;
        return roll::DieFace(s, random.next()) - 1;
    });
    QVERIFY2(chiSquare > CriticalChiSquare(sides - 1), qPrintable(QString::number(chiSquare)));
}

void TestFairness::everyFaceOfTheLargestDie()
{
    roll::RandomSource random;
    random.seed(6);
    const double chiSquare = ChiSquare(32767, draws, [&] { return roll::DieFace(32767, random.next()) - 1; });
    QVERIFY2(chiSquare < CriticalChiSquare(32766), qPrintable(QString::number(chiSquare)));
}

void TestFairness::neighbouringClockReadingsAreUnrelated()
{
    // The first die after reseeding from readings t, t+1, t+2, ... and the
    // pairs of first dice of neighbouring readings are uniform.
    roll::RandomSource random;
    const std::uint64_t start = 1'766'000'000'000'000'000ULL;
    constexpr long readings = 2'000'000;
    std::uint64_t ticks = start;
    int previous = 0;
    const auto firstFace = [&](int sides) {
        random.reseedFromClockReading(ticks++);
        return roll::DieFace(static_cast<std::int16_t>(sides), random.next()) - 1;
    };
    const double single = ChiSquare(20, readings, [&] { return firstFace(20); });
    QVERIFY2(single < CriticalChiSquare(19), qPrintable(QString::number(single)));

    previous = firstFace(6);
    const double pairs = ChiSquare(36, readings, [&] {
        const int face = firstFace(6);
        const int pair = previous * 6 + face;
        previous = face;
        return pair;
    });
    QVERIFY2(pairs < CriticalChiSquare(35), qPrintable(QString::number(pairs)));
}

void TestFairness::reseedsWithinOneTickDiffer()
{
    roll::RandomSource random;
    std::vector<std::uint32_t> firsts;
    for (int i = 0; i < 1000; ++i) {
        random.reseedFromClockReading(42);
        firsts.push_back(random.nextBits());
    }
    std::sort(firsts.begin(), firsts.end());
    QVERIFY(std::adjacent_find(firsts.begin(), firsts.end()) == firsts.end());
}

QTEST_APPLESS_MAIN(TestFairness)
#include "test_fairness.moc"
