#pragma once
// The one way the player's progress reaches the preference store: whole numbers and texts by key, whole records
// and collections as one text each (Base64 of a binary object stream), and the format version that wipes a
// store written in another format. Every read has a default, and a value that no longer decodes is set aside
// rather than taken for data: the save is copied once, the key is logged, and the key reads as its default.

#include "gamedata/storage/StoredText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wg {
class PrefStore;
}

class PlayerPrefEx {
public:
    // The format of the stored values; the trailing blank belongs to it.
    static constexpr std::string_view kFormatVersion = "0.0.1 ";
    static constexpr const char* kVersionKey = "_playerPrefEx";
    static inline std::string _playerPrefEx{kFormatVersion};

    // The store to use; none means the application's. A new store starts a new run for the copy aside.
    static void setStore(wg::PrefStore* store);
    static wg::PrefStore& store();

    // Wipes the store when it was written in another format (a first start has no version at all).
    static void init();

    static std::int32_t getInt(const std::string& key);
    static void setInt(const std::string& key, std::int32_t value);
    static std::string getString(const std::string& key);
    static void setString(const std::string& key, const std::string& value);
    // Gold and enhance stones: the shortest decimal text that reads back to the same double.
    static std::optional<double> getDouble(const std::string& key);
    static void setDouble(const std::string& key, double value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    // Commits and syncs to disk; only the full save of the player state calls it.
    static void flush();

    template <wg::nrbf::StoredRecord T> static void setClass(const std::string& key, const T& value) {
        setString(key, wg::nrbf::toStoredText(value));
    }
    template <wg::nrbf::StoredRecord T> static std::optional<T> getClass(const std::string& key) {
        return readStored<T>(key);
    }

    template <class T> static void setList(const std::string& key, const std::vector<T>& list) {
        deleteKey(key);
        setString(key, wg::nrbf::toStoredText(list));
    }
    template <class T> static std::vector<T> getList(const std::string& key) {
        return readStored<std::vector<T>>(key).value_or(std::vector<T>{});
    }

    template <class K, class V> static void setDic(const std::string& key, const wg::OrderedMap<K, V>& dic) {
        setString(key, wg::nrbf::toStoredText(dic));
    }
    template <class K, class V> static wg::OrderedMap<K, V> getDic(const std::string& key) {
        return readStored<wg::OrderedMap<K, V>>(key).value_or(wg::OrderedMap<K, V>{});
    }

    template <wg::nrbf::StoredRoot T> static std::string ObjectToStr(const std::string& key, const T& value) {
        deleteKey(key);
        std::string text = wg::nrbf::toStoredText(value);
        setString(key, text);
        return text;
    }
    template <wg::nrbf::StoredRoot T> static std::optional<T> StrToObject(const std::string& key) {
        return readStored<T>(key);
    }

    // Whether this run has copied the save aside already, and where to.
    static const std::string& savedAsideTo();

private:
    template <class T> static std::optional<T> readStored(const std::string& key) {
        std::string text = getString(key);
        if (text.empty()) return std::nullopt;
        std::string error;
        std::optional<T> value = wg::nrbf::fromStoredText<T>(text, &error);
        if (!value) undecodable(key, error);
        return value;
    }

    // Logs the key (never its value) and copies the save aside, once per run, before anything overwrites it.
    static void undecodable(const std::string& key, const std::string& reason);
};
