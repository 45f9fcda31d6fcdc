#pragma once
// Routes input to the interface. The window, the tests and the playtest tool feed it the same calls (a pointer in
// canvas pixels, the wheel, keys, typed text); it finds what the pointer hits (the topmost interface element that
// takes hits, within its masks and canvas groups) and delivers press, release, click, hover, drag and scroll to
// the nearest object upwards that takes each. A press that moves farther than the drag threshold becomes a drag
// and no longer clicks. It keeps the selection (the input field being typed into) and raises backPressed for the
// back key. A primary press where nothing of the interface takes hits is a press on the world: it is raised as
// worldPointerDown and, when it ends, worldPointerUp, for whatever follows the finger across the game's view.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace wg {

class Component;
class Object;
class World;

class EventSystem {
public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    // The one that the application (or a test) made last; `exists()` says whether there is one.
    static EventSystem& current();
    static bool exists();

    // ---- the feed ----
    void pointerDown(Vec2 canvasPos, int button = 0);
    void pointerMove(Vec2 canvasPos);
    void pointerUp(Vec2 canvasPos, int button = 0);
    void wheel(Vec2 steps); // y > 0: rolled away from the user
    // A key went down; a repeat is the window's auto-repeat of a held key.
    void key(Key key, bool repeat = false);
    // A key was let go (the window reports it; a feed that never does leaves the key held).
    void keyUp(Key key);
    void textInput(const std::string& utf8);
    // Ends a press without a click (the window lost focus, the touch was cancelled).
    void cancelPointer();

    // ---- queries ----
    // The topmost object that takes a hit at this point, or null.
    Object* hitTest(Vec2 canvasPos);
    // A control that a player could use now: active, visible, answering, with where it shows.
    struct Control {
        Object* object;
        std::string type; // its component's type name
        Rect rect;        // canvas pixels, within its masks
        bool reachable;   // a tap at its centre reaches it (nothing lies over it there)
    };
    std::vector<Control> controls();
    // The same list with `reachable` left false: a caller that uses only one or two of them tests those alone.
    std::vector<Control> candidateControls();
    // Whether a tap at the control's centre reaches it now.
    bool reaches(const Control& control);
    Vec2 pointerPosition() const { return _position; }
    bool pointerPressed() const { return _pressed; }
    bool dragging() const { return _dragging; }

    Object* selected() const { return _selected.get(); }
    void setSelected(Object* object);
    // True while the selected object takes typed text (the window should then ask for a text input method).
    bool wantsTextInput() const;

    Event<> backPressed;
    // Presses on the world (canvas pixels): no interface element took them.
    Event<Vec2> worldPointerDown, worldPointerUp;
    // Every press, with the topmost object that it hit (null: none), after the press was delivered.
    Event<Object*> pointerDownOn;
    // A press on the world is held now (its position is pointerPosition()).
    bool worldPressed() const { return _worldPress; }
    // How many presses on the world have begun: a reader that looks once a frame sees a press that began and
    // ended within one frame.
    uint64_t worldPresses() const { return _worldPresses; }
    // The same for every press of the primary button, whatever it hit, and whether that press is held now: for
    // readers that follow the finger itself rather than what the interface left over.
    uint64_t primaryPresses() const { return _primaryPresses; }
    // Whether a key is held now, and how many presses of it have begun (repeats are no presses).
    bool keyHeld(Key key) const { return _keysHeld.contains(key); }
    uint64_t keyPresses(Key key) const;
    bool primaryPressed() const { return _pressed && _button == 0; }
    static constexpr float kDragThreshold = 10; // canvas pixels

private:
    PointerEvent makeEvent(Vec2 pos, Object* hit) const;
    void updateHover(Vec2 pos, Object* hit);
    void beginDrag(PointerEvent& event);
    void releasePress(PointerEvent& event);
    std::vector<Control> walkControls(bool testReach);

    World& _world;
    EventSystem* _previous = nullptr;
    Vec2 _position, _pressPosition;
    int _button = 0;
    bool _pressed = false, _dragging = false, _eligibleForClick = false;
    bool _worldPress = false;
    uint64_t _worldPresses = 0, _primaryPresses = 0;
    std::set<Key> _keysHeld;
    std::map<Key, uint64_t> _keyPresses;
    Weak<Object> _pressTarget; // what takes the release
    Weak<Component> _clickHandler, _dragHandler;
    Weak<Object> _hover; // what the pointer was last over
    Weak<Object> _selected;
};

} // namespace wg
