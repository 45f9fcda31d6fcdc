// check-content [DIR] [--source SRC]: proves the content sound before anyone plays. Every template and scene is
// built (without running it), so that an unknown field, component, path, sprite, clip, skeleton, template or kind
// stops here with the file and the name at fault; the settings must read. Every text, sprite, clip and skeleton
// must be used by something (a template, a table, a skeleton, a sound, the code in SRC), every text that the code
// asks for and every text, sprite, skeleton, skin and clip that a table's row names must exist, and a text's
// placeholders must be the same in both languages. Exit 0 when all is well, 1 with one line a fault.
#include "app/Game.h"
#include "battle/WaveRules.h"
#include "check-content/ContentUse.h"
#include "check-content/TableNames.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Check.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/render/Atlas.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/DataRules.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>

namespace fs = std::filesystem;

namespace {

// A skeleton loads, and every sprite that it can show exists.
std::string checkSkeleton(const std::string& name) {
    std::string error = wg::SkeletonData::check(name);
    if (!error.empty()) return error;
    for (const std::string& sprite : wg::SkeletonData::get(name).spriteNames())
        if (!wg::Atlases::find(sprite)) return "skeleton '" + name + "' shows a missing sprite '" + sprite + "'";
    return "";
}

// Whether the thing a field names exists; every name asked about counts as used.
wg::Templates::Checker makeChecker(const wg::AudioClips& clips, const std::set<std::string>& textIds,
                                   checks::ContentUse& use) {
    return [&clips, &textIds, &use](wg::FieldKind kind, const std::string& value) -> std::string {
        use.addCell(value);
        switch (kind) {
        case wg::FieldKind::Sprite:
            return wg::Atlases::find(value) ? "" : "no sprite named '" + value + "'";
        case wg::FieldKind::Clip:
            return clips.exists(value) ? "" : "no sound clip named '" + value + "'";
        case wg::FieldKind::Skeleton:
            return checkSkeleton(value);
        case wg::FieldKind::Template:
            return wg::Templates::has(value) ? "" : "no template named '" + value + "'";
        case wg::FieldKind::Asset:
            return wg::AnimatorController::check(value);
        case wg::FieldKind::TextId:
            return value.empty() || textIds.contains(value) ? "" : "no text with the id '" + value + "'";
        default:
            return "";
        }
    };
}

using Report = std::function<void(const std::string&)>;

std::vector<std::string> skeletonNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(fs::relative(entry.path(), folder).replace_extension().generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

void reportUnused(const checks::ContentUse& use, const std::string& what, const std::vector<std::string>& names,
                  const Report& report) {
    for (const std::string& name : names)
        if (!use.used(name)) report("no use of the " + what + " '" + name + "'");
}

// Texts in both languages, with the same placeholders; and every id that the code asks for is there.
void checkTexts(const checks::ContentUse& use, const std::set<std::string>& textIds, const Report& report) {
    for (const StringTableDt& row : DBLoader::stringDts())
        if (checks::placeholders(row.Kor) != checks::placeholders(row.Eng))
            report("the text '" + row.id + "' has other placeholders in Korean than in English");
    for (const std::string& id : use.textIdsOfCode())
        if (!textIds.contains(id)) report("the code asks for a missing text '" + id + "'");
}

// A whole path that the code writes in an atlas's folder ("ui/paper") names a sprite, a skeleton or a template.
void checkCodePaths(const checks::ContentUse& use, const std::vector<std::string>& skeletons, const Report& report) {
    std::vector<std::string> folders;
    for (const std::string& sprite : wg::Atlases::names())
        if (std::string folder = sprite.substr(0, sprite.find('/') + 1); folders.empty() || folders.back() != folder)
            folders.push_back(folder);
    auto isPath = [&folders](const std::string& s) {
        // A folder, a pattern or an included header ("town/Wolf.h") is not a path to check.
        if (s.ends_with('/') || s.find_first_of(" {%.") != std::string::npos) return false;
        return std::any_of(folders.begin(), folders.end(), [&s](const std::string& f) { return s.starts_with(f); });
    };
    for (const std::string& s : use.codeStrings())
        if (isPath(s) && !wg::Atlases::find(s) && !wg::Templates::has(s) &&
            !std::binary_search(skeletons.begin(), skeletons.end(), s))
            report("the code names a missing sprite, skeleton or template '" + s + "'");
}

// Whether a "rig:skin" name's skeleton loads and has that skin.
bool wearsSkin(const std::string& name) {
    size_t colon = name.find(':');
    std::string rig = name.substr(0, colon);
    return colon != std::string::npos && checkSkeleton(rig).empty() &&
           wg::SkeletonData::get(rig).findSkin(name.substr(colon + 1)) != nullptr;
}

// Every text, sprite, skeleton, skin and clip that a table's row names exists, in every data set; each counts as a use.
void checkTableNames(const fs::path& data, checks::ContentUse& use, const std::set<std::string>& textIds,
                     const wg::AudioClips& clips, const Report& report) {
    checks::TableNames found = checks::namesInTables(data, checks::shippedNameColumns());
    for (const std::string& fault : found.faults) report(fault);
    for (const checks::TableName& n : found.names) use.addCell(n.name);
    auto exists = [&](checks::NameKind kind, const std::string& name) {
        switch (kind) {
        case checks::NameKind::Text:
            return textIds.contains(name);
        case checks::NameKind::Sprite:
            return wg::Atlases::find(name) != nullptr;
        case checks::NameKind::Skeleton:
            return checkSkeleton(name).empty();
        case checks::NameKind::Clip:
            return clips.exists(name);
        case checks::NameKind::Skin:
            return wearsSkin(name);
        }
        return false;
    };
    for (const std::string& fault : checks::missingNames(found.names, exists)) report(fault);
}

void checkUse(const fs::path& content, const fs::path& source, checks::ContentUse& use,
              const std::set<std::string>& textIds, const wg::AudioClips& clips, const Report& report) {
    use.scanFolder(source, true);
    use.scanFolder(content, false);
    use.scanTables(content / "data");
    checkTableNames(content / "data", use, textIds, clips, report);
    std::vector<std::string> ids(textIds.begin(), textIds.end());
    reportUnused(use, "text", ids, report);
    reportUnused(use, "sprite", wg::Atlases::names(), report);
    reportUnused(use, "sound clip", clips.names(), report);
    std::vector<std::string> skeletons = skeletonNames(content / "skeletons");
    reportUnused(use, "skeleton", skeletons, report);
    checkCodePaths(use, skeletons, report);
    checkTexts(use, textIds, report);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Checks the game's content."};
    std::string dir, sourceDir;
    cli.add_option("DIR", dir, "Content folder (default: the game's)");
    cli.add_option("--source", sourceDir, "The game's code, for what it names (default: src beside the content)");
    CLI11_PARSE(cli, argc, argv);
    int faults = 0;
    auto report = [&](const std::string& message) {
        std::cout << message << "\n";
        ++faults;
    };
    try {
        fs::path content = dir.empty() ? wg::paths::contentFolder() : fs::path(dir);
        fs::path baked = wg::paths::bakedFolder();
        wg::Settings::load(content / "settings.json");
        wg::Atlases::loadIndex(baked);
        wg::AudioClips clips(baked);
        wg::registerEngineComponents();
        game::registerGameComponents();
        wg::Templates::loadFolder(content / "templates");
        wg::SkeletonData::setFolder(content / "skeletons");
        // The tables first: the texts that templates name by id are rows of the string table.
        DBLoader::Init();
        DBLoader::Load("main", content / "data");
        DBLoader::Load("relic", content / "data");
        std::set<std::string> textIds;
        for (const StringTableDt& row : DBLoader::stringDts()) textIds.insert(row.id);
        checks::ContentUse use;
        wg::Templates::setChecker(makeChecker(clips, textIds, use));
        wg::World world;
        for (const std::string& name : wg::Templates::names()) {
            try {
                wg::Templates::check(world, name);
            } catch (const wg::EngineError& e) {
                report(e.what());
            }
        }
        world.frame(0);
        // The balance data: every early wave must have monsters to fight.
        if (std::string fault = WaveRules::checkWaves(); !fault.empty()) report(fault);
        // The tables' own promises (unique ids and indexes, texts in both languages, a sane tuning row): a row that
        // breaks one stops here, not in a test or in play.
        for (const std::string& fault : checkShippedData()) report(fault);
        fs::path source =
            sourceDir.empty() ? (fs::absolute(content) / ".." / "src").lexically_normal() : fs::path(sourceDir);
        if (fs::is_directory(source))
            checkUse(content, source, use, textIds, clips, report);
        else
            report("no code folder at " + source.string() + " to find what the code names");
    } catch (const std::exception& e) {
        report(e.what());
    }
    if (faults == 0) std::cout << "content is sound\n";
    return faults == 0 ? 0 : 1;
}
