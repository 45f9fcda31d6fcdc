#pragma once
// The two small popups around the player's nickname: the profile, which shows it and leads to the editor, and
// the editor, which takes a new nickname and keeps it on the device. The server never hears of it.
#include "foundation/UIPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>

class UIPopupNickEdit final : public UIPopup {
public:
    static constexpr const char* kNickNameKey = "_nickName";

    void describe(wg::Describe& d) override;
    void OnClickConfirm();
    // Shows the editor on the root canvas, in front of every screen and popup, until it closes and goes back to
    // the screen that holds it (the popups over a screen are drawn after it, whatever their own canvas says).
    void showInFront();
    void OnCloseFunc() override;
    // Keeps a nickname and shows it wherever it is shown; no check beyond the input's own limits.
    static void storeNickName(const std::string& nickname);

    wg::Ref<wg::InputField> _ifNick;
    wg::Ref<wg::Button> _btnConfirm;
    wg::Ref<wg::Object> _warningTextObj;
    wg::Ref<wg::Object> _loadingObj;

protected:
    void awake() override;
    void onEnable() override;

private:
    wg::Weak<wg::Object> _holder; // where it stood before showInFront, while it stands elsewhere
    bool _lifted = false;
};

class UIPopupMyProfile final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void OnClickChangeNick();

    wg::Ref<wg::Text> _nicknameText;
    wg::Ref<wg::Button> _changeNickBtn;
    // The template's own texts; nothing writes them.
    wg::Ref<wg::Text> _totalEnhLvText, _minionEnhLvText, _heroEnhLvText, _towerEnhLvText;

protected:
    void awake() override;
    void onEnable() override;
};
