// The army records carried between scenes, per faction data ID (0 the player's army, 1 the computer's):
// what each side brings into the next battle, and who survived the last one. Not persisted.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/DataUnit.h"

namespace norvane {

class Data {
  public:
    using Records = std::vector<DataUnit>;
    // A null entry is a filler before a higher ID.
    using RecordLists = std::vector<std::shared_ptr<Records>>;

    static inline RecordLists factionLoadList;
    static inline RecordLists factionEndList;

    // Drops records without a template from the list itself, then stores it at ID.
    static void SetLoadData(int ID, std::shared_ptr<Records> list);
    // Null outside the list or for a filler entry.
    static std::shared_ptr<Records> GetLoadData(int ID);
    static void ClearLoadData() { factionLoadList.clear(); }
    static void SetEndData(int ID, std::shared_ptr<Records> list);
    static std::shared_ptr<Records> GetEndData(int ID);
    static void ClearEndData() { factionEndList.clear(); }
    static bool EndDataExist() { return !factionEndList.empty(); }

  private:
    static void Place(RecordLists& lists, int ID, std::shared_ptr<Records> list);
    static std::shared_ptr<Records> At(const RecordLists& lists, int ID);
};

}  // namespace norvane
