#pragma once
// The interface pass: each root canvas in sorting order, its tree in tree order, skipping inactive objects,
// multiplying canvas group alphas and clipping to masks, asks every live interface drawable to draw itself.
// The layout runs first, so that what is drawn is what the pointer hits.
namespace wg {

class DrawList;
class RenderSystem;
class World;

class UIRenderer {
public:
    static void draw(World& world, DrawList& list);
    // Hands the interface pass of `world` to the render system.
    static void install(RenderSystem& renderSystem, World& world);
};

} // namespace wg
