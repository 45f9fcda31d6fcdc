/*
 * Copies words from the global dictionary into the listed labels, pairing labels and ids by index.
 * The chosen type decides whether the creation hook or the enable hook does this, and the Localize
 * action does it on demand under either type.
 */
#include "foundation/TextLocalizeChanger.h"

#include "foundation/Global.h"

#include "engine/core/Check.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

void TextLocalizeChanger::describe(wg::Describe& d) {
    d.refs("_localizeText", _localizeText);
    d.field("_localizeId", _localizeId, wg::FieldKind::TextId);
    d.choice("_type", _type, {"OnEnable", "OnCreate"});
    d.action("Localize", [this] { Localize(); });
}

void TextLocalizeChanger::awake() {
    if (_type == eTextLocal::OnCreate) Localize();
}

void TextLocalizeChanger::onEnable() {
    if (_type == eTextLocal::OnEnable) Localize();
}

void TextLocalizeChanger::Localize() {
    if (_localizeText.size() == 0 || _localizeId.empty()) return;
    // Spare labels are allowed and keep their words: three labels with two ids fill labels 0 and
    // 1.
    WG_CHECK(_localizeText.size() >= _localizeId.size(),
             object().path() + ": TextLocalizeChanger has fewer labels than text ids");
    for (std::size_t i = 0; i < _localizeId.size(); ++i)
        if (wg::Text* label = _localizeText[i]) label->setText(Global::getText(_localizeId[i]));
}

void UISetText::describe(wg::Describe& d) {
    d.field("_mainTextID", _mainTextID);
    d.field("_subTextID", _subTextID);
    d.ref("_myText", _myText);
}
