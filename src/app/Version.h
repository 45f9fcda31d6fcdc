#pragma once
// The game's version, as `--version` and the version check show it.
namespace wg::app {
const char* versionText();
}
