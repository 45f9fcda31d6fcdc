// bench: the engine's hot paths under Google Benchmark (no timed tests elsewhere). Run from the build folder;
// the drawing benchmarks need the baked atlases and draw headless.
#include "HeadlessGame.h"

#include "engine/core/Time.h"
#include "engine/render/Draw.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

struct Runner : wg::Component {};

wg::Routine ticking(long& steps) {
    for (;;) {
        ++steps;
        co_await wg::nextFrame();
    }
}

// One frame of a world with many objects that each run a routine.
void RoutineFrame(benchmark::State& state) {
    wg::World world;
    long steps = 0;
    for (int i = 0; i < state.range(0); ++i) {
        wg::Object& o = world.createObject("unit");
        o.addComponent<Runner>().startRoutine(ticking(steps));
    }
    for (auto _ : state) world.frame(1.0f / 60);
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(RoutineFrame)->Arg(150)->Arg(1000);

// Instancing a small tree from a template and throwing it away.
void TemplateInstance(benchmark::State& state) {
    wg::registerEngineComponents();
    wg::Templates::add("bench/card", R"J({"rect": {"size": [120, 160]},
        "components": [{"type": "Image", "sprite": "ui/card", "mode": "sliced"}],
        "children": [{"name": "A", "rect": {"anchor": "stretch"}}, {"name": "B", "rect": {"anchor": "top"}},
                     {"name": "C", "rect": {"anchor": "bottom"}}]})J",
                       "bench/card.jsonc");
    wg::World world;
    for (auto _ : state) {
        wg::Object& made = wg::Templates::instantiate(world, "bench/card");
        made.destroy();
        world.frame(0);
    }
}
BENCHMARK(TemplateInstance);

// Filling the draw list with sliced sprites, as a busy interface does each frame.
void DrawListSliced(benchmark::State& state) {
    constexpr int kPerRow = 40;
    wg::SpriteFrame frame;
    frame.size = {100, 60};
    frame.uv = {0, 0, 0.1f, 0.1f};
    frame.border[0] = frame.border[1] = frame.border[2] = frame.border[3] = 16;
    wg::DrawList list;
    for (auto _ : state) {
        list.clear();
        for (int i = 0; i < state.range(0); ++i) {
            const int column = i % kPerRow, row = i / kPerRow;
            list.sprite(frame, {float(column) * 30, float(row) * 20, 200, 80}, wg::Color::white());
        }
        benchmark::DoNotOptimize(list.vertices().data());
    }
}
BENCHMARK(DrawListSliced)->Arg(500);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // The game is let go of before the process's static data is, as in the game's own main.
    bench::HeadlessGame::close();
    benchmark::Shutdown();
    return 0;
}
