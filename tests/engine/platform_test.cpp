/*
 * Checks how the content, save and baked folders, the language and the device id are derived from
 * environment variables and files, and that SIGTERM and SIGINT turn into a quit request. The
 * environment belongs to the whole process, so tests change it through ScopedEnv, which undoes the
 * change at the end of the scope. Files are made in temporary folders.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Signals.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace wg {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied because setenv may invalidate the
    // pointer from getenv, while the name is kept as a bare pointer and must outlive this object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // Guards unwind in reverse order, so two on the same name in one scope still end at the first
    // value.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "{}";
}

TEST(Paths, FindsTheContentFromAnyFolderBelowIt) {
    TempFolder root;
    touch(root / "content/settings.json");
    fs::create_directories(root / "build/release/deep");
    EXPECT_EQ(paths::findContentAbove(root / "build/release/deep"), root / "content");
    EXPECT_EQ(paths::findContentAbove(root.path()), root / "content");

    TempFolder elsewhere;
    // A folder called content does not count unless settings.json is in it.
    touch(elsewhere / "content/other.json");
    EXPECT_EQ(paths::findContentAbove(elsewhere.path()), std::nullopt);
}

TEST(Paths, EnvironmentOverridesAreCheckedOrTaken) {
    TempFolder root;
    touch(root / "mine/settings.json");
    {
        ScopedEnv content("WG_CONTENT", (root / "mine").c_str());
        EXPECT_EQ(paths::contentFolder(), root / "mine");
    }
    {
        // The folder exists but holds no settings.json, so the override is refused with an error,
        // not passed over in silence.
        ScopedEnv content("WG_CONTENT", root.path().c_str());
        EXPECT_THROW(paths::contentFolder(), PathError);
    }
    // This override is taken as it stands, with no check that the folder exists.
    ScopedEnv baked("WG_BAKED", "/somewhere/baked");
    EXPECT_EQ(paths::bakedFolder(), "/somewhere/baked");
}

TEST(Paths, SaveFolderFollowsTheDataHomeStandard) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(paths::saveFolder(), "/data/wardgate");
        // A folder given by the caller wins over the environment and gets no "wardgate" appended.
        EXPECT_EQ(paths::saveFolder("/chosen"), "/chosen");
    }
    // A relative or empty XDG_DATA_HOME counts as unset, which leads to the default below HOME.
    for (const char* ignored : {"relative/data", ""}) {
        ScopedEnv data("XDG_DATA_HOME", ignored);
        EXPECT_EQ(paths::saveFolder(), "/home/player/.local/share/wardgate") << ignored;
    }
}

TEST(Device, LanguageComesFromTheLocale) {
    struct Case {
        const char *locale, *language;
    };
    // The language is what stands before the first _ or dot, of two letters or three; C, POSIX and
    // an empty locale fall back to English.
    for (const Case& c : {Case{"ko_KR.UTF-8", "ko"}, Case{"en_GB", "en"}, Case{"de", "de"}, Case{"fil_PH.UTF-8", "fil"},
                          Case{"C", "en"}, Case{"C.UTF-8", "en"}, Case{"POSIX", "en"}, Case{"", "en"}})
        EXPECT_EQ(device::languageOf(c.locale), c.language) << c.locale;

    ScopedEnv all("LC_ALL", "ko_KR.UTF-8");
    // Removed so that a value from the machine running the test cannot come between LC_ALL and
    // LANG.
    ScopedEnv messages("LC_MESSAGES", nullptr);
    ScopedEnv lang("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(device::languageFromEnvironment(), "ko");
    // An empty LC_ALL counts as unset, so LANG decides.
    ScopedEnv noAll("LC_ALL", "");
    EXPECT_EQ(device::languageFromEnvironment(), "fr");
}

TEST(Device, IdIsStableBesideTheSaveAndRemadeWhenDamaged) {
    TempFolder save, other;
    const std::string id = device::idIn(save.path());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(device::idIn(save.path()), id);
    EXPECT_NE(device::idIn(other.path()), id);

    // Opening the stream truncates the stored id. The replacement must be written back too, or the
    // next call would give yet another one.
    std::ofstream(save / "device-id") << "scribbled over";
    const std::string remade = device::idIn(save.path());
    EXPECT_NE(remade, id);
    EXPECT_EQ(device::idIn(save.path()), remade);
}

TEST(Device, DescribesADesktopWithoutADisplay) {
    TempFolder save;
    DeviceInfo info = device::read(save.path());
    EXPECT_EQ(info.model, "Desktop");
    EXPECT_EQ(info.os, "Linux");
    EXPECT_EQ(info.id, device::idIn(save.path()));
    EXPECT_EQ(info.screenWidth, 0);
}

TEST(Signals, TermAndIntAskTheLoopToQuit) {
    for (int signal : {SIGTERM, SIGINT}) {
        signals::clearQuitRequest();
        signals::installQuitHandlers();
        EXPECT_FALSE(signals::quitRequested());
        // raise() returns after the handler has run in this thread, so the flag can be checked at
        // once.
        raise(signal);
        EXPECT_TRUE(signals::quitRequested()) << signal;
    }
    signals::clearQuitRequest();
}

} // namespace
} // namespace wg
