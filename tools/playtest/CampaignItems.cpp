#include "playtest/CampaignItems.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playtest/CampaignPlayer.h"
#include "playtest/Runner.h"

#include <string>
#include <vector>

namespace wg::playtest {

namespace {

constexpr const char* kBoard = "MainFrame/Boards/Items";
constexpr const char* kRows = "MainFrame/Boards/Items/Body/Inven/Rows";
constexpr const char* kEquipment = "MainFrame/Boards/Items/Body/Inven/Equipment";
constexpr int kDragsPerVisit = 12; // enough for a visit's new pieces, few enough that a piece that fits nowhere is
                                   // not dragged about for ever

// A cell shows what it holds by its picture; an empty cell has none.
std::string pictureOf(Object& cell) {
    Object* picture = cell.find("Picture");
    Image* image = picture ? picture->getComponent<Image>() : nullptr;
    return image && picture->activeInHierarchy() ? image->sprite() : std::string{};
}

std::string cornerOf(Object& cell) {
    Object* corner = cell.find("Upgrade");
    Text* text = corner ? corner->getComponent<Text>() : nullptr;
    return text ? text->text() : std::string{};
}

// A piece not yet identified shows a question mark and cannot be put on.
bool unknown(Object& cell) {
    Object* mark = cell.find("Unknown");
    return mark && mark->activeInHierarchy();
}

// The cells of the bag, row by row, as the board shows them.
std::vector<Object*> bagCells(CampaignPlayer& player) {
    std::vector<Object*> cells;
    Object* rows = player.seen(kRows);
    if (!rows) return cells;
    for (const auto& row : rows->children())
        for (const auto& cell : row->children())
            if (cell->activeInHierarchy() && cell->name().starts_with("Slot")) cells.push_back(cell.get());
    return cells;
}

bool dragCell(CampaignPlayer& player, Object& from, Object& to) {
    std::string why;
    Vec2 a, b;
    if (!player.runner().canvasPoint(from, a, why) || !player.runner().canvasPoint(to, b, why)) return false;
    player.drag(a, b);
    return true;
}

// Opens the item board on one of its pages; false when the board is shut to the player or the page is on already.
bool turnTo(CampaignPlayer& player, const char* page, bool& turned) {
    if (turned) return player.seen(kBoard) != nullptr;
    turned = true;
    if (!player.seen(kBoard)) {
        if (player.seen("Controls/Tabs/Items/Lock")) return false;
        for (Object* tab : player.reachable("Controls/Tabs/Items"))
            if (tab->path().ends_with("Controls/Tabs/Items")) player.tap(*tab);
        if (!player.seen(kBoard)) return false;
    }
    for (Object* tab : player.reachable(std::string(kBoard) + "/Body/Tabs/" + page))
        if (tab->path().ends_with(page)) return player.tap(*tab);
    return false;
}

} // namespace

bool equipItems(CampaignPlayer& player, const char*) {
    CampaignMemory& memory = player.memory();
    if (memory.itemDrags >= kDragsPerVisit) return false;
    if (!memory.equipPageOpened) return turnTo(player, "Items", memory.equipPageOpened);
    Object* places = player.seen(kEquipment);
    if (!places) return false;
    for (Object* piece : bagCells(player)) {
        if (pictureOf(*piece).empty() || unknown(*piece)) continue;
        for (const auto& place : places->children()) {
            Object* lock = place->find("Lock");
            if (!pictureOf(*place).empty() || (lock && lock->activeInHierarchy())) continue;
            // Each piece has its one place; a drag to the wrong one is refused and the next is tried.
            ++memory.itemDrags;
            if (dragCell(player, *piece, *place) && !pictureOf(*place).empty()) return true;
            if (memory.itemDrags >= kDragsPerVisit) return true;
        }
    }
    memory.itemDrags = kDragsPerVisit;
    return false;
}

bool combineJewels(CampaignPlayer& player, const char*) {
    CampaignMemory& memory = player.memory();
    if (memory.jewelDrags >= kDragsPerVisit) return false;
    if (!memory.jewelPageOpened) return turnTo(player, "Jewels", memory.jewelPageOpened);
    std::vector<Object*> cells = bagCells(player);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string look = pictureOf(*cells[i]);
        if (look.empty()) continue;
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            if (pictureOf(*cells[j]) != look || cornerOf(*cells[j]) != cornerOf(*cells[i])) continue;
            ++memory.jewelDrags;
            return dragCell(player, *cells[j], *cells[i]);
        }
    }
    memory.jewelDrags = kDragsPerVisit;
    return false;
}

} // namespace wg::playtest
