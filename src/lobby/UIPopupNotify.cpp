/*
 * Runs the notice through one cycle: `setTutorialData` fills and shows it, `slideTo` brings the
 * panel in, `opened` offers the close button, and `btnClose` slides the panel out until `closed`
 * switches the object off. One tween serves both directions, so the latest request wins.
 */
#include "lobby/UIPopupNotify.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/EconomyRecords.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootTopBar.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// The tower build cost, which a build charges once in wood and once in jewels.
constexpr int kTowerBuildCostRow = 7;
} // namespace

void UIPopupNotify::describe(wg::Describe& d) {
    d.ref("_titleText", _titleText);
    d.ref("_detailInfoText", _detailInfoText);
    d.refs("_notifyIcons", _notifyIcons);
    d.ref("_woodNumText", _woodNumText);
    d.ref("oreNumText", oreNumText);
    d.ref("_closeBtn", _closeBtn);
    d.ref("_mainTrm", _mainTrm);
    d.field("openPosY", openPosY);
    d.field("hidePosY", hidePosY);
    d.action("btnClose", [this] { btnClose(); });
    d.action("setTutorialData",
             [this](const wg::ActionArg& arg) { setTutorialData(static_cast<eTutorialKind>(wg::actionInt(arg))); });
}

void UIPopupNotify::awake() {
    _mySb.clear();
    lobby::rebind(_closeBtn.get(), this, [this] { btnClose(); });
}

void UIPopupNotify::onEnable() {
    // One formatted figure serves both labels, because wood and jewels are charged the same
    // amount. It is read again at each showing.
    std::string cost = wg::formatNumber(static_cast<std::int64_t>(DBLoader::upgradeAt(kTowerBuildCostRow).CostFirst));
    lobby::setText(_woodNumText.get(), cost);
    lobby::setText(oreNumText.get(), cost);
}

void UIPopupNotify::setTutorialData(eTutorialKind kind) {
    // Hidden until `opened` runs, so the notice cannot be closed by its button while it is still
    // arriving; the back key's `read` looks at the same button.
    if (wg::Button* close = _closeBtn.get()) close->object().setActive(false);
    // Must be on before the slide, as the object may have been switched off by the last close.
    object().setActive(true);
    slideTo(openPosY, false);
    lobby::setText(_titleText.get(), Global::getText(kTitleId));
    // The kind's number is the index into the icon list, so the icons must stand in the order of
    // eTutorialKind; a number past the list hides them all.
    auto shown = static_cast<std::size_t>(kind);
    for (std::size_t i = 0; i < _notifyIcons.size(); ++i)
        if (wg::Object* icon = _notifyIcons[i]) icon->setActive(i == shown);
    // The same number ends the text id: `Return` is 5 and reads "UI_Tutorial_WaveClear5".
    // Renumbering the kinds would change both the icon and the text.
    lobby::setText(_detailInfoText.get(),
                   Global::getText(kTextIdPrefix + std::to_string(static_cast<std::int32_t>(kind))));
}

void UIPopupNotify::btnClose() {
    lobby::playSound("fx_click_02");
    slideTo(hidePosY, true);
}

void UIPopupNotify::slideTo(float y, bool closing) {
    wg::RectTransform* panel = _mainTrm.get();
    // Without a panel the end state is applied at once; otherwise the close button would stay
    // hidden, or the notice would stay on.
    if (!panel) return closing ? closed() : opened();
    // A new slide replaces the one under way: a second notice while the first slides in starts over.
    _slide.kill();
    _slide = wg::Tween::moveLocalY(panel->object(), y, kSlideSeconds)
                 .ease(closing ? wg::Ease::OutBack : wg::Ease::InBack)
                 .onComplete(this, [this, closing] { closing ? closed() : opened(); });
}

void UIPopupNotify::opened() {
    if (wg::Button* close = _closeBtn.get()) close->object().setActive(true);
}

// Off only after the slide out, so the panel stays visible while it leaves.
void UIPopupNotify::closed() { object().setActive(false); }
