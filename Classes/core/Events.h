#pragma once

#include "core/NonCopiable.h"
#include "core/SafeList.h"

#include <functional>
#include <memory>
#include <utility>

namespace Events {

/// What a subscription needs to know of its event.
class EventBase : public engine::Trackable, NonCopiable {
public:
    virtual ~EventBase() = default;

    /// False when no handler has this id.
    virtual bool detach(int id) = 0;
};

/// Keeps a handler attached for as long as it lives. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(EventBase* source, int handlerId) : event(source), id(handlerId) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    ~Subscription() { cancel(); }

    Subscription& operator=(Subscription&& other) noexcept {
        cancel();
        event = std::exchange(other.event, {});
        id = other.id;
        return *this;
    }

    void cancel() {
        if (event) event->detach(id);
        event = {};
    }

private:
    engine::Weak<EventBase> event;
    int id = 0;
};

/// One attached callback.
template <class R, class... Args>
struct EventHandler : std::enable_shared_from_this<EventHandler<R, Args...>> {
    std::function<R(Args...)> callback;
    int id = 0;
};

/// The handlers of an event. A handler may attach and detach handlers, itself included, while it is being called.
template <class R, class... Args>
class HandlerList : public EventBase {
public:
    using Callback = std::function<R(Args...)>;

    bool detach(int id) override {
        return handlers.takeIf([id](const Handler* handler) { return handler->id == id; }) != nullptr;
    }

    void notify(Args... args) {
        for (Handler* handler : handlers) {
            const auto keptAlive = handler->shared_from_this();
            handler->callback(args...);
        }
    }

    /// Drops every handler. Ids are never used twice.
    void reset() { handlers.clear(); }

protected:
    int add(std::int64_t order, Callback callback) {
        auto handler = std::make_shared<Handler>();
        handler->callback = std::move(callback);
        handler->id = nextId;
        handlers.insert(order, std::move(handler));
        return nextId++;
    }

    int nextId = 0;

private:
    using Handler = EventHandler<R, Args...>;
    SafeList<std::shared_ptr<Handler>> handlers;
};

/// A multicast event whose handlers run in the order of attaching.
template <class R, class... Args>
class Event : public HandlerList<R, Args...> {
public:
    using Callback = std::function<R(Args...)>;

    int attach(Callback callback) { return this->add(this->nextId, std::move(callback)); }
    Subscription subscribe(Callback callback) { return {this, attach(std::move(callback))}; }
};

/// An event whose handlers run by ascending priority, the newest first among equals. Their results are ignored.
template <class... Args>
class PriorityEvent : public HandlerList<bool, Args...> {
public:
    using Callback = std::function<bool(Args...)>;

    int attach(Callback callback, int priority) {
        constexpr std::int64_t k_idsPerPriority = std::int64_t{1} << 31;
        return this->add(priority * k_idsPerPriority - this->nextId, std::move(callback));
    }
    Subscription subscribe(Callback callback, int priority) { return {this, attach(std::move(callback), priority)}; }
};

}  // namespace Events
