/*
 * Fills and shows the small service popups. The server's notice and the policy work on data that
 * is put into their fields beforehand, return quietly while it is missing, and share
 * writeServerText and boxToTop to lay out their scrolling text. Showing a notice stores its number
 * on the device, while the policy's mark is a global flag for the run. The network error and the
 * developer's notice simply show or hide themselves, and the rating popup leads to the support
 * mail or the store.
 */
#include "services/UIServicePopups.h"

#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGSound.h"
#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "lobby/LobbyShared.h"
#include "services/ServerReplies.h"
#include "services/SupportMail.h"
#include "services/UIPopupCheckUpdate.h"

#include "engine/platform/Links.h"
#include "engine/scene/Object.h"
#include "engine/ui/ContentSizeFitter.h"

namespace {

constexpr float kLeastTextHeight = 500;
constexpr const char* kKorean = "KOR";
constexpr const char* kKoreanNotice = "KR";
constexpr const char* kOtherNotice = "US";
constexpr const char* kClickSound = "fx_click_02";
constexpr const char* kErrorCodeText = "Error Code : ";

// The popup in front of everything else on the root canvas.
void showInFront(wg::Component& popup) {
    popup.object().setActive(true);
    popup.object().setAsLastSibling();
}

// Its text box at the top of its scroll area.
void boxToTop(wg::RectTransform* box) {
    if (!box) return;
    wg::Vec3 at = box->object().localPosition();
    box->object().setLocalPosition(wg::Vec3{at.x, 0, at.z});
}

} // namespace

// Turns each written backslash and n into one line break: the four characters a, backslash, n, b
// become a, break, b. A lone backslash, also at the very end, is kept as it is.
void writeServerText(wg::Text* text, wg::RectTransform* box, const std::string& words) {
    if (!text) return;
    std::string lines;
    for (std::size_t i = 0; i < words.size(); ++i) {
        bool escapedBreak = words[i] == '\\' && i + 1 < words.size() && words[i + 1] == 'n';
        lines += escapedBreak ? '\n' : words[i];
        // Adds 1 after an escaped break, so that its n is not written as a letter too.
        i += escapedBreak;
    }
    text->setText(lines);
    // The height is measured after the text is set, since it depends on the new words. A text 300
    // high gets a box of 500; one of 500 or more leaves the box and its fitter alone.
    if (!box || text->preferredSize().y >= kLeastTextHeight) return;
    // An active fitter would size the box to its text again and undo the least height.
    if (auto* fitter = box->object().getComponent<wg::ContentSizeFitter>()) fitter->setEnabled(false);
    box->setSize({box->size().x, kLeastTextHeight});
}

// ---- the server's notice ----

void UIServerNotiPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_rtDesc", _rtDesc);
}

void UIServerNotiPopup::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIServerNotiPopup = this;
}

// The result points into `notices` and is good for as long as that list is left unchanged.
const CHECK_NOTI_RESULT* UIServerNotiPopup::newest(const CHECK_NOTI& notices, const std::string& language) {
    const CHECK_NOTI_RESULT* chosen = nullptr;
    // Starting at -1 lets a notice numbered 0 win, while negative numbers never do. Of 7, 9 and 9
    // the first 9 is kept, because an equal number does not replace it.
    std::int32_t best = -1;
    for (const CHECK_NOTI_RESULT& notice : notices.result) {
        // A number that does not read is no notice of ours: it is passed over rather than guessed at.
        std::optional<std::int32_t> seq = server::wireInt(notice.seq);
        if (notice.language != language || !seq || *seq <= best) continue;
        best = *seq;
        chosen = &notice;
    }
    return chosen;
}

void UIServerNotiPopup::Init(bool show) {
    if (!_notiData || !GameSceneClass::_gLobbyUiRoot) return;
    std::string language = Util::GetSystemLanguage() == kKorean ? kKoreanNotice : kOtherNotice;
    const CHECK_NOTI_RESULT* notice = newest(*_notiData, language);
    if (!notice) return;
    // newest() picks only notices whose number reads, so the fallback 0 does not come into play.
    std::int32_t seq = server::wireInt(notice->seq).value_or(0);
    // The stored number is compared for equality, not order: after 9 was seen, a newest notice of
    // 8 is shown again.
    if (!show && seq == PlayerPrefEx::getInt(kSeenKey)) {
        object().setActive(false);
        return;
    }
    showInFront(*this);
    // An empty notice text leaves the words already in the box.
    if (!notice->text.empty()) writeServerText(_txtDesc.get(), _rtDesc.get(), notice->text);
    // Stored also when the player asked for the notice, so it does not come up by itself
    // afterwards.
    PlayerPrefEx::setInt(kSeenKey, seq);
    boxToTop(_rtDesc.get());
}

// ---- the privacy policy ----

void UIPolicyPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_rtDesc", _rtDesc);
    d.field("URLOutLinkForPP", URLOutLinkForPP);
    d.action("OnPressOutLinkPP", [this] { OnPressOutLinkPP(); });
}

void UIPolicyPopup::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIPolicyPopup = this;
}

// Shows the first policy entry. The flag is set only at the end, so a call that comes before the
// data or the lobby does not use up the run's one showing.
void UIPolicyPopup::Show() {
    if (!_policyData || _policyData->result.empty() || !GameSceneClass::_gLobbyUiRoot || Global::_bFirstPolicyRev)
        return;
    writeServerText(_txtDesc.get(), _rtDesc.get(), _policyData->result.front().text);
    boxToTop(_rtDesc.get());
    showInFront(*this);
    Global::_bFirstPolicyRev = true;
}

// ---- the network error ----

void UIPopupNetConnect::describe(wg::Describe& d) {
    d.refs("_myButtons", _myButtons);
    d.ref("errorCodeText", errorCodeText);
}

void UIPopupNetConnect::awake() {
    // All buttons share one handler, which tells them apart by their object's name; renaming the
    // close button's object would stop it from closing the popup.
    for (const auto& button : _myButtons)
        if (wg::Button* b = button.get()) lobby::rebind(b, this, [this, b] { btnClick(&b->object()); });
}

void UIPopupNetConnect::btnClick(wg::Object* button) {
    if (!button) return;
    // Reconnecting is left to the next request: the button is there, and does nothing yet.
    if (button->name() == kClose) object().setActive(false);
}

void UIPopupNetConnect::ShowPopup(const std::string& errorCode) {
    showInFront(*this);
    lobby::setText(errorCodeText.get(), kErrorCodeText + errorCode);
}

// ---- the developer's notice ----

void UIPopupDevNotiPopup::describe(wg::Describe& d) {
    d.ref("_closeBtnObj", _closeBtnObj);
    d.action("btnClickClose", [this] { btnClickClose(); });
}

void UIPopupDevNotiPopup::awake() {
    _sb.clear();
    lobby::rebind(_closeBtnObj.get(), this, [this] { btnClickClose(); });
}

void UIPopupDevNotiPopup::btnClickClose() {
    lobby::playSound(kClickSound);
    object().setActive(false);
}

// ---- rate us ----

void UIPopupRateUs::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.refs("_starIconBtns", _starIconBtns);
    d.ref("_rateUsOkBtn", _rateUsOkBtn);
    d.refs("starImgs", starImgs);
    d.action("OnClickStar1", [this] { OnClickStar(1); });
    d.action("OnClickStar2", [this] { OnClickStar(2); });
    d.action("OnClickStar3", [this] { OnClickStar(3); });
    d.action("OnClickStar4", [this] { OnClickStar(4); });
    d.action("OnClickStar5", [this] { OnClickStar(5); });
    d.action("OnClickRateUs", [this] { OnClickRateUs(); });
}

void UIPopupRateUs::awake() {
    UIPopup::awake();
    for (std::size_t i = 0; i < _starIconBtns.size(); ++i) {
        // Buttons are listed from the lowest rating up: index 0 stands for one star, index 4 for
        // five.
        auto stars = static_cast<std::int32_t>(i) + 1;
        lobby::rebind(_starIconBtns[i], this, [this, stars] { SetStarColor(stars); });
    }
    lobby::rebind(_rateUsOkBtn.get(), this, [this] { OnClickRateUs(); });
    // The popup starts with all five stars lit, so confirming without touching a star counts as
    // five and leads to the store.
    SetStarColor(kStars);
}

void UIPopupRateUs::SetStarColor(std::int32_t stars) {
    // With 3 stars, images 0, 1 and 2 turn yellow and the rest white. The count is kept for
    // OnClickRateUs.
    for (std::size_t i = 0; i < starImgs.size(); ++i)
        if (wg::Image* star = starImgs[i])
            star->setColor(static_cast<std::int32_t>(i) < stars ? Environments::_colorLightYellow : wg::Color::white());
    clickedStarNum = stars;
}

void UIPopupRateUs::OnClickRateUs() {
    // Three stars or fewer open the mail; four or five open the store page, or the hint that no
    // link is set when the page is empty. The popup closes in every case.
    if (clickedStarNum < kStoreFrom) {
        Util::SendMailEvent(true);
    } else if (std::string page = UIPopupCheckUpdate::gameStorePage(); !page.empty()) {
        wg::links::open(page);
    } else {
        Util::ShowLinkNotSet();
    }
    object().setActive(false);
}
