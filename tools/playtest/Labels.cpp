/*
 * Lays the interface out, gathers the texts under each root of the world, drops those a player
 * could not see and gives one line for each of the rest that has something wrong. The layout has
 * to run first, since the canvas test and the measured boxes both rest on the rectangles.
 */
#include "playtest/Labels.h"

#include "engine/render/Draw.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace wg::playtest {

namespace {

// Below this a label, or a group it stands in, is faded out and not read.
constexpr float kUnseenAlpha = 0.01f;

// The comparisons are strict, so a rectangle that merely touches an edge is out: with y equal to
// kCanvasHeight it does not count, with y one less it can.
bool onCanvas(const Rect& r) { return r.x < kCanvasWidth && r.y < kCanvasHeight && r.x + r.w > 0 && r.y + r.h > 0; }

bool shows(Text& text) {
    if (!text.isActiveAndEnabled() || text.color().a < kUnseenAlpha) return false;
    // A panel that waits below the screen edge to slide in is not seen yet.
    if (RectTransform* rect = text.object().rect(); rect && !onCanvas(rect->rect())) return false;
    // The walk starts at the label's own object, and one faded group on the way up hides it.
    for (Object* at = &text.object(); at; at = at->parent())
        if (auto* group = at->getComponent<CanvasGroup>(); group && group->enabled() && group->alpha() < kUnseenAlpha)
            return false;
    return true;
}

// An empty answer means no fault; otherwise the first one found is told.
std::string fault(Text& text) {
    const std::string& words = text.text();
    if (words.empty()) return text.mayBeEmpty() ? "" : "is empty";
    if (!text.textId().empty() && words == text.textId()) return "shows its text id";
    RectTransform* rect = text.object().rect();
    if (!rect) return "";
    const TextLayout& laid = text.layout();
    if (laid.fits()) return "";
    Vec2 box = rect->size();
    return fmt::format("overflows: needs {:.0f}x{:.0f} in {:.0f}x{:.0f}", laid.extent().x, laid.extent().y, box.x,
                       box.y);
}

} // namespace

std::vector<std::string> labelFaults(World& world) {
    Layout::run(world);
    std::vector<Text*> texts;
    for (auto& root : world.roots()) root->getComponentsInChildren<Text>(texts);
    std::vector<std::string> faults;
    for (Text* text : texts) {
        if (!shows(*text)) continue;
        if (std::string what = fault(*text); !what.empty())
            faults.push_back(fmt::format("{} {}: \"{}\"", text->object().path(), what, text->text()));
    }
    return faults;
}

} // namespace wg::playtest
