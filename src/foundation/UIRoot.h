#pragma once
// The component of the persistent root canvas, under which every screen, bar and shared popup is placed: it
// registers the canvas, publishes the black fade panel, measures the screen, hands the back key to the popup
// stack and shows the short alerts, among them the one that tells the player the save has no room on the disk.
#include "foundation/DiskFullWatch.h"

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <string>

class UIRoot final : public wg::Component {
public:
    static constexpr float _StandardInch = 6.0f; // a screen at least this wide counts as a tablet
    static constexpr float inchToCm = 2.54f;

    void describe(wg::Describe& d) override;

    // A new alert that rises and fades over 1.3 s of real time; alerts do not queue.
    void ShowSimpleAlert(const std::string& text);
    // The drag threshold that the interface keeps, in pixels of the screen.
    void SetDragThreshold();
    void toggleQuitPopup();

    // Screen width in inches; infinite when the device reports no density.
    static float inchesAcross(float widthPixels, float dotsPerInch);
    static bool isTabletWidth(float inches) { return std::isfinite(inches) && inches >= _StandardInch; }
    // centimetres x dots per inch / 2.54, cut to a whole number.
    static int dragThresholdPixels(float centimetres, float dotsPerInch);

    wg::Ref<wg::Image> _blackPannel; // the full-screen black panel of fades
    wg::Weak<wg::Canvas> _rootCanvas;
    float _inch = 0;
    float dragThresholdCM = 0.5f;
    int dragThresholdPixelsNow = 0;
    wg::Ref<wg::Object> quitPopupObj;
    wg::Ref<wg::Object> netConnectPopupObj;

protected:
    void awake() override;
    void lateUpdate() override;

private:
    static constexpr const char* kDiskFullText = "UI_Save_DiskFull";
    DiskFullWatch _diskFull;
    // The desktop reports no density; a handheld port fills this in.
    static constexpr float kUnknownDensity = 0;
};
