/*
 * Expands a template in one pass from left to right, copying plain text and taking the next
 * argument for each conversion except %%. For example, "%d of %d%%" with 3 and 10 gives "3 of
 * 10%". Mismatches end in a CoreError that quotes the template.
 */
#include "core/template_format.h"

#include "core/core_error.h"

#include <charconv>

namespace curvio {

namespace {

// The longest 64-bit value takes 20 characters with its sign, so 24 always suffice and the
// conversion cannot run out of room.
void AppendInteger(std::string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

[[noreturn]] void Fail(std::string_view tmpl, const std::string& why) {
    throw CoreError("Template \"" + std::string(tmpl) + "\": " + why);
}

} // namespace

// Text appended before a mismatch is found stays in `out` when this throws. FormatTemplate builds
// into its own string, so its callers never see such a partial result.
void AppendFormatted(std::string& out, std::string_view tmpl,
                     std::initializer_list<TemplateArg> args) {
    auto next = args.begin();
    std::size_t pos = 0;
    while (pos < tmpl.size()) {
        const std::size_t percent = tmpl.find('%', pos);
        if (percent == std::string_view::npos) {
            out.append(tmpl.substr(pos));
            break;
        }
        out.append(tmpl.substr(pos, percent - pos));
        // This must come before the conversion character is read, which would lie past the end of
        // the view.
        if (percent + 1 == tmpl.size()) {
            Fail(tmpl, "ends with a lone '%'");
        }
        const char conversion = tmpl[percent + 1];
        pos = percent + 2;
        if (conversion == '%') {
            out.push_back('%');
            continue;
        }
        if (conversion != 'd' && conversion != 'i' && conversion != 'u' && conversion != 's') {
            Fail(tmpl, std::string("unsupported conversion '%") + conversion + "'");
        }
        if (next == args.end()) {
            Fail(tmpl, "needs more arguments than the " + std::to_string(args.size()) + " given");
        }
        const TemplateArg& arg = *next++;
        if (conversion == 's') {
            const auto* text = std::get_if<std::string_view>(&arg);
            if (text == nullptr) {
                Fail(tmpl, "%s given an integer");
            }
            out.append(*text);
            continue;
        }
        const auto* number = std::get_if<std::int32_t>(&arg);
        if (number == nullptr) {
            Fail(tmpl, std::string("%") + conversion + " given a text");
        }
        // The cast makes -1 print as 4294967295; the 64-bit parameter of AppendInteger holds that
        // value without turning it negative.
        if (conversion == 'u') {
            AppendInteger(out, static_cast<std::uint32_t>(*number));
        } else {
            AppendInteger(out, *number);
        }
    }
    if (next != args.end()) {
        Fail(tmpl, "uses fewer arguments than the " + std::to_string(args.size()) + " given");
    }
}

std::string FormatTemplate(std::string_view tmpl, std::initializer_list<TemplateArg> args) {
    std::string out;
    AppendFormatted(out, tmpl, args);
    return out;
}

} // namespace curvio
