/*
 * Turns each folder of SVG drawings under art/ into an atlas: PNG pages plus a JSON table saying
 * where every sprite lies. bakeAtlases reads bake.json, collects the drawings by folder, regroups
 * those that are to share pages, and hands each atlas to bakeAtlas, which hashes, renders, trims,
 * packs and writes it. The manifest in BakeContext carries each atlas's key and file list from one
 * run to the next, so unchanged atlases are skipped and files no longer produced are deleted.
 * Errors are collected in the context's problem list, and one failed atlas does not stop the
 * others.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Bakers.h"
#include "Packer.h"
#include "SvgSprite.h"
#include "Trim.h"
#include "Wav.h"

namespace wg::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Ring reserved on each side of a sprite's box on the page. A 10x6 box is packed as 12x8, and if
// the packer puts it at (100, 50) the table records (101, 51).
constexpr int kExtrude = 1;
// Transparent pixels kept around a sprite's visible box: linear filtering reads one texel beyond the pixel it
// draws, so the ring keeps the box's edge reading transparency as the whole rectangle's did.
constexpr int kTrimMargin = 1;

// The defaults stand for fields that bake.json leaves out; readSettings checks the ranges.
struct Settings {
    float scale = 1.5f;
    int pageSize = 2048;
    int padding = 2;
    // Sprites drawn among each other in one layer share pages, so that they go to the device in one call: the
    // name of such an atlas and the name prefixes ("units", "world/fx") of the sprites baked on it.
    std::vector<std::pair<std::string, std::vector<std::string>>> together;
    std::string text; // hashed, so that a new setting rebakes every atlas
};

// text stays empty until atlasKey reads the file, and renderAll draws from that text, so the key
// has to be computed first.
struct Source {
    std::string name; // "ui/button-green"
    std::string path;
    std::string text;
};

struct Atlas {
    std::string name;
    std::vector<Source> sources;
};

// box is in pixels of the whole rendered rectangle, not of the page.
struct Baked {
    Source source;
    RenderedSprite sprite; // the whole rectangle
    PixelBox box;          // the part of it that goes on the page
    Image drawn;           // that part's pixels
};

// Only the visible part of a sprite goes on the page. A nine-slice sprite stays whole: its borders are shares
// of the whole rectangle, and its middle is stretched.
Baked trimmed(Source source, RenderedSprite sprite) {
    PixelBox whole{0, 0, sprite.image.w, sprite.image.h};
    PixelBox box = sprite.info.slice ? whole : visibleBox(sprite.image, kTrimMargin);
    Image drawn = box == whole ? sprite.image : crop(sprite.image, box);
    return {std::move(source), std::move(sprite), box, std::move(drawn)};
}

// A missing file, bad JSON, an unknown field or a value out of range each adds a problem and gives
// nullopt, which stops the whole atlas bake.
std::optional<Settings> readSettings(const std::string& path, Problems& problems) {
    auto text = readFile(path);
    if (!text) {
        problems.add(path, "missing; it gives scale, pageSize and padding");
        return std::nullopt;
    }
    Settings s;
    s.text = *text;
    try {
        // The last two arguments make a parse error throw, which the catch below reports, and let
        // the file contain comments.
        json j = json::parse(*text, nullptr, true, true);
        // Unknown names are refused because a misspelt "pagesize" would otherwise leave the
        // default in force without a word.
        for (const auto& item : j.items())
            if (item.key() != "scale" && item.key() != "pageSize" && item.key() != "padding" &&
                item.key() != "together")
                throw std::runtime_error("unknown field '" + item.key() + "'");
        s.scale = j.value("scale", s.scale);
        s.pageSize = j.value("pageSize", s.pageSize);
        s.padding = j.value("padding", s.padding);
        // Kept in a named variable because items() only refers to the object it walks; a temporary
        // would be gone before the loop ran. The object is sorted by key, so the entries come in
        // name order, not in file order.
        const json together = j.value("together", json::object());
        for (const auto& [name, prefixes] : together.items())
            s.together.emplace_back(name, prefixes.get<std::vector<std::string>>());
    } catch (const std::exception& e) {
        problems.add(path, e.what());
        return std::nullopt;
    }
    if (!(s.scale > 0 && s.scale <= 8) || s.pageSize < 64 || s.pageSize > 8192 || s.padding < 0 || s.padding > 64) {
        problems.add(path, "scale must be in (0, 8], pageSize in [64, 8192], padding in [0, 64]");
        return std::nullopt;
    }
    return s;
}

// Each direct subfolder of art/ is one atlas, with the drawings of its nested folders included. A
// folder without drawings gives none.
std::vector<Atlas> findAtlases(const fs::path& artDir, Problems& problems) {
    std::vector<Atlas> atlases;
    if (!fs::is_directory(artDir)) return atlases;
    for (const auto& entry : fs::directory_iterator(artDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            problems.add(entry.path().string(), "drawings belong in an atlas folder, such as art/ui/");
        if (!entry.is_directory()) continue;
        Atlas atlas{entry.path().filename().string(), {}};
        for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
            if (!file.is_regular_file() || file.path().extension() != ".svg") continue;
            // The name is the path from art/ without its extension, so art/ui/icons/coin.svg
            // becomes "ui/icons/coin". generic_string keeps the slashes forward on every platform,
            // which underPrefix relies on.
            fs::path rel = fs::relative(file.path(), artDir);
            rel.replace_extension();
            atlas.sources.push_back({rel.generic_string(), file.path().string(), ""});
        }
        // Directory iteration has no fixed order. Without sorting, the same drawings could hash to
        // another key and be packed in another order on the next run.
        std::sort(atlas.sources.begin(), atlas.sources.end(),
                  [](const Source& a, const Source& b) { return a.name < b.name; });
        if (!atlas.sources.empty()) atlases.push_back(std::move(atlas));
    }
    std::sort(atlases.begin(), atlases.end(), [](const Atlas& a, const Atlas& b) { return a.name < b.name; });
    return atlases;
}

// Matches whole path parts only: "units" covers "units/slime" but neither "units2/slime" nor a
// sprite named just "units".
bool underPrefix(const std::string& name, const std::string& prefix) {
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 && name[prefix.size()] == '/';
}

// Moves the sprites named by each shared atlas out of their folders' atlases into it; sprite names stay.
void gatherTogether(std::vector<Atlas>& atlases, const Settings& settings, Problems& problems, const fs::path& artDir) {
    // Shared atlases made by earlier entries are in the list too, so a sprite matched by two
    // entries ends in the later one by name. With "a" taking "units" and "b" taking "units/boss",
    // the boss sprites pass through a into b.
    for (const auto& entry : settings.together) {
        // Named copies, not a structured binding: lambdas below take them by reference.
        const std::string& name = entry.first;
        const auto& prefixes = entry.second;
        // Two atlases of one name would write the same files and share one manifest record. The
        // entry is skipped and its sprites stay in their folders' atlases.
        if (std::any_of(atlases.begin(), atlases.end(), [&](const Atlas& a) { return a.name == name; })) {
            problems.add((artDir / "bake.json").string(), "'" + name + "' is already an atlas folder");
            continue;
        }
        Atlas shared{name, {}};
        for (Atlas& atlas : atlases) {
            // The predicate is true for sprites that stay, so those to be moved gather at the end.
            // The stable form keeps the remaining ones in name order.
            auto moved = std::stable_partition(atlas.sources.begin(), atlas.sources.end(), [&](const Source& s) {
                return std::none_of(prefixes.begin(), prefixes.end(),
                                    [&](const std::string& p) { return underPrefix(s.name, p); });
            });
            shared.sources.insert(shared.sources.end(), moved, atlas.sources.end());
            atlas.sources.erase(moved, atlas.sources.end());
        }
        std::sort(shared.sources.begin(), shared.sources.end(),
                  [](const Source& a, const Source& b) { return a.name < b.name; });
        if (!shared.sources.empty()) atlases.push_back(std::move(shared));
    }
    // A folder whose sprites have all moved away is dropped here, and bakeAtlases then deletes the
    // files it had from earlier runs.
    std::erase_if(atlases, [](const Atlas& a) { return a.sources.empty(); });
    std::sort(atlases.begin(), atlases.end(), [](const Atlas& a, const Atlas& b) { return a.name < b.name; });
}

// Hashes all that decides the output: the tool stamp, the whole text of bake.json, and each
// sprite's name and drawing. Even a changed comment in bake.json gives every atlas a new key.
std::string atlasKey(const BakeContext& ctx, const Settings& settings, Atlas& atlas) {
    Hasher h;
    h.add(ctx.toolStamp).add(settings.text);
    for (Source& s : atlas.sources) {
        s.text = readFile(s.path).value_or("");
        h.add(s.name).add(s.text);
    }
    return h.hex();
}

// A matching key is not enough: if a recorded page or table was deleted from the output folder,
// the atlas is baked again.
bool upToDate(const BakeContext& ctx, const std::string& atlas, const std::string& key) {
    auto it = ctx.manifest.atlases.find(atlas);
    if (ctx.force || it == ctx.manifest.atlases.end() || it->second.key != key) return false;
    return std::all_of(it->second.files.begin(), it->second.files.end(),
                       [&](const std::string& f) { return fs::exists(fs::path(ctx.outDir) / f); });
}

// Four decimals are plenty; adding 0 turns a -0 into 0.
double rounded(double v) { return std::round(v * 10000.0) / 10000.0 + 0.0; }

json spriteJson(const Baked& baked, const Placement& at) {
    const SpriteInfo& info = baked.sprite.info;
    const Image& whole = baked.sprite.image;
    json j = {{"page", at.page},
              {"x", at.x + kExtrude},
              {"y", at.y + kExtrude},
              {"w", baked.box.w},
              {"h", baked.box.h},
              {"size", {rounded(info.width), rounded(info.height)}},
              {"pivot", {rounded(info.pivotX()), rounded(info.pivotY())}}};
    // Written only when something was cut off. A 64x64 sprite whose box is 40x30 at (10, 12) gets
    // w 40, h 30 and trim [10, 12, 64, 64], while size and pivot still describe the whole sprite.
    if (baked.box != PixelBox{0, 0, whole.w, whole.h}) j["trim"] = {baked.box.x, baked.box.y, whole.w, whole.h};
    if (info.slice) {
        const auto& s = *info.slice;
        j["border"] = {rounded(s[0]), rounded(s[1]), rounded(s[2]), rounded(s[3])};
    }
    return j;
}

// One sprite a line: short enough to read, and a change to one sprite is a one-line diff.
std::string atlasText(const json& table) {
    std::string text = "{\n \"pages\": " + table["pages"].dump() + ",\n \"sprites\": {";
    const char* separator = "\n  ";
    for (const auto& [name, sprite] : table["sprites"].items()) {
        text += separator + json(name).dump() + ": " + sprite.dump();
        separator = ",\n  ";
    }
    return text + "\n }\n}\n";
}

// Goes on after a broken drawing so that one run reports them all. The result is then shorter than
// the atlas's sources, and the caller must not pack it.
std::vector<Baked> renderAll(const Atlas& atlas, const Settings& settings, Problems& problems) {
    std::vector<Baked> baked;
    for (const Source& source : atlas.sources) {
        try {
            baked.push_back(trimmed(source, renderSprite(source.text, settings.scale)));
        } catch (const SvgError& e) {
            problems.add(source.path, e.what());
        }
    }
    return baked;
}

// Packs, composes and writes the pages and the sprite table; returns the files written, or nothing on failure.
std::optional<std::vector<std::string>> writeAtlas(BakeContext& ctx, const Atlas& atlas, const Settings& settings,
                                                   const std::vector<Baked>& baked) {
    std::vector<PackSize> sizes;
    sizes.reserve(baked.size());
    for (const Baked& b : baked) sizes.push_back({b.drawn.w + 2 * kExtrude, b.drawn.h + 2 * kExtrude});
    // Sizes, placements and baked sprites share one index; reordering any of them alone would give
    // sprites each other's places.
    PackResult packed = pack(sizes, settings.pageSize, settings.padding);
    for (int index : packed.oversized)
        ctx.problems.add(baked[static_cast<size_t>(index)].source.path,
                         fmt::format("{}x{} texture pixels do not fit on a {} page", sizes[index].w, sizes[index].h,
                                     settings.pageSize));
    // Leaves only after every oversized sprite is reported, and before any file is written.
    if (!packed.oversized.empty()) return std::nullopt;
    std::vector<Image> pages;
    for (const PackSize& s : packed.pageSizes) pages.emplace_back(s.w, s.h);
    json table = {{"pages", json::array()}, {"sprites", json::object()}};
    for (size_t i = 0; i < baked.size(); ++i) {
        const Placement& at = packed.placements[i];
        blitExtruded(pages[static_cast<size_t>(at.page)], baked[i].drawn, at.x + kExtrude, at.y + kExtrude, kExtrude);
        table["sprites"][baked[i].source.name] = spriteJson(baked[i], at);
    }
    std::vector<std::string> files;
    fs::path dir = fs::path(ctx.outDir) / "atlases";
    for (size_t p = 0; p < pages.size(); ++p) {
        std::string file = fmt::format("{}-{}.png", atlas.name, p);
        bleedColour(pages[p]);
        if (!writePng((dir / file).string(), pages[p])) {
            ctx.problems.add((dir / file).string(), "cannot be written");
            return std::nullopt;
        }
        // Pages are listed in packing order because a sprite's "page" is an index into this list.
        table["pages"].push_back(file);
        files.push_back("atlases/" + file);
    }
    std::string jsonFile = atlas.name + ".json";
    if (!writeTextIfChanged((dir / jsonFile).string(), atlasText(table))) {
        ctx.problems.add((dir / jsonFile).string(), "cannot be written");
        return std::nullopt;
    }
    files.push_back("atlases/" + jsonFile);
    ++ctx.baked;
    fmt::print("atlas {}: {} sprites on {} page{}\n", atlas.name, baked.size(), pages.size(),
               pages.size() == 1 ? "" : "s");
    return files;
}

// If an atlas shrinks from three pages to two, its "-2.png" is in the old list but not in the new
// one and is deleted. An empty new list deletes everything.
void removeStale(const BakeContext& ctx, const std::vector<std::string>& before, const std::vector<std::string>& now) {
    for (const std::string& f : before)
        if (std::find(now.begin(), now.end(), f) == now.end()) fs::remove(fs::path(ctx.outDir) / f);
}

void bakeAtlas(BakeContext& ctx, const Settings& settings, Atlas& atlas) {
    std::string key = atlasKey(ctx, settings, atlas);
    if (upToDate(ctx, atlas.name, key)) return;
    // The problem list is shared by all atlases, so only a rise in its count tells that this one
    // failed.
    int problemsBefore = ctx.problems.count();
    std::vector<Baked> baked = renderAll(atlas, settings, ctx.problems);
    if (ctx.problems.count() != problemsBefore) return; // an atlas with a broken drawing is not written
    auto files = writeAtlas(ctx, atlas, settings, baked);
    if (!files) return;
    // A new atlas gets an empty record here, with nothing to remove. For a known one the old file
    // list must be used before the record is overwritten below. A failed bake never gets this far
    // and keeps its old record, so a changed drawing is tried again next run.
    AtlasRecord& record = ctx.manifest.atlases[atlas.name];
    removeStale(ctx, record.files, *files);
    record = {key, *files};
}

} // namespace

// Returns true also when the file already holds this text; it is then left untouched, with its
// modification time. A missing file compares unequal and is written.
bool writeTextIfChanged(const std::string& path, const std::string& text) {
    if (readFile(path) == text) return true;
    return writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void bakeAtlases(BakeContext& ctx) {
    fs::path artDir = fs::path(ctx.contentDir) / "art";
    if (!fs::is_directory(artDir)) return;
    auto settings = readSettings((artDir / "bake.json").string(), ctx.problems);
    // Leaving here also skips the clean-up below, so a mistake in bake.json deletes no baked
    // atlas.
    if (!settings) return;
    fs::create_directories(fs::path(ctx.outDir) / "atlases");
    std::vector<Atlas> atlases = findAtlases(artDir, ctx.problems);
    gatherTogether(atlases, *settings, ctx.problems, artDir);
    json index = {{"atlases", json::array()}, {"scale", settings->scale}};
    for (Atlas& atlas : atlases) {
        bakeAtlas(ctx, *settings, atlas);
        index["atlases"].push_back(atlas.name);
    }
    // Atlases in the manifest that no folder or shared entry produces any more lose their files
    // and their record. erase returns the next element, so the loop advances in only one of the
    // two ways.
    for (auto it = ctx.manifest.atlases.begin(); it != ctx.manifest.atlases.end();) {
        bool gone = std::none_of(atlases.begin(), atlases.end(), [&](const Atlas& a) { return a.name == it->first; });
        if (gone) removeStale(ctx, it->second.files, {});
        it = gone ? ctx.manifest.atlases.erase(it) : std::next(it);
    }
    std::string indexPath = (fs::path(ctx.outDir) / "atlases" / "index.json").string();
    if (!writeTextIfChanged(indexPath, index.dump(1) + "\n")) ctx.problems.add(indexPath, "cannot be written");
}

} // namespace wg::bake
