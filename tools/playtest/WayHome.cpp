#include "playtest/WayHome.h"

#include "playtest/Runner.h"

#include "engine/platform/App.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string_view>

namespace wg::playtest {

namespace {

constexpr std::string_view kGoal = "UIRootLobby/Controls/Battle";
// The controls that lead out of a screen, in the order a player heading for the lobby tries them: the answers of
// a dialog that keep the game running (a gift or a supply that the back key leaves open is taken), then the
// battle's way to the main menu and the town's road to the lobby.
constexpr std::array<std::string_view, 8> kWaysOut = {"NoButton", "Close", "CloseButton",    "Ok",
                                                      "Claim",    "Take",  "MainMenuButton", "Lobby"};
constexpr double kSettleSeconds = 1; // a screen's time to answer a tap or the back key before the next try

bool endsWith(const Object& object, std::string_view tail) {
    std::string path = object.path();
    return path.size() >= tail.size() && std::string_view(path).substr(path.size() - tail.size()) == tail;
}

// A tutorial's pointing hand ("Hand", "Hand0", "Hand1", ...): while a tutorial holds the screen, following it
// is the only way on.
bool isTutorialHand(const std::string& name) {
    constexpr std::string_view kHand = "Hand";
    return name.starts_with(kHand) &&
           std::all_of(name.begin() + kHand.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The first reachable control that leads out, in the order of kWaysOut, else a tutorial's hand.
Object* wayOut(const std::vector<EventSystem::Control>& controls) {
    for (std::string_view name : kWaysOut)
        for (const auto& control : controls)
            if (control.reachable && control.object->name() == name) return control.object;
    for (const auto& control : controls)
        if (control.reachable && isTutorialHand(control.object->name())) return control.object;
    return nullptr;
}

bool atGoal(const std::vector<EventSystem::Control>& controls) {
    for (const auto& control : controls)
        if (control.reachable && endsWith(*control.object, kGoal)) return true;
    return false;
}

} // namespace

bool walkHome(Runner& runner, double seconds, std::string& why) {
    double deadline = runner.playedSeconds() + seconds;
    std::string tapFault;
    while (!runner.ended() && runner.playedSeconds() <= deadline) {
        auto controls = runner.app().events().controls();
        if (atGoal(controls)) return true;
        if (Object* out = wayOut(controls))
            runner.tapObject(*out, tapFault);
        else
            runner.app().events().key(Key::Escape);
        runner.frames(kSettleSeconds);
    }
    why =
        runner.ended() ? "the game ended on the way" : fmt::format("the lobby did not come back within {} s", seconds);
    return false;
}

} // namespace wg::playtest
