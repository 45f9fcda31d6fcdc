#include "foundation/UIRoot.h"

#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGLayer.h"
#include "foundation/PrefabInstance.h"
#include "foundation/UISimpleAlert.h"

#include "engine/platform/App.h"
#include "engine/render/Draw.h"
#include "engine/scene/Object.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/EventSystem.h"

#include <limits>

void UIRoot::describe(wg::Describe& d) {
    d.ref("_blackPannel", _blackPannel);
    d.field("dragThresholdCM", dragThresholdCM);
    d.ref("quitPopupObj", quitPopupObj);
    d.ref("netConnectPopupObj", netConnectPopupObj);
}

void UIRoot::awake() {
    GameSceneClass::_gUiRoot = this;
    _rootCanvas = getComponent<wg::Canvas>();
    Environments::_referenceResolution = {wg::kCanvasWidth, wg::kCanvasHeight};
    Global::_blackPannel = _blackPannel.get();
    _inch = inchesAcross(wg::kCanvasWidth, kUnknownDensity);
    if (isTabletWidth(_inch)) Environments::_deviceType = eDeviceType::Tablet;
    SetDragThreshold();
    if (wg::EventSystem::exists())
        wg::EventSystem::current().backPressed.add(this, [] { MGLayer::instance().TopLayerClose(); });
}

// The commit of the frame comes after this step, so a refusal is seen, and told, on the frame after it.
void UIRoot::lateUpdate() {
    wg::App* app = wg::App::running();
    if (app != nullptr && _diskFull.shouldTell(app->prefs().diskFull()))
        ShowSimpleAlert(Global::getText(kDiskFullText));
}

float UIRoot::inchesAcross(float widthPixels, float dotsPerInch) {
    if (dotsPerInch == 0) return std::numeric_limits<float>::infinity();
    return widthPixels / dotsPerInch;
}

int UIRoot::dragThresholdPixels(float centimetres, float dotsPerInch) {
    return static_cast<int>(centimetres * dotsPerInch / inchToCm);
}

// The event system keeps its threshold in canvas pixels, which is already the same share of any screen; the
// figure is kept for a handheld port that measures its screen.
void UIRoot::SetDragThreshold() {
    if (!wg::EventSystem::exists()) return;
    dragThresholdPixelsNow = dragThresholdPixels(dragThresholdCM, kUnknownDensity);
}

// In front of every screen and popup when it shows.
void UIRoot::toggleQuitPopup() {
    if (!quitPopupObj) return;
    bool show = !quitPopupObj->activeSelf();
    if (show) quitPopupObj->setAsLastSibling();
    quitPopupObj->setActive(show);
}

void UIRoot::ShowSimpleAlert(const std::string& text) {
    wg::Object& alert = instantiatePrefab(ePrefabs::UISimpleAlert, &object());
    alert.setLocalScale({1, 1});
    if (auto* simple = alert.getComponent<UISimpleAlert>(); simple && simple->_txtDesc) simple->_txtDesc->setText(text);
}
