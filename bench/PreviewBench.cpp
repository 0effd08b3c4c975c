// The tool's preview refresh as its dialog does it, for a 576-dot picture and the dialog's two
// 290-pixel panels: after a slider move the processed preview is prepared again and both
// panels are painted; a new source prepares the source preview as well.
#include "bench/BenchPictures.h"
#include "tool/Pipeline.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace vrn::bench {
namespace {

constexpr int kPanelWidth = 290, kPanelHeight = 170;

struct PreviewSetup {
    ToolState state;
    PreviewPanels panels;
    PreviewSetup()
    {
        SetToolDefaults(state);
        state.colours[0] = 0x00000000;
        state.colours[1] = 0x000000FF;
        ApplyInkSetting(state);
        state.printableWidth = 576;
        state.fit = 1;
        const std::string folder = PictureFolder().string();
        state.fitPath = folder + "/~$$$lfit.bmp";
        state.cutPath = folder + "/~$$$lcut.bmp";
        state.dstPath = folder + "/~$$$ldst.bmp";
        state.sourcePath = PicturePath(kReceiptSize);
        state.sourceType = 1;
        panels.leftWidth = panels.rightWidth = kPanelWidth;
    }
};

void PaintBothPanels(const ToolState& state)
{
    QImage left(kPanelWidth, kPanelHeight, QImage::Format_RGB32), right(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
    PaintPreviewPanel(left, &LeftPicture(state));
    PaintPreviewPanel(right, &state.rightPicture);
    benchmark::DoNotOptimize(left.constBits());
    benchmark::DoNotOptimize(right.constBits());
}

void BM_PreviewAfterSliderMove(benchmark::State& state)
{
    PreviewSetup setup;
    setup.state.params.method = static_cast<std::int32_t>(state.range(0));
    if (!PrepareSourcePreview(setup.state, setup.panels))
        state.SkipWithError("no source preview");
    int level = 3;
    for (auto _ : state) {
        // The red slider moves between two positions, so that every refresh has work to do.
        level = level == 3 ? 4 : 3;
        setup.state.params.redLevel = level;
        if (!PrepareProcessedPreview(setup.state, setup.panels))
            state.SkipWithError("no processed preview");
        PaintBothPanels(setup.state);
    }
}
BENCHMARK(BM_PreviewAfterSliderMove)->DenseRange(0, 2)->ArgName("method")->Unit(benchmark::kMillisecond);

void BM_PreviewAfterSourceChange(benchmark::State& state)
{
    PreviewSetup setup;
    for (auto _ : state) {
        if (!PrepareSourcePreview(setup.state, setup.panels) || !PrepareProcessedPreview(setup.state, setup.panels))
            state.SkipWithError("no preview");
        PaintBothPanels(setup.state);
    }
}
BENCHMARK(BM_PreviewAfterSourceChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrn::bench
