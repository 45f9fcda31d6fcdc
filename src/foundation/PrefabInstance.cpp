#include "foundation/PrefabInstance.h"

#include "foundation/Global.h"

#include "engine/core/Check.h"
#include "engine/scene/Template.h"

bool hasPrefab(ePrefabs kind) { return Global::_prefabDic.contains(kind); }

const std::string& prefabTemplate(ePrefabs kind) {
    auto found = Global::_prefabDic.find(kind);
    if (found == Global::_prefabDic.end())
        wg::fail("the template dictionary has no template of the kind \"" + std::string(enumName(kind)) + "\"");
    return found->second;
}

wg::Object& instantiatePrefab(ePrefabs kind, wg::Object* parent) {
    return wg::Templates::instantiate(prefabTemplate(kind), parent);
}
