#pragma once
// Fills labels of a template from text ids: each time its object is shown, or once when it is made. The labels
// keep their words until they are filled again, also across a change of language. `UISetText` is an inert
// component that templates may carry: it changes no text.
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

// When a TextLocalizeChanger fills its labels.
enum class eTextLocal : std::int32_t { OnEnable = 0, OnCreate = 1 };

class TextLocalizeChanger final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    // Label i gets the text of id i; nothing when either list is empty.
    void Localize();

    wg::RefList<wg::Text> _localizeText;
    std::vector<std::string> _localizeId;
    eTextLocal _type = eTextLocal::OnEnable;

protected:
    void awake() override;
    void onEnable() override;
};

class UISetText final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    std::string getText(int) const { return {}; }

    std::vector<int> _mainTextID;
    std::vector<int> _subTextID;
    wg::Ref<wg::Text> _myText;
};
