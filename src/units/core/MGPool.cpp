/*
 * Keeps a list of ready-made battle objects for each kind and lends them out. On creation the six
 * template lists are joined with their counts, and each template is instantiated, asked for its
 * kind and parked. The create calls take the first object that is switched off, or make another.
 * There is no separate list of free objects: an entity's own active flag marks it as taken, so
 * setActive(false) is all it takes to give it back.
 */
#include "units/core/MGPool.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/PrefabInstance.h"
#include "units/core/CONEntity.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

void MGPool::describe(wg::Describe& d) {
    using K = wg::FieldKind;
    d.field("_poolCharcterList", _poolCharcterList, K::Template);
    d.field("_poolEffectList", _poolEffectList, K::Template);
    d.field("_poolEtcList", _poolEtcList, K::Template);
    d.field("_poolProjectileList", _poolProjectileList, K::Template);
    d.field("_poolMinionList", _poolMinionList, K::Template);
    d.field("_poolTowerList", _poolTowerList, K::Template);
    d.field("_poolCharacterCntList", _poolCharacterCntList);
    d.field("_poolEffectCntList", _poolEffectCntList);
    d.field("_poolEtcCntList", _poolEtcCntList);
    d.field("_poolProjectileCntList", _poolProjectileCntList);
    d.field("_poolMinionCntList", _poolMinionCntList);
    d.field("_poolTowerCntList", _poolTowerCntList);
}

void MGPool::awake() {
    // Set before the filling, because parking an entity looks the pool up here to become its
    // parent.
    GameSceneClass::_gMGPool = this;
    joinLists();
    _poolListDic.clear();
    for (std::size_t i = 0; i < _poolObj.size(); ++i) fillPool(_poolObj[i], _poolObjCount[i]);
}

// Units, effects, interface objects, projectiles, troops, towers: each template with the count of its place.
void MGPool::joinLists() {
    _poolObj.clear();
    _poolObjCount.clear();
    const std::pair<const std::vector<std::string>*, const std::vector<int>*> categories[] = {
        {&_poolCharcterList, &_poolCharacterCntList},
        {&_poolEffectList, &_poolEffectCntList},
        {&_poolEtcList, &_poolEtcCntList},
        {&_poolProjectileList, &_poolProjectileCntList},
        {&_poolMinionList, &_poolMinionCntList},
        {&_poolTowerList, &_poolTowerCntList}};
    for (auto [templates, counts] : categories)
        for (std::size_t i = 0; i < templates->size(); ++i) {
            // Keeps the two joined lists equally long, which awake relies on when it indexes both:
            // three templates with two counts fail at the third. Surplus counts are ignored.
            WG_CHECK(i < counts->size(), "PoolManager: the template \"" + (*templates)[i] + "\" has no count");
            _poolObj.push_back((*templates)[i]);
            _poolObjCount.push_back((*counts)[i]);
        }
}

// The first instance tells the kind; a template without an entity is left out, and a second entry of a kind
// starts that kind's list again.
void MGPool::fillPool(const std::string& templateName, std::int32_t count) {
    wg::Object& probe = wg::Templates::instantiate(templateName);
    auto* entity = probe.getComponent<CONEntity>();
    if (!entity) {
        wg::log().warn(" **** Entity Controller Needed **** ({})", templateName);
        probe.destroy();
        return;
    }
    ePrefabs kind = entity->kind();
    // Creates the entry even for a count of 0, so takeFree knows the kind and can make its objects
    // on demand.
    auto& list = _poolListDic[kind];
    list.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        // The probe serves as the first object, so a count of 3 instantiates two more.
        CONEntity& made = i == 0 ? *entity : *instantiateObj(kind).getComponent<CONEntity>();
        made.setActive(false);
        // Parking has just moved it to the off-field spot; this puts it at the origin and sets its
        // ground height to 0.
        made.setPosition({0, 0, 0});
        list.emplace_back(&made);
    }
    // With no places to fill, the probe was never listed and would stay on the field.
    if (count <= 0) probe.destroy();
}

// Counts objects in use as well as free ones.
std::size_t MGPool::poolSize(ePrefabs kind) const {
    auto found = _poolListDic.find(kind);
    return found == _poolListDic.end() ? 0 : found->second.size();
}

wg::Object& MGPool::instantiateObj(ePrefabs kind) { return instantiatePrefab(kind); }

CONEntity& MGPool::takeFree(ePrefabs kind) {
    auto found = _poolListDic.find(kind);
    if (found == _poolListDic.end())
        wg::fail("PoolManager: no pool of the kind \"" + std::string(enumName(kind)) + "\"");
    // Looks at the object's own flag, not the hierarchy's, so one whose parent is hidden still
    // counts as taken. Handles to destroyed objects are skipped.
    for (auto& weak : found->second)
        if (CONEntity* e = weak.get(); e && !e->object().activeSelf()) {
            e->setActive(true);
            return *e;
        }
    auto* made = instantiateObj(kind).getComponent<CONEntity>();
    WG_CHECK(made, "PoolManager: the template of \"" + std::string(enumName(kind)) + "\" has no entity");
    // Listed at once, so that the object can be reused after it is parked.
    found->second.emplace_back(made);
    return *made;
}

CONEntity& MGPool::createObj(ePrefabs kind, wg::Vec3 position) {
    CONEntity& e = takeFree(kind);
    e.setPosition(position);
    e.object().setParent(nullptr, true);
    return e;
}

CONEntity& MGPool::createObjAsChild(ePrefabs kind, wg::Vec3 localPosition, wg::Object& parent) {
    CONEntity& e = takeFree(kind);
    e.object().setParent(nullptr, true);
    e.object().setParent(&parent);
    // Set after the attachment, since it is relative to the new parent. The ground height is not
    // touched.
    e.setLocalPosition(localPosition);
    // takeFree returns a newly made object without this call, so it is made here for both cases.
    e.setActive(true);
    return e;
}

// The object stays listed and may be handed out by the next request, so the caller must let go of
// its reference.
void MGPool::deleteObj(CONEntity& entity) { entity.setActive(false); }

// The shared effect call lives beside the pool it draws from, so that the lower layer need not know the pool.
CONEntity* Global::playParticle(ePrefabs kind, wg::Vec3 position) {
    constexpr float kEffectZ = 1;
    MGPool* pool = GameSceneClass::_gMGPool.get();
    // Effects are optional: without a pool the caller gets null. With one, the kind must be
    // pooled, or takeFree fails.
    if (!pool) return nullptr;
    return &pool->createObj(kind, wg::Vec3{position.x, position.y, kEffectZ});
}
