/*
 * Ties the engine's C++ component classes to the text names by which a template asks for them,
 * each name spelled here like its class. The single function makes one ComponentTypes::add call
 * per class, so its whole effect is on that registry and it returns nothing to its caller.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace wg {

// The engine's component types by the names that templates use.
void registerEngineComponents() {
    // The string is what a template holds, not the C++ type. A class can be renamed freely while
    // its string stays; a changed string breaks the templates that still use the old one. A new
    // engine component needs its own line here before this function can make its name known.
    ComponentTypes::add<Camera>("Camera");
    ComponentTypes::add<SpriteRenderer>("SpriteRenderer");
    ComponentTypes::add<WorldText>("WorldText");
    ComponentTypes::add<Collider2D>("Collider2D");
    ComponentTypes::add<AudioSource>("AudioSource");
    ComponentTypes::add<RectTransform>("RectTransform");
    ComponentTypes::add<Canvas>("Canvas");
    ComponentTypes::add<CanvasGroup>("CanvasGroup");
    ComponentTypes::add<Image>("Image");
    ComponentTypes::add<Text>("Text");
    ComponentTypes::add<RectMask>("RectMask");
    ComponentTypes::add<Button>("Button");
    ComponentTypes::add<Toggle>("Toggle");
    ComponentTypes::add<ToggleGroup>("ToggleGroup");
    ComponentTypes::add<Slider>("Slider");
    ComponentTypes::add<ScrollRect>("ScrollRect");
    ComponentTypes::add<InputField>("InputField");
    // The two directions are separate types under separate names; this list adds no plain
    // "LayoutGroup" entry.
    ComponentTypes::add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentTypes::add<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentTypes::add<GridLayoutGroup>("GridLayoutGroup");
    ComponentTypes::add<ContentSizeFitter>("ContentSizeFitter");
    ComponentTypes::add<LayoutElement>("LayoutElement");
    ComponentTypes::add<SkeletonAnimation>("SkeletonAnimation");
    ComponentTypes::add<SkeletonGraphic>("SkeletonGraphic");
    ComponentTypes::add<Animator>("Animator");
    ComponentTypes::add<ParticleSystem>("ParticleSystem");
    // This is a type of its own beside ParticleSystem, so the two names are not interchangeable in
    // a template.
    ComponentTypes::add<UIParticleSystem>("UIParticleSystem");
}

} // namespace wg
