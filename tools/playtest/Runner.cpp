/*
 * Plays a script against the running app: each step is turned into pointer, key or text events, or
 * into a look at the scene, and time moves on by whole frames of a fixed length. Steps that aim at
 * something look it up by name, work out its point on the canvas and then press or drag there. A
 * helper that fails leaves its reason in a string, which the step prints with its script line, and
 * the run stops there with a list of what is on screen. Once the app reports its end, no further
 * frame is run.
 */
#include "playtest/Runner.h"

#include "playtest/CampaignPlayer.h"
#include "playtest/Labels.h"
#include "playtest/WayHome.h"

#include "engine/core/Random.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <chrono>
#include <fmt/format.h>
#include <ostream>

namespace wg::playtest {

namespace {

constexpr int kDragSteps = 12; // pointer moves of a drag, a frame each
// These are shares of one roll between 0 and 1, laid end to end: below 0.02 the app goes away,
// below 0.10 the back key is pressed, below 0.25 a control is dragged, and above that it is
// tapped. Raising one share therefore takes from the taps.
constexpr double kMonkeyAwayChance = 0.02;
constexpr double kMonkeyBackChance = 0.08;
constexpr double kMonkeyDragChance = 0.15;

// A bare name must equal the object's own name. A tail with a slash must begin at a whole part of
// the path: "Bar/Label" fits "Root/Bar/Label" but not "Root/WaveBar/Label", where the character
// before the tail is not a slash.
bool pathEndsWith(const Object& object, const std::string& tail) {
    if (tail.find('/') == std::string::npos) return object.name() == tail;
    std::string path = object.path();
    return path == tail ||
           (path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/');
}

// Goes depth first and tests a parent before its children, so of several objects with the same
// name the earliest in the tree wins. An inactive object ends the search of its whole branch when
// just visible ones are wanted.
Object* search(const Object& at, const std::string& name, bool visibleOnly) {
    if (visibleOnly && !at.activeInHierarchy()) return nullptr;
    if (pathEndsWith(at, name)) return const_cast<Object*>(&at);
    for (auto& child : at.children())
        if (Object* found = search(*child, name, visibleOnly)) return found;
    return nullptr;
}

Text* textOf(Object& object) {
    if (auto* text = object.getComponent<Text>()) return text;
    return object.getComponentInChildren<Text>();
}

bool readsText(Object& object, const std::string& wanted) {
    Text* text = textOf(object);
    return text && text->text() == wanted;
}

// A control picked evenly among those that a tap reaches now, or null. Drawing candidates at random and testing
// each until one is reached picks as evenly as testing them all first, at the cost of a hit test or a few rather
// than one for every control on the screen.
const EventSystem::Control* pickReachable(EventSystem& events, std::vector<EventSystem::Control>& controls) {
    while (!controls.empty()) {
        auto i = static_cast<size_t>(Random::range(0, static_cast<int>(controls.size())));
        if (events.reaches(controls[i])) return &controls[i];
        // The last candidate fills the gap, which spares shifting the rest; their order does not
        // matter to a random pick. The pointer returned above points into the caller's list, which
        // has to outlive its use.
        controls[i] = std::move(controls.back());
        controls.pop_back();
    }
    return nullptr;
}

} // namespace

Runner::Runner(App& app, std::ostream& out) : _app(app), _out(out) {}

// Does nothing once the game has ended, so a press or drag under way can run through its remaining
// frames without a check after each. The played time counts fixed steps, not the clock, and
// includes the frame that ended the game.
void Runner::frame() {
    if (_quit) return;
    if (!_app.frame(App::kStepSeconds)) _quit = true;
    _played += App::kStepSeconds;
}

// Rounds up to whole frames: any wait above zero runs at least one, and a wait of exactly one step
// runs one.
void Runner::frames(double seconds) {
    for (double t = 0; t < seconds && !_quit; t += App::kStepSeconds) frame();
}

Object* Runner::find(const std::string& name, bool visibleOnly) {
    for (auto& root : _app.world().roots())
        if (Object* found = search(*root, name, visibleOnly)) return found;
    return nullptr;
}

// The interface is laid out first, as the pointer's own hit test does, so that a list that was filled this frame
// is aimed at where it is drawn.
bool Runner::canvasPoint(Object& object, Vec2& point, std::string& why) {
    Layout::run(_app.world());
    if (RectTransform* rect = object.rect()) {
        point = rect->rect().center();
    } else if (Camera* camera = Camera::main()) {
        point = camera->worldToCanvas().apply(object.position().xy());
    } else {
        why = "it is neither on the interface nor seen by a camera";
        return false;
    }
    // The canvas is half open: x = 0 is still on it, x = kCanvasWidth is not.
    if (point.x < 0 || point.y < 0 || point.x >= kCanvasWidth || point.y >= kCanvasHeight) {
        why = fmt::format("it is off screen at ({:.0f}, {:.0f})", point.x, point.y);
        return false;
    }
    return true;
}

bool Runner::tap(const std::string& name, std::string& why) {
    Object* object = find(name);
    if (!object) {
        why = "no visible object named " + name;
        return false;
    }
    return tapObject(*object, why);
}

// A tap is refused when something else would receive it, whereas press() below goes ahead at the
// same point whatever lies there.
bool Runner::tapObject(Object& object, std::string& why) {
    Vec2 at;
    if (!canvasPoint(object, at, why)) return false;
    if (object.rect()) {
        Object* hit = _app.events().hitTest(at);
        // The hit may lie on either side of the object in the tree: a label inside the named
        // button, or the button around a named label. An object of the world, without a rectangle,
        // skips this test.
        if (!hit || !(hit->isDescendantOf(&object) || object.isDescendantOf(hit))) {
            why = hit ? "it is covered by " + hit->path() : "nothing there takes a tap";
            return false;
        }
    }
    pressAt(at);
    return true;
}

// Press and release get a frame each, so the game sees the pointer held down before it is let go.
// A whole press thus takes two frames.
void Runner::pressAt(Vec2 at) {
    _app.events().pointerMove(at);
    _app.events().pointerDown(at);
    frame();
    _app.events().pointerUp(at);
    frame();
}

bool Runner::press(const std::string& name, std::string& why) {
    Object* object = find(name);
    Vec2 at;
    if (!object) why = "no visible object named " + name;
    if (!object || !canvasPoint(*object, at, why)) return false;
    pressAt(at);
    return true;
}

bool Runner::drag(const std::string& from, const std::string& to, std::string& why) {
    Object* start = find(from);
    Object* end = find(to);
    if (!start || !end) {
        why = "no visible object named " + (start ? to : from);
        return false;
    }
    Vec2 a, b;
    // Both ends are fixed before the pointer goes down, so a target that moves during the drag is
    // not followed.
    if (!canvasPoint(*start, a, why) || !canvasPoint(*end, b, why)) return false;
    dragPoints(a, b);
    return true;
}

// Moves in even parts, one a frame: after the third of the 12 moves the pointer is a quarter of
// the way along. With the press and the release a drag takes 14 frames.
void Runner::dragPoints(Vec2 a, Vec2 b) {
    _app.events().pointerMove(a);
    _app.events().pointerDown(a);
    frame();
    for (int i = 1; i <= kDragSteps; ++i) {
        _app.events().pointerMove(lerp(a, b, static_cast<float>(i) / kDragSteps));
        frame();
    }
    _app.events().pointerUp(b);
    frame();
}

// Compares the whole text, once and without waiting; a text that is still to change needs an Until
// step before it.
bool Runner::expect(const std::string& name, const std::string& wanted, std::string& why) {
    Object* object = find(name);
    if (!object) {
        why = "no visible object named " + name;
        return false;
    }
    Text* text = textOf(*object);
    if (!text) {
        why = object->path() + " shows no text";
        return false;
    }
    if (text->text() != wanted) {
        why = fmt::format("{} reads \"{}\"", object->path(), text->text());
        return false;
    }
    return true;
}

// Just the centre of the inner object counts, so it may stick out of the outer one and still pass.
bool Runner::over(const std::string& inner, const std::string& outer, std::string& why) {
    Object* a = find(inner);
    Object* b = find(outer);
    if (!a || !b) {
        why = "no visible object named " + (a ? outer : inner);
        return false;
    }
    Layout::run(_app.world());
    if (!a->rect() || !b->rect()) {
        why = "both must be on the interface";
        return false;
    }
    Vec2 centre = a->rect()->rect().center();
    Rect area = b->rect()->rect();
    if (area.contains(centre)) return true;
    why = fmt::format("the centre ({:.0f}, {:.0f}) lies outside ({:.0f}, {:.0f}) {:.0f}x{:.0f}", centre.x, centre.y,
                      area.x, area.y, area.w, area.h);
    return false;
}

// The action during which the game ends is still counted as made. One that finds no reachable
// control counts too, and merely lets time pass.
void Runner::monkey(long count) {
    auto started = std::chrono::steady_clock::now();
    long made = 0;
    for (; made < count && !_quit; ++made) {
        double roll = Random::value();
        if (roll < kMonkeyAwayChance) {
            _app.away(Random::range(1.0f, 4000.0f));
        } else if (roll < kMonkeyAwayChance + kMonkeyBackChance) {
            _app.events().key(Key::Escape);
        } else {
            auto controls = _app.events().candidateControls();
            if (const auto* pick = pickReachable(_app.events(), controls))
                monkeyPress(pick->rect.center(), roll < kMonkeyAwayChance + kMonkeyBackChance + kMonkeyDragChance);
        }
        // These frames also let the game see the release, since monkeyPress lifts the pointer
        // without running a frame after it.
        frames(Random::range(1, 30) * App::kStepSeconds);
    }
    // A run that a tap on the quit button ended is taken up again by whoever runs the script, for the rest.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    _out << fmt::format("monkey: {} of {} actions made in {:.1f} s{}\n", made, count, seconds,
                        _quit ? ", then the game ended" : "");
}

// A press on a control, let go where it was or, for a drag, at a random point of the screen.
void Runner::monkeyPress(Vec2 at, bool drags) {
    _app.events().pointerMove(at);
    _app.events().pointerDown(at);
    frame();
    if (drags) {
        Vec2 to{Random::range(0.0f, kCanvasWidth), Random::range(0.0f, kCanvasHeight)};
        for (int s = 1; s <= kDragSteps; ++s) {
            _app.events().pointerMove(lerp(at, to, static_cast<float>(s) / kDragSteps));
            frame();
        }
        // The release has to happen where the drag ended, not where it began.
        at = to;
    }
    _app.events().pointerUp(at);
}

bool Runner::labels(std::string& why) {
    std::vector<std::string> faults = labelFaults(_app.world());
    for (const std::string& fault : faults) _out << "  label " << fault << "\n";
    if (faults.empty()) return true;
    why = fmt::format("{} label(s) at fault", faults.size());
    return false;
}

// A case that succeeds returns at once; one that breaks out of the switch has failed and must have
// set the reason, which is printed at the end for all of them.
bool Runner::step(const Step& s) {
    std::string why;
    switch (s.kind) {
    case StepKind::Wait:
        frames(s.seconds);
        return true;
    case StepKind::Until: {
        // Frames run faster than the clock, so the wait also lasts as many seconds of real time: a reply from
        // another process (a server on loopback) still arrives on a busy machine.
        auto started = std::chrono::steady_clock::now();
        auto realSeconds = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
        // The wait goes on until both clocks have run out. If 5 s of play take 1 s of real time, a
        // wait of 5 s lasts 5 real seconds and plays about 25 s. The look comes before the frame,
        // so something already there costs no time.
        for (double t = 0; (t <= s.seconds || realSeconds() <= s.seconds) && !_quit; t += App::kStepSeconds) {
            if (Object* found = find(s.name); found && (s.second.empty() || readsText(*found, s.second))) return true;
            frame();
        }
        why = s.second.empty() ? fmt::format("{} did not show within {} s", s.name, s.seconds)
                               : fmt::format("{} did not read \"{}\" within {} s", s.name, s.second, s.seconds);
        break;
    }
    case StepKind::Tap:
        if (tap(s.name, why)) return true;
        break;
    case StepKind::Press:
        if (press(s.name, why)) return true;
        break;
    case StepKind::Absent:
        if (!find(s.name)) return true;
        why = s.name + " shows";
        break;
    case StepKind::Drag:
        if (drag(s.name, s.second, why)) return true;
        break;
    case StepKind::Type:
        // Here the name holds the words to type; the step names no object to receive them.
        _app.events().textInput(s.name);
        frame();
        return true;
    case StepKind::Back:
        _app.events().key(Key::Escape);
        frame();
        return true;
    case StepKind::Away:
        _app.away(s.seconds);
        frame();
        return true;
    case StepKind::Expect:
        if (expect(s.name, s.second, why)) return true;
        break;
    case StepKind::Over:
        if (over(s.name, s.second, why)) return true;
        break;
    case StepKind::Tree:
        printTree();
        return true;
    case StepKind::Shot: {
        bool saved = false;
        _app.renderSystem().requestScreenshot(s.name, [&](bool ok) { saved = ok; });
        // The answer is read after a single frame, so a picture not reported as saved by then
        // fails the step.
        frame();
        if (saved) return true;
        why = "could not save " + s.name;
        break;
    }
    case StepKind::Monkey:
        monkey(s.count);
        return true;
    case StepKind::Labels:
        if (labels(why)) return true;
        break;
    case StepKind::Home:
        if (walkHome(*this, s.seconds, why)) return true;
        break;
    case StepKind::Campaign: {
        // The step's count is the wave to win, and its name tells whether the player may buy. One
        // that never buys also succeeds when it loses, as its campaign ends there.
        CampaignPlayer player(*this, _out, {static_cast<int>(s.count), s.name == kNeverBuys});
        if (player.play()) return true;
        why = "the campaign player is stuck";
        break;
    }
    }
    _out << fmt::format("line {}: {}: {}\n", s.line, s.text, why);
    return false;
}

bool Runner::run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        // Tested before a step rather than after it, so a game that ends during the last step does
        // not by itself fail the run.
        if (_quit) {
            _out << fmt::format("line {}: {}: the game ended before this step\n", s.line, s.text);
            return false;
        }
        if (!step(s)) {
            printTree();
            return false;
        }
    }
    return true;
}

// Covered controls are listed as well, with a mark, which helps to tell why a tap was refused. The
// texts are held to less than in the label check: faded ones and ones off the canvas are listed
// too.
void Runner::printTree() {
    _out << "visible controls:\n";
    for (auto& control : _app.events().controls())
        _out << fmt::format("  {} [{}] at ({:.0f}, {:.0f}) {:.0f}x{:.0f}{}\n", control.object->path(), control.type,
                            control.rect.x, control.rect.y, control.rect.w, control.rect.h,
                            control.reachable ? "" : " (covered)");
    _out << "visible texts:\n";
    std::vector<Text*> texts;
    for (auto& root : _app.world().roots()) root->getComponentsInChildren<Text>(texts);
    for (Text* text : texts)
        if (text->isActiveAndEnabled() && !text->text().empty())
            _out << fmt::format("  {}: \"{}\"\n", text->object().path(), text->text());
}

} // namespace wg::playtest
