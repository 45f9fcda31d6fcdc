#pragma once
// The pool of battle objects, made anew with each lobby: it makes the set number of objects of every pooled kind
// in advance, hands out the earliest free one on request, makes one more whenever a kind has none free, and never
// shrinks. Battle objects are not destroyed in play; they are hidden and parked, and die with the scene.
#include "foundation/Prefabs.h"

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CONEntity;

class MGPool final : public wg::Component {
public:
    void describe(wg::Describe& d) override;

    // A free object of the kind, shown at the world position, with no parent.
    CONEntity& createObj(ePrefabs kind, wg::Vec3 position);
    // A free object of the kind, shown under `parent` at the local position.
    CONEntity& createObjAsChild(ePrefabs kind, wg::Vec3 localPosition, wg::Object& parent);
    // A new instance of the kind's template, with no parent.
    wg::Object& instantiateObj(ePrefabs kind);
    void deleteObj(CONEntity& entity);

    std::size_t poolSize(ePrefabs kind) const;

    std::map<ePrefabs, std::vector<wg::Weak<CONEntity>>> _poolListDic;
    std::vector<std::string> _poolCharcterList, _poolEffectList, _poolEtcList, _poolProjectileList, _poolMinionList,
        _poolTowerList;
    std::vector<int> _poolCharacterCntList, _poolEffectCntList, _poolEtcCntList, _poolProjectileCntList,
        _poolMinionCntList, _poolTowerCntList;
    std::vector<std::string> _poolObj;
    std::vector<std::int32_t> _poolObjCount;

protected:
    void awake() override;

private:
    void joinLists();
    void fillPool(const std::string& templateName, std::int32_t count);
    CONEntity& takeFree(ePrefabs kind);
};
