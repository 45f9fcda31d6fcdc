/*
 * Fills the ranking from the game server and keeps the buttons in step with the request. Becoming
 * enabled asks for the world list, and the switch button asks for the other one.
 * MakeCellByRankProtocolType empties the list and locks the buttons; the reply then makes a row
 * for each entry through makeOneCell, and settle unlocks them. Disabling deletes the rows, so
 * nothing of an earlier showing is kept for the next.
 */
#include "services/UIPopupRank.h"

#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"
#include "services/MGNetwork.h"
#include "services/ServerReplies.h"
#include "services/UIProfilePopups.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace {

constexpr const char* kRowName = "Rank_{0}";
constexpr const char* kWaveText = "WAVE {0}";

// The server sends its numbers as text; one that cannot be read counts as 0.
std::int32_t numberOf(const std::string& text) { return server::wireInt(text).value_or(0); }

} // namespace

void UIPopupRank::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.field("_cellClone", _cellClone, wg::FieldKind::Template);
    d.ref("_scrollRt", _scrollRt);
    d.ref("_loadingBarImg", _loadingBarImg);
    d.ref("_btnGetMyRank", _btnGetMyRank);
    d.ref("_btnGetWorldRank", _btnGetWorldRank);
    d.action("OnClickGetMyRank", [this] { OnClickGetMyRank(); });
    d.action("OnClickGetWorldRank", [this] { OnClickGetWorldRank(); });
    d.action("OnClickNickEdit", [this] { OnClickNickEdit(); });
}

void UIPopupRank::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIRankPopup = this;
    // Without a scroll view the content stays unset, and makeOneCell and deleteCell then do
    // nothing.
    if (_scrollRt) _contentsTrm = _scrollRt->content();
}

// Asks for no list itself: onEnable does that when the popup becomes active.
void UIPopupRank::Init() { object().setActive(true); }

void UIPopupRank::onEnable() {
    UIPopup::onEnable();
    // The first enabling is the making, which hides the popup at once: nothing is asked then.
    if (!_made) {
        _made = true;
        return;
    }
    _bNowLoading = false;
    lobby::setShown(_btnGetWorldRank ? &_btnGetWorldRank->object() : nullptr, false);
    lobby::setShown(_btnGetMyRank ? &_btnGetMyRank->object() : nullptr, true);
    MakeCellByRankProtocolType(eRankType::World);
}

void UIPopupRank::onDisable() {
    UIPopup::onDisable();
    deleteCell();
}

void UIPopupRank::MakeCellByRankProtocolType(eRankType type) {
    // The old rows go before the request, so the loading mark never stands over the other list's
    // rows.
    deleteCell();
    lobby::setShown(_loadingBarImg.get(), true);
    _bNowLoading = true;
    // Locked until settle runs at the end of the reply.
    setButtonsInteractable(false);
    MGNetwork* network = GameSceneClass::_gNetworkManager.get();
    if (!network) return;
    // The popup may be gone when a late reply comes; then the reply does nothing.
    wg::Weak<UIPopupRank> self(this);
    if (type == eRankType::World)
        network->Protocol_rank_get_top_wave_Req([self](const std::vector<RANK_TOP_RANK>& rows) {
            if (UIPopupRank* popup = self.get()) popup->worldListArrived(rows);
        });
    else
        network->Protocol_rank_get_my_wave_Req(
            [self](const RANK_MY_INFO& mine, const std::vector<RANK_RANGE_INFO>& range) {
                if (UIPopupRank* popup = self.get()) popup->myListArrived(mine, range);
            });
}

void UIPopupRank::worldListArrived(const std::vector<RANK_TOP_RANK>& rows) {
    lobby::setShown(_loadingBarImg.get(), false);
    // The place in the reply is the rank: entry 0 becomes index 0, which makeOneCell shows as 1.
    for (std::size_t i = 0; i < rows.size(); ++i)
        makeOneCell(static_cast<std::int32_t>(i), rows[i].zr_uid, rows[i].nickname, rows[i].score,
                    rows[i].lv_enhance_avg);
    settle(eRankType::World);
}

std::vector<std::int32_t> UIPopupRank::rangeIndexes(const RANK_MY_INFO& mine,
                                                    const std::vector<RANK_RANGE_INFO>& range) {
    std::int32_t at = 0; // the player's 1-based place in the range, 0 when absent
    // Stops at the first match, and counts places from 1 so that 0 can mean that the player is not
    // in the range.
    for (std::size_t i = 0; i < range.size() && at == 0; ++i)
        if (range[i].zr_uid == mine.zr_uid) at = static_cast<std::int32_t>(i) + 1;
    std::int32_t rank = numberOf(mine.rank);
    std::vector<std::int32_t> indexes;
    // With rank 50 and the player third, at is 3 and the indexes run 47, 48, 49, 50; makeOneCell
    // adds one, so the rows show 48, 49, 50, 51 and the player's own row shows 50. The sum
    // saturates, so an extreme rank from the server cannot overflow.
    for (std::size_t i = 0; i < range.size(); ++i)
        indexes.push_back(wg::saturatingAdd(rank, static_cast<std::int32_t>(i) - at));
    return indexes;
}

// Looks for the id in UserData, the same one makeOneCell highlights by, while rangeIndexes goes by
// the id in the reply. The loop does not stop at a match, which is why the last one wins.
std::size_t UIPopupRank::ownRow(const std::vector<RANK_RANGE_INFO>& range) {
    std::size_t row = 0;
    for (std::size_t i = 0; i < range.size(); ++i)
        if (range[i].zr_uid == UserData::_ZrUId) row = i;
    return row;
}

void UIPopupRank::myListArrived(const RANK_MY_INFO& mine, const std::vector<RANK_RANGE_INFO>& range) {
    lobby::setShown(_loadingBarImg.get(), false);
    std::vector<std::int32_t> indexes = rangeIndexes(mine, range);
    for (std::size_t i = 0; i < range.size(); ++i)
        makeOneCell(indexes[i], range[i].zr_uid, range[i].nickname, range[i].score, range[i].lv_enhance_avg);
    settle(eRankType::My);
    // Row 4 gives 208.4. kRowStep has to match the real height of a row, or the scroll misses by
    // more the further down the player is.
    float y = static_cast<float>(ownRow(range)) * kRowStep;
    wg::Weak<wg::RectTransform> content = _contentsTrm;
    // The move waits for the delay, and the content may be gone by then, so it is held weakly and
    // looked up again.
    wg::Tween::call(kScrollDelay, this, [content, y] {
        if (wg::RectTransform* rect = content.get()) wg::Tween::moveLocalY(rect->object(), y, kScrollSeconds);
    });
}

// The button shown offers the other list.
void UIPopupRank::settle(eRankType shown) {
    // Called after the rows are made, so the buttons do not come back while the list is still
    // being filled.
    bool world = shown == eRankType::World;
    lobby::setShown(_btnGetWorldRank ? &_btnGetWorldRank->object() : nullptr, !world);
    lobby::setShown(_btnGetMyRank ? &_btnGetMyRank->object() : nullptr, world);
    setButtonsInteractable(true);
    _bNowLoading = false;
}

void UIPopupRank::setButtonsInteractable(bool interactable) {
    for (wg::Button* button : {_btnGetMyRank.get(), _btnGetWorldRank.get()})
        if (button) button->setInteractable(interactable);
}

void UIPopupRank::OnClickGetMyRank() {
    // The flag is tested as well as the buttons being locked, so a call that does not come from a
    // button also waits for the reply.
    if (!_bNowLoading) MakeCellByRankProtocolType(eRankType::My);
}

void UIPopupRank::OnClickGetWorldRank() {
    if (!_bNowLoading) MakeCellByRankProtocolType(eRankType::World);
}

void UIPopupRank::OnClickNickEdit() {
    if (_bNowLoading) return;
    UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get();
    wg::Object* editor = lobbyRoot ? lobbyRoot->_nickEditPopupObj.get() : nullptr;
    // An editor that carries its component opens through it, in front; one without it is only made
    // visible.
    if (auto* nickEdit = editor ? editor->getComponent<UIPopupNickEdit>() : nullptr)
        nickEdit->showInFront();
    else
        lobby::setShown(editor, true);
}

void UIPopupRank::makeOneCell(std::int32_t index, const std::string& zrUid, const std::string& nickname,
                              const std::string& wave, const std::string& /*enhancement: carried, not shown*/) {
    wg::RectTransform* content = _contentsTrm.get();
    // Without a content or a template no row is made, and the list just stays empty.
    if (!content || _cellClone.empty()) return;
    wg::Object& row = wg::Templates::instantiate(_cellClone, &content->object());
    row.setActive(true);
    row.setName(fmt::format(fmt::runtime(kRowName), index));
    row.setLocalScale({1, 1});
    auto* cell = row.getComponent<UIRankCell>();
    if (!cell) return;
    // The index counts from 0 and the rank shown from 1. The addition saturates, so the largest
    // index stays where it is instead of overflowing. The last argument is not shown by the row.
    cell->MakeCell(wg::saturatingAdd(index, 1), nickname, numberOf(wave), 0);
    // Comes after MakeCell, which hides the arrow; the other way round the player's row would lose
    // it.
    if (zrUid == UserData::_ZrUId) cell->SelectCell();
}

// The rows are everything in the content; the row template is not kept there.
void UIPopupRank::deleteCell() {
    wg::RectTransform* content = _contentsTrm.get();
    if (!content) return;
    // The rows are gathered first, because detaching one changes the list of children that is
    // being walked.
    std::vector<wg::Object*> rows;
    for (const auto& child : content->object().children()) rows.push_back(child.get());
    for (wg::Object* row : rows) {
        // Detached as well as destroyed, so the content is already empty when new rows are put in.
        row->setParent(nullptr);
        row->destroy();
    }
}

// ---- one row ----

void UIRankCell::describe(wg::Describe& d) {
    d.ref("_txtRank", _txtRank);
    d.ref("_txtNick", _txtNick);
    d.ref("_txtWave", _txtWave);
    d.ref("_goArrowIcon", _goArrowIcon);
}

void UIRankCell::MakeCell(std::int32_t rank, const std::string& nickname, std::int32_t wave, std::int32_t) {
    lobby::setText(_txtRank.get(), std::to_string(rank));
    // A nickname is the player's own words: the label shows it as written, tags and braces included.
    lobby::setText(_txtNick.get(), nickname);
    lobby::setText(_txtWave.get(), fmt::format(fmt::runtime(kWaveText), wave));
    // A row starts without the arrow; SelectCell brings it back for the player's own.
    lobby::setShown(_goArrowIcon.get(), false);
}

void UIRankCell::SelectCell() {
    lobby::setShown(_goArrowIcon.get(), true);
    for (wg::Text* text : {_txtRank.get(), _txtNick.get(), _txtWave.get()})
        if (text) text->setColor(kSelectColor);
}
