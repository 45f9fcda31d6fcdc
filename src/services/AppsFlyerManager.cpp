/*
 * Writes a log line on generation; tracked events and their parameters are dropped.
 */
#include "services/AppsFlyerManager.h"

#include "engine/core/Log.h"

void AppsFlyerManager::generate() { wg::log().info("AppsFlyerManager is Generated!"); }

void AppsFlyerManager::trackEventLog(const std::string&, const std::map<std::string, std::string>&) {}
