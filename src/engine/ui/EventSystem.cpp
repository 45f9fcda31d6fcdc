/*
 * Turns raw pointer, wheel and key calls into callbacks on components and events for listeners. A
 * press or move first brings the layout up to date and finds the topmost object, then delivers to
 * the nearest handler from there upwards. pointerDown() fixes who takes the release, the click and
 * the drag; pointerMove() may turn the press into a drag; pointerUp() and cancelPointer() end it
 * through releasePress(). What a press has caught is held in weak handles between calls, as
 * objects may go in the meantime. controls() walks the same trees to list what a player could use.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Check.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"

namespace wg {

namespace {

// Set by the constructor and put back by the destructor, so one event system made within the life
// of another hides it until it ends.
EventSystem* gCurrent = nullptr;

bool blocksHits(const Object& o) {
    bool blocks = true;
    forEachLive<CanvasGroup>(o, [&](CanvasGroup& g, Component&) { blocks = blocks && g.blocksRaycasts(); });
    return blocks;
}

// The last element hit in drawing order wins: it lies on top.
void hitTree(Object& o, Vec2 p, Object*& best) {
    if (!o.activeInHierarchy() || !blocksHits(o)) return;
    bool takes = false;
    forEachLive<UIDrawable>(o, [&](UIDrawable& d, Component&) { takes = takes || d.raycastTarget(); });
    if (takes && RectTransform::frameOf(&o).canvasRect().contains(p)) best = &o;
    // The object itself was tested above, so its mask limits what lies below it but not its own
    // hits.
    if (RectMask* mask = liveComponent<RectMask>(o); mask && !mask->clipRect().contains(p)) return;
    for (size_t i = 0; i < o.childCount(); ++i) hitTree(*o.child(i), p, best);
}

template <typename I> I* as(Component* c) { return c ? dynamic_cast<I*>(c) : nullptr; }

template <typename I, typename Fn> void send(Object* from, Fn&& fn) {
    if (I* handler = as<I>(nearestHandler<I>(from))) fn(*handler);
}

bool isControl(Component& c) {
    return dynamic_cast<IPointerClick*>(&c) || dynamic_cast<IPointerDown*>(&c) || dynamic_cast<IDrag*>(&c) ||
           dynamic_cast<IScroll*>(&c) || dynamic_cast<ISelect*>(&c);
}

struct ControlWalk {
    EventSystem& events;
    std::vector<EventSystem::Control>& out;
    bool testReach; // a hit test for each control found: the bulk of the walk's cost
    // alpha, clip and blocks come by value: what a group or mask changes here reaches the children
    // but not the siblings.
    void visit(Object& o, float alpha, Rect clip, bool blocks) {
        if (!o.activeInHierarchy()) return;
        forEachLive<CanvasGroup>(o, [&](CanvasGroup& g, Component&) {
            alpha *= g.alpha();
            blocks = blocks && g.blocksRaycasts();
        });
        if (alpha <= 0 || !blocks) return;
        Rect rect = RectTransform::frameOf(&o).canvasRect().intersect(clip);
        for (auto& c : o.components()) {
            if (!c->isActiveAndEnabled() || !isControl(*c) || rect.w <= 0 || rect.h <= 0) continue;
            // Goes on to the next component, since another control on the same object may still
            // answer.
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !s->isInteractable()) continue;
            out.push_back({&o, c->typeName(), rect, false});
            if (testReach) out.back().reachable = events.reaches(out.back());
            break;
        }
        if (RectMask* mask = liveComponent<RectMask>(o)) clip = clip.intersect(mask->clipRect());
        for (size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), alpha, clip, blocks);
    }
};

} // namespace

EventSystem::EventSystem(World& world) : _world(world), _previous(gCurrent) { gCurrent = this; }

EventSystem::~EventSystem() {
    if (gCurrent == this) gCurrent = _previous;
}

EventSystem& EventSystem::current() {
    WG_CHECK(gCurrent, "no event system is running");
    return *gCurrent;
}

bool EventSystem::exists() { return gCurrent != nullptr; }

Object* EventSystem::hitTest(Vec2 canvasPos) {
    Layout::run(_world);
    Object* best = nullptr;
    for (Canvas* canvas : Canvas::roots(_world)) hitTree(canvas->object(), canvasPos, best);
    return best;
}

PointerEvent EventSystem::makeEvent(Vec2 pos, Object* hit) const {
    PointerEvent e;
    e.position = pos;
    // Measured from the last stored position, so _position moves on only after the event that
    // should carry the movement is made.
    e.delta = pos - _position;
    e.pressPosition = _pressPosition;
    e.button = _button;
    e.dragging = _dragging;
    e.eligibleForClick = _eligibleForClick;
    e.hit = hit;
    e.press = _pressTarget.get();
    return e;
}

void EventSystem::updateHover(Vec2 pos, Object* hit) {
    if (_hover.get() == hit) return;
    PointerEvent e = makeEvent(pos, hit);
    Component* was = nearestHandler<IPointerExit>(_hover.get());
    Component* now = nearestHandler<IPointerEnter>(hit);
    // Compares handlers, not objects: moving between two children of one button changes the hit
    // object, but the handler found above both is the same and hears nothing.
    if (was && was != nearestHandler<IPointerExit>(hit)) as<IPointerExit>(was)->onPointerExit(e);
    if (now && now != nearestHandler<IPointerEnter>(_hover.get())) as<IPointerEnter>(now)->onPointerEnter(e);
    _hover = hit;
}

void EventSystem::pointerDown(Vec2 pos, int button) {
    if (_pressed) return; // one pointer: a second finger is ignored
    Object* hit = hitTest(pos);
    updateHover(pos, hit);
    _pressed = true;
    _dragging = false;
    _eligibleForClick = true;
    _button = button;
    // Set before makeEvent(), so the press itself reports a delta of zero; the hover update above
    // has already carried the movement.
    _pressPosition = _position = pos;
    if (button == 0) ++_primaryPresses;
    Component* down = nearestHandler<IPointerDown>(hit);
    Component* click = nearestHandler<IPointerClick>(hit);
    _clickHandler = click;
    // The release goes to the object that takes the press or, failing that, to the one that would
    // take the click.
    _pressTarget = down ? &down->object() : click ? &click->object() : nullptr;
    _dragHandler = nearestHandler<IDrag>(hit);
    Component* selectable = nearestHandler<ISelect>(hit);
    // A press on something that cannot be selected clears the selection, and does so before the
    // press is delivered.
    setSelected(selectable ? &selectable->object() : nullptr);
    PointerEvent e = makeEvent(pos, hit);
    if (down) as<IPointerDown>(down)->onPointerDown(e);
    if (Component* drag = _dragHandler.get())
        send<IBeginDrag>(&drag->object(), [&](IBeginDrag& h) { h.onPotentialDrag(e); });
    // Only the primary button with nothing hit starts a world press; otherwise _worldPress stays
    // false and releasePress() raises no worldPointerUp.
    if (!hit && button == 0) {
        _worldPress = true;
        ++_worldPresses;
        worldPointerDown.invoke(pos);
    }
    pointerDownOn.invoke(hit);
}

void EventSystem::beginDrag(PointerEvent& e) {
    _dragging = true;
    _eligibleForClick = false;
    e.dragging = true;
    e.eligibleForClick = false;
    Component* drag = _dragHandler.get();
    // The press now belongs to the drag: whatever took it (a button in a scroll view) lets go, without a click.
    if (Object* press = _pressTarget.get(); press && (!drag || press != &drag->object())) {
        send<IPointerUp>(press, [&](IPointerUp& h) { h.onPointerUp(e); });
        _pressTarget = nullptr;
    }
    if (drag) send<IBeginDrag>(&drag->object(), [&](IBeginDrag& h) { h.onBeginDrag(e); });
}

void EventSystem::pointerMove(Vec2 pos) {
    Object* hit = hitTest(pos);
    updateHover(pos, hit);
    if (_pressed) {
        PointerEvent e = makeEvent(pos, hit);
        // The distance is taken from where the press began, not from the last move: (100, 100) to
        // (106, 108) is 10 pixels and starts the drag, and the same call goes on to deliver the
        // first onDrag.
        if (!_dragging && (pos - _pressPosition).length() >= kDragThreshold) beginDrag(e);
        if (_dragging)
            if (Component* drag = _dragHandler.get()) send<IDrag>(&drag->object(), [&](IDrag& h) { h.onDrag(e); });
    }
    _position = pos;
}

// The press target hears first, then the drag, both before the press state is cleared.
// worldPointerUp comes after that, so its listeners find no press held.
void EventSystem::releasePress(PointerEvent& e) {
    if (Object* press = _pressTarget.get()) send<IPointerUp>(press, [&](IPointerUp& h) { h.onPointerUp(e); });
    if (_dragging)
        if (Component* drag = _dragHandler.get()) send<IEndDrag>(&drag->object(), [&](IEndDrag& h) { h.onEndDrag(e); });
    _pressed = _dragging = _eligibleForClick = false;
    _pressTarget = nullptr;
    _clickHandler = nullptr;
    _dragHandler = nullptr;
    if (_worldPress) {
        _worldPress = false;
        worldPointerUp.invoke(e.position);
    }
}

void EventSystem::pointerUp(Vec2 pos, int button) {
    if (!_pressed || button != _button) return;
    // A release away from the last position counts as a move first, so a jump past the threshold
    // becomes a drag and does not click.
    if (!(pos == _position)) pointerMove(pos);
    Object* hit = hitTest(pos);
    PointerEvent e = makeEvent(pos, hit);
    // Read before releasePress(), which empties _clickHandler. The click needs the same handler
    // under the release as under the press: letting go over another button clicks neither.
    Component* click = _eligibleForClick ? _clickHandler.get() : nullptr;
    bool clicks = click && nearestHandler<IPointerClick>(hit) == click;
    releasePress(e);
    if (clicks) as<IPointerClick>(click)->onPointerClick(e);
    _position = pos;
}

void EventSystem::cancelPointer() {
    if (!_pressed) return;
    // Cleared before makeEvent(), so that onPointerUp and onEndDrag get an event that says no
    // click follows.
    _eligibleForClick = false;
    PointerEvent e = makeEvent(_position, nullptr);
    releasePress(e);
}

void EventSystem::wheel(Vec2 steps) {
    Object* hit = hitTest(_position);
    PointerEvent e = makeEvent(_position, hit);
    e.scrollDelta = steps;
    send<IScroll>(hit, [&](IScroll& h) { h.onScroll(e); });
}

void EventSystem::setSelected(Object* object) {
    if (_selected.get() == object) return;
    Object* was = _selected.get();
    // Stored before the callbacks: onDeselect may select something else, and the check below then
    // spares this object an onSelect for a selection it no longer holds.
    _selected = object;
    if (was) send<ISelect>(was, [](ISelect& h) { h.onDeselect(); });
    if (object && _selected.get() == object) send<ISelect>(object, [](ISelect& h) { h.onSelect(); });
}

bool EventSystem::wantsTextInput() const {
    Object* o = _selected.get();
    return o && o->activeInHierarchy() && liveComponent<IKeyInput>(*o);
}

void EventSystem::key(Key key, bool repeat) {
    if (!repeat) {
        _keysHeld.insert(key);
        ++_keyPresses[key];
    }
    Object* o = _selected.get();
    if (o && !o->activeInHierarchy()) setSelected(nullptr), o = nullptr;
    // An input that returns true keeps the key; otherwise Escape and Back go on to backPressed.
    if (IKeyInput* input = o ? liveComponent<IKeyInput>(*o) : nullptr; input && input->onKey(key)) return;
    if (key == Key::Escape || key == Key::Back) backPressed.invoke();
}

void EventSystem::keyUp(Key key) { _keysHeld.erase(key); }

uint64_t EventSystem::keyPresses(Key key) const {
    auto found = _keyPresses.find(key);
    return found == _keyPresses.end() ? 0 : found->second;
}

void EventSystem::textInput(const std::string& utf8) {
    Object* o = _selected.get();
    if (IKeyInput* input = o && o->activeInHierarchy() ? liveComponent<IKeyInput>(*o) : nullptr)
        input->onTextInput(utf8);
}

std::vector<EventSystem::Control> EventSystem::controls() { return walkControls(true); }

std::vector<EventSystem::Control> EventSystem::candidateControls() { return walkControls(false); }

bool EventSystem::reaches(const Control& control) {
    Object* hit = hitTest(control.rect.center());
    return hit && hit->isDescendantOf(control.object);
}

std::vector<EventSystem::Control> EventSystem::walkControls(bool testReach) {
    Layout::run(_world);
    std::vector<Control> out;
    ControlWalk walk{*this, out, testReach};
    // Starting from the screen's rectangle leaves out controls that lie wholly off the canvas.
    for (Canvas* canvas : Canvas::roots(_world))
        walk.visit(canvas->object(), 1, RectTransform::screenFrame().canvasRect(), true);
    return out;
}

} // namespace wg
