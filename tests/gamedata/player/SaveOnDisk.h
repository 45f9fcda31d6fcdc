#pragma once
// A test's own save: a fresh folder and the store that the game's preferences write to. reopen() ends the frame
// as the game does (its writes land together in one commit) and reads the save afresh from the disk, so a test
// sees what a later start would find.
#include "gamedata/player/PlayerPrefEx.h"

#include "engine/TempFolder.h"
#include "engine/storage/PrefStore.h"

#include <memory>

namespace wg::test {

class SaveOnDisk {
public:
    SaveOnDisk() { reopen(); }
    ~SaveOnDisk() { PlayerPrefEx::setStore(nullptr); }
    SaveOnDisk(const SaveOnDisk&) = delete;
    SaveOnDisk& operator=(const SaveOnDisk&) = delete;

    void reopen() {
        if (store) store->commitFrame();
        PlayerPrefEx::setStore(nullptr);
        store.reset();
        store = std::make_unique<PrefStore>(folder.path());
        PlayerPrefEx::setStore(store.get());
    }

    TempFolder folder;
    std::unique_ptr<PrefStore> store;
};

} // namespace wg::test
