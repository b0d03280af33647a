/*
 * Passes each read and write on to the engine's default preference store, keeping no copy of the
 * values here. The accessors call Prepare first, then fetch the store anew. Writes become durable
 * through Save, which DeleteAll calls itself.
 */
#include "foundation/SolidPlayerPrefs.h"

#include "platform/PrefStore.h"

namespace norvane {
namespace {

// Asked afresh on every call: the engine may close and reopen its default store.
engine::PrefStore& Store() {
    // Callers should not keep this reference between calls, since a reopened store could leave it
    // pointing at the old one.
    return engine::PrefStore::Default();
}

}  // namespace

// Only the first call sets the flags; later ones return at once. It does not open the store, which
// is why Save can do without it.
void SolidPlayerPrefs::Prepare() {
    if (dataLoaded) return;
    dataLoaded = true;
    fallback = true;
}

void SolidPlayerPrefs::SetInt(std::string_view key, int val) {
    Prepare();
    Store().SetInt(key, val);
}

int SolidPlayerPrefs::GetInt(std::string_view key, int defaultVal) {
    Prepare();
    return Store().GetInt(key, defaultVal);
}

std::optional<engine::PrefStore::AnyValue> SolidPlayerPrefs::GetValue(std::string_view key) {
    Prepare();
    return Store().GetValue(key);
}

void SolidPlayerPrefs::SetValue(std::string_view key, const engine::PrefStore::AnyValue& val) {
    Prepare();
    Store().SetValue(key, val);
}

void SolidPlayerPrefs::SetFloat(std::string_view key, float val) {
    Prepare();
    Store().SetFloat(key, val);
}

float SolidPlayerPrefs::GetFloat(std::string_view key, float defaultVal) {
    Prepare();
    return Store().GetFloat(key, defaultVal);
}

void SolidPlayerPrefs::SetString(std::string_view key, std::string_view val) {
    Prepare();
    Store().SetString(key, val);
}

std::string SolidPlayerPrefs::GetString(std::string_view key, std::string_view defaultVal) {
    Prepare();
    return Store().GetString(key, defaultVal);
}

bool SolidPlayerPrefs::HasKey(std::string_view key) {
    Prepare();
    return Store().HasKey(key);
}

void SolidPlayerPrefs::DeleteKey(std::string_view key) {
    Prepare();
    Store().DeleteKey(key);
}

void SolidPlayerPrefs::DeleteAll() {
    Prepare();
    Store().DeleteAll();
    // Without this commit the deletion would wait for the next save.
    Save();
}

void SolidPlayerPrefs::Save() {
    // The engine logs a failed commit itself; callers have nothing to do about it.
    Store().Save();
}

}  // namespace norvane
