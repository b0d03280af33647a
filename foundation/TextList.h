// The numbered list of fixed texts: 1300 slots, each empty until a language table writes it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace norvane {

class TextList {
  public:
    static constexpr int kSlots = 1300;

    // A slot outside the list reads as the empty string, with a warning naming the slot.
    const std::string& operator[](int slot) const;
    // Only the language tables write; a slot outside the list is ignored with a warning.
    void Set(int slot, std::string_view text);
    static constexpr int size() { return kSlots; }

  private:
    std::array<std::string, kSlots> slots_;
};

}  // namespace norvane
