/*
 * Turns skeleton JSON into SkeletonData and keeps the results in one cache by name. get looks
 * there first, otherwise reads the file and passes its text to add, which parses it and stores it.
 * The parser replaces the names of bones and slots by indices, so it reads bones, then slots, then
 * the skins and animations that refer to them. Callers receive references into the cache, which
 * hold until the entry is replaced or the cache is cleared.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/core/Check.h"
#include "engine/platform/Paths.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace wg {

using json = nlohmann::json;

namespace {

// Its address is what an attachment key that hides its slot points to, since a null pointer
// already has another meaning in resolveAttachments.
const std::string kHidden;

// The cache owns the skeletons. Pointers to a skeleton, its skins or its animations, such as those
// SkeletonComponent keeps, must not be used after add replaces that name or after setFolder or
// clearCache.
struct Cache {
    std::map<std::string, std::unique_ptr<SkeletonData>, std::less<>> loaded;
    std::filesystem::path folder;
};

// Built on first use, so it does not depend on the order in which other static objects are
// initialised.
Cache& cache() {
    static Cache c;
    return c;
}

std::filesystem::path folder() {
    Cache& c = cache();
    // The default is worked out on first need, so a folder given to setFolder earlier takes its
    // place.
    if (c.folder.empty()) c.folder = paths::contentFolder() / "skeletons";
    return c.folder;
}

std::string readFile(const std::filesystem::path& path) {
    // Binary mode leaves the bytes as they are, without translating line ends.
    std::ifstream in(path, std::ios::binary);
    WG_CHECK(in, "no skeleton file " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Reads one file into a SkeletonData; every complaint names the file and the place in it.
class SkeletonParser {
public:
    // Holds `out` by reference and fills it in place, so the data must outlive the parser.
    SkeletonParser(SkeletonData& out, std::string label) : _out(out), _label(std::move(label)) {}

    void run(const json& root) {
        // "meta" is accepted but not read; any other unknown name at this level fails.
        expectKeys(root, {"bones", "slots", "skins", "animations", "meta"}, "");
        for (auto& bone : list(root, "bones")) readBone(bone);
        WG_CHECK(!_out._bones.empty(), _label + ": a skeleton needs at least one bone");
        for (auto& slot : list(root, "slots")) readSlot(slot);
        // The library keeps object members sorted by key, so skins and animations end up in name
        // order and not in file order, and a name occurs once. Bones and slots are lists: they
        // keep their order and need their own check for names used twice.
        if (root.contains("skins"))
            for (auto& [name, skin] : object(root["skins"], "skins").items()) readSkin(name, skin);
        if (root.contains("animations"))
            for (auto& [name, animation] : object(root["animations"], "animations").items())
                readAnimation(name, animation);
        // Has to come last: it stores addresses of strings inside the animations, and those
        // strings would move if a vector grew afterwards.
        resolveAttachments();
    }

private:
    // Builds messages such as "hero: bone 'arm': is named twice"; an empty place leaves the middle
    // part out.
    [[noreturn]] void bad(const std::string& where, const std::string& what) const {
        fail(_label + ": " + (where.empty() ? "" : where + ": ") + what);
    }
    // Refuses fields it does not know, so that a misspelt "rotaton" is reported instead of being
    // read as a missing rotation.
    void expectKeys(const json& j, std::initializer_list<const char*> keys, const std::string& where) const {
        if (!j.is_object()) bad(where, "wants an object");
        std::set<std::string_view> allowed(keys.begin(), keys.end());
        for (auto& [key, value] : j.items())
            if (!allowed.count(key)) bad(where, "unknown field '" + key + "'");
    }
    const json& list(const json& j, const char* key) const {
        // Static because a reference to it is returned. A missing list counts as empty, but an
        // explicit null fails, unlike in number and text.
        static const json empty = json::array();
        if (!j.contains(key)) return empty;
        if (!j[key].is_array()) bad(key, "wants a list");
        return j[key];
    }
    const json& object(const json& j, const std::string& where) const {
        if (!j.is_object()) bad(where, "wants an object");
        return j;
    }
    float number(const json& j, const char* key, float fallback, const std::string& where) const {
        // Null means the same as a missing field; a number written as text fails.
        if (!j.contains(key) || j[key].is_null()) return fallback;
        if (!j[key].is_number()) bad(where, std::string("'") + key + "' wants a number");
        return j[key].get<float>();
    }
    std::string text(const json& j, const char* key, const std::string& where, bool required = false) const {
        // A required field may not be null either, though an empty text passes.
        if (!j.contains(key) || j[key].is_null()) {
            if (required) bad(where, std::string("needs '") + key + "'");
            return {};
        }
        if (!j[key].is_string()) bad(where, std::string("'") + key + "' wants a text");
        return j[key].get<std::string>();
    }
    Color color(const json& j, const std::string& where) const {
        Color c;
        if (!j.is_string() || !parseColor(j.get<std::string>().c_str(), c)) bad(where, "wants a colour like #rrggbb");
        return c;
    }
    Ease easeOf(const json& key, const std::string& where) const {
        // Stays linear when the key names no ease.
        Ease e = Ease::Linear;
        std::string name = text(key, "ease", where);
        if (!name.empty() && !parseEase(name, e)) bad(where, "unknown ease '" + name + "'");
        return e;
    }
    int boneIndex(const std::string& name, const std::string& where) const {
        int i = _out.findBone(name);
        if (i < 0) bad(where, "no bone named '" + name + "'");
        return i;
    }
    int slotIndex(const std::string& name, const std::string& where) const {
        int i = _out.findSlot(name);
        if (i < 0) bad(where, "no slot named '" + name + "'");
        return i;
    }

    void readBone(const json& j) {
        // Until the name is known, the position in the list is the place a complaint can give;
        // afterwards the bone's name takes over.
        std::string where = "bones[" + std::to_string(_out._bones.size()) + "]";
        expectKeys(j, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}, where);
        BoneData bone;
        bone.name = text(j, "name", where, true);
        where = "bone '" + bone.name + "'";
        if (_out.findBone(bone.name) >= 0) bad(where, "is named twice");
        std::string parent = text(j, "parent", where);
        // Only the bones read so far can be found, so a parent's index is below its child's, and a
        // bone that names itself or a later one fails. This also rules out cycles.
        if (!parent.empty()) bone.parent = boneIndex(parent, where); // a parent comes first
        bone.position = {number(j, "x", 0, where), number(j, "y", 0, where)};
        bone.rotation = number(j, "rotation", 0, where);
        // A missing scale is 1, not 0, so a bone that leaves it out keeps its size.
        bone.scale = {number(j, "scaleX", 1, where), number(j, "scaleY", 1, where)};
        _out._bones.push_back(std::move(bone));
    }

    void readSlot(const json& j) {
        std::string where = "slots[" + std::to_string(_out._slots.size()) + "]";
        expectKeys(j, {"name", "bone", "attachment", "color"}, where);
        SlotData slot;
        slot.name = text(j, "name", where, true);
        where = "slot '" + slot.name + "'";
        if (_out.findSlot(slot.name) >= 0) bad(where, "is named twice");
        // The slot keeps the bone's index, which stays right because bones are no longer added
        // once slots are read.
        slot.bone = boneIndex(text(j, "bone", where, true), where);
        slot.attachment = text(j, "attachment", where);
        if (j.contains("color")) slot.color = color(j["color"], where + ": color");
        _out._slots.push_back(std::move(slot));
    }

    void readSkin(const std::string& name, const json& j) {
        std::string where = "skin '" + name + "'";
        SkinData skin{name, {}};
        for (auto& [slotName, entry] : object(j, where).items()) {
            std::string at = where + ": " + slotName;
            // An entry can set the sprite, the colour or both. The two flags tell "set to no
            // sprite" apart from "not mentioned".
            SkinSlot s;
            s.slot = slotIndex(slotName, at);
            // Short form: a bare text is the sprite, and null takes the sprite away. It leaves the
            // colour unset.
            if (entry.is_string() || entry.is_null()) {
                s.setsAttachment = true;
                s.attachment = entry.is_string() ? entry.get<std::string>() : "";
            } else {
                expectKeys(entry, {"attachment", "color"}, at);
                // Asks whether the field is there, not what it holds, so {"attachment": null} also
                // takes the sprite away, while {"color": "#ff0000"} leaves the sprite unset.
                s.setsAttachment = entry.contains("attachment");
                s.attachment = text(entry, "attachment", at);
                s.setsColor = entry.contains("color");
                if (s.setsColor) s.color = color(entry["color"], at + ": color");
            }
            skin.slots.push_back(std::move(s));
        }
        _out._skins.push_back(std::move(skin));
    }

    // `neutral`: what a missing x or y means (0 for a move, 1 for a scale).
    std::vector<CurveKey> curve(const json& keys, bool rotation, float neutral, const std::string& where) const {
        if (!keys.is_array()) bad(where, "wants a list of keys");
        std::vector<CurveKey> out;
        for (auto& key : keys) {
            if (rotation)
                expectKeys(key, {"t", "v", "ease"}, where);
            else
                expectKeys(key, {"t", "x", "y", "ease"}, where);
            // A rotation key uses x for its angle and leaves y at 0; both kinds share CurveKey.
            CurveKey k{number(key, "t", 0, where), 0, 0, easeOf(key, where)};
            if (rotation)
                k.x = number(key, "v", 0, where);
            else
                k = {k.t, number(key, "x", neutral, where), number(key, "y", neutral, where), k.ease};
            // Equal times pass, so two keys at 0.5 are allowed. A missing t reads as 0 and
            // therefore fails after any key with a later time.
            if (!out.empty() && k.t < out.back().t) bad(where, "keys out of time order");
            out.push_back(k);
        }
        return out;
    }

    void readAnimation(const std::string& name, const json& j) {
        std::string where = "animation '" + name + "'";
        expectKeys(j, {"duration", "bones", "slots", "events"}, where);
        AnimationData a;
        a.name = name;
        // Collects the latest key or event time, which becomes the duration if the file gives
        // none. With a last rotation key at 0.8 and an event at 1.2 the animation lasts 1.2
        // seconds.
        float last = 0;
        if (j.contains("bones"))
            for (auto& [boneName, tracks] : object(j["bones"], where + ": bones").items()) {
                std::string at = where + ": " + boneName;
                expectKeys(tracks, {"rotate", "translate", "scale"}, at);
                BoneTimeline t{boneIndex(boneName, at), {}, {}, {}};
                if (tracks.contains("rotate")) t.rotate = curve(tracks["rotate"], true, 0, at + ": rotate");
                if (tracks.contains("translate"))
                    t.translate = curve(tracks["translate"], false, 0, at + ": translate");
                // The neutral value is 1, so a key with just "x": 2 stretches sideways and keeps
                // the height.
                if (tracks.contains("scale")) t.scale = curve(tracks["scale"], false, 1, at + ": scale");
                // curve has checked the time order, so the last key is the latest; an absent or
                // empty track has no last key to ask.
                for (auto* keys : {&t.rotate, &t.translate, &t.scale})
                    if (!keys->empty()) last = std::max(last, keys->back().t);
                a.bones.push_back(std::move(t));
            }
        if (j.contains("slots"))
            for (auto& [slotName, tracks] : object(j["slots"], where + ": slots").items())
                a.slots.push_back(readSlotTimeline(slotName, tracks, where, last));
        for (auto& e : list(j, "events")) {
            expectKeys(e, {"t", "name"}, where + ": events");
            a.events.push_back({number(e, "t", 0, where), text(e, "name", where + ": events", true)});
            last = std::max(last, a.events.back().t);
        }
        // SkeletonComponent::fireEvents stops at the first event that is too late and so relies on
        // this order. The stable sort keeps events of equal time as the file lists them.
        std::stable_sort(a.events.begin(), a.events.end(), [](auto& l, auto& r) { return l.t < r.t; });
        // Must follow all tracks and events, as each may raise `last`. A duration in the file wins
        // even when shorter, and events after it are then not reached during playback.
        a.duration = number(j, "duration", last, where);
        if (a.duration < 0) bad(where, "a negative duration");
        _out._animations.push_back(std::move(a));
    }

    SlotTimeline readSlotTimeline(const std::string& slotName, const json& tracks, const std::string& where,
                                  float& last) const {
        // `last` is shared with readAnimation: the slot's keys raise it there, so they lengthen
        // the animation as bone keys do.
        std::string at = where + ": " + slotName;
        expectKeys(tracks, {"attachment", "color"}, at);
        SlotTimeline t{slotIndex(slotName, at), {}, {}};
        for (auto& key : list(tracks, "attachment")) {
            expectKeys(key, {"t", "v"}, at + ": attachment");
            // The conditional yields a temporary copy, which the const reference keeps alive to
            // the end of the loop body. A key without 'v' counts as null and hides the slot from
            // then on.
            const json& v = key.contains("v") ? key["v"] : json();
            if (!v.is_null() && !v.is_string()) bad(at + ": attachment", "'v' wants a sprite name or null");
            // The sprite pointer stays null until resolveAttachments; the text is stored beside it
            // because the pointer may later refer to it.
            t.attachment.push_back({number(key, "t", 0, at), nullptr, v.is_string() ? v.get<std::string>() : ""});
            last = std::max(last, t.attachment.back().t);
        }
        for (auto& key : list(tracks, "color")) {
            expectKeys(key, {"t", "v", "ease"}, at + ": color");
            // A colour has no neutral value to fall back on, unlike a move or a scale.
            if (!key.contains("v")) bad(at + ": color", "a key needs 'v'");
            t.color.push_back({number(key, "t", 0, at), color(key["v"], at + ": color"), easeOf(key, at)});
            last = std::max(last, t.color.back().t);
        }
        return t;
    }

    // Now that nothing moves any more: an attachment key of the slot's own setup sprite stands for the skinned one.
    void resolveAttachments() {
        // Three outcomes. For a slot whose setup sprite is "hand", a key "hand" gets a null
        // pointer, a key "fist" points to its own name, and a key without a name points to
        // kHidden.
        for (auto& a : _out._animations)
            for (auto& t : a.slots)
                for (auto& key : t.attachment)
                    key.sprite = key.name.empty()                             ? &kHidden
                                 : key.name == _out._slots[t.slot].attachment ? nullptr
                                                                              : &key.name;
    }

    SkeletonData& _out;
    std::string _label;
};

std::unique_ptr<SkeletonData> SkeletonData::parse(const std::string& jsonText, const std::string& label) {
    auto data = std::make_unique<SkeletonData>();
    json root;
    try {
        // The last two arguments ask for exceptions and let the file contain comments.
        root = json::parse(jsonText, nullptr, true, true);
    } catch (const json::exception& e) {
        fail(label + ": not JSON: " + e.what());
    }
    // Caught apart from the syntax errors above, so that text which is valid JSON but trips the
    // library while being read is not reported as "not JSON".
    try {
        SkeletonParser(*data, label).run(root);
    } catch (const json::exception& e) {
        fail(label + ": " + e.what());
    }
    return data;
}

const SkeletonData& SkeletonData::add(const std::string& name, const std::string& jsonText) {
    // Parsed before the cache is touched: if the text is bad, the skeleton already stored under
    // this name stays.
    auto data = parse(jsonText, name);
    data->_name = name;
    auto& slot = cache().loaded[name];
    // Destroys the skeleton held under this name before, along with all that points into it.
    slot = std::move(data);
    return *slot;
}

const SkeletonData& SkeletonData::get(const std::string& name) {
    auto& loaded = cache().loaded;
    // A cached skeleton is returned without looking at the disk, so a changed file is noticed only
    // after the cache is cleared. A failed load stores nothing, and the next call tries again.
    if (auto it = loaded.find(name); it != loaded.end()) return *it->second;
    auto path = folder() / (name + ".json");
    return add(name, readFile(path));
}

// Returns the complaint as text, or an empty text on success. The skeleton stays in the cache, so
// a later get finds it loaded.
std::string SkeletonData::check(const std::string& name) {
    try {
        get(name);
        return {};
    } catch (const std::exception& e) {
        std::string what = e.what();
        // Puts the name in front only when the message lacks it; a missing file's path, for
        // example, already contains it.
        return what.find(name) == std::string::npos ? "skeleton '" + name + "': " + what : what;
    }
}

void SkeletonData::setFolder(const std::filesystem::path& path) {
    cache().folder = path;
    // The same name may mean another file in the new folder, so nothing loaded earlier may answer
    // for it.
    cache().loaded.clear();
}

void SkeletonData::clearCache() { cache().loaded.clear(); }

// The index is the bone's place in the file. readBone calls this while the list is still growing,
// to find parents and repeated names.
int SkeletonData::findBone(std::string_view name) const {
    for (size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(std::string_view name) const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the skeleton's own list, which no longer grows after parsing, so it holds
// as long as the skeleton does.
const SkinData* SkeletonData::findSkin(std::string_view name) const {
    for (auto& skin : _skins)
        if (skin.name == name) return &skin;
    return nullptr;
}

const AnimationData* SkeletonData::findAnimation(std::string_view name) const {
    for (auto& a : _animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Gathers the sprites of the setup, of all skins and of all animations, each name once and sorted.
std::vector<std::string> SkeletonData::spriteNames() const {
    std::set<std::string> names;
    for (auto& slot : _slots) names.insert(slot.attachment);
    for (auto& skin : _skins)
        for (auto& s : skin.slots) names.insert(s.attachment);
    // Takes key.name, because key.sprite is null for a key that names the setup sprite.
    for (auto& a : _animations)
        for (auto& t : a.slots)
            for (auto& key : t.attachment) names.insert(key.name);
    // Slots, skin entries and keys without a sprite have put the empty name in; it is no sprite to
    // load.
    names.erase("");
    return {names.begin(), names.end()};
}

} // namespace wg
