#pragma once

#include "tests/drive/Driver.h"
#include "tests/stress/Isolation.h"

/// Trials are numbered, and the number decides everything in one.
struct TrialRange {
    int first = 0;
    int count = 1;
};

constexpr int k_campaignLevels = 18;

/// Counts round and round the campaign.
inline std::string campaignMap(int number) {
    return "map" + std::to_string(number % k_campaignLevels) + ".tmx";
}

/// A small window, and one of the languages.
DriverOptions optionsOfTrial(int number);

/// Random play, each trial in the next level.
bool soak(TrialRange range, int frames, int jobs);

/// Goes round the first `levels` levels and compares what is held after the first round with what is at the end.
bool changeLevels(int changes, int levels);

/// Each trial makes objects of the next profile, with one absurd number after another in each attribute.
bool tryOddValues(TrialRange range, int jobs);

/// Each trial damages one file and then continues a saved game.
bool breakFiles(TrialRange range, int jobs);
