#pragma once
// A cut-out skeleton as its file describes it: bones in a tree, slots that hang a sprite on a bone (in drawing
// order, back to front), skins that swap a slot's sprite or colour, and keyed animations with named events. Loaded
// once per file and shared by every figure that uses it.
//
// Units are canvas pixels at game size, y up, the origin between the feet, degrees counter-clockwise. A bone key
// is an offset from the bone's setup pose (rotation and translation added, scale multiplied); a key's ease runs
// from it to the next key. A slot's colour key multiplies the slot's colour. An attachment key names a sprite,
// or null to hide the slot; naming the slot's own setup sprite shows whatever the skin puts there.
#include "engine/core/Ease.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

struct BoneData {
    std::string name;
    int parent = -1; // an index into the bones, always before this one; -1 for the root
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment; // a sprite name; empty: nothing shown
    Color color;
};

struct SkinSlot {
    int slot = 0;
    bool setsAttachment = false, setsColor = false;
    std::string attachment; // empty: hides the slot
    Color color;
};

struct SkinData {
    std::string name;
    std::vector<SkinSlot> slots;
};

struct CurveKey {
    float t = 0;
    float x = 0, y = 0; // a rotation keeps its degrees in x
    Ease ease = Ease::Linear;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<CurveKey> rotate, translate, scale;
};

struct AttachmentKey {
    float t = 0;
    const std::string* sprite = nullptr; // into the slot's data or `name`; points at an empty text to hide
    std::string name;
};

struct ColorKey {
    float t = 0;
    Color color;
    Ease ease = Ease::Linear;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

struct EventKey {
    float t = 0;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events; // by time; events at one time keep the file's order
};

class SkeletonData {
public:
    // The skeleton of `content/skeletons/<name>.json`, read the first time it is asked for; fails on a missing or
    // broken file, naming it.
    static const SkeletonData& get(const std::string& name);
    // Parses a skeleton from text and keeps it under `name` (tests, tools).
    static const SkeletonData& add(const std::string& name, const std::string& jsonText);
    // Empty when the skeleton loads, else what is wrong with it (for content checks).
    static std::string check(const std::string& name);
    static void setFolder(const std::filesystem::path& folder); // default: the content's skeletons folder
    static void clearCache();

    static std::unique_ptr<SkeletonData> parse(const std::string& jsonText, const std::string& label);

    const std::string& name() const { return _name; }
    const std::vector<BoneData>& bones() const { return _bones; }
    const std::vector<SlotData>& slots() const { return _slots; }
    const std::vector<SkinData>& skins() const { return _skins; }
    const std::vector<AnimationData>& animations() const { return _animations; }

    int findBone(std::string_view name) const; // -1 when none
    int findSlot(std::string_view name) const;
    const SkinData* findSkin(std::string_view name) const;
    const AnimationData* findAnimation(std::string_view name) const;
    // Every sprite that the skeleton can show, for content checks.
    std::vector<std::string> spriteNames() const;

private:
    friend class SkeletonParser;
    std::string _name;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<SkinData> _skins;
    std::vector<AnimationData> _animations;
};

} // namespace wg
