#pragma once
// Fills a text template from the resource module with typed arguments. Templates are
// printf-style, but they are data: instead of handing them to a variadic formatter (where a
// template that asks for more or other arguments than the caller passes reads garbage), the
// conversions are matched one by one against the arguments and any mismatch is an error.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace curvio {

// One template argument: a 32-bit integer or a text.
using TemplateArg = std::variant<std::int32_t, std::string_view>;

// Appends `tmpl` to `out` with its conversions replaced by `args` in order. Understood
// conversions: %d and %i (signed integer), %u (the integer as unsigned), %s (text) and %% (a
// percent sign). Throws CoreError when a conversion is unknown, when its argument has the other
// type, or when the counts differ.
void AppendFormatted(std::string& out, std::string_view tmpl,
                     std::initializer_list<TemplateArg> args);

// The same, as a new string.
std::string FormatTemplate(std::string_view tmpl, std::initializer_list<TemplateArg> args);

} // namespace curvio
