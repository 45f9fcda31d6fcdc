// damage-per-gold: what a level of each hero, troop and tower is worth in a real battle. Each kind fights the same
// wave from the same seeds as the only attacker that the player paid for (PaidBattle.h), once at a low and once at
// a higher level; the table gives the damage a second at both, the gold of the levels between them by the game's
// price rule, the extra damage a second per 100 gold of those levels, and the share of the monsters' health that
// the higher level took: near the whole of it, the kind ran out of monsters, and its figure is a floor. The castle
// alone (the bowman that every player has) is measured first and taken off the other kinds' damage; the bowmen's
// rows keep it, as that bowman is their own low level.
#include "balance/PaidBattle.h"
#include "bench/HeadlessGame.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <iostream>

namespace {

constexpr double kPerGold = 100;
constexpr double kPercent = 100;

struct Options {
    balance::Fight fight;
    int seeds = 3;
    std::int32_t low = 1, high = 10;
    std::vector<std::string> only;
};

double perSecond(const balance::Measured& m, double base) { return m.seconds > 0 ? m.damage / m.seconds - base : 0; }

void printHeader(const Options& o, const balance::Measured& alone) {
    std::cout << fmt::format("wave {}, {:.0f} s of battle, seeds {} to {}; the castle alone deals {:.1f} a second\n",
                             o.fight.wave, o.fight.seconds, o.fight.seed, o.fight.seed + o.seeds - 1,
                             perSecond(alone, 0));
    std::cout << fmt::format("{:<18}{:<7}{:>9}{:>9}{:>7}{:>14}{:>9}\n", "kind", "group", fmt::format("dps@{}", o.low),
                             fmt::format("dps@{}", o.high), "gold", "dps/100 gold", "taken %");
}

void printRow(const balance::Buyable& kind, const balance::Measured& low, const balance::Measured& high,
              std::int32_t gold, double alone) {
    double base = kind.kind == ePrefabs::MinionHumanBow ? 0 : alone;
    double extra = perSecond(high, 0) - perSecond(low, 0);
    double worth = gold > 0 ? extra * kPerGold / gold : 0;
    double taken = high.brought > 0 ? high.damage / high.brought * kPercent : 0;
    const char* cut = low.decided || high.decided ? "  (a match ended within the span)" : "";
    std::cout << fmt::format("{:<18}{:<7}{:>9.1f}{:>9.1f}{:>7}{:>14.2f}{:>9.0f}{}\n", kind.name,
                             balance::groupName(kind.group), perSecond(low, base), perSecond(high, base), gold, worth,
                             taken, cut)
              << std::flush;
}

int run(const Options& o) {
    bench::HeadlessGame& game = bench::HeadlessGame::get(); // reads the tables
    std::vector<balance::Buyable> kinds = balance::buyableKinds();
    for (const std::string& name : o.only)
        if (std::none_of(kinds.begin(), kinds.end(), [&](const balance::Buyable& k) { return k.name == name; })) {
            std::cerr << "damage-per-gold: no hero, troop or tower named " << name << " is bought with gold\n";
            return 2;
        }
    balance::Measured alone = balance::measureSeeds(game, balance::kCastleAlone, o.low, o.fight, o.seeds);
    printHeader(o, alone);
    for (const balance::Buyable& kind : kinds) {
        if (!o.only.empty() && std::find(o.only.begin(), o.only.end(), kind.name) == o.only.end()) continue;
        balance::Measured low = balance::measureSeeds(game, kind.kind, o.low, o.fight, o.seeds);
        balance::Measured high = balance::measureSeeds(game, kind.kind, o.high, o.fight, o.seeds);
        printRow(kind, low, high, balance::levelsCost(kind.kind, o.low, o.high), perSecond(alone, 0));
    }
    bench::HeadlessGame::close();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Damage per gold of every hero, troop and tower, measured in battles of the game."};
    Options o;
    cli.add_option("--wave", o.fight.wave, "Wave that every battle fights (default 30)")->check(CLI::Range(1, 100000));
    cli.add_option("--seconds", o.fight.seconds, "Battle time measured from the start of the match (default 60)")
        ->check(CLI::Range(1.0, 3600.0));
    cli.add_option("--seed", o.fight.seed, "First seed of chance (default 1)");
    cli.add_option("--seeds", o.seeds, "Battles a figure sums, each from the next seed (default 3)")
        ->check(CLI::Range(1, 100));
    cli.add_option("--low", o.low, "Lower level (default 1)")->check(CLI::Range(1, 100000));
    cli.add_option("--high", o.high, "Higher level (default 10)")->check(CLI::Range(1, 100000));
    cli.add_option("--only", o.only, "Only these kinds, by their table names (RedCannon1, Archer, ...)");
    CLI11_PARSE(cli, argc, argv);
    if (o.high <= o.low) {
        std::cerr << "damage-per-gold: --high must be above --low\n";
        return 2;
    }
    try {
        return run(o);
    } catch (const std::exception& e) {
        std::cerr << "damage-per-gold: " << e.what() << "\n";
        return 1;
    }
}
