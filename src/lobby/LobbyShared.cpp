#include "lobby/LobbyShared.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "lobby/UIRootLobby.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <variant>

namespace lobby {

void setShown(wg::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

bool isShown(const wg::Object* object) { return object && object->activeSelf(); }

void rebind(wg::Button* button, const wg::Tracked* owner, std::function<void()> fn) {
    if (!button) return;
    button->onClick.clearListeners();
    button->onClick.add(owner, std::move(fn));
}

void rebind(wg::Toggle* toggle, const wg::Tracked* owner, std::function<void(bool)> fn) {
    if (!toggle) return;
    toggle->onValueChanged.clearListeners();
    toggle->onValueChanged.add(owner, [fn = std::move(fn)](const wg::ActionArg& arg) {
        const bool* on = std::get_if<bool>(&arg);
        fn(on ? *on : wg::actionInt(arg) != 0);
    });
}

std::string textWith(const char* textId, std::int64_t number) {
    return wg::formatText(Global::getText(textId), {number});
}

void setText(wg::Text* label, const std::string& text) {
    if (label) label->setText(text);
}

void playSound(const char* clip) {
    if (MGSound::exists()) MGSound::instance().playEff(clip);
}

} // namespace lobby

namespace lobby {

namespace {
constexpr wg::Color kPriceRed = wg::Color::rgb(0xee4a45);
} // namespace

void paintPrice(wg::Text* label, bool affordable) {
    if (!label) return;
    label->setColor(affordable ? wg::Color::white() : kPriceRed);
    label->look().outlineColor = affordable ? wg::TextLook::kInk : wg::Color::white();
}

void setFace(wg::Button* button, const std::string& sprite) {
    if (!button || sprite.empty()) return;
    if (wg::Image* face = button->targetGraphic()) face->setSprite(sprite);
}

std::string kitFace(const std::string MGRes::*sprite) {
    return MGRes::exists() ? MGRes::instance().*sprite : std::string();
}

void refreshBoardColours() {
    UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get();
    if (lobbyRoot && lobbyRoot->object().activeInHierarchy()) lobbyRoot->RefreshBoardTextColor();
}

} // namespace lobby
