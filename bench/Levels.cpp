// Plays each level's route at 1280x720 with every pixel drawn, and prints what its frames cost, in milliseconds.
// "fullScreenPass" first prints what one textured quad over the whole window costs, the scale to read them against.
//     build/brassquall-bench [--benchmark_filter=map5] [--assets=DIR]
// --assets names a folder searched before assets/, such as one that bench/widen_map.py wrote a wider level into.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <numeric>

#include "app/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Route.h"

namespace {
constexpr int k_levelCount = 18;
constexpr int k_referencePasses = 200;

double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Spans of time on one clock.
struct Stopwatch {
    void start() { startedAt = milliseconds(clock); }
    double stop() { return spans.emplace_back(milliseconds(clock) - startedAt); }
    double mean() const { return std::accumulate(spans.begin(), spans.end(), 0.0) / std::ssize(spans); }
    double percentile99() {
        std::ranges::sort(spans);
        return spans.at(spans.size() * 99 / 100);
    }

    clockid_t clock = CLOCK_MONOTONIC;
    double startedAt = 0.0;
    std::vector<double> spans = {};
};

/// Times the frames in which one level is on screen.
class FrameMeter : public engine::Schedulable {
public:
    FrameMeter(Driver& gameDriver, std::string map) : driver(gameDriver), level(std::move(map)) {
        driver.beforeFrame = [this] { beginFrame(); };
        driver.afterFrame = [this] { endFrame(); };
        // Timers run when all the updates are done.
        schedule("updated", 0.0f, [this](float) {
            if (measuring) updates.stop();
        });
    }
    ~FrameMeter() override { driver.beforeFrame = driver.afterFrame = nullptr; }

    void report(benchmark::UserCounters& counters) {
        counters["frame99"] = wall.percentile99();
        counters["cpu"] = allThreads.mean();
        counters["main"] = mainThread.mean();
        counters["update"] = updates.mean();
        counters["draws"] = static_cast<double>(drawCalls) / std::ssize(wall.spans);
    }

private:
    bool inLevel() const { return driver.levelName() == level && driver.sceneName() == "MainLayer"; }

    void beginFrame() {
        measuring = inLevel();
        for (Stopwatch* watch : {&wall, &allThreads, &mainThread, &updates}) watch->start();
    }

    void endFrame() {
        glFinish();
        // The frame in which the level's exit loads the next one is the loading's, not the level's.
        if (!measuring || !inLevel()) return;
        for (Stopwatch* watch : {&wall, &allThreads, &mainThread}) watch->stop();
        drawCalls += engine::renderer().getDrawCalls();
    }

    Driver& driver;
    std::string level;
    Stopwatch wall;
    Stopwatch allThreads{CLOCK_PROCESS_CPUTIME_ID};
    Stopwatch mainThread{CLOCK_THREAD_CPUTIME_ID};
    Stopwatch updates{CLOCK_THREAD_CPUTIME_ID};
    long drawCalls = 0;
    bool measuring = false;
};

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// One sprite's worth of drawing, a picture of the window's size over all of it, waited for.
void fillScreen(benchmark::State& state, const Driver* driver) {
    const auto [width, height] = std::array{driver->getOptions().width, driver->getOptions().height};
    const engine::Rect screen{{}, {static_cast<float>(width), static_cast<float>(height)}};
    const engine::Ref<engine::Texture> picture =
        engine::make<engine::Texture>(width, height, engine::PixelFormat::RGBA8888);
    const engine::Quad quad = engine::makeQuad(screen, {{}, {1.0f, 1.0f}}, {});
    engine::Renderer& renderer = engine::renderer();
    Stopwatch wall;
    Stopwatch allThreads{CLOCK_PROCESS_CPUTIME_ID};
    for ([[maybe_unused]] auto pass : state) {
        for (Stopwatch* watch : {&wall, &allThreads}) watch->start();
        renderer.beginPass({0, {width, height}, screen, {}});
        renderer.addQuad({.texture = picture}, quad, engine::k_identity);
        renderer.endPass();
        glFinish();
        for (Stopwatch* watch : {&wall, &allThreads}) watch->stop();
    }
    state.counters["wall"] = wall.mean();
    state.counters["cpu"] = allThreads.mean();
}

void playLevel(benchmark::State& state, Driver* driver, const std::string& name) {
    for ([[maybe_unused]] auto once : state) {
        engine::files::removeDirectory(dataFolder());  // the save, and the path graph's cache
        Stopwatch loading;
        loading.start();
        driver->startMap(name + ".tmx");
        state.counters["load"] = loading.stop();

        FrameMeter meter(*driver, name + ".tmx");
        if (!playRoute(*driver, routePath(name))) state.SkipWithError("the route failed");
        meter.report(state.counters);
        state.counters["peakMiB"] = peakMebibytes();
    }
}

/// Takes "--assets=DIR" out of the command line, which is then the benchmark library's.
std::string takeAssetFolder(int& argc, char** argv) {
    constexpr std::string_view k_flag = "--assets=";
    std::string folder;
    const auto end = std::remove_if(argv + 1, argv + argc, [&](const char* argument) {
        if (!std::string_view(argument).starts_with(k_flag)) return false;
        folder = std::string_view(argument).substr(k_flag.size());
        return true;
    });
    argc = static_cast<int>(end - argv);
    return folder;
}
}

int main(int argc, char** argv) {
    Stopwatch launch;
    launch.start();
    DriverOptions options;
    options.rasterize = true;
    options.assetFolder = takeAssetFolder(argc, argv);
    Driver driver(options);
    driver.launch();
    driver.runFrames(1);
    glFinish();
    benchmark::AddCustomContext("launch to first frame", engine::concat(launch.stop(), " ms"));

    benchmark::RegisterBenchmark("fullScreenPass", fillScreen, &driver)->Iterations(k_referencePasses);
    for (int number = 0; number < k_levelCount; ++number) {
        const std::string name = engine::concat("map", number);
        benchmark::RegisterBenchmark(name.c_str(), playLevel, &driver, name)->Iterations(1)->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
