#pragma once

#include "core/device/element_batch.h"
#include "core/support/error.h"

#include <set>

namespace pelmo {

/// Says which row keeps a group from being stored.
class RowError : public Error
{
public:
    RowError(std::string_view message, std::size_t rowIndex) : Error(message), row(rowIndex) {}

    std::size_t row;
};

/// The copy of an address list that its editor works on. One group at a time is shown, as rows of
/// text that may be incomplete until they are read back.
class AddressListDraft
{
public:
    static constexpr std::size_t kSpareRows = 10;

    explicit AddressListDraft(std::vector<ElementGroup> groups);

    /// The shown group's elements are those of the last ReadBack.
    const std::vector<ElementGroup>& Groups() const { return m_groups; }
    bool IsChanged() const { return m_listChanged; }
    /// The edit of a cell counts as a change from the moment it begins.
    void BeginCellEdit() { m_listChanged = true; }

    /// Meaningless while there is no group.
    std::size_t GetShownIndex() const { return m_shown; }
    const ElementGroup& GetShownGroup() const { return m_groups.at(m_shown); }

    /// The shown group's rows and the spare ones below them.
    std::size_t GetRowCount() const { return m_groups.empty() ? 0 : m_rows.size() + kSpareRows; }
    /// How many rows typing into this one will add.
    std::size_t CountRowsAddedBy(std::size_t row) const;
    std::string_view GetName(std::size_t row) const;
    std::string_view GetAddressText(std::size_t row) const;
    void SetName(std::size_t row, std::string_view name);
    void SetAddressText(std::size_t row, std::string_view text);
    /// Each throws an Error when another row has the same.
    void CheckName(std::size_t row) const;
    void CheckAddress(std::size_t row) const;
    /// Spare rows are ignored.
    void DeleteRows(const std::set<std::size_t>& rows);

    /// Makes the rows that have a name the shown group's elements. Throws a RowError for one
    /// without a valid address, and then changes nothing.
    void ReadBack();
    /// These three begin with a ReadBack.
    void ShowGroup(std::size_t index);
    void AddGroup(ElementGroup group);
    void AddElements(const ElementBatch& batch, const ReplaceQuestion& replace);
    /// Shows the first of the groups that remain.
    void DeleteShownGroup();

private:
    struct Row
    {
        /// Its address stands until the text is changed, even one that could not be typed.
        AddressElement element;
        std::string addressText;
    };

    Row& EditRow(std::size_t row);
    std::optional<AddressElement> ElementOf(const Row& row) const;
    void FillRows(std::size_t groupIndex);

    std::vector<ElementGroup> m_groups;
    std::size_t m_shown = 0;
    std::vector<Row> m_rows;
    bool m_listChanged = false;
};

} // namespace pelmo
