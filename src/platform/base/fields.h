/// A record lists its fields once; that list drives loading, checking, copying of templates and state dumps.
///
///     struct RoundOptions {
///         int totalRounds = 3;
///         bool hasTimer = true;
///         KORDO_FIELDS(totalRounds, hasTimer)
///     };
///
/// The list costs nothing where it is only declared. platform/content/reflection.h puts it to work.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#define KORDO_FIELDS(...)                                 \
    template <class Visitor>                              \
    void ListFields(Visitor& visitor) {                   \
        visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

/// The list of a class whose base has listed fields too.
#define KORDO_FIELDS_WITH_BASE(Base, ...)                 \
    template <class Visitor>                              \
    void ListFields(Visitor& visitor) {                   \
        Base::ListFields(visitor);                        \
        visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

/// The field list of a fight's `State`, which snapshots copy whole: every member of the struct is either listed here,
/// and so seen by the state dump, the hash and the sync test, or named by `KORDO_UNLISTED` with the reason. A member
/// added to neither does not build.
#define KORDO_STATE_FIELDS(...)                                                                           \
    KORDO_FIELDS(__VA_ARGS__)                                                                             \
    void KordoCheckEveryMemberIsNamed() const {                                                           \
        using Self = std::remove_cvref_t<decltype(*this)>;                                                \
        static_assert(KordoFields::MemberCount<Self>() ==                                                 \
                          KordoFields::NameCount(#__VA_ARGS__) + KordoFields::UnlistedCount<Self>(),      \
                      "A member of this state is neither in its field list nor named by KORDO_UNLISTED"); \
    }

/// Members of a `State` that its field list leaves out on purpose, with the reason (a string):
///
///     KORDO_UNLISTED("Subscribers, which belong to whoever subscribed", OnEnter, OnExit)
#define KORDO_UNLISTED(reason, ...)                                                         \
    static constexpr std::size_t kordoUnlistedCount = KordoFields::NameCount(#__VA_ARGS__); \
    static_assert(sizeof(reason) > 1, "Say why these members are left out");                \
    void KordoCheckUnlistedNames() const {                                                  \
        [](const auto&...) {}(__VA_ARGS__);                                                 \
    }

namespace KordoFields {

/// How many names a stringised list holds.
constexpr std::size_t NameCount(const char* names) {
    if (!*names) return 0;
    std::size_t count = 1;
    for (; *names; ++names) count += *names == ',';
    return count;
}

/// Converts to any member's type, so that braces of them count an aggregate's members.
struct AnyMember {
    template <class T>
    operator T() const;  // NOLINT(google-explicit-constructor): only ever named in unevaluated braces
};

template <class T, std::size_t... Index>
constexpr bool TakesMembers(std::index_sequence<Index...> /*count*/) {
    return requires { T{(void(Index), AnyMember{})...}; };
}

/// The number of members of an aggregate.
template <class T, std::size_t Count = 0>
constexpr std::size_t MemberCount() {
    if constexpr (TakesMembers<T>(std::make_index_sequence<Count + 1>{})) {
        return MemberCount<T, Count + 1>();
    } else {
        return Count;
    }
}

template <class T>
constexpr std::size_t UnlistedCount() {
    if constexpr (requires { T::kordoUnlistedCount; }) {
        return T::kordoUnlistedCount;
    } else {
        return 0;
    }
}

}  // namespace KordoFields
