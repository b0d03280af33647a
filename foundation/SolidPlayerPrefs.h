// The game's one persistent key-value store: every saved setting, record and flag goes through here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/PrefStore.h"

namespace norvane {

class SolidPlayerPrefs {
  public:
    static void SetInt(std::string_view key, int val);
    static int GetInt(std::string_view key, int defaultVal);
    static void SetFloat(std::string_view key, float val);
    static float GetFloat(std::string_view key, float defaultVal);
    static void SetString(std::string_view key, std::string_view val);
    static std::string GetString(std::string_view key, std::string_view defaultVal);
    static bool HasKey(std::string_view key);
    // A key's value with its own type, nothing when missing; and the write that keeps that type.
    static std::optional<engine::PrefStore::AnyValue> GetValue(std::string_view key);
    static void SetValue(std::string_view key, const engine::PrefStore::AnyValue& val);
    static void DeleteKey(std::string_view key);
    // Durable when it returns.
    static void DeleteAll();
    // Makes every write so far durable; the others become durable at the latest when the game quits.
    static void Save();
    static void Prepare();

  private:
    static inline bool dataLoaded = false;
    static inline bool fallback = false;
};

}  // namespace norvane
