#pragma once
// The two bakers, SVG drawings into atlases and recipes and scores into WAV clips, and the run that
// drives them.

#include <string>

#include "ContentHash.h"
#include "Manifest.h"
#include "Problems.h"

namespace wg::bake {

struct BakeContext {
    std::string contentDir;
    std::string outDir;
    std::string toolStamp; // changes whenever bake itself is rebuilt
    bool force = false;
    Manifest& manifest;
    Problems& problems;
    int baked = 0; // atlases and clips written this run
};

void bakeAtlases(BakeContext& context);
void bakeSounds(BakeContext& context);

struct BakeSummary {
    int baked = 0;
    int problems = 0;
};

// Bakes what changed in contentDir since the last run into outDir; prints a line for each thing baked
// and one for each problem.
BakeSummary runBake(const std::string& contentDir, const std::string& outDir, const std::string& toolStamp, bool force);

// Writes the file only when its text differs, so that readers that watch times see no change.
bool writeTextIfChanged(const std::string& path, const std::string& text);

} // namespace wg::bake
