// How a renderer looks: named colours, floats and textures with offsets; shared as assets, copied per
// renderer.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/ComponentRegistry.h"
#include "platform/Vector2.h"

namespace engine {

class Material {
  public:
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    explicit Material(std::string name = "Default");
    // A copy for one renderer; it has the same properties and its own name.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Unset colours read white, unset floats 0, unset offsets (0, 0) and unset scales (1, 1).
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // Texture names (textures are generated or looked up by the renderer backend).
    std::string GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string texture);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    bool HasProperty(std::string_view property) const;

    Color color() const { return GetColor(kMainColor); }
    void SetColor(const Color& c) { SetColor(kMainColor, c); }
    std::string mainTexture() const { return GetTexture(kMainTexture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(kMainTexture, offset); }

    // {"name", "color", "texture", "textureOffset", "textureScale", "floats": {..}, "colors": {..},
    //  "textures": {..}}; colours as [r, g, b, a] or "#RRGGBB".
    static std::shared_ptr<Material> FromJson(const nlohmann::json& doc, std::string_view fallbackName,
                                              std::string& error);
    // "Materials/HexTile_Default" or "HexTile_Default" -> data/materials/HexTile_Default.json, loaded once:
    // every caller shares the one asset. Null and one log line when missing or malformed.
    static std::shared_ptr<Material> Load(std::string_view path);
    // Forgets the loaded assets (tests, or after assets changed on disk).
    static void ClearCache();

  private:
    template <class V>
    using Table = std::map<std::string, V, std::less<>>;

    std::string name_;
    Table<Color> colors_;
    Table<float> floats_;
    Table<std::string> textures_;
    Table<Vector2> offsets_;
    Table<Vector2> scales_;
};

using MaterialPtr = std::shared_ptr<Material>;

// Scene files name a material by its resource path.
template <>
struct FieldCodec<MaterialPtr> {
    static std::string Read(const nlohmann::json& v, MaterialPtr& out, LoadContext&) {
        if (v.is_null()) {
            out.reset();
            return "";
        }
        if (!v.is_string()) return "expected a material path";
        out = Material::Load(v.get<std::string>());
        return out ? "" : "no material '" + v.get<std::string>() + "'";
    }
};

}  // namespace engine
