#pragma once
// The mailbox: the mails that the game server holds for the player, each a gift of gold, wood, jewels or enhance
// stones with its title, text, amount and countdown to its expiry. A tap on a row's button credits the goods at
// once, flies a copy of the goods' icon to the currency bar, takes the row away and tells the server. The mailbox
// keeps the top bar's mail badge, opens the server notice and names the game's version. Made once, with the
// first lobby, and kept; each opening asks the server again.
#include "foundation/UIPopup.h"
#include "services/ServerRecords.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class UIPostCell;

class UIPostPopup final : public UIPopup {
public:
    // A mail with this little time left, or less, is not listed: it would be gone before it could be taken.
    static constexpr std::int64_t kMinSecondsLeft = 3;
    // The badge shows a digit up to here and "!" above.
    static constexpr std::int32_t kBadgeDigits = 9;
    static constexpr float kFlySeconds = 1.1f, kShrinkDelay = 0.5f, kShrinkSeconds = 0.3f, kShrinkScale = 0.5f;

    void describe(wg::Describe& d) override;

    void Init();
    void OnCallBackMessageGet(const MESSAGE_GET& reply);
    void OnCallBackMessageReceive();
    void PostReq();
    void MakeCell();
    // Credits `amount` of the goods of `iid`; with `animate` a copy of `icon` flies to the currency bar.
    void ActItemMove(wg::Object* icon, std::int32_t iid, std::int32_t amount, bool animate);
    void OnClickNoti();
    void LocalPost() {}

    bool loading() const;
    void showLoading(bool shown);
    void forget(UIPostCell* cell);
    const std::vector<wg::Weak<UIPostCell>>& cells() const { return _cellList; }

    // The top bar's mail badge for a number of mails: hidden at 0 or less, the digit up to 9, "!" above.
    static void ShowMailBadge(std::int32_t count);

    std::string _postCell; // the row's template
    wg::Ref<wg::ScrollRect> _scroll;
    wg::Ref<wg::Button> _btnNoti;
    wg::Ref<wg::Text> _txtAlert;
    wg::Ref<wg::Text> _txtNotiDesc;
    wg::Ref<wg::Object> _loading;
    std::optional<MESSAGE_GET> _msgGet;

protected:
    void awake() override;

private:
    void destroyRows();
    void flyCopy(wg::Object& icon, std::int32_t iid);

    std::vector<wg::Weak<UIPostCell>> _cellList;
};

// One row of the mailbox.
class UIPostCell final : public wg::Component {
public:
    void describe(wg::Describe& d) override;

    // Fills the row; `expiry` is the mail's end in seconds since 1970.
    void MakeCell(const MESSAGE_GET_MSG& mail, std::int64_t expiry);
    void SettingIcon(std::int32_t index);
    void OnClickReceive();
    void CellRemove();
    void MakeLocalCell(std::int32_t, std::int32_t, const std::string&, const std::string&, std::int32_t) {}

    const MESSAGE_GET_MSG& mail() const { return _msg; }

    wg::RefList<wg::Object> _iconImgs;
    wg::Ref<wg::Text> _txtTitle, _txtDesc, _txtCnt, _txtEndTime;
    wg::Ref<wg::Button> _btnSend;
    MESSAGE_GET_MSG _msg;

protected:
    void awake() override;
    void update() override;

private:
    std::int64_t secondsLeft() const;

    std::int64_t _expiry = 0;
    bool _hasMail = false;
};
