#pragma once

#include "core/model/project.h"

namespace pelmo {

/// How many registers one copy group may hold on this device.
int GetMaxCopyCount(const Device& device);

/// The device's first word, on station 1 of RS485.
CopyRegisterTarget NewCopyTarget(const AddressList& list);

/// The copy registers while they are being edited, and which copy group is shown.
class CopyRegisterList
{
public:
    /// Starts on the first group. The project's address list has to outlive this.
    explicit CopyRegisterList(const Project& project);

    void Select(int groupNumber);
    /// The shown group's source. A group that has none gets one that counts from its first target.
    CopyRegisterSource& GetSource();

    /// Throws if it or the source lacks a name, or if the source has all its targets.
    void AddTarget(const CopyRegisterTarget& target);
    void DeleteTarget(std::size_t index);

    /// Leaves out the sources without targets.
    void StoreIn(Project& project) const;

private:
    const AddressList& m_list;
    std::vector<CopyRegisterSource> m_sources;
    CopyRegisterSource m_newSource; ///< also says which group is shown
};

} // namespace pelmo
