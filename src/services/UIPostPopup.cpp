/*
 * Lists the server's mails, credits what the player takes and keeps the badge on the top bar. Init
 * clears the list and asks; OnCallBackMessageGet keeps the reply and, while the popup is on
 * screen, makes a row for each mail with enough time left. Taking a mail credits the goods
 * locally, raises the loading cover, tells the server and removes the row; while the cover is up
 * no other mail can be taken. The mailbox holds its rows weakly, and a row leaves that list
 * through forget before it goes.
 */
#include "services/UIPostPopup.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/UIRoot.h"
#include "foundation/Util.h"
#include "gamedata/player/UtilStorage.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/CurrencyChange.h"
#include "gamedata/wallet/UIShowCurrency.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootTopBar.h"
#include "services/MGNetwork.h"
#include "services/ServerReplies.h"
#include "services/UIServicePopups.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// The goods of a mail by its "iid".
enum class MailGoods { Gold, Wood, Jewel, Stone, None };
// The same numbers pick the icon out of a row's _iconImgs, so the icons there must stand in this
// order.
constexpr std::int32_t kGoldIid = 0, kWoodIid = 1, kJewelIid = 2, kFirstStoneIid = 3, kLastStoneIid = 6;
// Bits of the storage state: wood at or above the capacity, jewels at or above it.
constexpr std::int32_t kWoodFullBit = 2, kJewelFullBit = 1;
constexpr const char* kBadgeMany = "!";

// The ids 3 to 6 are all one kind of goods here; anything outside 0 to 6, such as the -1 of an
// unreadable number, is None and credits nothing.
MailGoods goodsOf(std::int32_t iid) {
    if (iid == kGoldIid) return MailGoods::Gold;
    if (iid == kWoodIid) return MailGoods::Wood;
    if (iid == kJewelIid) return MailGoods::Jewel;
    if (iid >= kFirstStoneIid && iid <= kLastStoneIid) return MailGoods::Stone;
    return MailGoods::None;
}

// The reader has checked the numbers of every listed mail; a mail made elsewhere still reads safely.
std::int32_t postNumberOf(const std::string& text) { return server::wireInt(text).value_or(-1); }

// Adds the amount as it stands; ActItemMove has already raised a negative one to 0.
void credit(MailGoods goods, std::int32_t amount) {
    switch (goods) {
    case MailGoods::Gold:
        return currency::addGold(amount);
    case MailGoods::Wood:
        return currency::addWood(amount, false);
    case MailGoods::Jewel:
        return currency::addJewel(amount, false);
    case MailGoods::Stone:
        return currency::addEnhanceStone(amount);
    case MailGoods::None:
        return;
    }
}

// Null when there is no currency bar or the goods are None; flyCopy then sends the copy to the
// origin.
wg::Object* flyTarget(MailGoods goods) {
    UIShowCurrency* bar = GameSceneClass::_gUiCurrency.get();
    if (!bar) return nullptr;
    switch (goods) {
    case MailGoods::Gold:
        return bar->goldIcon();
    case MailGoods::Wood:
        return bar->woodIcon();
    case MailGoods::Jewel:
        return bar->jewelIcon();
    case MailGoods::Stone:
        return bar->enhanceIcon();
    case MailGoods::None:
        return nullptr;
    }
    return nullptr;
}

// The currency bar is told which icon to pulse by worker type, so the goods are translated here.
eWorkerType pulseOf(MailGoods goods) {
    switch (goods) {
    case MailGoods::Gold:
        return eWorkerType::GoldWorker;
    case MailGoods::Wood:
        return eWorkerType::WoodWorker;
    case MailGoods::Jewel:
        return eWorkerType::JewelWorker;
    case MailGoods::Stone:
        return eWorkerType::Enhance;
    case MailGoods::None:
        return eWorkerType::None;
    }
    return eWorkerType::None;
}

} // namespace

// ---- the mailbox ----

void UIPostPopup::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.field("_postCell", _postCell, wg::FieldKind::Template);
    d.ref("_scroll", _scroll);
    d.ref("_btnNoti", _btnNoti);
    d.ref("_txtAlert", _txtAlert);
    d.ref("_txtNotiDesc", _txtNotiDesc);
    d.ref("_loading", _loading);
    d.action("OnClickNoti", [this] { OnClickNoti(); });
}

void UIPostPopup::awake() {
    UIPopup::awake();
    lobby::rebind(_btnNoti.get(), this, [this] { OnClickNoti(); });
    GameSceneClass::_gUIPostPopup = this;
    const auto& versions = DBLoader::gameVersionDts();
    // An empty version table leaves the version blank in the text instead of reading a row that is
    // not there.
    std::string version = versions.empty() ? std::string{} : versions.front().GameVer;
    lobby::setText(_txtNotiDesc.get(),
                   fmt::format(fmt::runtime(Global::getText("UI_Text_Mail_Version_Update")), version));
}

void UIPostPopup::Init() {
    destroyRows();
    // Active before the request goes out, because a reply makes rows only while the popup is
    // active in the scene.
    object().setActive(true);
    // Back to the top, or the list would open where it was last scrolled to.
    if (wg::RectTransform* content = _scroll ? _scroll->content() : nullptr)
        content->object().setLocalPosition(wg::Vec3{0, 0, 0});
    showLoading(true);
    lobby::setText(_txtAlert.get(), "");
    PostReq();
}

void UIPostPopup::PostReq() {
    if (MGNetwork* network = GameSceneClass::_gNetworkManager.get()) network->Protocol_Message_Get_Req();
}

void UIPostPopup::OnCallBackMessageGet(const MESSAGE_GET& reply) {
    // Kept even when the popup is closed: the reply also serves the badge, and MakeCell can build
    // from it later.
    _msgGet = reply;
    if (object().activeInHierarchy()) MakeCell();
    // The badge takes the server's own count, which may include mails that MakeCell leaves out. An
    // unreadable count becomes -1 and hides the badge.
    if (GameSceneClass::_gLobbyUiRoot) ShowMailBadge(postNumberOf(reply.result.count));
}

void UIPostPopup::OnCallBackMessageReceive() { showLoading(false); }

void UIPostPopup::MakeCell() {
    // Before the first reply there is nothing to build from, and the loading cover stays as it is.
    if (!_msgGet) return;
    destroyRows();
    showLoading(false);
    wg::RectTransform* content = _scroll ? _scroll->content() : nullptr;
    for (const MESSAGE_GET_MSG& mail : _msgGet->result.message) {
        // A date that cannot be read counts as 0, a time long past, so the next line drops the
        // mail as expired.
        std::int64_t expiry = server::wireDate(mail.limit_date).value_or(0);
        if (expiry - Util::GetUnixTime() <= kMinSecondsLeft || !content || _postCell.empty()) continue;
        wg::Object& row = wg::Templates::instantiate(_postCell, &content->object());
        row.setLocalScale({1, 1});
        auto* cell = row.getComponent<UIPostCell>();
        if (!cell) continue;
        cell->MakeCell(mail, expiry);
        _cellList.emplace_back(cell);
    }
    // Goes by the rows made and not by the mails received, so a reply with only expired mails also
    // reads as empty.
    lobby::setText(_txtAlert.get(), _cellList.empty() ? Global::getText("UI_Text_Mail_Empty") : std::string{});
}

void UIPostPopup::destroyRows() {
    for (const auto& weak : _cellList)
        if (UIPostCell* cell = weak.get()) {
            cell->object().setParent(nullptr);
            cell->object().destroy();
        }
    _cellList.clear();
}

bool UIPostPopup::loading() const { return lobby::isShown(_loading.get()); }
void UIPostPopup::showLoading(bool shown) { lobby::setShown(_loading.get(), shown); }

void UIPostPopup::forget(UIPostCell* cell) {
    // Entries whose row no longer exists go too, so the size of the list can serve as the count
    // for the badge.
    std::erase_if(_cellList, [cell](const wg::Weak<UIPostCell>& weak) { return !weak || weak.get() == cell; });
}

void UIPostPopup::ShowMailBadge(std::int32_t count) {
    UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
    if (!bar) return;
    lobby::setShown(bar->_goPostAlert.get(), count > 0);
    // Up to kBadgeDigits the number itself is shown, above it "!". At 0 or less the text is left
    // alone, since the badge is hidden.
    if (count > 0)
        lobby::setText(bar->_txtPostCnt.get(), count > kBadgeDigits ? std::string(kBadgeMany) : std::to_string(count));
}

void UIPostPopup::OnClickNoti() {
    if (UIServerNotiPopup* notice = GameSceneClass::_gUIServerNotiPopup.get()) notice->Init(true);
}

void UIPostPopup::ActItemMove(wg::Object* icon, std::int32_t iid, std::int32_t amount, bool animate) {
    MailGoods goods = goodsOf(iid);
    // A negative amount counts as 0, so a mail cannot take goods away.
    credit(goods, std::max(amount, 0)); // at once: the server's answer is not awaited
    if (animate && icon) flyCopy(*icon, iid);
}

void UIPostPopup::flyCopy(wg::Object& icon, std::int32_t iid) {
    MailGoods goods = goodsOf(iid);
    // The copy is made under the mailbox and not under the row, because OnClickReceive removes the
    // row right after the flight has begun.
    wg::Object& copy = world().createObject("MailFly", &object());
    auto& image = copy.addComponent<wg::Image>();
    if (auto* source = icon.getComponent<wg::Image>()) image.setSprite(source->sprite());
    // The copy passes over the rows and must not catch clicks meant for them.
    image.setRaycastTarget(false);
    if (wg::RectTransform* from = icon.rect(); from && copy.rect()) copy.rect()->setSize(from->size());
    copy.setLocalScale({1, 1});
    copy.setPosition(icon.position());
    wg::Object* target = flyTarget(goods);
    wg::Vec3 to = target ? target->position() : wg::Vec3{0, 0, 0};
    wg::Weak<wg::Object> flying(&copy);
    wg::Sequence seq = wg::Tween::sequence();
    seq.append(wg::Tween::move(copy, wg::Vec2{to.x, to.y}, kFlySeconds));
    // Joined to the move, so the copy shrinks during its flight, after a delay of its own.
    seq.join(wg::Tween::scale(copy, kShrinkScale, kShrinkSeconds).delay(kShrinkDelay));
    // The icon pulses when the copy lands, although the goods were credited before it took off.
    // Both the bar and the copy are looked up again, as either may be gone by then.
    seq.appendCallback(&copy, [flying, goods] {
        if (UIShowCurrency* bar = GameSceneClass::_gUiCurrency.get()) bar->IconScale(pulseOf(goods));
        if (wg::Object* done = flying.get()) done->destroy();
    });
}

// ---- one row ----

void UIPostCell::describe(wg::Describe& d) {
    d.refs("_iconImgs", _iconImgs);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtCnt", _txtCnt);
    d.ref("_txtEndTime", _txtEndTime);
    d.ref("_btnSend", _btnSend);
    d.action("OnClickReceive", [this] { OnClickReceive(); });
}

void UIPostCell::awake() {
    lobby::rebind(_btnSend.get(), this, [this] { OnClickReceive(); });
}

void UIPostCell::MakeCell(const MESSAGE_GET_MSG& mail, std::int64_t expiry) {
    _msg = mail;
    _expiry = expiry;
    // From here on update counts the time down and the row can be taken; a row that was never
    // filled does neither.
    _hasMail = true;
    // The form number is the end of the text key: form "3" reads UI_Mail_Title3 and
    // UI_Mail_Message3.
    lobby::setText(_txtTitle.get(), Global::getText("UI_Mail_Title" + mail.message_form));
    lobby::setText(_txtDesc.get(), Global::getText("UI_Mail_Message" + mail.message_form));
    object().setActive(true);
    // An unreadable quantity comes as -1 and is shown as 0.
    lobby::setText(_txtCnt.get(), Util::GetThousandCommaText(std::max(postNumberOf(mail.qty), 0)));
    lobby::setText(_txtEndTime.get(), Util::GetTimeLeftText(secondsLeft()));
    SettingIcon(postNumberOf(mail.iid));
}

void UIPostCell::SettingIcon(std::int32_t index) {
    // At most one icon is left showing; an index of -1 or past the last icon hides them all.
    for (std::size_t i = 0; i < _iconImgs.size(); ++i)
        lobby::setShown(_iconImgs[i], index >= 0 && static_cast<std::size_t>(index) == i);
}

std::int64_t UIPostCell::secondsLeft() const { return _expiry - Util::GetUnixTime(); }

void UIPostCell::update() {
    if (!_hasMail) return;
    std::int64_t left = secondsLeft();
    lobby::setText(_txtEndTime.get(), Util::GetTimeLeftText(left));
    // Must stay the last step, since CellRemove destroys this row.
    if (left <= 0) CellRemove();
}

void UIPostCell::OnClickReceive() {
    UIPostPopup* mailbox = GameSceneClass::_gUIPostPopup.get();
    // One mail at a time: a click while the loading cover is up is dropped.
    if (!_hasMail || (mailbox && mailbox->loading())) return;
    std::int32_t iid = postNumberOf(_msg.iid), amount = std::max(postNumberOf(_msg.qty), 0);
    std::int32_t full = Util::GetStorageMaxCheck();
    // Only wood and jewels can be refused: a state of 2 stops wood, 1 stops jewels and 3 both,
    // while gold and stones pass.
    bool refused = (iid == kWoodIid && (full & kWoodFullBit)) || (iid == kJewelIid && (full & kJewelFullBit));
    if (refused) {
        if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(Global::getText("Storage_Max"));
        // A refused mail keeps its row and the server is told nothing, so it can be taken once
        // there is room.
        return;
    }
    if (mailbox && iid >= 0 && static_cast<std::size_t>(iid) < _iconImgs.size())
        mailbox->ActItemMove(_iconImgs[static_cast<std::size_t>(iid)], iid, amount, true);
    if (mailbox) mailbox->showLoading(true);
    // Sent before CellRemove, which takes the row and the mail id in it away.
    if (MGNetwork* network = GameSceneClass::_gNetworkManager.get()) network->Protocol_Message_Receive_Req(_msg.mid);
    CellRemove();
}

void UIPostCell::CellRemove() {
    _hasMail = false; // once: a row that is already going takes nothing more
    UIPostPopup* mailbox = GameSceneClass::_gUIPostPopup.get();
    // Forgotten before the badge is set, so this row is no longer counted: of three rows, the
    // badge is given 2.
    if (mailbox) mailbox->forget(this);
    UIPostPopup::ShowMailBadge(mailbox ? static_cast<std::int32_t>(mailbox->cells().size()) : 0);
    object().setParent(nullptr);
    object().destroy();
}
