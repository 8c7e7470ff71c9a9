#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pelmo {

inline constexpr int kBitsPerRegister = 16;

enum class ElementWidth : int {
    Bit = 0,
    Word = 16,
    Dword = 32,
    Placeholder = 255, ///< a group that only keeps the index of later groups
};

/// "Bit Element", "Word Element" or "Dword Element".
std::string_view TypeText(ElementWidth width);

/// A value takes 16 bits only in a single word register.
constexpr bool IsWideValue(ElementWidth width, int registerCount)
{
    return width != ElementWidth::Word || registerCount != 1;
}

/// How a group is read and written.
enum class AccessCode : int {
    InRegister = 0,  ///< bits inside registers
    Plain = 1,       ///< coils, or registers without the single-register write
    SingleWrite = 2, ///< registers, or bits inside them, with the single-register write (06H)
};

/// Whether the bits of a group with this code lie inside registers.
constexpr bool HasBitNumbers(AccessCode code)
{
    return code == AccessCode::InRegister || code == AccessCode::SingleWrite;
}

struct AddressElement
{
    std::string name;
    int address = 0;
    int bit = 0;

    bool operator==(const AddressElement&) const = default;
};

struct ElementGroup
{
    std::string name;
    ElementWidth width = ElementWidth::Bit;
    AccessCode accessCode = AccessCode::Plain;
    int interval = 1; ///< the address step between double words
    std::vector<AddressElement> items;

    bool HoldsRegisterBits() const
    {
        return width == ElementWidth::Bit && HasBitNumbers(accessCode);
    }

    bool operator==(const ElementGroup&) const = default;
};

/// A reference to a device value. It holds names only; the address is looked up when needed.
struct DeviceBinding
{
    ElementWidth width = ElementWidth::Word;
    std::string groupName;
    std::string elementName;

    bool operator==(const DeviceBinding&) const = default;
};

/// What a binding's names stand for.
struct DeviceAddress
{
    std::size_t groupIndex = 0;
    std::size_t elementIndex = 0;
    int address = 0;
    int bit = 0;
    AccessCode accessCode = AccessCode::Plain;

    /// A hand-edited list can hold addresses that no frame can carry.
    bool FitsFrame() const { return address >= 0 && address <= 0xFFFF; }
};

/// A device's groups, indexed by name and by address. Names compare byte for byte and the first
/// match wins. An empty name matches nothing.
class AddressList
{
public:
    AddressList() = default;
    explicit AddressList(std::vector<ElementGroup> groups);

    const std::vector<ElementGroup>& Groups() const { return m_groups; }

    std::optional<std::size_t> FindAddressGroup(const std::string& groupName) const;
    const ElementGroup* GetGroup(const std::string& groupName) const;
    std::optional<AccessCode> GetGroupAccessCode(const std::string& groupName) const;

    std::optional<DeviceAddress> Resolve(const DeviceBinding& binding) const;
    std::optional<int> GetElementAddress(const DeviceBinding& binding) const;

    /// The index of the group's first element with this name.
    std::optional<std::size_t> FindElement(std::size_t groupIndex, const std::string& name) const;
    /// The index of the group's first element with this address and bit. One whose name an
    /// earlier element has is passed over, since that name stands for another address.
    std::optional<std::size_t> FindElementAt(std::size_t groupIndex, int address, int bit) const;
    /// That element's name; empty when there is none.
    std::string GetElementNameByAddress(int address, std::size_t groupIndex, int bit) const;
    /// Whether any word or double-word group, or else any bit group, holds the address.
    bool AddressExists(int address, bool word) const;

    /// Replaces a group, after adding placeholders up to its index.
    void SetGroup(std::size_t groupIndex, ElementGroup group);
    void InsertElement(std::size_t groupIndex, std::size_t position, AddressElement element);

    bool operator==(const AddressList& other) const { return m_groups == other.m_groups; }

private:
    struct GroupIndex
    {
        std::unordered_map<std::string, std::size_t> byName;
        std::unordered_multimap<int, std::size_t> byAddress;

        void Add(const AddressElement& element, std::size_t position);
    };

    void IndexGroup(std::size_t groupIndex);
    void IndexGroupNames();

    std::vector<ElementGroup> m_groups;
    std::vector<GroupIndex> m_indexes;
    std::unordered_map<std::string, std::size_t> m_groupsByName;
};

} // namespace pelmo
