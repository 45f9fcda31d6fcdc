#pragma once
// The battlefield's backdrop and the passage between two matches. It holds the sub-backgrounds by name and shows
// the one a match start names; after each won match it fades the screen to black, takes the decision between the
// result panel and the next automatic wave while the screen is black, and fades back in. The states of that
// passage are the values of `eStageStatus`, each a routine of its own name.
#include "foundation/EnumNames.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <map>
#include <string>

namespace wg {
class Object;
}

enum class eStageStatus : std::int32_t { None = 0, FadeOut = 1, ChangeBg = 2, FadeIn = 3, Done = 4 };
inline constexpr EnumEntry<eStageStatus> kStageStatusNames[] = {{eStageStatus::None, "None"},
                                                                {eStageStatus::FadeOut, "FadeOut"},
                                                                {eStageStatus::ChangeBg, "ChangeBg"},
                                                                {eStageStatus::FadeIn, "FadeIn"},
                                                                {eStageStatus::Done, "Done"}};
constexpr EnumInfo<eStageStatus> enumInfo(eStageStatus) { return {"eStageStatus", kStageStatusNames}; }

class MGBg : public wg::Component {
public:
    // Alpha of the black panel gained or lost per second of game time: each fade takes one second.
    static constexpr float kFadePerSecond = 1;

    // Shows the sub-background of that name and hides every other one (all of them when none has the name).
    void setSubStageBg(const std::string& mapName);
    // Starts the routine named after the current state.
    void NextState();

    eStageStatus _stageStat = eStageStatus::None;
    float _subStageTime = 0;   // kept for the record layout; nothing reads it
    float _prevPos = 0;        // kept for the record layout; nothing reads it
    float _curveTempFloat = 0; // kept for the record layout; nothing reads it
    std::string _sb;
    std::map<std::string, wg::Weak<wg::Object>> _subObjList; // the sub-backgrounds by object name
    wg::Weak<wg::Object> _bgObj;                             // the backdrop made from the template

protected:
    void awake() override;
    void start() override;

    // The state routines, started only by `NextState`.
    virtual wg::Routine None();
    virtual wg::Routine FadeOut();
    virtual wg::Routine ChangeBg();
    virtual wg::Routine FadeIn();
    virtual wg::Routine Done();

private:
    wg::Routine stateRoutine(eStageStatus status);
    static void setBlackAlpha(float alpha);
};
