#pragma once
// Remembers, in the output folder, what each atlas and clip was baked from, so that a later run
// bakes again only what changed.

#include <map>
#include <string>
#include <vector>

namespace wg::bake {

struct AtlasRecord {
    std::string key;                // hash of every input of the atlas
    std::vector<std::string> files; // what it wrote, relative to the output folder
};

struct SoundRecord {
    std::string key;
    std::string file;
    float seconds = 0;
    int channels = 1;
    bool loop = false;
};

struct Manifest {
    std::map<std::string, AtlasRecord> atlases;
    std::map<std::string, SoundRecord> sounds;

    // A missing or unreadable manifest is an empty one: everything bakes.
    static Manifest load(const std::string& path);
    bool save(const std::string& path) const;
};

} // namespace wg::bake
