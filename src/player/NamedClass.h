#pragma once

#include "platform/Scope.h"

#include <span>

namespace wt {

/// A row of a table of classes that are made by name. The classes live in rooms above the player, so the shell hands
/// the tables to the hosts: `NamedClass<SongPlayer>::of<ten_Little_as3>("nr12_thumb4")`.
template <class Base> struct NamedClass {
    using Factory = std::unique_ptr<Base> (*)(Scope&);
    using Table = std::span<const NamedClass>;

    std::string_view name;
    Factory make;

    template <class Kind> static constexpr NamedClass of(std::string_view name) {
        return {name, [](Scope& scope) -> std::unique_ptr<Base> { return std::make_unique<Kind>(scope); }};
    }
    /// Null when the table has no such name.
    static Factory find(Table table, std::string_view name) {
        const auto row = std::ranges::find(table, name, &NamedClass::name);
        return row == table.end() ? nullptr : row->make;
    }
};

} // namespace wt
