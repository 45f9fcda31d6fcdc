#pragma once
// Instancing by kind: the template dictionary of the static state names the template of every kind that is
// loaded, and these are the one way code makes an object of a kind from it.
#include "foundation/Prefabs.h"

#include <string>

namespace wg {
class Object;
}

// Whether the dictionary holds a template for the kind.
bool hasPrefab(ePrefabs kind);
// The template's name; a kind that the dictionary lacks is bad content and stops, naming the kind.
const std::string& prefabTemplate(ePrefabs kind);
// A new instance of the kind's template under `parent` (null: a root of the scene), active as its template says.
wg::Object& instantiatePrefab(ePrefabs kind, wg::Object* parent = nullptr);
// A popup made on first use: a new instance of the kind on the root canvas, at its centre and at full scale; null
// before the scene manager is up.
wg::Object* instantiateOnRootCanvas(ePrefabs kind);
