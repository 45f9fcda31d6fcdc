#pragma once
// The small screens around the server and the device: the server's notice (the newest in the player's language,
// once per notice number unless asked for), the privacy-policy notice (at most once a run), the network-error
// popup, a developer's notice, and the rate-us popup with its five stars. The notice and policy texts come from
// the server and are shown as plain text.
#include "foundation/UIPopup.h"
#include "services/ServerRecords.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

class UIServerNotiPopup final : public UIPopup {
public:
    static constexpr const char* kSeenKey = "_serverNotiSeq";

    void describe(wg::Describe& d) override;
    // Shows the newest notice; `show` shows it even when it was shown before.
    void Init(bool show);
    // The newest notice of a language ("KR" or "US"): the highest number, the first of equal ones; none without.
    static const CHECK_NOTI_RESULT* newest(const CHECK_NOTI& notices, const std::string& language);

    wg::Ref<wg::Text> _txtDesc, _txtTitle;
    wg::Ref<wg::RectTransform> _rtDesc;
    std::optional<CHECK_NOTI> _notiData;

protected:
    void awake() override;
};

class UIPolicyPopup final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void Show();
    void OnPressOutLinkPP() {}

    std::optional<CHECK_POLICY> _policyData;
    wg::Ref<wg::Text> _txtDesc;
    wg::Ref<wg::RectTransform> _rtDesc;
    std::string URLOutLinkForPP;

protected:
    void awake() override;
};

// Writes a text from the server into a text box: "\n" as written becomes a line break, and a short text still gets
// a box of the least height, so that the panel keeps its size.
void writeServerText(wg::Text* text, wg::RectTransform* box, const std::string& words);

class UIPopupNetConnect final : public wg::Component {
public:
    static constexpr const char* kReconnect = "ReConnectButton";
    static constexpr const char* kClose = "CloseButton";

    void describe(wg::Describe& d) override;
    void ShowPopup(const std::string& errorCode);
    void btnClick(wg::Object* button);

    wg::RefList<wg::Button> _myButtons;
    wg::Ref<wg::Text> errorCodeText;

protected:
    void awake() override;
};

class UIPopupDevNotiPopup final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void btnClickClose();

    std::string _sb;
    wg::Ref<wg::Button> _closeBtnObj;

protected:
    void awake() override;
};

class UIPopupRateUs final : public UIPopup {
public:
    static constexpr std::int32_t kStars = 5;
    // From this many stars the player is sent to the store; fewer open the support mail.
    static constexpr std::int32_t kStoreFrom = 4;

    void describe(wg::Describe& d) override;
    void SetStarColor(std::int32_t stars);
    void OnClickStar(std::int32_t stars) { SetStarColor(stars); }
    void OnClickRateUs();

    wg::RefList<wg::Button> _starIconBtns;
    wg::Ref<wg::Button> _rateUsOkBtn;
    wg::RefList<wg::Image> starImgs;
    std::int32_t clickedStarNum = 0;

protected:
    void awake() override;
};
