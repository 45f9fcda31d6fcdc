#pragma once
// The baked atlases: every sprite by name, where it lies on its page, its size, pivot and nine-slice borders.
// The table loads without a renderer (so that content checks can ask whether a sprite exists). Once a renderer is
// there, a page becomes a texture when one of its sprites is first asked for, and its grey twin (for the grey
// material) when one of them is first drawn grey, so that neither the start nor the memory pays for pages unseen.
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
    // Makes the pages' textures on `renderer` from now on, each when it is first needed.
    static void createTextures(Renderer& renderer);
    static void load(const std::filesystem::path& bakedFolder, Renderer& renderer) {
        loadIndex(bakedFolder);
        createTextures(renderer);
    }
    // Forgets the textures made on `renderer` (it is going away); the sprite table stays.
    static void releaseTextures(const Renderer& renderer);
    static void clear();

    static const SpriteFrame* find(const std::string& name); // null when there is no such sprite
    // The frame's grey texture, its page's made on first use; the colour one for a frame of no atlas page.
    static TextureRef grey(const SpriteFrame& frame);
    static size_t spriteCount();
    static std::vector<std::string> names(); // sorted
};

} // namespace wg
