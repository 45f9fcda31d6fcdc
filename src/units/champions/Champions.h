#pragma once
// The five enemy champions. Each kind's template carries one of them; they differ only in their normal attack.
#include "units/champions/CONChamp.h"

class CONChampDeathKnightGold final : public CONChampKind {
public:
    CONChampDeathKnightGold() : CONChampKind(eChampAttack::Melee) {}
};
class CONChampDragonKingBrown final : public CONChampKind {
public:
    CONChampDragonKingBrown() : CONChampKind(eChampAttack::Melee) {}
};
class CONChampGolemBlood final : public CONChampKind {
public:
    CONChampGolemBlood() : CONChampKind(eChampAttack::Melee) {}
};
class CONChampSlimeBlood final : public CONChampKind {
public:
    CONChampSlimeBlood() : CONChampKind(eChampAttack::Melee) {}
};
// Fires an area box at its target that hurts castles only.
class CONChampSkeletonSniperDark final : public CONChampKind {
public:
    CONChampSkeletonSniperDark() : CONChampKind(eChampAttack::AreaShot) {}
};

// Registers the champions' and their skill's component types.
void registerChampionComponents();
