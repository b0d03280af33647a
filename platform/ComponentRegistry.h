// Component types by name, with the fields that scene and template files may set.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace engine {

// A template (reusable object description) named by its resource path, such as "ScenePrefab/HexTile".
struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
};

// What a field setter may ask of the loader: deferred object references and template checks.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Runs after every object of the file exists; returns an error text or "".
    virtual void Defer(std::function<std::string()> resolve) = 0;
    virtual SceneObject* ResolvePath(std::string_view path) = 0;
    virtual bool TemplateExists(std::string_view path) = 0;
};

template <class T>
struct FieldCodec;

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
// "[i]: " before an error of entry i. Built step by step: g++ 12 warns falsely (-Wrestrict) on the chained form.
inline std::string At(std::size_t i, const std::string& err) {
    std::string at = "[";
    at += std::to_string(i);
    at += "]: ";
    return at + err;
}
}  // namespace detail

template <class T>
struct FieldCodec {
    static std::string Read(const nlohmann::json& v, T& out, LoadContext& ctx) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return "expected a boolean";
            out = v.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            if (!v.is_number_integer()) return "expected a whole number";
            out = static_cast<T>(v.get<int>());
        } else if constexpr (std::is_integral_v<T>) {
            if (!v.is_number_integer()) return "expected a whole number";
            out = v.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!v.is_number()) return "expected a number";
            out = v.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return "expected a string";
            out = v.get<std::string>();
        } else if constexpr (std::is_same_v<T, nlohmann::json>) {
            out = v;
        } else if constexpr (std::is_same_v<T, Vector2>) {
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return "expected [x, y]";
            out = Vector2(v[0].get<float>(), v[1].get<float>());
        } else if constexpr (std::is_same_v<T, Vector3>) {
            if (!v.is_array() || v.size() != 3) return "expected [x, y, z]";
            for (auto& e : v)
                if (!e.is_number()) return "expected [x, y, z]";
            out = Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
        } else if constexpr (std::is_same_v<T, Color>) {
            if (v.is_string()) {
                auto c = Color::FromHex(v.get<std::string>());
                if (!c) return "expected a colour";
                out = *c;
            } else {
                if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return "expected [r, g, b, a]";
                for (auto& e : v)
                    if (!e.is_number()) return "expected [r, g, b, a]";
                out = Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                            v.size() == 4 ? v[3].get<float>() : 1.0f);
            }
        } else if constexpr (std::is_same_v<T, TemplateRef>) {
            if (v.is_null()) {
                out = {};
                return "";
            }
            if (!v.is_string()) return "expected a template path";
            if (!ctx.TemplateExists(v.get<std::string>())) return "no template '" + v.get<std::string>() + "'";
            out.path = v.get<std::string>();
        } else if constexpr (detail::IsRef<T>::value) {
            if (v.is_null()) {
                out = {};
                return "";
            }
            if (!v.is_string()) return "expected an object path";
            std::string path = v.get<std::string>();
            T* slot = &out;
            ctx.Defer([slot, path, &ctx]() -> std::string { return Resolve(*slot, path, ctx); });
        } else if constexpr (detail::IsVector<T>::value && detail::IsRef<typename T::value_type>::value) {
            // Resolved as a whole: a later read of the same list (a scene over its template) may change its
            // length, and no pending resolution may point into the storage it replaced.
            if (!v.is_array()) return "expected a list";
            std::vector<std::string> paths(v.size());
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (v[i].is_null()) continue;
                if (!v[i].is_string()) return detail::At(i, "expected an object path");
                paths[i] = v[i].get<std::string>();
            }
            out.assign(v.size(), {});
            T* list = &out;
            ctx.Defer([list, paths, &ctx]() -> std::string {
                list->assign(paths.size(), {});
                for (std::size_t i = 0; i < paths.size(); ++i) {
                    if (paths[i].empty()) continue;
                    std::string err = FieldCodec<typename T::value_type>::Resolve((*list)[i], paths[i], ctx);
                    if (!err.empty()) return detail::At(i, err);
                }
                return "";
            });
        } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
            // Packed bits: each entry is read into a plain bool first.
            if (!v.is_array()) return "expected a list";
            out.assign(v.size(), false);
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_boolean()) return "[" + std::to_string(i) + "]: expected a boolean";
                out[i] = v[i].get<bool>();
            }
        } else if constexpr (detail::IsVector<T>::value) {
            if (!v.is_array()) return "expected a list";
            out.clear();
            out.resize(v.size());
            for (std::size_t i = 0; i < v.size(); ++i) {
                std::string err = FieldCodec<typename T::value_type>::Read(v[i], out[i], ctx);
                if (!err.empty()) return detail::At(i, err);
            }
        } else {
            static_assert(sizeof(T) == 0, "field type not supported in scene files");
        }
        return "";
    }

    // Points a reference at the object (or its component) at `path`.
    static std::string Resolve(T& slot, const std::string& path, LoadContext& ctx)
        requires detail::IsRef<T>::value
    {
        SceneObject* o = ctx.ResolvePath(path);
        if (!o) return "no object at '" + path + "'";
        using Target = std::remove_pointer_t<decltype(slot.get())>;
        if constexpr (std::is_same_v<Target, SceneObject>) {
            slot = o;
        } else {
            Target* c = o->GetComponent<Target>();
            if (!c) return "object '" + path + "' has no such component";
            slot = c;
        }
        return "";
    }
};

// Decodes the argument a bound method is called with (animation events, pointer bindings).
// An absent (null) argument gives the type's default; false when the value has the wrong kind.
template <class A>
bool ReadMethodArgument(const nlohmann::json& v, A& out) {
    if (v.is_null()) {
        out = A{};
        return true;
    }
    if constexpr (std::is_same_v<A, bool>) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
    } else if constexpr (std::is_integral_v<A>) {
        if (!v.is_number_integer()) return false;
        out = v.get<A>();
    } else if constexpr (std::is_floating_point_v<A>) {
        if (!v.is_number()) return false;
        out = v.get<A>();
    } else if constexpr (std::is_same_v<A, std::string>) {
        if (!v.is_string()) return false;
        out = v.get<std::string>();
    } else if constexpr (std::is_same_v<A, std::string_view>) {
        // Views the argument, which outlives the call.
        if (!v.is_string()) return false;
        out = v.get_ref<const std::string&>();
    } else if constexpr (std::is_same_v<A, nlohmann::json>) {
        out = v;
    } else if constexpr (std::is_same_v<A, SceneObject*>) {
        if (!v.is_string()) return false;
        out = SceneObject::Find(v.get<std::string>());
    } else if constexpr (detail::IsRef<A>::value) {
        if (!v.is_string()) return false;
        using Target = std::remove_pointer_t<decltype(out.get())>;
        SceneObject* o = SceneObject::Find(v.get<std::string>());
        if constexpr (std::is_same_v<Target, SceneObject>)
            out = o;
        else
            out = o ? o->GetComponent<Target>() : nullptr;
    } else {
        static_assert(sizeof(A) == 0, "argument type not supported for bound methods");
    }
    return true;
}

class ComponentRegistry {
public:
    using Setter = std::function<std::string(Component&, const nlohmann::json&, LoadContext&)>;
    struct Field {
        std::string name;
        Setter set;
    };
    // A method that data may call by name with one JSON argument (null for none).
    using Invoker = std::function<void(Component&, const nlohmann::json& argument)>;
    struct MethodEntry {
        std::string name;
        Invoker call;
    };
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<std::unique_ptr<Component>()> create;
        std::vector<Field> fields;
        std::vector<MethodEntry> methods;
        const Field* FindField(std::string_view field) const;
        const MethodEntry* FindMethod(std::string_view method) const;
    };

    template <class T>
    class Builder {
    public:
        explicit Builder(Entry& e) : entry_(e) {}
        template <class M>
        Builder& Field(std::string name, M T::*member) {
            entry_.fields.push_back({std::move(name), [member](Component& c, const nlohmann::json& v, LoadContext& ctx) {
                                         return FieldCodec<M>::Read(v, static_cast<T&>(c).*member, ctx);
                                     }});
            return *this;
        }
        // A field read through a custom setter.
        Builder& Custom(std::string name, std::function<std::string(T&, const nlohmann::json&, LoadContext&)> fn) {
            entry_.fields.push_back({std::move(name), [fn](Component& c, const nlohmann::json& v, LoadContext& ctx) {
                                         return fn(static_cast<T&>(c), v, ctx);
                                     }});
            return *this;
        }
        // A method data may call by name: void(), or void(A) with A a number, bool, string, json or object.
        Builder& Method(std::string name, void (T::*method)()) {
            entry_.methods.push_back(
                {std::move(name), [method](Component& c, const nlohmann::json&) { (static_cast<T&>(c).*method)(); }});
            return *this;
        }
        template <class A>
        Builder& Method(std::string name, void (T::*method)(A)) {
            using Arg = std::remove_cvref_t<A>;
            entry_.methods.push_back({name, [method, name](Component& c, const nlohmann::json& v) {
                                          Arg value{};
                                          if (!ReadMethodArgument(v, value)) {
                                              ComponentRegistry::ReportBadArgument(name, v);
                                              return;
                                          }
                                          (static_cast<T&>(c).*method)(value);
                                      }});
            return *this;
        }
        // Takes over the fields and methods of an already registered base type.
        Builder& Inherit(std::string_view baseName) {
            if (const Entry* base = ComponentRegistry::Find(baseName)) {
                entry_.fields.insert(entry_.fields.begin(), base->fields.begin(), base->fields.end());
                entry_.methods.insert(entry_.methods.begin(), base->methods.begin(), base->methods.end());
            }
            return *this;
        }

    private:
        Entry& entry_;
    };

    template <class T>
    static Builder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        Entry& e = Slot(name, typeid(T));
        detail::LearnPhases<T>();
        e.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        return Builder<T>(e);
    }

    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
    static std::string NameOf(const Component& c);
    // Calls the named method on every live component of the object that registered it; returns how many ran.
    static int CallMethod(SceneObject& target, std::string_view method, const nlohmann::json& argument = {});
    static void ReportBadArgument(std::string_view method, const nlohmann::json& argument);

private:
    static Entry& Slot(const std::string& name, std::type_index type);
};

// Registers the engine's own components; safe to call more than once.
void RegisterEngineComponents();

}  // namespace engine
