// The reference service's statistics, kept in SQLite in its data folder through bound statements only.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace norvane::service {

class StatsStore {
  public:
    StatsStore() = default;
    ~StatsStore();
    StatsStore(const StatsStore&) = delete;
    StatsStore& operator=(const StatsStore&) = delete;

    // A file that is not one of ours is set aside under another name (one log line) and a new one started.
    bool Open(const std::filesystem::path& file);
    void Close();

    bool Add(const std::string& name, double value);
    // "new": `only` is "", "lower" or "higher".
    bool Record(const std::string& name, const std::string& user, double value, const std::string& only);
    // "average", "max" or "min" over the players' recorded values; nullopt when there are none.
    std::optional<double> Aggregate(const std::string& f, const std::string& name);
    std::optional<double> Counter(const std::string& name);

  private:
    bool Prepare();
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace norvane::service
