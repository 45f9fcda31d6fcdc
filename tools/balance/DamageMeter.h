#pragma once
// Counts the damage that the player's side deals in a match, from outside it: after each frame it reads the health
// of every monster on the field and adds what each has lost since it was last seen, down to nothing for one that
// fell. So whatever removes health counts (blows, criticals, splash, skills, poison, after armour), and nothing
// counts twice. Units come from a pool and go back to it, so a monster is known by its entity number, which the
// field gives anew to every unit it takes, and counts from its first step on, which sets its health.
#include <cstdint>
#include <unordered_map>

class MGTeam;

namespace balance {

class DamageMeter {
public:
    // Reads the enemy side after a frame.
    void observe(const MGTeam& teams);
    // Health removed so far, and the monsters that fell.
    double dealt() const { return _dealt; }
    int fallen() const { return _fallen; }
    // The monsters that showed, and the health they brought: what there was to deal.
    int shown() const { return _shown; }
    double brought() const { return _brought; }

    // The step of one monster, for the reading above and its test: `health` is what it has now (at or below
    // nothing once it fell), `full` what it had when it first showed.
    void see(std::int32_t id, float health, float full);
    // Forgets the monsters not seen since the last call: they have left the field.
    void endFrame();

private:
    struct Seen {
        float health = 0;
        bool now = false; // seen in this frame
    };
    std::unordered_map<std::int32_t, Seen> _monsters;
    double _dealt = 0;
    int _fallen = 0;
    int _shown = 0;
    double _brought = 0;
};

} // namespace balance
