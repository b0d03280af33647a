// The player's preferences: typed key/value pairs kept in memory and saved to an SQLite file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <optional>
#include <variant>

struct sqlite3;

namespace engine {

class PrefStore {
  public:
    PrefStore() = default;
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // The store under Paths::UserDataDir(), opened on first use.
    static PrefStore& Default();
    // Saves and closes the default store; the next Default() opens it again. References taken
    // before are no longer valid.
    static void ResetDefault();

    // Opens or creates the file, saving and closing any file open before. A file that is not a
    // valid store is moved aside and a fresh one started. Returns false when no file could be
    // used; the store then works in memory only.
    bool Open(const std::filesystem::path& path);
    // Saves, closes the file and forgets every value.
    void Close();
    bool IsOpen() const;
    std::filesystem::path FilePath() const;

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    using AnyValue = std::variant<int, float, std::string>;
    // The value under the key with its own type, for copying keys whose type the caller does not know.
    std::optional<AnyValue> GetValue(std::string_view key) const;
    void SetValue(std::string_view key, AnyValue value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    // Clears memory at once; the file follows at the next Save.
    void DeleteAll();
    // Writes every change since the last Save in one transaction. False if nothing could be written.
    bool Save();

  private:
    // Lets the maps be searched with a string_view without building a string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Value = std::variant<int, float, std::string>;
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    using Keys = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    using DbPtr = std::unique_ptr<sqlite3, DbCloser>;

    bool OpenLocked(const std::filesystem::path& path);
    bool SaveLocked();
    void CloseLocked();
    void Set(std::string_view key, Value value);
    template <typename T>
    const T* Find(std::string_view key) const;

    mutable std::mutex mutex_;
    std::filesystem::path path_;
    DbPtr db_;
    Values values_;
    Keys dirty_;
    bool clearOnSave_ = false;
};

}  // namespace engine
