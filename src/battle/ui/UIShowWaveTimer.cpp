/*
 * Each update rewrites the wave label from the player's wave data and sets the slider from the
 * wave manager's timer. The label needs no running game, so enabling the bar can already fill it;
 * the slider waits until a game and its wave manager exist.
 */
#include "battle/ui/UIShowWaveTimer.h"

#include "battle/MGGame.h"
#include "battle/MGWave.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace {
// The index is shown as stored, with nothing added: an idx of 7 reads "WAVE 7".
std::string waveText() { return wg::formatText(UIShowWaveTimer::kWaveForm, {std::int64_t{UserData::_myWaveData.idx}}); }
} // namespace

void UIShowWaveTimer::describe(wg::Describe& d) {
    d.ref("_wavSlider", _wavSlider);
    d.ref("_waveNumText", _waveNumText);
}

void UIShowWaveTimer::onEnable() {
    wg::Text* label = _waveNumText.get();
    if (!label) return;
    label->setText(waveText());
    label->object().setLocalPosition(wg::Vec3{0, kLabelY, label->object().localPosition().z});
}

void UIShowWaveTimer::update() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game) return;
    if (wg::Text* label = _waveNumText.get()) label->setText(waveText());
    MGWave* wave = game->_gWaveManager.get();
    if (!wave) return;
    _curWavInt = static_cast<std::int32_t>(std::floor(wave->remainWaveTime));
    _prevWavInt = _curWavInt;
    // With 3 of 12 seconds left the slider stands at 0.25; a maximum of zero or less gives 0
    // instead of a division by zero.
    if (wg::Slider* slider = _wavSlider.get())
        slider->setValue(wave->remainWaveMaxTime > 0 ? wave->remainWaveTime / wave->remainWaveMaxTime : 0, false);
}
