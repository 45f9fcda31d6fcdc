#include "foundation/BarCover.h"

#include "foundation/MGScene.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

int gTopBarCovers = 0;
int gTownBarCovers = 0;

bool coversBar(bars::Covers which, bars::Covers bar) {
    return (static_cast<std::uint8_t>(which) & static_cast<std::uint8_t>(bar)) != 0;
}

wg::Object* shownTownBar() { return MGScene::exists() ? MGScene::instance()._townSubTs.get() : nullptr; }

// Right over the highest of the lobby side's own layers, the screen and the town, and so under every popup:
// where the town bar stands while the top bar is covered but the town bar is not.
void townBarOverScreens(wg::Object& bar) {
    std::optional<std::size_t> over;
    for (wg::Object* layer : {MGScene::instance()._addUiTs.get(), MGScene::instance()._townUiTs.get()})
        if (layer && layer != &bar && layer->parent() == bar.parent())
            over = std::max(over.value_or(0), layer->siblingIndex());
    if (!over) return;
    // Taken out from below the layer, the bar lands over it at the layer's own index.
    bar.setSiblingIndex(bar.siblingIndex() < *over ? *over : *over + 1);
}

// Just under the top bar, but never under the screen, whose own buttons it must not cover when the top bar was sent
// behind the screen by the screen itself.
void townBarUnderTopBar(wg::Object& bar, wg::Object& top) {
    // Taken out from below the top bar, the bar lands at the top bar's index over it: one lower keeps it under.
    const std::size_t topAt = top.siblingIndex();
    bar.setSiblingIndex(bar.siblingIndex() < topAt ? topAt - 1 : topAt);
    wg::Object* screen = MGScene::instance()._addUiTs.get();
    if (screen && screen->parent() == bar.parent() && bar.siblingIndex() < screen->siblingIndex())
        bar.setSiblingIndex(screen->siblingIndex());
}

void placeTopBarByCovers() {
    if (wg::Object* top = MGScene::topBar()) gTopBarCovers > 0 ? top->setAsFirstSibling() : top->setAsLastSibling();
}

void placeTownBarByCovers() {
    wg::Object* bar = shownTownBar();
    if (!bar) return;
    if (gTownBarCovers > 0) return bar->setAsFirstSibling();
    wg::Object* top = MGScene::topBar();
    if (top && gTopBarCovers == 0 && top->parent() == bar->parent())
        townBarUnderTopBar(*bar, *top);
    else
        townBarOverScreens(*bar);
}

// Only a bar whose count crossed zero moves, so that a popup over another leaves the bars' order alone.
void countCover(int& covers, int by, void (*place)()) {
    bool wasCovered = covers > 0;
    covers += by;
    if ((covers > 0) != wasCovered && MGScene::exists()) place();
}

} // namespace

namespace bars {

int topBarCovers() { return gTopBarCovers; }
int townBarCovers() { return gTownBarCovers; }

void placeBars() {
    if (!MGScene::exists()) return;
    placeTopBarByCovers();
    placeTownBarByCovers();
}

} // namespace bars

void BarCover::cover(bars::Covers which) {
    if (_covering) return;
    _covering = true;
    _which = which;
    if (coversBar(which, bars::Covers::TopBar)) countCover(gTopBarCovers, 1, placeTopBarByCovers);
    if (coversBar(which, bars::Covers::TownBar)) countCover(gTownBarCovers, 1, placeTownBarByCovers);
}

void BarCover::uncover() {
    if (!_covering) return;
    _covering = false;
    // The top bar first, so that the town bar coming back finds it in its place.
    if (coversBar(_which, bars::Covers::TopBar)) countCover(gTopBarCovers, -1, placeTopBarByCovers);
    if (coversBar(_which, bars::Covers::TownBar)) countCover(gTownBarCovers, -1, placeTownBarByCovers);
}
