// Base of scene objects and components: a shared life token that references watch.
#pragma once

#include <memory>

namespace engine {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object() : life_(std::make_shared<detail::Life>()) {}
    virtual ~Object() { MarkDestroyed(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment the object is destroyed, even before its memory is released.
    bool IsAlive() const { return alive_; }
    const std::shared_ptr<detail::Life>& LifeToken() const { return life_; }

protected:
    void MarkDestroyed() {
        alive_ = false;
        life_->alive = false;
    }

private:
    // A copy of the token's flag, read by every frame's passes without a trip to the token.
    bool alive_ = true;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
