/*
 * Small painting helpers for the lobby screens that quietly do nothing when their target is
 * absent.
 */
#include "lobby/KitLooks.h"

#include "foundation/GameSceneClass.h"
#include "foundation/MGRes.h"
#include "lobby/UIRootLobby.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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
    // An empty name keeps the present face, so what `kitFace` gives before the library is loaded
    // can be passed straight in.
    if (!button || sprite.empty()) return;
    if (wg::Image* face = button->targetGraphic()) face->setSprite(sprite);
}

std::string kitFace(const std::string MGRes::*sprite) {
    // The caller's member pointer picks which sprite name is read from the library.
    return MGRes::exists() ? MGRes::instance().*sprite : std::string();
}

void refreshBoardColours() {
    UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get();
    if (lobbyRoot && lobbyRoot->object().activeInHierarchy()) lobbyRoot->RefreshBoardTextColor();
}

} // namespace lobby
