#!/usr/bin/env python3
"""Puts a save that has just reached the lobby at a later point of the game: the given wave (also the best), the
gate at a higher level and the bowmen levelled and enhanced. The records are stored as serialized objects whose
last members are plain little-endian numbers, so they are written in place."""
import base64
import sqlite3
import struct
import sys

save, wave = sys.argv[1], int(sys.argv[2])
db = sqlite3.connect(save)


def patch(key, tail, values, fmt):
    (text,) = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    data = bytearray(base64.b64decode(text))
    end = len(data.rstrip(b"\0"))
    assert data[end - 1] == 0x0B, key + " does not end its record where it should"
    start = end - 1 - tail
    data[start:start + struct.calcsize(fmt)] = struct.pack(fmt, *values)
    db.execute("UPDATE prefs SET value = ? WHERE key = ?", (base64.b64encode(bytes(data)).decode(), key))


# The wave record's members: idx, groupMaxCount, groupAccumNum, groupPtrnType, monSpwanType, monLevel,
# oldReturnStone, _myBestWaveIdx, _bWaveSkip.
patch("_myWaveData", 33, (wave, 2, 0.0, 1, 3, 4, 0, wave, 0), "<iifiiiii?")
# A troop record: lv, enhanceLv, enhanceNeedNum.
patch("_BowManData", 12, (4, 2, 1), "<iii")
db.execute("UPDATE prefs SET value = 6 WHERE key = '_GateLevel'")
db.execute("UPDATE prefs SET value = '100' WHERE key = '_myRealEnhanceStone'")
# A player this far has been through the town's opening tutorial long ago.
db.execute("INSERT OR REPLACE INTO prefs VALUES ('_TownOpen', 2)")
db.commit()
