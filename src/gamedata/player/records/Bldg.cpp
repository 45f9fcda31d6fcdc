#include "gamedata/player/records/Bldg.h"

#include "gamedata/tables/DBLoader.h"

void Bldg::CopyData(const BldgDt& row) {
    _bldgIndexName = row.IndexName;
    _bldgNo = row.Index;
    _needTime = row.Time;
    _needGold = row.NeedGold;
    _needWood = row.NeedWood;
    _needJewel = row.NeedJewel;
}

RowRef<BldgDt> Bldg::GetBldgData() const { return DBLoader::GetBldgData(_bldgNo); }
