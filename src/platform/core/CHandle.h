#pragma once

#include <memory>

namespace wt {

template <auto release> struct Releaser {
    template <class T> void operator()(T* object) const { release(object); }
};

/// Owns an object of a C library: `CHandle<cairo_t, cairo_destroy>`.
template <class T, auto release> using CHandle = std::unique_ptr<T, Releaser<release>>;

} // namespace wt
