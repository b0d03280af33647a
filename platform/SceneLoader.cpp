/*
 * Turns parsed scene and template JSON into detached SceneObjects in two passes. Builder first
 * walks the entries, creating objects, setting their values and queueing references; then Resolve
 * runs the queue, once the whole tree exists, so a reference may point at an object further down
 * the file. BuildScene and BuildTemplate share this path and hand the objects over when both
 * passes succeed; on failure the half-built ones die with the Builder and `out` stays untouched.
 * Instantiate adds the last step for templates: place the root, then let the current scene adopt
 * the objects.
 */
#include "platform/SceneLoader.h"

#include <functional>
#include <utility>

#include "platform/Assets.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace engine {
namespace {

using nlohmann::json;

// State for one build: the objects made so far, the queued references and the key being read. It
// is also the LoadContext passed to the field setters, which is how a setter reaches Defer and
// ResolvePath. Use a new Builder per build, since nothing here is reset.
class Builder : public LoadContext {
public:
    // Owns the objects in creation order, a parent before its children, so the first element of a
    // template build is the template's root. The raw pointers held elsewhere stay valid when this
    // vector grows, because the objects themselves don't move.
    std::vector<std::unique_ptr<SceneObject>> objects;
    // Parentless objects of a scene build, the starting points for paths. Names are compared at
    // resolve time, so a name that a scene entry gives over its template's is the one that counts.
    std::vector<SceneObject*> sceneRoots;

    // Stores the resolver with the current key, so a failure found later still names the field it
    // came from. The base starts null and is filled in by Object if the reference turns out to lie
    // inside a template.
    void Defer(std::function<std::string()> resolve) override {
        deferred_.push_back({std::move(resolve), nullptr, key_});
    }
    // Paths mean two things. With a base set, the path is relative to the template's root and
    // leaves out the root's own name; empty or "." is the root itself. Without one, the first
    // segment names a scene root: "Grid/Cell" looks for a root "Grid", then for "Cell" below it.
    SceneObject* ResolvePath(std::string_view path) override {
        if (resolvingBase_) {
            if (path.empty() || path == ".") return resolvingBase_;
            Transform* t = resolvingBase_->transform().Find(path);
            return t ? &t->object() : nullptr;
        }
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        // Roots may share a name, so a root that lacks the rest of the path doesn't end the
        // search; the next one of that name is tried. A path without a slash gives the first
        // match.
        for (SceneObject* r : sceneRoots) {
            if (r->name() != first) continue;
            if (slash == std::string_view::npos) return r;
            if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->object();
        }
        return nullptr;
    }
    bool TemplateExists(std::string_view path) override { return Assets::Exists("templates/" + std::string(path)); }

    // Must run after the last Object call, when the tree and the bases are final. Stops at the
    // first resolver that returns a message and puts the recorded key in front of it.
    bool Resolve(std::string& error) {
        for (auto& d : deferred_) {
            resolvingBase_ = d.base;
            std::string err = d.resolve();
            resolvingBase_ = nullptr;
            if (!err.empty()) {
                error = d.key + ": " + err;
                return false;
            }
        }
        return true;
    }

    // Builds one object entry (and its children) under `parent`.
    SceneObject* Object(const json& entry, Transform* parent, const std::string& key, std::string& error, int depth) {
        // Depth grows by one per template, not per child level, so deep hierarchies are fine. A
        // template that includes itself, directly or through a child, would recurse forever
        // without this: depth 32 still builds, 33 fails.
        if (depth > 32) {
            error = key + ": templates nest too deep";
            return nullptr;
        }
        if (!entry.is_object()) {
            error = key + ": expected an object";
            return nullptr;
        }
        SceneObject* obj = nullptr;
        if (auto t = entry.find("template"); t != entry.end()) {
            if (!t->is_string()) {
                error = key + ".template: expected a template path";
                return nullptr;
            }
            std::string why;
            const json* doc = Assets::Load("templates/" + t->get<std::string>(), why);
            if (!doc) {
                error = key + ".template: template '" + t->get<std::string>() + "': " + why;
                return nullptr;
            }
            // Entries queued from here on come from this template. An inner template has already
            // stamped its own, so filling just the null bases keeps each reference tied to the
            // innermost template that wrote it.
            const std::size_t mark = deferred_.size();
            obj = Object(*doc, parent, key + ".template(" + t->get<std::string>() + ")", error, depth + 1);
            if (!obj) return nullptr;
            // References inside the template resolve from the template's root.
            for (std::size_t i = mark; i < deferred_.size(); ++i)
                if (!deferred_[i].base) deferred_[i].base = obj;
            // The template's build left key_ at some inner key, so it is put back. Apply then lays
            // this entry's values over the finished template. References queued by it come after
            // the stamping above, so they belong to the file holding this entry and resolve from
            // there.
            key_ = key;
            if (!Apply(entry, obj, key, error, depth, TemplateChildren(obj))) return nullptr;
            return obj;
        } else {
            auto owned = Scene::NewDetached("Object");
            obj = owned.get();
            // Pushed before Apply adds children, which gives the pre-order that callers rely on.
            objects.push_back(std::move(owned));
            if (parent) obj->transform().SetParent(parent, false);
            // A scene entry that uses a template also lands here, through the recursive call for
            // the template's document, so its root is listed once.
            if (!parent && !inTemplate_) sceneRoots.push_back(obj);
        }
        key_ = key;
        if (!Apply(entry, obj, key, error, depth)) return nullptr;
        return obj;
    }

    bool inTemplate_ = false;

private:
    struct Deferred {
        std::function<std::string()> resolve;
        // Root that paths start from, or null for a reference written in the scene file itself.
        SceneObject* base;
        std::string key;
    };
    // A copy taken before the entry is applied, so children the entry adds are not merge targets:
    // two new children of the same name both get created.
    static std::vector<SceneObject*> TemplateChildren(SceneObject* obj) {
        std::vector<SceneObject*> out;
        for (Transform* c : obj->transform().children()) out.push_back(&c->object());
        return out;
    }

    // `merge` lists the children the object got from its template: a child entry of the same name (and no
    // template of its own) is applied to that child instead of adding a second one, so every path stays
    // exact when a scene fills in a template's objects.
    bool Apply(const json& entry, SceneObject* obj, const std::string& key, std::string& error, int depth,
               const std::vector<SceneObject*>& merge = {}) {
        static const char* known[] = {"name", "active", "layer", "tag", "position", "rotation", "scale",
                                      "template", "components", "children"};
        // Checked before any value is set, so a misspelt key is reported instead of being ignored.
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) {
                error = key + "." + it.key() + ": unknown key";
                return false;
            }
        }
        // The codec's Read wants a context, but a position, rotation or scale has no reference to
        // queue, so an inert one serves.
        DummyContext dummy;
        if (auto v = entry.find("name"); v != entry.end()) {
            if (!v->is_string()) return Fail(error, key + ".name", "expected a string");
            obj->SetName(v->get<std::string>());
        }
        if (auto v = entry.find("tag"); v != entry.end()) {
            if (!v->is_string()) return Fail(error, key + ".tag", "expected a string");
            obj->SetTag(v->get<std::string>());
        }
        if (auto v = entry.find("layer"); v != entry.end()) {
            // The type test comes first because get<int> throws on a value that isn't a number. 0
            // and 31 pass; 32, -1 and 3.0 are refused.
            if (!v->is_number_integer() || v->get<int>() < 0 || v->get<int>() > 31)
                return Fail(error, key + ".layer", "expected a layer from 0 to 31");
            obj->SetLayer(v->get<int>());
        }
        if (auto v = entry.find("active"); v != entry.end()) {
            if (!v->is_boolean()) return Fail(error, key + ".active", "expected a boolean");
            // The object is not registered yet, so this changes the flag without running
            // callbacks.
            obj->SetActive(v->get<bool>());
        }
        Vector3 vec;
        if (auto v = entry.find("position"); v != entry.end()) {
            if (auto e = FieldCodec<Vector3>::Read(*v, vec, dummy); !e.empty()) return Fail(error, key + ".position", e);
            obj->transform().SetLocalPosition(vec);
        }
        if (auto v = entry.find("rotation"); v != entry.end()) {
            if (auto e = FieldCodec<Vector3>::Read(*v, vec, dummy); !e.empty()) return Fail(error, key + ".rotation", e);
            obj->transform().SetLocalEulerAngles(vec);
        }
        if (auto v = entry.find("scale"); v != entry.end()) {
            if (auto e = FieldCodec<Vector3>::Read(*v, vec, dummy); !e.empty()) return Fail(error, key + ".scale", e);
            obj->transform().SetLocalScale(vec);
        }
        if (auto comps = entry.find("components"); comps != entry.end()) {
            if (!comps->is_array()) return Fail(error, key + ".components", "expected a list");
            for (std::size_t i = 0; i < comps->size(); ++i)
                if (!ComponentEntry((*comps)[i], obj, key + ".components[" + std::to_string(i) + "]", error))
                    return false;
        }
        if (auto kids = entry.find("children"); kids != entry.end()) {
            if (!kids->is_array()) return Fail(error, key + ".children", "expected a list");
            for (std::size_t i = 0; i < kids->size(); ++i) {
                const json& kid = (*kids)[i];
                const std::string kidKey = key + ".children[" + std::to_string(i) + "]";
                // With a template child "Door", an entry "Door" changes that child and an entry
                // "Lamp" adds a new object. The child's own children are passed on as merge
                // targets, so overrides reach any level.
                if (SceneObject* existing = MergeTarget(kid, merge)) {
                    key_ = kidKey;
                    if (!Apply(kid, existing, kidKey, error, depth, TemplateChildren(existing))) return false;
                    continue;
                }
                if (!Object(kid, &obj->transform(), kidKey, error, depth)) return false;
            }
        }
        return true;
    }

    // Null means "build a new object". Among template children of the same name the first one
    // wins, so later twins can't be reached by name.
    static SceneObject* MergeTarget(const json& kid, const std::vector<SceneObject*>& merge) {
        if (merge.empty() || !kid.is_object() || kid.contains("template")) return nullptr;
        auto name = kid.find("name");
        if (name == kid.end() || !name->is_string()) return nullptr;
        for (SceneObject* o : merge)
            if (o->name() == name->get<std::string>()) return o;
        return nullptr;
    }

    // Finds or creates the component, then sets "enabled" and the fields. As the object is
    // detached, Add runs no Awake; that waits for Adopt, when the fields are filled and the
    // references resolved.
    bool ComponentEntry(const json& c, SceneObject* obj, const std::string& key, std::string& error) {
        if (!c.is_object()) return Fail(error, key, "expected an object");
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) return Fail(error, key + ".type", "missing component type");
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type->get<std::string>());
        if (!entry) return Fail(error, key + ".type", "unknown component '" + type->get<std::string>() + "'");
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
                return Fail(error, key + "." + it.key(), "unknown key");
        // A component a template already has is overridden rather than added twice.
        Component* comp = nullptr;
        // Compares the exact dynamic type, so a derived component doesn't count as its base. It
        // applies without a template too: a second entry of the same type in one list changes the
        // first component.
        for (auto& existing : obj->components())
            if (std::type_index(typeid(*existing)) == entry->type) comp = existing.get();
        if (!comp) comp = obj->Add(entry->create());
        if (auto en = c.find("enabled"); en != c.end()) {
            if (!en->is_boolean()) return Fail(error, key + ".enabled", "expected a boolean");
            comp->SetEnabled(en->get<bool>());
        }
        if (auto fields = c.find("fields"); fields != c.end()) {
            if (!fields->is_object()) return Fail(error, key + ".fields", "expected an object");
            for (auto it = fields->begin(); it != fields->end(); ++it) {
                const auto* field = entry->FindField(it.key());
                std::string fkey = key + ".fields." + it.key();
                if (!field) return Fail(error, fkey, "unknown field of " + entry->name);
                // Set before the setter runs, because Defer copies key_ for its later error
                // message.
                key_ = fkey;
                std::string err = field->set(*comp, it.value(), *this);
                if (!err.empty()) return Fail(error, fkey, err);
            }
        }
        return true;
    }

    // Returns false so a caller can report and leave in one statement.
    static bool Fail(std::string& error, const std::string& key, const std::string& what) {
        error = key + ": " + what;
        return false;
    }

    struct DummyContext : LoadContext {
        void Defer(std::function<std::string()>) override {}
        SceneObject* ResolvePath(std::string_view) override { return nullptr; }
        bool TemplateExists(std::string_view) override { return false; }
    };

    std::vector<Deferred> deferred_;
    // Set by Resolve around each resolver call; null switches ResolvePath to scene roots.
    SceneObject* resolvingBase_ = nullptr;
    std::string key_;
};

}  // namespace

// Errors read like "objects[2].components[0].type: missing component type". "settings" is accepted
// here but not read; SceneManager::LoadNow takes it from the same document.
bool SceneLoader::BuildScene(const json& doc, std::vector<std::unique_ptr<SceneObject>>& out, std::string& error) {
    if (!doc.is_object()) {
        error = "(root): expected an object";
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects" && it.key() != "settings") {
            error = it.key() + ": unknown key";
            return false;
        }
    auto objs = doc.find("objects");
    if (objs == doc.end() || !objs->is_array()) {
        error = "objects: expected a list";
        return false;
    }
    Builder b;
    for (std::size_t i = 0; i < objs->size(); ++i)
        if (!b.Object((*objs)[i], nullptr, "objects[" + std::to_string(i) + "]", error, 0)) return false;
    if (!b.Resolve(error)) return false;
    out = std::move(b.objects);
    return true;
}

bool SceneLoader::BuildTemplate(std::string_view templatePath, std::vector<std::unique_ptr<SceneObject>>& out,
                                std::string& error) {
    Builder b;
    b.inTemplate_ = true;
    // Wrapping the path in an entry sends it through the same code as a template used in a scene,
    // so its references get the template's root as base.
    json entry = {{"template", std::string(templatePath)}};
    SceneObject* root = b.Object(entry, nullptr, "template", error, 0);
    if (!root || !b.Resolve(error)) return false;
    out = std::move(b.objects);
    return true;
}

// Returns null, with a logged error, when there is no scene or the build fails. A position or
// rotation left out keeps what the template gave.
SceneObject* Instantiate(std::string_view templatePath, Transform* parent, std::optional<Vector3> position,
                         std::optional<Quaternion> rotation) {
    Scene* scene = Scene::Current();
    if (!scene) {
        Log::Error("Instantiate called with no scene");
        return nullptr;
    }
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::string error;
    if (!SceneLoader::BuildTemplate(templatePath, objects, error)) {
        Log::Error("Template '" + std::string(templatePath) + "' failed to instantiate: " +
                   Assets::FileOf("templates/" + std::string(templatePath)).string() + ": " + error);
        return nullptr;
    }
    SceneObject* root = objects.front().get();
    // Parent, position and rotation are set while the objects are detached. Adopt has to come
    // last, since it runs Awake and OnEnable and those should see the object in place.
    if (parent) root->transform().SetParent(parent, false);
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    scene->Adopt(std::move(objects));
    return root;
}

}  // namespace engine
