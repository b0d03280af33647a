/*
 * Keeps two static lists of army records, both indexed by data ID. The setters go through Place
 * and the getters through At, so the two lists share one set of bounds rules.
 */
#include "battle/flow/Data.h"

#include <algorithm>

namespace norvane {

void Data::SetLoadData(int ID, std::shared_ptr<Records> list) {
    if (list)
        list->erase(std::remove_if(list->begin(), list->end(), [](const DataUnit& d) { return d.unit.empty(); }),
                    list->end());
    Place(factionLoadList, ID, std::move(list));
}

std::shared_ptr<Data::Records> Data::GetLoadData(int ID) {
    return At(factionLoadList, ID);
}

void Data::SetEndData(int ID, std::shared_ptr<Records> list) {
    Place(factionEndList, ID, std::move(list));
}

std::shared_ptr<Data::Records> Data::GetEndData(int ID) {
    return At(factionEndList, ID);
}

void Data::Place(RecordLists& lists, int ID, std::shared_ptr<Records> list) {
    if (ID < 0) return;
    const auto at = static_cast<std::size_t>(ID);
    if (at < lists.size()) {
        lists[at] = std::move(list);
        return;
    }
    // Reached only when the ID is at or past the end, so this never shrinks the list. Storing ID 1
    // in an empty list makes a null entry 0, then appends the records.
    lists.resize(at);
    lists.push_back(std::move(list));
}

std::shared_ptr<Data::Records> Data::At(const RecordLists& lists, int ID) {
    if (ID < 0 || static_cast<std::size_t>(ID) >= lists.size()) return nullptr;
    return lists[static_cast<std::size_t>(ID)];
}

}  // namespace norvane
