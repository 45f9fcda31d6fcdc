#pragma once
// The consent step, the first thing the game runs. While the consent record "PPAgree" is unset it looks the
// device's country up with a geo-IP service, records that consent was given and goes on to the version check;
// once the record is set it goes on at once. It carries a consent view (texts, an accept toggle, an OK button)
// that the flow keeps hidden. The lookup never holds the start up: a failure is logged and the step goes on.
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/PersistentManager.h"

#include <string>
#include <vector>

// The part of the geo-IP reply that the step reads.
struct LocationData {
    std::string countryCode;
};

// A consent record of the view's kind; no step fills or reads it.
struct GDPRStatus {
    int id = 0;
    int status = 0;
    std::string text_1;
    std::string text_2;
};

class PopupZandrelGDPR final : public PersistentManager<PopupZandrelGDPR> {
public:
    static constexpr const char* kNextScene = "CheckUpdate";

    static PopupZandrelGDPR& Instance() { return instance(); }
    void describe(wg::Describe& d) override;

    void CheckGDPR(bool firstUser, const std::string& storeMarket, const std::string& appVersion);
    wg::Routine waitGetLocation(bool firstUser, std::string storeMarket, std::string appVersion);
    void OnPressAccept();
    void OnToggleValueChagned(bool isOn);
    void OnPressOK();
    void OnPressOutLinkPP();
    void SetButtonOKInteracable(bool isOn);

    // The lookup's address: path "/json/" and query "fields=49155&key=" with the key; empty without a host.
    static std::string lookupUrl(const std::string& host, const std::string& key);
    // The country code of a reply; empty when the reply has none or is no JSON object.
    static LocationData readLocation(const std::string& replyText);

    std::string ProjectID = "None";
    std::string URLOutLinkForPP;
    std::string CustomFont;
    wg::Ref<wg::Text> TextDesc1, TextDesc2, TextOutLinkPP;
    wg::Ref<wg::Object> ObjView;
    wg::Ref<wg::Toggle> ToggleAccept;
    wg::Ref<wg::Object> ObjButtonOKEnabled, ObjButtonOKDisabled;
    std::vector<std::string> listEUCountryCode = {
        "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "GR", "ES", "FR", "HR", "IT", "CY", "LV", "LT", "LU", "HU",
        "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE", "GB", "IS", "LI", "NO", "CH", "EL", "UK"};
    std::string SavePPKey = "PPAgree";
    LocationData location; // the last lookup's answer

protected:
    void start() override;

private:
    void agreeAndGoOn(bool destroySelf);
    bool _replied = false;
    std::string _replyText;
    std::string _replyError; // empty when the lookup succeeded
};
