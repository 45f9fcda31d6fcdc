// check-content [DIR]: proves the content sound before anyone plays. Every template and scene is built (without
// running it), so that an unknown field, component, path, sprite, clip, skeleton, template or kind stops here with
// the file and the name at fault; the settings must read. Exit 0 when all is well, 1 with one line a fault.
#include "app/Game.h"
#include "battle/WaveRules.h"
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
#include <filesystem>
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

// Whether the thing a field names exists.
wg::Templates::Checker makeChecker(const wg::AudioClips& clips, const std::set<std::string>& textIds) {
    return [&clips, &textIds](wg::FieldKind kind, const std::string& value) -> std::string {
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

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Checks the game's content."};
    std::string dir;
    cli.add_option("DIR", dir, "Content folder (default: the game's)");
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
        wg::Templates::setChecker(makeChecker(clips, textIds));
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
    } catch (const std::exception& e) {
        report(e.what());
    }
    if (faults == 0) std::cout << "content is sound\n";
    return faults == 0 ? 0 : 1;
}
