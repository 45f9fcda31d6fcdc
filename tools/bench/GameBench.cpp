// The game's own benchmarks on the real content, headless at 1280x720: a frame of the heavy battle without
// drawing, its drawing beside the same quads sent straight through SDL, one return to the lobby, and the cold
// start of a process up to the title.
#include "AllocCount.h"
#include "HeadlessGame.h"

#include "engine/render/Draw.h"
#include "engine/render/Pixels.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kHeavyMonsters = 150;
constexpr int kWarmFrames = 600; // ten seconds of play before measuring, so that the pools are full
constexpr double kTailShare = 0.999;
constexpr double kMedian = 0.5;
constexpr double kMsPerSecond = 1000;

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The share-th slowest of the samples, in ms.
double percentileMs(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1;
    return samples[std::min(at, samples.size() - 1)] * kMsPerSecond;
}

bench::HeadlessGame& battle(int monsters) {
    bench::HeadlessGame& headless = bench::HeadlessGame::get();
    if (!headless.inBattle()) headless.enterHeavyBattle();
    for (int i = 0; i < kWarmFrames; ++i) {
        headless.topUp(monsters);
        headless.frame();
    }
    return headless;
}

// One frame of the heavy battle, no drawing. The top-up between frames is not timed; the heap is counted around
// the frame alone.
void HeavyBattleStep(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    bench::HeadlessGame& headless = battle(monsters);
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    std::int64_t allocations = 0, grown = 0, living = 0;
    for (auto _ : state) {
        headless.topUp(monsters);
        living += headless.livingMonsters();
        bench::HeapCount before = bench::heapCount();
        auto start = Clock::now();
        headless.frame();
        auto end = Clock::now();
        bench::HeapCount after = bench::heapCount();
        allocations += after.allocations - before.allocations;
        grown += after.liveBytes - before.liveBytes;
        frames.push_back(seconds(start, end));
        state.SetIterationTime(frames.back());
    }
    const auto count = static_cast<double>(frames.size());
    state.counters["p999_ms"] = percentileMs(frames, kTailShare);
    state.counters["max_ms"] = percentileMs(frames, 1);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / count;
    state.counters["heap_growth_kb"] = static_cast<double>(grown) / 1024;
    state.counters["living"] = static_cast<double>(living) / count;
    state.counters["rss_mb"] = bench::residentMb();
}
BENCHMARK(HeavyBattleStep)
    ->Arg(50)
    ->Arg(kHeavyMonsters)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMillisecond);

// How many frames each drawing benchmark times: 100, or BENCH_DRAW_FRAMES (a few, to count them under callgrind).
benchmark::IterationCount drawnFrames() {
    constexpr benchmark::IterationCount kDrawnFrames = 100;
    const char* asked = std::getenv("BENCH_DRAW_FRAMES");
    const long frames = asked ? std::strtol(asked, nullptr, 10) : 0;
    return frames > 0 ? frames : kDrawnFrames;
}

// What the heavy frame sent to the device, for the bare figure beside it.
struct DrawnFrame {
    std::size_t quads = 0;
    double quadArea = 0; // mean, in canvas pixels
    double meanSeconds = 0;
    double medianMs = 0;
};
DrawnFrame gHeavyFrame;

double triangleArea(const wg::Vertex& a, const wg::Vertex& b, const wg::Vertex& c) {
    return std::abs((b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) - (c.pos.x - a.pos.x) * (b.pos.y - a.pos.y)) / 2;
}

DrawnFrame measureList(const wg::DrawList& list) {
    DrawnFrame drawn;
    const auto& v = list.vertices();
    double area = 0;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) area += triangleArea(v[i], v[i + 1], v[i + 2]);
    drawn.quads = v.size() / 6;
    drawn.quadArea = drawn.quads ? area / static_cast<double>(drawn.quads) : 0;
    return drawn;
}

// Drawing one heavy frame (world and interface), the step between drawings not timed. One frame is drawn before
// the timing starts: headless, nothing has been drawn yet, and the first drawing reads the atlas pages it shows.
void HeavyBattleDraw(benchmark::State& state) {
    bench::HeadlessGame& headless = battle(kHeavyMonsters);
    wg::RenderSystem& renderSystem = headless.app().renderSystem();
    renderSystem.drawFrame();
    std::vector<double> frames;
    double total = 0;
    for (auto _ : state) {
        headless.topUp(kHeavyMonsters);
        headless.frame();
        auto start = Clock::now();
        renderSystem.drawFrame();
        double took = seconds(start, Clock::now());
        total += took;
        frames.push_back(took);
        state.SetIterationTime(took);
    }
    gHeavyFrame = measureList(renderSystem.lastList());
    // BENCH_SHOT=file.png keeps a picture of the heavy frame, to see what was measured.
    if (const char* shot = std::getenv("BENCH_SHOT")) {
        renderSystem.requestScreenshot(shot);
        renderSystem.drawFrame();
    }
    gHeavyFrame.meanSeconds = total / static_cast<double>(state.iterations());
    gHeavyFrame.medianMs = percentileMs(frames, kMedian);
    state.counters["median_ms"] = gHeavyFrame.medianMs;
    state.counters["draw_calls"] = renderSystem.drawCalls();
    state.counters["batches"] = static_cast<double>(renderSystem.lastList().batches().size());
    state.counters["quads"] = static_cast<double>(gHeavyFrame.quads);
    state.counters["quad_area_px"] = gHeavyFrame.quadArea;
}
BENCHMARK(HeavyBattleDraw)->UseManualTime()->Iterations(drawnFrames())->Unit(benchmark::kMillisecond);

// As many quads as the heavy frame, each of its mean area, from one texture in one call straight through SDL on
// the same headless device.
void BareQuadsDraw(benchmark::State& state) {
    constexpr int kTextureSide = 64;
    constexpr std::uint8_t kOpaque = 255;
    wg::Renderer& renderer = bench::HeadlessGame::get().app().renderer();
    wg::Pixels image(kTextureSide, kTextureSide);
    std::fill(image.rgba.begin(), image.rgba.end(), kOpaque);
    SDL_Texture* texture = SDL_CreateTexture(renderer.device(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             kTextureSide, kTextureSide);
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), kTextureSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const std::size_t quads = std::max<std::size_t>(gHeavyFrame.quads, 1);
    const float side = static_cast<float>(std::sqrt(std::max(gHeavyFrame.quadArea, 1.0)));
    std::vector<SDL_Vertex> vertices;
    const SDL_Color white{kOpaque, kOpaque, kOpaque, kOpaque};
    for (std::size_t i = 0; i < quads; ++i) {
        // Spread over the canvas in a fixed pattern.
        float x = std::fmod(static_cast<float>(i) * 97.0f, wg::kCanvasWidth - side);
        float y = std::fmod(static_cast<float>(i) * 53.0f, wg::kCanvasHeight - side);
        SDL_Vertex a{{x, y}, white, {0, 0}}, b{{x + side, y}, white, {1, 0}};
        SDL_Vertex c{{x + side, y + side}, white, {1, 1}}, d{{x, y + side}, white, {0, 1}};
        vertices.insert(vertices.end(), {a, b, c, a, c, d});
    }
    std::vector<double> frames;
    double total = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        renderer.beginFrame(wg::RenderSystem::kSky);
        SDL_RenderGeometry(renderer.device(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        renderer.present();
        double took = seconds(start, Clock::now());
        total += took;
        frames.push_back(took);
        state.SetIterationTime(took);
    }
    SDL_DestroyTexture(texture);
    const double bare = total / static_cast<double>(state.iterations());
    const double bareMedianMs = percentileMs(frames, kMedian);
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["median_ms"] = bareMedianMs;
    state.counters["heavy_over_bare"] = bare > 0 ? gHeavyFrame.meanSeconds / bare : 0;
    // The medians' ratio, which a burst of load on a shared machine moves less than the means'.
    state.counters["median_heavy_over_bare"] = bareMedianMs > 0 ? gHeavyFrame.medianMs / bareMedianMs : 0;
}
BENCHMARK(BareQuadsDraw)->UseManualTime()->Iterations(drawnFrames())->Unit(benchmark::kMillisecond);

BENCHMARK(HeavyBattleStep)->Arg(500)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMillisecond);

// One return to the lobby: the heavy battle's wave is won at its next kill, and the frames from the one that takes
// the battle's screen down to the one that shows the lobby are timed, the loading screen's between. One return
// only: the lobby that follows may greet the player with popups that a bench does not answer.
void LobbyRebuild(benchmark::State& state) {
    constexpr int kFrameLimit = 60 * 60; // a minute of play for the match to end and the lobby to show
    bench::HeadlessGame& headless = bench::HeadlessGame::get();
    if (!headless.inBattle()) headless.enterHeavyBattle();
    double worst = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        double work = 0;
        bool leaving = false;
        for (int i = 0; i < kFrameLimit && !headless.find("UIRootLobby"); ++i) {
            if (!leaving) headless.endWaveAtNextKill();
            bool hadBattle = headless.find("UIRootGame") != nullptr;
            auto start = Clock::now();
            headless.frame();
            double took = seconds(start, Clock::now());
            leaving = leaving || (hadBattle && !headless.find("UIRootGame"));
            if (!leaving) continue;
            work += took;
            worst = std::max(worst, took);
            ++frames;
        }
        if (!headless.find("UIRootLobby")) {
            state.SkipWithError("the lobby did not come back");
            break;
        }
        state.SetIterationTime(work);
    }
    state.counters["worst_frame_ms"] = worst * kMsPerSecond;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["rss_mb"] = bench::residentMb();
}
BENCHMARK(LobbyRebuild)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

std::filesystem::path ownFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// A separate process from its start to the first frame that holds the title, through the playtest tool with a
// fresh save and no window.
void ColdStart(benchmark::State& state) {
    std::filesystem::path script = std::filesystem::temp_directory_path() / "wardgate-bench-title.play";
    std::ofstream(script) << "until UIRootTitle 10\n";
    std::string tool = (ownFolder() / "playtest").string();
    std::string scriptPath = script.string();
    std::vector<char*> argv{tool.data(), scriptPath.data(), nullptr};
    for (auto _ : state) {
        auto start = Clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the playtest tool");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        state.SetIterationTime(seconds(start, Clock::now()));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the title did not show");
            break;
        }
    }
    std::filesystem::remove(script);
}
BENCHMARK(ColdStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
