#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmo {

/// A name that becomes part of a path, a device's or a plug-in's. It cannot hold anything that
/// would lead out of its folder or that a file name may not contain.
class BareName
{
public:
    BareName() = default;

    /// Nothing for a GBK text that is no bare file name.
    static std::optional<BareName> From(std::string_view text);

    const std::string& Text() const { return m_text; }
    bool IsEmpty() const { return m_text.empty(); }

    bool operator==(const BareName&) const = default;

private:
    std::string m_text;
};

} // namespace pelmo
