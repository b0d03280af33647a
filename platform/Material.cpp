/*
 * Parses material JSON into Material objects and stores their properties. Load turns a path into a
 * resource name under materials/, asks one process-wide cache for it, and passes a callback that
 * runs FromJson on the parsed document. Each kind of property has its own map, so one name can
 * hold a colour, a float and a texture at once, and reading an unset name never inserts it. What
 * Load returns is shared, so a setter called on it shows for every holder; a renderer that needs
 * its own values must change a copy.
 */
#include "platform/Material.h"

#include "platform/AssetCache.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace engine {
namespace {
// A function-local static is built on first use, so a Load during static initialisation elsewhere
// still finds a constructed cache.
AssetCache<MaterialPtr>& cache() {
    static AssetCache<MaterialPtr> c;
    return c;
}

// Game code names materials "Materials/X"; the files live in data/materials/.
std::string ResourceOf(std::string_view path) {
    // With or without a prefix the result is the same cache key: "Materials/A", "materials/A" and
    // "A" all give "materials/A".
    for (std::string_view prefix : {"Materials/", "materials/"})
        if (path.rfind(prefix, 0) == 0) {
            path.remove_prefix(prefix.size());
            // One prefix at most is removed; without the break, "Materials/materials/A" would lose
            // both and name another file.
            break;
        }
    return "materials/" + std::string(path);
}

// Returns by value, so callers may pass a temporary as the fallback. The transparent std::less<>
// lets find take the string_view without building a string.
template <class V>
V Get(const std::map<std::string, V, std::less<>>& table, std::string_view key, const V& fallback) {
    auto it = table.find(key);
    return it == table.end() ? fallback : it->second;
}

// Returns an empty string on success and the reason otherwise; out is written only on success.
std::string ReadColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) {
        auto c = Color::FromHex(v.get<std::string>());
        if (!c) return "expected a colour";
        out = *c;
        return "";
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return "expected [r, g, b, a] or \"#RRGGBB\"";
    for (const auto& e : v)
        if (!e.is_number()) return "expected [r, g, b, a] or \"#RRGGBB\"";
    // Three components mean opaque: [1, 0.5, 0] gets alpha 1.
    out = Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                v.size() == 4 ? v[3].get<float>() : 1.0f);
    return "";
}

std::string ReadVector2(const nlohmann::json& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return "expected [x, y]";
    out = Vector2(v[0].get<float>(), v[1].get<float>());
    return "";
}
}  // namespace

Material::Material(std::string name) : name_(std::move(name)) {}

Color Material::GetColor(std::string_view property) const {
    return Get(colors_, property, Color::white);
}
void Material::SetColor(std::string_view property, const Color& color) {
    colors_[std::string(property)] = color;
}
float Material::GetFloat(std::string_view property) const {
    return Get(floats_, property, 0.0f);
}
void Material::SetFloat(std::string_view property, float value) {
    floats_[std::string(property)] = value;
}
std::string Material::GetTexture(std::string_view property) const {
    return Get(textures_, property, std::string());
}
void Material::SetTexture(std::string_view property, std::string texture) {
    textures_[std::string(property)] = std::move(texture);
}
Vector2 Material::GetTextureOffset(std::string_view property) const {
    return Get(offsets_, property, Vector2::zero);
}
void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    offsets_[std::string(property)] = offset;
}
Vector2 Material::GetTextureScale(std::string_view property) const {
    return Get(scales_, property, Vector2::one);
}
void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    scales_[std::string(property)] = scale;
}

bool Material::HasProperty(std::string_view property) const {
    // A name counts once it was set in any table, even to the value an unset property would read.
    return colors_.count(property) || floats_.count(property) || textures_.count(property) ||
           offsets_.count(property) || scales_.count(property);
}

// Stops at the first bad entry, fills error and returns null, dropping the half-filled material;
// on success error is left untouched. Unknown keys are ignored. The single keys are read before
// the tables, so a table entry wins: "color" red with "colors" {"_Color": blue} ends up blue.
MaterialPtr Material::FromJson(const nlohmann::json& doc, std::string_view fallbackName, std::string& error) {
    auto fail = [&](std::string what) -> MaterialPtr {
        error = std::move(what);
        return nullptr;
    };
    if (!doc.is_object()) return fail("expected an object");
    if (doc.contains("name") && !doc["name"].is_string()) return fail("name: expected a string");
    // value() throws when the key holds another type, which is why the string check comes first.
    auto m = std::make_shared<Material>(doc.value("name", std::string(fallbackName)));
    if (doc.contains("color")) {
        Color c;
        if (std::string why = ReadColor(doc["color"], c); !why.empty()) return fail("color: " + why);
        m->SetColor(c);
    }
    if (doc.contains("texture")) {
        if (!doc["texture"].is_string()) return fail("texture: expected a texture name");
        m->SetTexture(kMainTexture, doc["texture"].get<std::string>());
    }
    for (const char* key : {"textureOffset", "textureScale"}) {
        if (!doc.contains(key)) continue;
        Vector2 v;
        if (std::string why = ReadVector2(doc[key], v); !why.empty())
            return fail(std::string(key) + ": " + why);
        if (std::string_view(key) == "textureOffset")
            m->SetTextureOffset(kMainTexture, v);
        else
            m->SetTextureScale(kMainTexture, v);
    }
    // Null means the key is absent, which is fine; a key that is present but holds JSON null still
    // fails the object check below.
    auto table = [&](const char* key) -> const nlohmann::json* {
        if (!doc.contains(key)) return nullptr;
        return &doc[key];
    };
    if (const auto* floats = table("floats")) {
        if (!floats->is_object()) return fail("floats: expected an object");
        for (auto it = floats->begin(); it != floats->end(); ++it) {
            if (!it->is_number()) return fail("floats." + it.key() + ": expected a number");
            m->SetFloat(it.key(), it->get<float>());
        }
    }
    if (const auto* colors = table("colors")) {
        if (!colors->is_object()) return fail("colors: expected an object");
        for (auto it = colors->begin(); it != colors->end(); ++it) {
            Color c;
            if (std::string why = ReadColor(*it, c); !why.empty())
                return fail("colors." + it.key() + ": " + why);
            m->SetColor(it.key(), c);
        }
    }
    if (const auto* textures = table("textures")) {
        if (!textures->is_object()) return fail("textures: expected an object");
        for (auto it = textures->begin(); it != textures->end(); ++it) {
            if (!it->is_string()) return fail("textures." + it.key() + ": expected a texture name");
            m->SetTexture(it.key(), it->get<std::string>());
        }
    }
    return m;
}

MaterialPtr Material::Load(std::string_view path) {
    const std::string resource = ResourceOf(path);
    // The name for a document without one: "materials/ui/Panel" gives "Panel". ResourceOf puts a
    // slash in every result, so the search finds one. The view points into resource, and the
    // callback captures both by reference, so it must run before Load returns.
    const std::string_view fallback = std::string_view(resource).substr(resource.find_last_of('/') + 1);
    return cache().Get(resource, "Material", path, [&](const nlohmann::json& doc, std::string& error) {
        return FromJson(doc, fallback, error);
    });
}

// Materials already handed out live on through their shared_ptr, so after a clear two holders of
// the same path may have different objects.
void Material::ClearCache() {
    cache().Clear();
}

}  // namespace engine
