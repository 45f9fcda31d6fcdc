#pragma once
// Plays a script against the running game: each step acts as a player would (a tap is a real pointer press and
// release at the object's place, so it fails when the object is hidden, off screen or covered) and the first step
// that fails prints its line and the tree of what is visible.
#include "engine/core/Math.h"
#include "playtest/Script.h"

#include <iosfwd>
#include <string>

namespace wg {
class App;
class Object;
} // namespace wg

namespace wg::playtest {

class Runner {
public:
    Runner(App& app, std::ostream& out);
    // Runs the steps in order; false at the first step that fails.
    bool run(const std::vector<Step>& steps);
    void printTree();
    // The object whose path ends with `name` (only among the visible ones unless told otherwise).
    Object* find(const std::string& name, bool visibleOnly = true);

    // The hands and eyes of a player that decides for itself (the campaign player).
    App& app() { return _app; }
    bool ended() const { return _quit; }
    double playedSeconds() const { return _played; } // game time stepped so far
    void frames(double seconds);
    bool canvasPoint(Object& object, Vec2& point, std::string& why);
    // A press and release at the object's place; false (with the reason) when it is off screen or covered.
    bool tapObject(Object& object, std::string& why);
    void dragPoints(Vec2 from, Vec2 to);

private:
    bool step(const Step& step);
    void frame();
    bool tap(const std::string& name, std::string& why);
    bool press(const std::string& name, std::string& why);
    void pressAt(Vec2 at);
    bool drag(const std::string& from, const std::string& to, std::string& why);
    bool over(const std::string& inner, const std::string& outer, std::string& why);
    bool expect(const std::string& name, const std::string& text, std::string& why);
    void monkey(long count);
    void monkeyPress(Vec2 at, bool drags);
    bool labels(std::string& why);

    App& _app;
    std::ostream& _out;
    bool _quit = false;
    double _played = 0;
};

} // namespace wg::playtest
