#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The handlers a form's events bind to, by name.
using Handlers = std::map<std::string, std::function<void()>, std::less<>>;

// The handler an event names: none for an event the form leaves unbound
// (an empty name), and EReadError ("Method X not found") for a name the
// form's class has no handler of, as a form that cannot be read.
std::function<void()> handlerNamed(const Handlers& handlers, std::string_view name);

} // namespace platform
