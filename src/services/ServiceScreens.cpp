/*
 * Adds each component class of the services to the engine's type list under a text name, in one
 * call.
 */
#include "services/ServiceScreens.h"

#include "services/DeviceServices.h"
#include "services/UIPopupRank.h"
#include "services/UIPostPopup.h"
#include "services/UIProfilePopups.h"
#include "services/UIServicePopups.h"

#include "engine/scene/ComponentTypes.h"

// Each line pairs a class with its name as text. The two are not linked by the compiler: renaming
// a class leaves the text as it was, and a new component of these screens needs a line of its own.
// The cells are listed beside their popups because they are component types in their own right.
void registerServiceScreenComponents() {
    wg::ComponentTypes::add<UIPostPopup>("UIPostPopup");
    wg::ComponentTypes::add<UIPostCell>("UIPostCell");
    wg::ComponentTypes::add<UIPopupRank>("UIPopupRank");
    wg::ComponentTypes::add<UIRankCell>("UIRankCell");
    wg::ComponentTypes::add<UIPopupMyProfile>("UIPopupMyProfile");
    wg::ComponentTypes::add<UIPopupNickEdit>("UIPopupNickEdit");
    wg::ComponentTypes::add<UIServerNotiPopup>("UIServerNotiPopup");
    wg::ComponentTypes::add<UIPolicyPopup>("UIPolicyPopup");
    wg::ComponentTypes::add<UIPopupNetConnect>("UIPopupNetConnect");
    wg::ComponentTypes::add<UIPopupDevNotiPopup>("UIPopupDevNotiPopup");
    wg::ComponentTypes::add<UIPopupRateUs>("UIPopupRateUs");
    wg::ComponentTypes::add<IRVManager>("IRVManager");
    wg::ComponentTypes::add<VMRPlatformService>("VMRPlatformService");
    wg::ComponentTypes::add<FacebookManager>("FacebookManager");
    wg::ComponentTypes::add<WebviewScript>("WebviewScript");
}
