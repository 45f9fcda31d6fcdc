/*
 * Returns the version text that the build supplies as WG_VERSION.
 */
#include "app/Version.h"

namespace wg::app {
const char* versionText() { return WG_VERSION; }
} // namespace wg::app
