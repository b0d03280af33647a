/*
 * Gives checked access to the numbered texts: reads and writes pass the same range test, and a
 * slot outside it costs a warning, not a crash.
 */
#include "foundation/TextList.h"

#include "platform/Log.h"

namespace norvane {
namespace {

bool InRange(int slot) {
    return slot >= 0 && slot < TextList::kSlots;
}

void WarnOutside(int slot) {
    engine::Log::Warning("Text slot " + std::to_string(slot) + " is outside 0 to " +
                         std::to_string(TextList::kSlots - 1));
}

}  // namespace

const std::string& TextList::operator[](int slot) const {
    // Static because the operator returns a reference, which must outlive the call.
    static const std::string empty;
    if (!InRange(slot)) {
        WarnOutside(slot);
        return empty;
    }
    return slots_[static_cast<std::size_t>(slot)];
}

void TextList::Set(int slot, std::string_view text) {
    if (!InRange(slot)) {
        WarnOutside(slot);
        return;
    }
    slots_[static_cast<std::size_t>(slot)] = std::string(text);
}

}  // namespace norvane
