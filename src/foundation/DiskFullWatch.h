#pragma once
// When to tell the player that the save cannot be written because the disk is full: once, on the first frame of
// a spell of refused commits, and not again while the spell lasts. The store keeps the refused writes and tries
// them every frame, so a spell ends by itself when there is room again; a later spell is told afresh.
class DiskFullWatch {
public:
    // Whether to tell now, given whether the last commit was refused for want of room.
    bool shouldTell(bool diskFull) {
        bool tell = diskFull && !_told;
        _told = diskFull;
        return tell;
    }

private:
    bool _told = false;
};
