// Copies a live object with its children and the fields of its components under a parent, the way a
// template is instantiated: references inside the copied tree point at the copy's own parts.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace engine {

// Source objects of a copied tree and their copies.
class CopyMap {
  public:
    SceneObject* CopyOf(const SceneObject* source) const;
    Ref<SceneObject> Remap(const Ref<SceneObject>& ref) const;
    // A reference to a component inside the copied tree becomes the copy's component of that type.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.get();
        if (!target) return {};
        SceneObject* copy = CopyOf(target->object());
        return copy ? Ref<T>(copy->GetComponent<T>()) : ref;
    }

  private:
    friend class ObjectCopy;
    std::unordered_map<const SceneObject*, SceneObject*> copies_;
};

class ObjectCopy {
  public:
    // How one component type is copied: its plain fields, then (once the whole tree exists) its references.
    template <class T>
    static void Register(std::function<void(const T&, T&)> fields,
                         std::function<void(const T&, T&, const CopyMap&)> links = {}) {
        Copier c;
        c.make = [fields](const Component& source, SceneObject& copy) -> Component* {
            T* made = copy.AddComponent<T>();
            if (fields) fields(static_cast<const T&>(source), *made);
            return made;
        };
        if (links)
            c.link = [links](const Component& source, Component& copy, const CopyMap& map) {
                links(static_cast<const T&>(source), static_cast<T&>(copy), map);
            };
        Copiers()[std::type_index(typeid(T))] = std::move(c);
    }

    // The copy, named `name`, under `parent` with the source's local placement and active flag. It is built
    // inactive and switched on at the end, so its components wake with their fields set. Components of a
    // type without a copier are left out, with one warning each.
    static SceneObject* Copy(const SceneObject& source, Transform* parent, std::string name);

  private:
    struct Copier {
        std::function<Component*(const Component&, SceneObject&)> make;
        std::function<void(const Component&, Component&, const CopyMap&)> link;
    };
    static std::unordered_map<std::type_index, Copier>& Copiers();
};

}  // namespace engine
