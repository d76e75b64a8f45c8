#pragma once

#include "platform/Scope.h"

namespace wt {

/// Holds one controller at a time, with a scope of its own. Closing ends that scope at once but destroys the
/// controller only after the dispatch under way, so a controller may close its own slot from any of its handlers, and
/// even from its constructor. The slot closes when its parent scope ends.
template <class Controller> class Slot {
public:
    explicit Slot(Scope& parent) : parent_(parent) {}
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { close(); }

    /// Closes what was open and makes `Kind(scope, arguments...)`.
    template <class Kind = Controller, class... Arguments> Kind& open(Arguments&&... arguments) {
        return static_cast<Kind&>(*openWith(
            [&](Scope& scope) { return std::make_unique<Kind>(scope, std::forward<Arguments>(arguments)...); }));
    }

    /// For controllers made by name: `factory(scope)` gives a `unique_ptr`, which may be null.
    template <class Factory> Controller* openWith(const Factory& factory) {
        close();
        const auto tenant = tenant_ = std::make_shared<Tenant>(parent_);
        lease_ = parent_.onEnd([this] {
            const auto leaving = std::move(tenant_);
            leaving->scope.close();
            leaving->scope.retire(leaving);
        });
        tenant->controller = factory(tenant->scope);
        return tenant->controller.get();
    }

    void close() { lease_.cancel(); }

    explicit operator bool() const { return get() != nullptr; }
    Controller* get() const { return tenant_ ? tenant_->controller.get() : nullptr; }
    Controller* operator->() const { return get(); }

private:
    struct Tenant {
        explicit Tenant(Scope& parent) : scope(parent) {}
        Scope scope;
        std::shared_ptr<Controller> controller;
    };

    Scope& parent_;
    std::shared_ptr<Tenant> tenant_;
    Job lease_;
};

} // namespace wt
