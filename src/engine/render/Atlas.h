#pragma once
// The baked atlases: every sprite by name, where it lies on its page, its size, pivot and nine-slice borders.
// The table loads without a renderer (so that content checks can ask whether a sprite exists); the pages become
// textures, each with a grey twin for the grey material, once a renderer is there.
#include "engine/render/Draw.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wg {

class Renderer;

class Atlases {
public:
    // Reads `<baked>/atlases/index.json` and the sprite table of each atlas in it, replacing what was loaded.
    // Throws EngineError naming the file at fault.
    static void loadIndex(const std::filesystem::path& bakedFolder);
    // Decodes every page and makes its colour and grey textures on `renderer`.
    static void createTextures(Renderer& renderer);
    static void load(const std::filesystem::path& bakedFolder, Renderer& renderer) {
        loadIndex(bakedFolder);
        createTextures(renderer);
    }
    // Forgets the textures made on `renderer` (it is going away); the sprite table stays.
    static void releaseTextures(const Renderer& renderer);
    static void clear();

    static const SpriteFrame* find(const std::string& name); // null when there is no such sprite
    static size_t spriteCount();
    static std::vector<std::string> names(); // sorted
};

} // namespace wg
