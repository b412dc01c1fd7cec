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
