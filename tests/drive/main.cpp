/*
 * Runs the game from the command line: starts it, plays scripted input and a route, runs the
 * frames asked for and writes the requested files. main() parses the options into a Request, which
 * run() carries out with one Driver. A failure reaches the exit code as a false result, an
 * exception or a logged error, so a step that logs its failure need not pass it on.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/platform/Window.h"
#include "tests/drive/Driver.h"
#include "tests/drive/InputScript.h"
#include "tests/drive/Route.h"
#include "tests/drive/Trace.h"

namespace {
struct Request {
    DriverOptions options;
    std::string map;
    // Either empty or exactly a chapter and a mission: "2,5" gives {2, 5}.
    std::vector<int> mission;
    std::string inputFile;
    std::string routeFile;
    std::string shotFile;
    std::string traceFile;
    std::string lateReadsFile;
    int frames = 1;
};

void declareOptions(CLI::App& commandLine, Request& request) {
    // A false result makes CLI11 reject the option. "640x360" sets the width to 640 and the height
    // to 360.
    const auto setSize = [&options = request.options](const CLI::results_t& values) {
        engine::WindowOptions window;
        const bool valid = window.setSize(values.front());
        std::tie(options.width, options.height) = std::pair(window.width, window.height);
        return valid;
    };
    CLI::Option* map = commandLine.add_option("--map", request.map, "Start in this level");
    commandLine.add_option("--mission", request.mission, "Start in this mission: CHAPTER,MISSION")
        ->delimiter(',')
        ->expected(2)
        ->excludes(map);
    commandLine.add_option("--frames", request.frames, "Frames to run")->check(CLI::NonNegativeNumber);
    commandLine.add_option("--input", request.inputFile, "Input events, one a line");
    commandLine.add_option("--route", request.routeFile, "Play this route (see tests/routes) before the frames");
    commandLine.add_option("--assets", request.options.assetFolder, "Searched before the packaged assets");
    commandLine.add_option("--data", request.options.dataFolder, "The writable folder (default: a temporary one)");
    commandLine.add_option("--size", setSize, "The window in pixels (default 1280x720)")->type_name("WxH");
    commandLine.add_option("--seed", request.options.seed, "Of the random numbers");
    commandLine.add_option("--language", request.options.language, "As a locale names it: fr, ja, zh_TW");
    commandLine.add_option("--shot", request.shotFile, "Write the last frame as PNG");
    commandLine.add_option("--trace", request.traceFile, "Write the state after each frame as a line of JSON");
    commandLine.add_option("--late-reads", request.lateReadsFile,
                           "Write the assets read while a level was played, not loaded: FRAME LEVEL NAME");
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream file(path);
    for (const std::string& line : lines) file << line << '\n';
    // A file that could not be opened fails here too, so one test covers both opening and writing.
    if (!file.flush()) engine::logError("Cannot write ", path);
}

bool start(Driver& driver, const Request& request) {
    if (!driver.launch()) return false;
    if (!request.map.empty()) return driver.startMap(request.map);
    // With neither a map nor a mission, the game is only launched and begins at its splash screen.
    return request.mission.empty() || driver.startMission(request.mission[0], request.mission[1]);
}

bool run(const Request& request) {
    InputScript input;
    // Read first, so that a bad script ends the run before the game is started.
    if (!request.inputFile.empty() && !input.load(request.inputFile)) return false;
    std::ofstream trace;
    if (!request.traceFile.empty()) trace.open(request.traceFile);

    Driver driver(request.options);
    if (!start(driver, request)) return false;
    int frame = 0;
    // Set after the start, so that frame 0 is the first one after loading. Once it has run, its
    // trace line is written as 0, then frame becomes 1 and the events of frame 1 are fed in ahead
    // of it. A route's frames count as well: if it runs 100, the first of the --frames is number
    // 100.
    driver.afterFrame = [&] {
        if (trace.is_open()) trace << traceLine(driver, frame) << '\n';
        input.play(driver, ++frame);
    };
    // The hook only comes after a frame, so the events of the first one are played here.
    input.play(driver, frame);
    // The result can be dropped because a failing route logs an error, on which main() fails; the
    // frames, trace and picture still follow.
    if (!request.routeFile.empty()) playRoute(driver, request.routeFile);
    driver.runFrames(request.frames);

    if (!request.traceFile.empty() && !trace.flush()) engine::logError("Cannot write ", request.traceFile);
    if (!request.lateReadsFile.empty()) writeLines(request.lateReadsFile, driver.getLateReads());
    return request.shotFile.empty() || driver.saveScreenshot(request.shotFile);
}
}

int main(int argc, char** argv) {
    Request request;
    CLI::App commandLine("Runs Brassquall without a display, and fails when an error is logged.");
    declareOptions(commandLine, request);
    CLI11_PARSE(commandLine, argc, argv);
    try {
        // The driver is destroyed before the errors are looked at, so those logged during its
        // shutdown count too.
        return run(request) && engine::takeLoggedErrors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        engine::logError(error.what());
        return EXIT_FAILURE;
    }
}
