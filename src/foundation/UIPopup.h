#pragma once
// The base of every popup: it scales in when shown and out when it closes, closes by its close button, by a touch
// outside its panel and by the back key, and stands on the popup stack while it is open. A popup is shown by
// activating its object; closing hides it and never destroys it.
#include "foundation/BarCover.h"

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

class UIPopup : public wg::Component, public wg::IPointerDown {
public:
    enum class eUIAct : std::int32_t { ScaleIn = 0, ScaleOut = 1, None = 2 };

    // The scale-in overshoots the rest scale, comes back under it and settles; the quick one for small popups.
    struct ScaleInTimes {
        float grow, shrink, settle;
    };
    static constexpr ScaleInTimes kScaleIn{0.15f, 0.15f, 0.1f};
    static constexpr ScaleInTimes kScaleInQuick{0.1f, 0.1f, 0.07f};
    static constexpr float kOvershoot = 0.1f;
    static constexpr float kScaleOutSeconds = 0.15f;

    void describe(wg::Describe& d) override;
    // A press that no control inside took: outside the panel and its side areas it closes the popup.
    void onPointerDown(wg::PointerEvent& event) override;

    // The subclass's own closing work.
    virtual void OnCloseFunc() {}
    // Leaves the stack, does the closing work and scales out.
    virtual void OnClose();
    void UIActScale(eUIAct act);
    void OnClickCloseBtn() { OnClose(); }

    // Whether a canvas point lies in the panel or in one of the side areas.
    bool touchesInside(wg::Vec2 canvasPoint) const;

    eUIAct _enableActType = eUIAct::ScaleIn;
    wg::Ref<wg::RectTransform> _scaleTs; // the panel that scales and counts as inside
    wg::RefList<wg::RectTransform> _sideTouchRT;
    wg::Ref<wg::Button> _btnClose;
    bool _outSideClose = true;
    wg::Vec3 _tempScale{0, 0, 0}; // the panel's rest scale
    bool _topUISort = true;       // the top bar goes behind while the popup is open
    bool _setAsLast = true;
    std::int32_t _ani = 0; // non-zero: no scale animation
    bool _speed = false;   // the quick scale-in
    bool _backKey = true;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void rememberRestScale();
    void bindCloseButton();
    void setPanelScale(wg::Vec3 scale);

    BarCover _topBarCover; // while shown with _topUISort
    void scaleOutDone();
};
