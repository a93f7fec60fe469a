/*
 * Reads one subcommand with its options, runs the trials it stands for and reports through the
 * exit status whether they passed. Three of the subcommands share the range and the number of
 * jobs; the fourth, about changing levels, has numbers of its own.
 */
#include <CLI/CLI.hpp>

#include "tests/stress/Stress.h"

int main(int argc, char** argv) {
    TrialRange range;
    int jobs = 1;
    int frames = 10'000;
    int changes = 100;
    int levels = k_campaignLevels;

    CLI::App commandLine("Tries to break Brassquall. See docs/robustness.md.");
    // Exactly one, so the commands can share variables, and the last branch below can only mean
    // "levels".
    commandLine.require_subcommand(1);
    CLI::App* soaking = commandLine.add_subcommand("soak", "Random play, each trial in the next level");
    CLI::App* breaking = commandLine.add_subcommand("files", "Each trial damages one file and continues a game");
    CLI::App* distorting = commandLine.add_subcommand("values", "Each trial gives a profile absurd numbers");
    for (CLI::App* command : {soaking, breaking, distorting}) {
        command->add_option("trials", range.count, "How many")->required()->check(CLI::PositiveNumber);
        command->add_option("--first", range.first, "The number of the first trial")->check(CLI::NonNegativeNumber);
        command->add_option("--jobs", jobs, "Trials at a time")->check(CLI::PositiveNumber);
    }
    soaking->add_option("--frames", frames, "Of each trial")->capture_default_str();
    CLI::App* changing = commandLine.add_subcommand("levels", "Checks that changing levels leaves nothing behind");
    // With 18 levels, 100 changes become 108, six whole rounds. A number below one round still
    // makes one.
    changing->add_option("changes", changes, "How many, made up to whole rounds")->required();
    changing->add_option("--levels", levels, "Go round only the first so many")->check(CLI::PositiveNumber);
    // Returns from main() on a wrong argument or a call for help, before a trial starts.
    CLI11_PARSE(commandLine, argc, argv);

    // A subcommand converts to true if it was given on the command line.
    const bool passed = *soaking      ? soak(range, frames, jobs)
                        : *distorting ? tryOddValues(range, jobs)
                        : *breaking   ? breakFiles(range, jobs)
                                      : changeLevels(changes, levels);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
