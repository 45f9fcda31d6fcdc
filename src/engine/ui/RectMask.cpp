/*
 * Works out the clip rectangle from the object's current frame on each call, storing nothing.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace wg {

Rect RectMask::clipRect() const { return RectTransform::frameOf(&object()).canvasRect(); }

} // namespace wg
