// The owner tree, adoption and freeing of heap components, observers.
#include "platform/ui/Component.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/AppHost.h"
#include "platform/ui/FrontEnd.h"

namespace ui {

void ComponentDeleter::operator()(Component* c) const {
    if (!c)
        return;
    c->BeforeDestruction();
    delete c;
}

Component::Component(Component* owner, std::string name) : name_(std::move(name)) {
    if (owner) {
        if (!name_.empty() && owner->FindComponent(name_))
            throw core::Error("Компонент с име " + name_ + " вече съществува");
        owner_ = owner;
        owner->Register(this);
    }
}

Component::~Component() {
    life_.reset();
    DestroyComponents();
    for (Component* c : components_)
        c->owner_ = nullptr;
    components_.clear();
    if (owner_)
        owner_->Unregister(this);
    Host().GetFrontEnd().ComponentDestroyed(this);
}

void Component::SetName(std::string name) {
    if (name == name_)
        return;
    if (owner_ && !name.empty()) {
        Component* other = owner_->FindComponent(name);
        if (other && other != this)
            throw core::Error("Компонент с име " + name + " вече съществува");
    }
    name_ = std::move(name);
    Changed(Property::Name);
}

void Component::SetTag(int tag) {
    if (tag == tag_)
        return;
    tag_ = tag;
    Changed(Property::Tag);
}

std::string Component::ClassName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : raw;
    std::free(demangled);
    auto pos = full.rfind("::");
    return pos == std::string::npos ? full : full.substr(pos + 2);
}

Component* Component::FindComponent(std::string_view name) const {
    if (name.empty())
        return nullptr;
    for (Component* c : components_)
        if (core::SameText(c->name_, name))
            return c;
    return nullptr;
}

bool Component::Owns(const Component* c) const {
    return std::find(adopted_.begin(), adopted_.end(), c) != adopted_.end();
}

void Component::AdoptRaw(Component* c) {
    if (!c)
        return;
    if (c->owner_ != this) {
        ComponentDeleter()(c);
        throw core::Error("Компонентът не е създаден от този собственик");
    }
    adopted_.push_back(c);
}

bool Component::DestroyComponent(Component* c) {
    auto it = std::find(adopted_.begin(), adopted_.end(), c);
    if (it == adopted_.end())
        return false;
    adopted_.erase(it);
    ComponentDeleter()(c);
    return true;
}

void Component::DestroyComponents() {
    while (!adopted_.empty()) {
        Component* c = adopted_.back();
        adopted_.pop_back();
        ComponentDeleter()(c);
    }
}

void Component::Register(Component* c) {
    components_.push_back(c);
}

void Component::Unregister(Component* c) {
    components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
    adopted_.erase(std::remove(adopted_.begin(), adopted_.end(), c), adopted_.end());
}

int Component::AddObserver(Observer observer) {
    int id = nextObserver_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void Component::RemoveObserver(int id) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [id](const auto& o) { return o.first == id; }),
                     observers_.end());
}

void Component::Changed(Property p) {
    if (!observers_.empty()) {
        auto copy = observers_; // an observer may remove itself
        for (auto& o : copy)
            o.second(*this, p);
    }
    Host().GetFrontEnd().PropertyChanged(*this, p);
}

} // namespace ui
