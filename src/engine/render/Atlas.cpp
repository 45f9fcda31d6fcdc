/*
 * Loads the baked sprite tables into one process-wide table and makes page textures only when they
 * are needed. loadIndex() comes first, then createTextures(), which makes no texture itself but
 * remembers the renderer and links each page to its frames. After that find() and grey() decode a
 * page on first use and give its texture to all frames on it. Callers hold pointers into the
 * table, so loadIndex() and clear() invalidate every frame handed out before.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace wg {

using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The size is read while loading, before any pixels are decoded, because the sprites' uv shares
// are computed from it.
struct Page {
    fs::path file;
    int width = 0, height = 0;
    TextureRef colour = nullptr, grey = nullptr;
    std::vector<SpriteFrame*> frames; // the sprites on it, to be given its textures once they are made
};

struct Sprite {
    SpriteFrame frame;
    size_t page = 0; // among all pages of all atlases
};

// Pages refer to frames by address, so sprites must not be added or removed between
// createTextures() and the last use of those links.
struct Table {
    std::vector<Page> pages;
    std::unordered_map<std::string, Sprite> sprites; // nodes stay put, so frames may be pointed at
    Renderer* owner = nullptr;                       // whose textures the frames point at
};

Table& table() {
    static Table t;
    return t;
}

json readJson(const fs::path& file) {
    std::ifstream in(file);
    WG_CHECK(in, fmt::format("{}: cannot be read", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::exception& e) {
        fail(fmt::format("{}: {}", file.string(), e.what()));
    }
}

Page readPage(const fs::path& file) {
    auto size = pngSize(file);
    WG_CHECK(size, fmt::format("{}: missing, or not a PNG", file.string()));
    return {file, size->first, size->second, nullptr, nullptr, {}};
}

// A trimmed sprite's box within its whole rectangle (`[left, top, width, height]` in texture pixels, y down) as
// shares of the rectangle, y up.
Rect drawnShare(const std::string& name, const json& trim, float w, float h, bool sliced) {
    WG_CHECK(!sliced, fmt::format("sprite {} is nine-sliced, so it is stretched whole and cannot be trimmed", name));
    float left = trim.at(0), top = trim.at(1), width = trim.at(2), height = trim.at(3);
    WG_CHECK(left >= 0 && top >= 0 && left + w <= width && top + h <= height,
             fmt::format("sprite {}: its trimmed box does not lie within its rectangle", name));
    // In a rectangle of 100 by 50, a box of 60 by 40 at left 10, top 5 gives {0.1, 0.1, 0.6, 0.8};
    // the second value is the gap below the box, (50 - 5 - 40) / 50.
    return {left / width, (height - top - h) / height, w / width, h / height};
}

SpriteFrame readFrame(const std::string& name, const json& j, const Page& page) {
    SpriteFrame frame;
    frame.name = name;
    float x = j.at("x"), y = j.at("y"), w = j.at("w"), h = j.at("h");
    // On a page 256 wide, x 64 and w 32 give 0.25 and 0.125.
    frame.uv = {x / page.width, y / page.height, w / page.width, h / page.height};
    frame.size = {j.at("size").at(0), j.at("size").at(1)};
    frame.pivot = {j.at("pivot").at(0), j.at("pivot").at(1)};
    if (j.contains("border"))
        for (size_t i = 0; i < 4; ++i) frame.border[i] = j["border"].at(i);
    if (j.contains("trim")) frame.drawn = drawnShare(name, j["trim"], w, h, frame.sliced());
    return frame;
}

// One atlas's table: its pages join the list, its sprites the map.
void readAtlas(Table& t, const fs::path& folder, const std::string& atlas) {
    fs::path file = folder / (atlas + ".json");
    json root = readJson(file);
    try {
        // Page numbers in an atlas file count from its own first page. With three pages already
        // loaded, its page 1 becomes page 4 of the common list.
        size_t firstPage = t.pages.size();
        for (const auto& page : root.at("pages")) t.pages.push_back(readPage(folder / page.get<std::string>()));
        for (const auto& [name, j] : root.at("sprites").items()) {
            size_t page = firstPage + j.at("page").get<size_t>();
            WG_CHECK(page < t.pages.size(), fmt::format("sprite {} is on a page that the atlas lacks", name));
            // try_emplace() leaves an existing sprite untouched, so a repeated name is reported
            // below instead of silently replacing the first.
            auto [it, added] = t.sprites.try_emplace(name, Sprite{readFrame(name, j, t.pages[page]), page});
            WG_CHECK(added, fmt::format("sprite {} is in two atlases", name));
        }
    } catch (const json::exception& e) {
        fail(fmt::format("{}: {}", file.string(), e.what()));
    } catch (const EngineError& e) {
        // The sprite checks name only the sprite, so the table's file is added to their message
        // here.
        fail(fmt::format("{}: {}", file.string(), e.what()));
    }
}

// A page's pixels, read when its first sprite is asked for: the title needs only a few of the pages.
Pixels decodePage(const Page& page) {
    auto image = readPng(page.file);
    WG_CHECK(image, fmt::format("{}: cannot be decoded", page.file.string()));
    // The uv shares were worked out from the earlier size; with another one, sprites would be cut
    // from the wrong places.
    WG_CHECK(image->width == page.width && image->height == page.height,
             fmt::format("{}: changed since its table was read", page.file.string()));
    return std::move(*image);
}

} // namespace

void Atlases::loadIndex(const fs::path& bakedFolder) {
    fs::path folder = bakedFolder / "atlases";
    json index = readJson(folder / "index.json");
    // Filled on the side, so that a failure in any atlas leaves the current table as it was.
    Table fresh;
    try {
        for (const auto& atlas : index.at("atlases")) readAtlas(fresh, folder, atlas.get<std::string>());
    } catch (const json::exception& e) {
        fail(fmt::format("{}: {}", (folder / "index.json").string(), e.what()));
    }
    // The new table has no owner, so createTextures() must be called again before sprites get
    // textures.
    table() = std::move(fresh);
    log().info("atlases: {} sprites on {} pages", table().sprites.size(), table().pages.size());
}

void Atlases::createTextures(Renderer& renderer) {
    Table& t = table();
    // This does nothing if another renderer is the owner, which is why the loops below clear the
    // references again.
    releaseTextures(renderer);
    for (Page& page : t.pages) {
        // Without this, a second call would list every frame twice.
        page.frames.clear();
        page.colour = page.grey = nullptr;
    }
    for (auto& [name, sprite] : t.sprites) {
        sprite.frame.texture = sprite.frame.greyTexture = nullptr;
        t.pages[sprite.page].frames.push_back(&sprite.frame);
    }
    t.owner = &renderer;
}

void Atlases::releaseTextures(const Renderer& renderer) {
    Table& t = table();
    // A renderer that has already been replaced must not take away the textures of its successor.
    if (t.owner != &renderer) return;
    for (Page& page : t.pages) page.colour = page.grey = nullptr;
    for (auto& [name, sprite] : t.sprites) sprite.frame.texture = sprite.frame.greyTexture = nullptr;
    t.owner = nullptr;
}

void Atlases::clear() { table() = Table{}; }

// Returns null for an unknown name. Without an owner the frame still comes back, with its measures
// but no texture, so layout can work without a renderer.
const SpriteFrame* Atlases::find(const std::string& name) {
    Table& t = table();
    auto it = t.sprites.find(name);
    if (it == t.sprites.end()) return nullptr;
    Page& page = t.pages[it->second.page];
    if (t.owner && !page.colour) {
        page.colour = t.owner->createTexture(decodePage(page));
        // Sprites sharing the page get the texture too, including frames that callers already
        // hold, so the page is decoded once for all of them.
        for (SpriteFrame* frame : page.frames) frame->texture = page.colour;
    }
    return &it->second.frame;
}

TextureRef Atlases::grey(const SpriteFrame& frame) {
    if (frame.greyTexture) return frame.greyTexture;
    Table& t = table();
    auto it = t.sprites.find(frame.name);
    // The address is compared because a copy of a frame bears the same name but is not in the
    // page's list, so it would never receive the grey texture. Such a frame, or any frame without
    // an owner, falls back to its coloured texture.
    if (!t.owner || it == t.sprites.end() || &it->second.frame != &frame) return frame.texture;
    Page& page = t.pages[it->second.page];
    // The decoded pixels are not kept after the coloured texture is made, so the first grey
    // request for a page reads its file again.
    page.grey = t.owner->createTexture(greyCopy(decodePage(page)));
    for (SpriteFrame* onPage : page.frames) onPage->greyTexture = page.grey;
    return page.grey;
}

size_t Atlases::spriteCount() { return table().sprites.size(); }

std::vector<std::string> Atlases::names() {
    std::vector<std::string> out;
    for (auto& [name, sprite] : table().sprites) out.push_back(name);
    // The map has no dependable order; sorting makes the list the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

const SpriteFrame* findSprite(const std::string& name) { return Atlases::find(name); }

} // namespace wg
