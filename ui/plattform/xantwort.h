// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The X server's replies as libxcb hands them out: memory of the C library's, which whoever asked frees.

#include <cstdlib>
#include <memory>

namespace konzertina {

struct XFreigeben {
    void operator()(void* antwort) const { std::free(antwort); }
};

template <class T>
using XAntwort = std::unique_ptr<T, XFreigeben>;

} // namespace konzertina
