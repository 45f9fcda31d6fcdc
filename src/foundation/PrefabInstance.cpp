/*
 * Looks a kind up in the global dictionary and instantiates the template named there; the root
 * canvas variant takes the same path, so an unknown kind stops in prefabTemplate() for both.
 */
#include "foundation/PrefabInstance.h"

#include "foundation/Global.h"
#include "foundation/MGScene.h"

#include "engine/core/Check.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

bool hasPrefab(ePrefabs kind) { return Global::_prefabDic.contains(kind); }

const std::string& prefabTemplate(ePrefabs kind) {
    auto found = Global::_prefabDic.find(kind);
    if (found == Global::_prefabDic.end())
        wg::fail("the template dictionary has no template of the kind \"" + std::string(enumName(kind)) + "\"");
    // The reference leads into the dictionary's entry, so it must not be kept past that entry's
    // removal.
    return found->second;
}

wg::Object& instantiatePrefab(ePrefabs kind, wg::Object* parent) {
    return wg::Templates::instantiate(prefabTemplate(kind), parent);
}

wg::Object* instantiateOnRootCanvas(ePrefabs kind) {
    if (!MGScene::exists()) return nullptr;
    wg::Object& made = instantiatePrefab(kind, MGScene::instance().getRootTransform());
    made.setLocalPosition(wg::Vec3{0, 0, 0});
    made.setLocalScale({1, 1});
    return &made;
}
