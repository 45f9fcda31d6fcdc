#pragma once
// Small labels of the match's numbers for testers: the monster level, the kills against the wave's total and the
// stage number (which shows nothing).
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Text.h"

#include <string>

class UIShowMonsterLevel final : public wg::Component {
public:
    static constexpr const char* kForm = "몬스터 레벨 : {0}";
    void describe(wg::Describe& d) override;
    wg::Ref<wg::Text> _MonLevelText;
    std::string _mySb;

protected:
    void update() override;
};

class UIShowRemainMonster final : public wg::Component {
public:
    static constexpr const char* kForm = "몬스터 : {0} / {1}";
    void describe(wg::Describe& d) override;
    wg::Ref<wg::Text> _myRemainMonText;
    std::string _mySb;

protected:
    void update() override;
};

class UIShowStageNumber final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    wg::Ref<wg::Text> _mySubStageText;
    std::string _mySb;
};
