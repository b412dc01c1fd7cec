/// A multicast event. It is raised on a copy of its subscriber list, so handlers may subscribe and unsubscribe freely.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/base/handle.h"

/// Names one subscription to one event; 0 names none.
using SubscriptionId = int;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// A handler that stays until it is unsubscribed.
    SubscriptionId Subscribe(Handler handler) { return Add(LifeId(), std::move(handler)); }

    /// A handler that is dropped when `owner` dies, so it may capture the owner's `this`.
    SubscriptionId Subscribe(const Tracked* owner, Handler handler) { return Add(owner->Life(), std::move(handler)); }

    template <class T, class Member>
    requires std::is_member_function_pointer_v<Member> SubscriptionId Subscribe(T* owner, Member member) {
        return Add(owner->Life(), [owner, member](Args... args) { (owner->*member)(args...); });
    }

    void Unsubscribe(SubscriptionId id) {
        std::erase_if(subscribers, [id](const Subscriber& s) { return s.id == id; });
    }

    /// Drops every handler of that owner.
    void Unsubscribe(const Tracked* owner) {
        std::erase_if(subscribers, [owner](const Subscriber& s) { return s.owner == owner->Life(); });
    }

    void Clear() { subscribers.clear(); }

    bool HasSubscribers() const {
        return std::any_of(subscribers.begin(), subscribers.end(), [](const Subscriber& s) { return s.IsLive(); });
    }

    /// Calls the handlers in the order of subscription. A handler may destroy the event.
    void Raise(Args... args) const {
        const std::vector<Subscriber> copy = subscribers;
        for (const Subscriber& subscriber : copy) {
            if (subscriber.IsLive()) subscriber.handler(args...);
        }
    }

private:
    struct Subscriber {
        SubscriptionId id;
        LifeId owner;
        Handler handler;
        bool IsLive() const { return owner.IsNone() || owner.IsAlive(); }
    };

    SubscriptionId Add(LifeId owner, Handler handler) {
        std::erase_if(subscribers, [](const Subscriber& s) { return !s.IsLive(); });
        subscribers.push_back({++lastId, owner, std::move(handler)});
        return lastId;
    }

    std::vector<Subscriber> subscribers;
    SubscriptionId lastId = 0;
};
