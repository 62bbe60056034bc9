// The largest roll through the real window: from the click on the button
// to the three captions replaced, beside the parts it cannot do without.
#include "roll/random_source.h"
#include "ui/frmTumblex.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

frmTumblex* window = nullptr;

void FillLargestRoll()
{
    for (const char* name : {"txtNum", "txtSides", "txtDieMod", "txtRollMod"})
        window->findChild<QLineEdit*>(name)->setText(QStringLiteral("32767"));
}

void BM_ClickToCaptions(benchmark::State& state)
{
    FillLargestRoll();
    auto* cmdRoll = window->findChild<QPushButton*>("cmdRoll");
    for (auto _ : state)
        cmdRoll->click();
    benchmark::DoNotOptimize(window->findChild<QLabel*>("lblTotal")->text());
}
BENCHMARK(BM_ClickToCaptions)->Unit(benchmark::kMicrosecond);

void BM_BareGeneratorLoop(benchmark::State& state)
{
    roll::RandomSource random;
    for (auto _ : state) {
        for (int i = 0; i < 32767; ++i)
            benchmark::DoNotOptimize(random.next());
    }
}
BENCHMARK(BM_BareGeneratorLoop)->Unit(benchmark::kMicrosecond);

void BM_ThreeCaptionUpdates(benchmark::State& state)
{
    QLabel* captions[] = {window->findChild<QLabel*>("lblTotal"), window->findChild<QLabel*>("lblHalf"),
                          window->findChild<QLabel*>("lblQuarter")};
    // New texts each time, as a roll brings them.
    int n = 0;
    for (auto _ : state) {
        ++n;
        captions[0]->setText(QString::number(1073709057 - n));
        captions[1]->setText(QString::number(536854528 - n));
        captions[2]->setText(QString::number(268427264 - n));
    }
}
BENCHMARK(BM_ThreeCaptionUpdates)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    frmTumblex tumblex;
    tumblex.show();
    QApplication::processEvents();
    window = &tumblex;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
