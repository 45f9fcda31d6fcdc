#include "playtest/CampaignMoves.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playtest/CampaignItems.h"
#include "playtest/CampaignPlayer.h"
#include "playtest/Runner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace wg::playtest {

namespace {

constexpr int kTriesBeforeReturn = 3;     // lost matches in a row before the player goes back for a return
constexpr double kWatchHandSeconds = 2.5; // long enough to see a drag hand's finger make its gesture once
constexpr double kWatchStepSeconds = 0.1;
constexpr int kDragTries = 30; // drags that miss before the player takes the way round
constexpr std::size_t kTownSlots = 8;
constexpr int kChestTapsPerVisit = 5; // as many chests as a full ring of keys opens
constexpr int kStagesPlayed = 10;     // the map's stages the campaign wins on its way
constexpr long kStageStamina = 5;     // what a stage's start costs
constexpr int kJoinsPerVisit = 3;     // new cards a visit sets in place, so a card that will not join is left alone
constexpr double kNormalSpeed = 1;    // the speed button's label at the game's own pace
constexpr long kAutomaticWaves = 6;   // waves a return's climb lets run on between two visits to the lobby
constexpr int kTalentRows = 4, kTalentColumns = 5; // the talents screen's grid

// The overlays of the tutorials, while they lead.
constexpr std::array<const char*, 4> kTutorials = {"UITowerTutorial", "UIItemTutorial", "UIRootTown/Tutorial",
                                                   "UIMapTutorial"};

// The lobby tabs the player shops in, in the order it looks at them.
constexpr std::array<const char*, 4> kShoppingTabs = {"Castle", "Heroes", "Towers", "Items"};

// The currency a price button asks for, read off its icon; empty when it is not one the player holds (money or
// an advertisement).
std::string currencyOf(Object& button) {
    Object* icon = button.find("Face/Icon");
    Image* image = icon ? icon->getComponent<Image>() : nullptr;
    if (!image) return {};
    const std::string& sprite = image->sprite();
    for (const char* currency : {"gold", "wood", "stone"})
        if (sprite.find(currency) != std::string::npos) {
            std::string name = currency;
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
            return name;
        }
    if (sprite.find("gem") != std::string::npos || sprite.find("jewel") != std::string::npos) return "Jewel";
    return {};
}

// A price as shown: "1,200", "12K", "3.5M".
long priceOf(Object& button) {
    Object* label = button.find("Face/moneyText");
    Text* text = label ? label->getComponent<Text>() : nullptr;
    if (!text) return -1;
    std::string digits;
    double scale = 1;
    for (char c : text->text()) {
        if ((c >= '0' && c <= '9') || c == '.')
            digits += c;
        else if (c == 'K')
            scale = 1e3;
        else if (c == 'M')
            scale = 1e6;
    }
    double value = -1;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value < 0 ? -1 : static_cast<long>(value * scale);
}

bool tapFirst(CampaignPlayer& player, const char* piece) {
    for (Object* control : player.reachable(piece))
        if (player.tap(*control)) return true;
    return false;
}

bool tapEnding(CampaignPlayer& player, const char* tail) {
    for (Object* control : player.reachable(tail))
        if (control->path().ends_with(tail) && player.tap(*control)) return true;
    return false;
}

// The place a moving finger rests at longest (where its gesture starts over), and the farthest it goes from there.
std::pair<Vec2, Vec2> gestureOf(const std::vector<Vec2>& seen) {
    constexpr float kSamePlace = 1;
    Vec2 rest = seen.front();
    std::size_t most = 0;
    for (Vec2 a : seen) {
        std::size_t count = 0;
        for (Vec2 b : seen) count += (a - b).length() < kSamePlace;
        if (count > most) most = count, rest = a;
    }
    Vec2 far = rest;
    for (Vec2 a : seen)
        if ((a - rest).length() > (far - rest).length()) far = a;
    return {rest, far};
}

// A hand that takes no tap shows a drag: its finger slides from the hand's place the way to go.
bool followDragHand(CampaignPlayer& player, const char* name) {
    Object* hand = player.seen(name);
    if (!hand) return false;
    for (Object* control : player.reachable(name))
        if (control == hand) return false;
    Object* finger = hand->find("Finger");
    if (!finger) return false;
    std::string why;
    Vec2 from;
    if (!player.runner().canvasPoint(*hand, from, why)) return false;
    std::vector<Vec2> seen;
    for (double t = 0; t < kWatchHandSeconds; t += kWatchStepSeconds) {
        Vec2 at;
        player.rest(kWatchStepSeconds);
        if (!player.seen(name) || !player.runner().canvasPoint(*finger, at, why)) return false;
        seen.push_back(at);
    }
    auto [rest, far] = gestureOf(seen);
    if ((far - rest).length() < 1) return false;
    // A drag that missed a few times is given up for the step's own button, as a player would.
    if (++player.memory().dragTries > kDragTries && tapEnding(player, "UIItemTutorial/Drag/Next")) {
        player.memory().dragTries = 0;
        return true;
    }
    player.drag(from, from + (far - rest));
    return true;
}

bool tapWorld(CampaignPlayer& player, const char* name) {
    Object* object = player.seen(name);
    return object && player.tap(*object);
}

// Every hero button at once: a press summons a hero that can be paid for, or starts a standing hero's skill.
bool pressHeroes(CampaignPlayer& player, const char* piece) {
    bool pressed = false;
    for (Object* control : player.reachable(piece)) pressed = player.tap(*control) || pressed;
    return pressed;
}

// The cheapest price button on the open board that the wallet covers.
Object* cheapestAffordable(CampaignPlayer& player, const std::string& board) {
    Object* best = nullptr;
    long bestPrice = 0;
    for (Object* control : player.reachable(board)) {
        if (!control->find("Face/moneyText")) continue;
        std::string currency = currencyOf(*control);
        long price = priceOf(*control);
        if (currency.empty() || price <= 0 || price > player.wallet(currency)) continue;
        if (!best || price < bestPrice) best = control, bestPrice = price;
    }
    return best;
}

// One step of a shopping round through the lobby tabs: open the next tab, or buy the cheapest thing on it.
bool shop(CampaignPlayer& player, const char*) {
    CampaignMemory& memory = player.memory();
    while (!memory.shoppingDone && memory.shoppingTab < kShoppingTabs.size()) {
        std::string tab = kShoppingTabs[memory.shoppingTab];
        std::string board = "MainFrame/Boards/" + tab + "/";
        if (!player.seen("MainFrame/Boards/" + tab)) {
            if (!player.seen("Controls/Tabs/" + tab + "/Lock") && tapEnding(player, ("Controls/Tabs/" + tab).c_str()))
                return true;
            ++memory.shoppingTab;
            continue;
        }
        if (Object* buy = cheapestAffordable(player, board); buy && player.tap(*buy)) {
            ++memory.purchases;
            return true;
        }
        ++memory.shoppingTab;
    }
    memory.shoppingDone = true;
    return false;
}

// A row of the town's building list that the wallet covers in every currency it asks for.
bool rowAffordable(CampaignPlayer& player, Object& row) {
    for (const char* currency : {"Gold", "Wood", "Jewel", "Stone"}) {
        Object* price = row.find(std::string("Prices/") + currency + "/Text");
        Text* text = price ? price->getComponent<Text>() : nullptr;
        long asked = text ? std::atol(text->text().c_str()) : 0;
        if (asked > 0 && asked > player.wallet(currency)) return false;
    }
    return true;
}

// A building's panel: the player pays once for what it offers, then closes it.
bool handleTownPopup(CampaignPlayer& player) {
    CampaignMemory& memory = player.memory();
    for (const char* popup : {"UIRootTown/HallPopup/", "UIRootTown/BuildingPopup/"}) {
        // A closed panel shrinks away but may stay on; an open one has controls to reach.
        std::vector<Object*> controls = player.reachable(popup);
        if (controls.empty()) continue;
        if (!memory.townPopupPaid) {
            memory.townPopupPaid = true;
            for (Object* control : controls)
                if (control->name() == "Buy" && player.tap(*control)) {
                    ++memory.purchases;
                    return true;
                }
        }
        memory.townPopupPaid = false;
        player.back();
        return true;
    }
    return false;
}

// Once a visit the player walks through the town: it looks at each plot, and where the list of buildings shows it
// picks one it can pay for and pays for it; then it goes back to the lobby.
bool buildTown(CampaignPlayer& player, const char*) {
    CampaignMemory& memory = player.memory();
    if (handleTownPopup(player)) return true;
    // The list slides away when closed but stays on; open, its rows can be reached.
    if (std::vector<Object*> rows = player.reachable("UIRootTown/List/View/Rows/"); !rows.empty()) {
        for (Object* row : rows)
            if (row->parent() && row->parent()->name() == "Rows" && rowAffordable(player, *row) && player.tap(*row))
                return true;
        player.back();
        return true;
    }
    if (memory.townSlot < kTownSlots) {
        std::string slot = "UIRootTown/Slots/Slot" + std::to_string(memory.townSlot++);
        tapEnding(player, slot.c_str()); // a plot hidden under the town's own panels is passed by
        return true;
    }
    memory.townVisited = true;
    return tapEnding(player, "UIRootTown/Layout/Lobby");
}

// Opens a lobby tab unless it is open already; false when it is locked or cannot be reached.
bool openTab(CampaignPlayer& player, const std::string& tab) {
    if (player.seen("MainFrame/Boards/" + tab)) return true;
    if (player.seen("Controls/Tabs/" + tab + "/Lock")) return false;
    return tapEnding(player, ("Controls/Tabs/" + tab).c_str()) && player.seen("MainFrame/Boards/" + tab);
}

// Once a visit the player asks the tower board for a new tower, pays for it if it can, and sets whatever card
// offers to join (a new tower or hero) on the first place the castle shows for it.
bool buildTower(CampaignPlayer& player, const char*) {
    CampaignMemory& memory = player.memory();
    if (!player.reachable("UIBuildTower/").empty()) {
        if (!memory.towerPaid) {
            memory.towerPaid = true;
            if (tapEnding(player, "UIBuildTower/Panel/Body/Detail/Buy")) {
                ++memory.purchases;
                return true;
            }
        }
        return tapEnding(player, "UIBuildTower/Close");
    }
    // A card that joins shows the places it may take; the player takes the first, once for each card.
    if (memory.placing) {
        memory.placing = false;
        if (tapFirst(player, "TowerSlots/Pick")) return true;
    }
    if (memory.joins < kJoinsPerVisit && tapFirst(player, "/Frame/EquipButton")) {
        ++memory.joins;
        memory.placing = true;
        return true;
    }
    if (memory.towerAsked) return false;
    memory.towerAsked = true;
    memory.towerPaid = false;
    return openTab(player, "Towers") && tapEnding(player, "Towers/Body/Tools/TowerBuild");
}

// Once a visit the player opens the chests it has keys for, on the chests page of the item board.
bool openChests(CampaignPlayer& player, const char*) {
    CampaignMemory& memory = player.memory();
    if (memory.chestsDone) return false;
    // A chest with no key left for it stays shut, however often it is tapped.
    for (Object* open : player.reachable("Items/Body/Boxes/View/Grid/"))
        if (memory.chestTaps < kChestTapsPerVisit && open->name() == "Open" && player.tap(*open)) {
            ++memory.chestTaps;
            return true;
        }
    if (!memory.chestPageOpened && openTab(player, "Items")) {
        memory.chestPageOpened = true;
        if (tapEnding(player, "Items/Body/Tabs/Boxes")) return true;
    }
    memory.chestsDone = true;
    return false;
}

// The stamina the top bar shows.
long staminaLeft(CampaignPlayer& player) { return std::atol(player.textOf("UISubTopBars/Stamina/Count").c_str()); }

// Once a visit, while the stamina pays for it, the player opens the map and starts the stage after the last it
// won; a stage not open yet, or one it cannot start, sends it back from the map.
bool playStage(CampaignPlayer& player, const char*) {
    CampaignMemory& memory = player.memory();
    // The first battle is the one the game leads a new player into.
    // A stage fights the castle's wave, so right after a lost wave it would only lose the stamina too.
    if (memory.stageTried || memory.stagesWon >= kStagesPlayed || memory.matches == 0 || memory.lossesInARow > 0)
        return false;
    if (player.seen("StageMap/Detail/Panel/Body/Start")) {
        memory.stageTried = true;
        if (tapEnding(player, "StageMap/Detail/Panel/Body/Start")) {
            memory.stageStarted = memory.stagesWon + 1;
            return true;
        }
        return tapEnding(player, "StageMap/Detail/Panel/Body/Close");
    }
    if (player.seen("UIRootLobby/StageMap/Header/Close")) {
        std::string cell = "Cells/S" + std::to_string(memory.stagesWon + 1);
        if (!memory.stageCellTapped) {
            memory.stageCellTapped = true;
            if (tapEnding(player, cell.c_str())) return true;
        }
        memory.stageTried = true;
        return tapEnding(player, "StageMap/Header/Close");
    }
    if (staminaLeft(player) < kStageStamina || player.seen("Controls/Map/Lock")) {
        memory.stageTried = true;
        return false;
    }
    return tapEnding(player, "Controls/Map");
}

// Once the champion is open the player looks in on the first one, once a visit, until it is won. The stages
// come first: both live on the same stamina, and a fight of the champion costs two stages.
bool openChampion(CampaignPlayer& player, const char* name) {
    CampaignMemory& memory = player.memory();
    if (memory.stagesWon < kStagesPlayed) return false;
    if (memory.championTried || memory.championsWon > 0 || player.seen(std::string(name) + "/Lock")) return false;
    memory.championTried = true;
    return tapEnding(player, name);
}

// The champion's panel, opened by the player: it starts the fight when the stamina pays for it and otherwise
// leaves it for a later visit.
bool startChampion(CampaignPlayer& player, const char* panel) {
    CampaignMemory& memory = player.memory();
    if (!memory.championTried || memory.championStarted || player.reachable(panel).empty()) return false;
    std::string cost = player.textOf(std::string(panel) + "Body/Info/Battle/Cost/Text");
    std::size_t digits = cost.find_first_of("0123456789");
    long asked = digits == std::string::npos ? 0 : std::atol(cost.c_str() + digits);
    if (asked > staminaLeft(player)) return false; // the panel is closed like any other
    memory.championStarted = tapEnding(player, (std::string(panel) + "Body/Info/Battle").c_str());
    return memory.championStarted;
}

// The rate the speed button's label shows ("X2" is 2), or -1.
double speedShown(CampaignPlayer& player, const std::string& button) {
    std::string label = player.textOf(button + "/Face/Label");
    std::size_t digits = label.find_first_of("0123456789");
    return digits == std::string::npos ? -1 : std::atof(label.c_str() + digits);
}

// The player watches a wave it has not beaten yet at the game's normal speed ("X1"). Waves it has beaten before,
// on the climb after a return, it plays as fast as the button goes: once a match it presses it to see whether a
// faster rate has opened, and when the press shows a slower one than the fastest seen, it presses on round to the
// fastest again.
bool chooseSpeed(CampaignPlayer& player, const char* button) {
    CampaignMemory& memory = player.memory();
    double shown = speedShown(player, button);
    if (shown < 0) return false;
    memory.fastestSpeed = std::max(memory.fastestSpeed, shown);
    bool replaying = memory.returns > 0 && !memory.stageOrChampion && memory.waveNow <= memory.bestWave;
    if (!replaying) return shown != kNormalSpeed && tapEnding(player, button);
    if (memory.speedTried && shown >= memory.fastestSpeed) return false;
    memory.speedTried = true;
    return tapEnding(player, button);
}

// After a return the waves up to the old best are ones the castle has beaten before: the player lets them run on
// by themselves, a few at a time, without a visit to the lobby between them: the visit after them mends the castle
// and buys the levels the gold of those waves pays for. It visits the lobby sooner when the castle is down to half
// its health, and from the wave where it stopped before it shops after each wave again. Stages and champion
// fights are played one at a time.
bool switchAutomaticWaves(CampaignPlayer& player, const char* button) {
    CampaignMemory& memory = player.memory();
    if (player.reachable(button).empty()) return false;
    bool healthy = memory.castleNow >= 0 && memory.castleNow * 2 >= memory.castleFirst;
    bool wanted = memory.returns > 0 && !memory.stageOrChampion && memory.waveNow < memory.bestWave && healthy &&
                  memory.waveNow - memory.matchFirstWave < kAutomaticWaves - 1;
    return player.automaticWavesOn() != wanted && tapEnding(player, button);
}

bool takeReturn(CampaignPlayer& player, const char* button) {
    if (!tapEnding(player, button)) return false;
    ++player.memory().returns;
    return true;
}

// The steps bought of a talent and its most, read off its cell ("2/5").
std::pair<long, long> talentSteps(CampaignPlayer& player, const std::string& cell) {
    std::string count = player.textOf(cell + "/Count");
    std::size_t slash = count.find('/');
    if (slash == std::string::npos) return {0, 0};
    return {std::atol(count.c_str()), std::atol(count.c_str() + slash + 1)};
}

// Once a visit the player opens the talents from the heroes board and spends every point it has, each on the
// first talent in the grid that is open and not complete; then it closes the screen.
bool spendTalents(CampaignPlayer& player, const char*) {
    CampaignMemory& memory = player.memory();
    if (memory.talentsDone) return false;
    constexpr const char* kBoard = "UIRootLobby/Talents/Panel/Body/";
    if (player.reachable(kBoard).empty()) {
        if (!openTab(player, "Heroes")) {
            memory.talentsDone = true;
            return false;
        }
        if (tapEnding(player, "Boards/Heroes/Body/Talents")) return true;
        memory.talentsDone = true;
        return false;
    }
    std::string board = kBoard;
    if (std::atol(player.textOf(board + "Points/Value").c_str()) > 0) {
        for (int row = 0; row < kTalentRows; ++row)
            for (int column = 0; column < kTalentColumns; ++column) {
                std::string cell =
                    board + "Grid/Row" + std::to_string(row) + "/T" + std::to_string(row * kTalentColumns + column);
                auto [steps, most] = talentSteps(player, cell);
                if (steps >= most || player.seen(cell + "/Lock") || !tapEnding(player, cell.c_str())) continue;
                if (tapEnding(player, (board + "Detail/Spend").c_str())) ++memory.purchases;
                return true;
            }
    }
    memory.talentsDone = true;
    return tapEnding(player, (board + "Close").c_str());
}

bool enterTown(CampaignPlayer& player, const char* name) {
    CampaignMemory& memory = player.memory();
    if (memory.townVisited || player.seen("UIRootTownSub/Town/Lock")) return false;
    memory.townSlot = 0;
    return tapEnding(player, name);
}

bool returnWhenStuck(CampaignPlayer& player, const char* name) {
    if (player.memory().lossesInARow < kTriesBeforeReturn || player.seen("Controls/Return/Lock")) return false;
    return tapEnding(player, name);
}

constexpr CampaignMove kMoves[] = {
    // What a box held covers the whole screen, the tutorials' hands too.
    {"looks at what a box held", nullptr, false, true, tapEnding, "UIGetItemPopup"},
    {"follows a tutorial's hand", nullptr, false, true, tapFirst, "Tutorial/Hand"},
    {"drags the way a tutorial's hand shows", nullptr, false, true, followDragHand, "UIItemTutorial/Hand3"},
    {"goes on in a tutorial", nullptr, false, true, tapEnding, "Tutorial/Build"},
    {"closes a finished tutorial", nullptr, false, true, tapEnding, "Tutorial/Close"},
    {"taps a tutorial's last picture away", nullptr, false, true, tapEnding, "Tutorial/BackGround"},
    {"takes the welcome gift", nullptr, false, true, tapEnding, "FirstReward/Panel/Body/Claim"},
    {"closes a notice", nullptr, false, true, tapEnding, "Notice/Panel/Body/Close"},
    {"declines an advertisement", nullptr, false, true, tapEnding, "AdsPopup/Panel/Body/Close"},
    {"closes an item's card", nullptr, false, true, tapEnding, "UIItemInfoPopup/Panel/Body/Close"},
    // The rest waits while a tutorial leads, so that nothing pulls the screen away from under its hands.
    {"takes the plain return", nullptr, false, false, takeReturn, "ReturnPopup/Panel/Body/Plain/Return"},
    {"fights the champion", nullptr, true, false, startChampion, "UIBossPopup/Panel/"},
    {"closes any other popup", nullptr, false, false, tapEnding, "Popup/Panel/Body/Close"},
    {"picks up a stone", "UIRootGame", false, false, tapWorld, "WpObj/Sprite"},
    {"lets the waves it has beaten run on", "UIRootGame/AutoBattle/Button", false, false, switchAutomaticWaves,
     "UIRootGame/AutoBattle/Button"},
    {"chooses the speed", "UIRootGame/Speed/Button", false, false, chooseSpeed, "UIRootGame/Speed/Button"},
    {"summons heroes and uses their skills", "UIRootGame/Tray", false, false, pressHeroes, "Tray/Heroes/"},
    {"builds in the town", "UIRootTown/Layout/Lobby", true, false, buildTown, nullptr},
    {"goes back to the lobby", "UIRootTown/Layout/Lobby", false, false, tapEnding, "UIRootTown/Layout/Lobby"},
    {"builds a tower and sets new cards in place", "UIRootLobby/Controls/Battle", true, false, buildTower, nullptr},
    {"shops in the lobby", "UIRootLobby/Controls/Battle", true, false, shop, nullptr},
    {"spends its talent points", "UIRootLobby/Controls/Battle", true, false, spendTalents, nullptr},
    {"opens chests", "UIRootLobby/Controls/Battle", false, false, openChests, nullptr},
    {"puts new pieces on", "UIRootLobby/Controls/Battle", false, false, equipItems, nullptr},
    {"combines like jewels", "UIRootLobby/Controls/Battle", false, false, combineJewels, nullptr},
    {"looks in on the champion", "UIRootLobby/Controls/Battle", true, false, openChampion, "Controls/Champion"},
    {"plays the next stage of the map", "UIRootLobby/Controls/Battle", true, false, playStage, nullptr},
    {"goes to the town", "UIRootLobby/Controls/Battle", true, false, enterTown, "UIRootTownSub/Town"},
    {"returns", "UIRootLobby/Controls/Battle", false, false, returnWhenStuck, "Controls/Return"},
    {"starts the next battle", "UIRootLobby/Controls/Battle", false, false, tapEnding, "Controls/Battle"},
};

} // namespace

bool tryCampaignMoves(CampaignPlayer& player) {
    bool led = false;
    for (const char* root : kTutorials) led = led || player.seen(root);
    for (const CampaignMove& move : kMoves) {
        if (move.spends && player.options().neverBuys) continue;
        if (led && !move.tutorial) continue;
        if (move.screen && !player.seen(move.screen)) continue;
        if (move.act(player, move.arg)) return true;
    }
    return false;
}

} // namespace wg::playtest
