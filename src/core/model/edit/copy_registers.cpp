/*
 * Edits a copy of the project's copy registers, one copy group at a time. The shown group's source
 * is either an entry of m_sources or the draft m_newSource, which joins the list with its first
 * target. StoreIn writes the result back.
 */
#include "core/model/edit/copy_registers.h"

#include "core/model/edit/binding.h"
#include "core/support/error.h"
#include "core/support/messages.h"

#include <algorithm>

namespace pelmo {

namespace {

bool IsNamed(const DeviceBinding& binding)
{
    return !binding.groupName.empty() && !binding.elementName.empty();
}

} // namespace

int GetMaxCopyCount(const Device& device)
{
    const std::string& name = device.m_deviceName.Text();
    if (name == "KX07" || name == "Mauvex")
        return 16;
    return name == "QM520" ? 4 : 10;
}

CopyRegisterTarget NewCopyTarget(const AddressList& list)
{
    return {.start = FirstBinding(list, ElementWidth::Word)};
}

CopyRegisterList::CopyRegisterList(const Project& project)
    : m_list(project.GetAddressList()),
      m_sources(project.m_copyRegisters)
{
    Select(0);
}

void CopyRegisterList::Select(int groupNumber)
{
    // Replaces the draft, so changes to a source that never got a target are lost.
    m_newSource = {.groupNumber = groupNumber, .start = FirstBinding(m_list, ElementWidth::Word)};
}

CopyRegisterSource& CopyRegisterList::GetSource()
{
    const auto found =
        std::ranges::find(m_sources, m_newSource.groupNumber, &CopyRegisterSource::groupNumber);
    // The reference may point into m_sources, so adding a source can invalidate it.
    return found == m_sources.end() ? m_newSource : *found;
}

void CopyRegisterList::AddTarget(const CopyRegisterTarget& target)
{
    const CopyRegisterSource& source = GetSource();
    if (!IsNamed(target.start) || !IsNamed(source.start))
        throw Error(msg::kGroupOrElementEmpty);
    if (source.targets.size() >= CopyRegisterSource::kMaxTargets)
        throw Error(msg::kTooManyCopyTargets);
    // Being the draft itself means that the group has no entry in the list yet.
    if (&source == &m_newSource)
        m_sources.push_back(m_newSource);
    // Looked up again, so that the target goes to the entry just added and not to the draft.
    GetSource().targets.push_back(target);
}

void CopyRegisterList::DeleteTarget(std::size_t index)
{
    auto& targets = GetSource().targets;
    if (index < targets.size())
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(index));
}

void CopyRegisterList::StoreIn(Project& project) const
{
    project.m_copyRegisters = m_sources;
    // Deleting the last target leaves an empty source in the list being edited; it is dropped only
    // from the project's copy.
    std::erase_if(project.m_copyRegisters,
                  [](const CopyRegisterSource& source) { return source.targets.empty(); });
    project.m_copyGroupIndex = m_newSource.groupNumber;
}

} // namespace pelmo
