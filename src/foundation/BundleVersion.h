#pragma once
// The app's package identifier and version text, read by the version check and the consent step.
#include <string_view>

class BundleVersion {
public:
    BundleVersion() = delete;
    static constexpr std::string_view bundleid = "com.orlenfix.game.td";
    static constexpr std::string_view bundleversion = "1.1.0";
};
