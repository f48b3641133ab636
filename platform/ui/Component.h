// Components: named objects in an owner tree (Name, Owner, Tag, lookup by name), the heap
// components an owner frees with itself, property-change observers, and weak references that
// empty when the component is freed.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/Property.h"

namespace ui {

class Component;

// Frees a component the way its owner does: BeforeDestruction(), then delete.
struct ComponentDeleter {
    void operator()(Component* c) const;
};
template <class T> using Owned = std::unique_ptr<T, ComponentDeleter>;

class Component {
public:
    // Registers the component with its owner under its name (names are unique per owner,
    // compared without regard to case). The owner does not free it unless it is adopted.
    explicit Component(Component* owner = nullptr, std::string name = {});
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name); // throws core::Error on a name the owner already holds
    Component* Owner() const { return owner_; }
    int Tag() const { return tag_; }
    void SetTag(int tag);
    // The class name without namespaces ("TFormGod", "Button").
    std::string ClassName() const;

    // Components registered with this one, in registration order.
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* Components(int i) const { return components_.at(static_cast<size_t>(i)); }
    Component* FindComponent(std::string_view name) const;

    // Heap components that this one frees (with itself, or earlier through DestroyComponent).
    // `c` must have been created with this component as owner.
    template <class T> T& Adopt(Owned<T> c) {
        T& ref = *c;
        AdoptRaw(c.release());
        return ref;
    }
    // Creates T(this, args...) on the heap and adopts it.
    template <class T, class... A> T& Make(A&&... args) {
        return Adopt(Owned<T>(new T(this, std::forward<A>(args)...)));
    }
    bool Owns(const Component* c) const;
    // Frees an adopted component now; other components are left alone (false).
    bool DestroyComponent(Component* c);
    // Frees every adopted component, newest first.
    void DestroyComponents();

    // Called just before an owner (or an Owned pointer) deletes the component, while the whole
    // object is still alive. Forms fire OnDestroy here.
    virtual void BeforeDestruction() {}

    using Observer = std::function<void(Component&, Property)>;
    int AddObserver(Observer observer);
    void RemoveObserver(int id);

    // Expires when the component is destroyed (see Ref).
    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    // Tells observers and the front end that a property changed.
    void Changed(Property p);

private:
    void AdoptRaw(Component* c);
    void Register(Component* c);
    void Unregister(Component* c);

    std::string name_;
    Component* owner_ = nullptr;
    int tag_ = 0;
    std::vector<Component*> components_;
    std::vector<Component*> adopted_;
    std::vector<std::pair<int, Observer>> observers_;
    int nextObserver_ = 1;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// A pointer that becomes null when its component is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* p) : p_(p) {
        if (p)
            life_ = p->LifeToken();
    }
    T* get() const { return life_.expired() ? nullptr : p_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

private:
    T* p_ = nullptr;
    std::weak_ptr<const void> life_;
};

// Creates a component of class T with no owner (T(nullptr, args...)); the caller frees it.
template <class T, class... A> Owned<T> MakeOwned(A&&... args) {
    return Owned<T>(new T(nullptr, std::forward<A>(args)...));
}

} // namespace ui
