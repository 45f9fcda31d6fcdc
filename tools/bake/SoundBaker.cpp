/*
 * Finds effects and music under the content's sound folder, renders those that changed to WAV,
 * drops clips whose source is gone and writes an index of the rest. A clip's name ties the steps
 * together: it is the key in the manifest, the stem of the output file and the entry in the index.
 * Pruning and the index come after baking, since both work on the manifest that bakeClip updates.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Bakers.h"
#include "SoundJson.h"
#include "Synth.h"
#include "Wav.h"

namespace wg::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

enum class Kind { Effect, Music };

struct Clip {
    std::string name; // the file's stem, which is the name the game plays it by
    std::string path;
    Kind kind;
};

void findClips(const fs::path& dir, Kind kind, std::vector<Clip>& clips, Problems& problems) {
    if (!fs::is_directory(dir)) return;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        // Effects and music share one output folder, so sfx/door.json and music/door.json would
        // both claim sound/door.wav.
        for (const Clip& c : clips)
            if (c.name == name)
                problems.add(entry.path().string(), "another clip has the name " + name + " (" + c.path + ")");
        clips.push_back({name, entry.path().string(), kind});
    }
}

Audio render(const Clip& clip, const std::string& text) {
    if (clip.kind == Kind::Effect) return renderEffect(parseEffect(text));
    return renderMusic(parseScore(text));
}

void bakeClip(BakeContext& ctx, const Clip& clip) {
    auto text = readFile(clip.path);
    if (!text) {
        ctx.problems.add(clip.path, "cannot be read");
        return;
    }
    // The kind is part of the key because the same text, moved between the two folders, is parsed
    // and rendered differently.
    std::string key = Hasher().add(ctx.toolStamp).add(clip.kind == Kind::Effect ? "sfx" : "music").add(*text).hex();
    std::string file = "sound/" + clip.name + ".wav";
    auto it = ctx.manifest.sounds.find(clip.name);
    // The file is checked as well as the key, so a clip deleted from the output folder is baked
    // again.
    if (!ctx.force && it != ctx.manifest.sounds.end() && it->second.key == key &&
        fs::exists(fs::path(ctx.outDir) / file))
        return;
    Audio audio;
    try {
        audio = render(clip, *text);
    } catch (const std::exception& e) {
        // Errors in the recipe arrive here as exceptions. The record is left as it was, so a new
        // or edited clip, whose key is not in it, is tried again next run.
        ctx.problems.add(clip.path, e.what());
        return;
    }
    if (!writeFile((fs::path(ctx.outDir) / file).string(), encodeWav(audio))) {
        ctx.problems.add((fs::path(ctx.outDir) / file).string(), "cannot be written");
        return;
    }
    float seconds = static_cast<float>(audio.frames()) / kSampleRate;
    ++ctx.baked;
    ctx.manifest.sounds[clip.name] = {key, file, seconds, audio.channels, clip.kind == Kind::Music};
    fmt::print("sound {}: {:.2f} s {}\n", clip.name, seconds, audio.channels == 2 ? "stereo" : "mono");
}

std::string indexText(const Manifest& manifest) {
    json clips = json::object();
    // The map runs in name order, so equal manifests give equal text. Files lose their folder, as
    // the index lies beside them, and 1.23456 seconds becomes 1.235.
    for (const auto& [name, s] : manifest.sounds)
        clips[name] = {{"file", fs::path(s.file).filename().string()},
                       {"seconds", std::round(s.seconds * 1000.0) / 1000.0},
                       {"channels", s.channels},
                       {"loop", s.loop}};
    return json{{"clips", clips}}.dump(1) + "\n";
}

} // namespace

void bakeSounds(BakeContext& ctx) {
    fs::path soundDir = fs::path(ctx.contentDir) / "sound";
    std::vector<Clip> clips;
    findClips(soundDir / "sfx", Kind::Effect, clips, ctx.problems);
    findClips(soundDir / "music", Kind::Music, clips, ctx.problems);
    fs::create_directories(fs::path(ctx.outDir) / "sound");
    for (const Clip& clip : clips) bakeClip(ctx, clip);
    for (auto it = ctx.manifest.sounds.begin(); it != ctx.manifest.sounds.end();) {
        // A clip that failed to bake is still in the list, so it keeps its older file and record.
        bool gone = std::none_of(clips.begin(), clips.end(), [&](const Clip& c) { return c.name == it->first; });
        // Comes before the erase, which destroys the record that holds the path.
        if (gone) fs::remove(fs::path(ctx.outDir) / it->second.file);
        it = gone ? ctx.manifest.sounds.erase(it) : std::next(it);
    }
    std::string indexPath = (fs::path(ctx.outDir) / "sound" / "index.json").string();
    if (!writeTextIfChanged(indexPath, indexText(ctx.manifest))) ctx.problems.add(indexPath, "cannot be written");
}

} // namespace wg::bake
