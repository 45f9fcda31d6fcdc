#pragma once
// What the event system tells interface components about the pointer (mouse and touch alike), the keyboard and
// the selection. A component takes an event by implementing its small interface; the event goes to the nearest
// object, from the one hit upwards, that has a live component taking it.
#include "engine/core/Math.h"

#include <string>

namespace wg {

class Object;

struct PointerEvent {
    Vec2 position;      // canvas pixels, y up
    Vec2 delta;         // since the last pointer event
    Vec2 pressPosition; // where the press began
    Vec2 scrollDelta;   // wheel steps: y > 0 when rolled away from the user
    int button = 0;     // 0 primary, 1 secondary, 2 middle
    bool dragging = false;
    bool eligibleForClick = false;
    Object* hit = nullptr;   // what the pointer is over now (may be null)
    Object* press = nullptr; // what took the press (may be null)
};

class IPointerDown {
public:
    virtual ~IPointerDown() = default;
    virtual void onPointerDown(PointerEvent& event) = 0;
};

// Sent to whatever took the press, where the pointer is released, or when a drag takes the press away.
class IPointerUp {
public:
    virtual ~IPointerUp() = default;
    virtual void onPointerUp(PointerEvent& event) = 0;
};

class IPointerClick {
public:
    virtual ~IPointerClick() = default;
    virtual void onPointerClick(PointerEvent& event) = 0;
};

class IPointerEnter {
public:
    virtual ~IPointerEnter() = default;
    virtual void onPointerEnter(PointerEvent& event) = 0;
};

class IPointerExit {
public:
    virtual ~IPointerExit() = default;
    virtual void onPointerExit(PointerEvent& event) = 0;
};

class IBeginDrag {
public:
    virtual ~IBeginDrag() = default;
    // At the press, before anyone knows whether it becomes a drag (a scroll view stops its glide here).
    virtual void onPotentialDrag(PointerEvent&) {}
    virtual void onBeginDrag(PointerEvent& event) = 0;
};

class IDrag {
public:
    virtual ~IDrag() = default;
    virtual void onDrag(PointerEvent& event) = 0;
};

class IEndDrag {
public:
    virtual ~IEndDrag() = default;
    virtual void onEndDrag(PointerEvent& event) = 0;
};

class IScroll {
public:
    virtual ~IScroll() = default;
    virtual void onScroll(PointerEvent& event) = 0;
};

// The selection: at most one object has it (an input field being typed into).
class ISelect {
public:
    virtual ~ISelect() = default;
    virtual void onSelect() = 0;
    virtual void onDeselect() = 0;
};

enum class Key { Escape, Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab, Space };

// Keys and typed text, sent to the selected object.
class IKeyInput {
public:
    virtual ~IKeyInput() = default;
    virtual bool onKey(Key key) = 0; // true when it used the key
    virtual void onTextInput(const std::string& utf8) = 0;
};

} // namespace wg
