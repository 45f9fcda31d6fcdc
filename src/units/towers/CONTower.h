#pragma once
// The towers on the castle's six slots. A tower stands still and takes the enemy that the character's search
// picks; its attack animation's shot event stores the target's centre and calls `RangeAttack`, where the kinds
// differ. Three shapes of shot cover the nine kinds: an area box opened at the stored point after a short wait
// (`DelayedBoxTower`), a box opened there at once (`ImmediateBoxTower`), and a stone or bomb thrown from the
// tower's muzzle that bursts into a box (`ThrowingTower`). Each class states its values and its hit record,
// which it owns from its creation on; every shot writes its power and hit limit into that record in place.
#include "units/core/CONCharacter.h"

#include <cstdint>
#include <memory>

class CONTower : public CONCharacter {
public:
    // The top-row slots stand above this height, the bottom-row slots below it.
    static constexpr float kTopRowAbove = 3;
    // The top row stands farther back and is drawn smaller, so that the grander grades stay clear of the bars at
    // the top of the screen.
    static constexpr float kTopRowFigure = 0.85f;

    // The grade of a tower kind (the last digit of its name, 1 to 3); 1 for anything else.
    static std::int32_t gradeOf(ePrefabs kind);
    std::int32_t grade() const { return gradeOf(_myKind); }
    bool onTopRow() const { return position().y > kTopRowAbove; }

protected:
    void awake() override;
    void onEnable() override;
    // The slot is known by the first frame: the figure and its muzzle take the row's size.
    void firstUpdate() override;
    // The record that a shot deals; made once, at creation.
    virtual HitDataRef shotRecord() = 0;
    virtual void makeRecords() = 0;
    // The shot's power, and the tower's own hit limit, into a record.
    void loadRecord(BaseHitData& record);
    // A `WideAreaAtk` box at a point, dealing the record, with the effect (None for none).
    void openBox(wg::Vec3 at, const HitDataRef& record, ePrefabs effect);
    void playShotSound(const char* clip) const;

private:
    wg::Vec3 _muzzleAt; // the muzzle's place on a figure of full size
};

// What a delayed-box tower shows at the target, how long it waits, and what its box shows.
struct DelayedBoxValues {
    const char* routine = "";          // the name its wait runs under
    ePrefabs warning = ePrefabs::None; // at the target at once
    float delay = 0;                   // seconds of game time until the box opens
    ePrefabs burst = ePrefabs::None;   // at the box
    const char* sound = "";
};

class DelayedBoxTower : public CONTower {
public:
    explicit DelayedBoxTower(DelayedBoxValues values) : _values(values) {}
    void RangeAttack() override;
    const DelayedBoxValues& values() const { return _values; }

private:
    // The box opens where the target was stored, even when the target is gone by then; deactivating the tower
    // ends the wait and the box never opens.
    wg::Routine openAfterWait();
    DelayedBoxValues _values;
};

// What an immediate-box tower shows at its box.
struct ImmediateBoxValues {
    ePrefabs burst = ePrefabs::None;
    const char* sound = "";
};

class ImmediateBoxTower : public CONTower {
public:
    explicit ImmediateBoxTower(ImmediateBoxValues values) : _values(values) {}
    void RangeAttack() override;

private:
    ImmediateBoxValues _values;
};

// The projectile and burst of a throwing tower; a kind may throw another projectile by grade.
struct ThrowingValues {
    ePrefabs projectile[3] = {ePrefabs::None, ePrefabs::None, ePrefabs::None}; // by grade 1 to 3
    ePrefabs burst = ePrefabs::None;
    const char* sound = "";
};

class ThrowingTower : public CONTower {
public:
    // The top-row slots throw harder, as their shots fall further.
    static constexpr float kTopRowPower = 10;
    static constexpr float kBottomRowPower = 6;

    explicit ThrowingTower(ThrowingValues values) : _values(values) {}
    void RangeAttack() override;

    float cannonPower = 0;                  // the throw power of the last shot
    ePrefabs eProjectTile = ePrefabs::None; // the projectile kind of the last shot

protected:
    // Level values that a class sets on its record before each throw.
    virtual void beforeThrow() {}

private:
    ThrowingValues _values;
};
