/*
 * Changes a register element while keeping its settings, sample text and size in step. Changes to
 * the number go through a RegisterSettings value: it is read from the element, altered by the
 * shared conversion rules and written back. Writing back refits the element only if its sample
 * text has become different. Indent and double size are not part of those settings, so they refit
 * it directly.
 */
#include "core/model/edit/register_rules.h"

#include "core/device/register_presets.h"
#include "core/model/edit/binding.h"
#include "core/model/edit/element_bounds.h"
#include "core/model/element/function_key_element.h"
#include "core/support/error.h"
#include "core/support/messages.h"

#include <algorithm>

namespace pelmo {

namespace {

constexpr RegisterConversionRules kElementConversions{.toHex = Stretch::UpperIfLowerWasZero,
                                                      .digitsGrowWithPoint = true};

void FitToSample(CRegisterElement& element)
{
    // The text goes first, because the natural size is meant to be that of the new sample.
    element.SetText(element.BuildSampleText());
    Resize(element, element.GetNaturalSize());
}

// The change works on a copy, so the element still has its old values while it runs.
template <class Change>
void ChangeSettings(CRegisterElement& element, Change change)
{
    RegisterSettings settings = GetSettings(element);
    change(settings);
    SetSettings(element, settings);
}

bool IsSetKey(const ElementRef& element)
{
    const auto* key = element.As<CFunctionKeyElement>();
    return key && key->GetKey() == PanelKeyCode::Set;
}

} // namespace

RegisterSettings GetSettings(const CRegisterElement& element)
{
    return {.width = element.m_binding.width,
            .registerCount = element.m_registerCount,
            .format = element.GetNumberFormat(),
            .inputDigits = element.m_inputDigits,
            .pointDigits = element.m_pointDigits,
            .limits = element.m_limits};
}

void SetSettings(CRegisterElement& element, const RegisterSettings& settings)
{
    // Built from the old settings, for the comparison below. If the sample stays the same, so do
    // the element's text and size.
    const std::string sample = element.BuildSampleText();
    element.m_binding.width = settings.width;
    element.m_registerCount = settings.registerCount;
    element.SetNumberFormat(settings.format);
    element.m_inputDigits = settings.inputDigits;
    element.m_pointDigits = settings.pointDigits;
    element.m_limits = settings.limits;
    if (element.BuildSampleText() != sample)
        FitToSample(element);
}

void ChangeNumberFormat(CRegisterElement& element, NumberFormat format)
{
    ChangeSettings(element,
                   [&](auto& settings) { settings.ChangeFormat(format, kElementConversions); });
}

void ChangeIndentManner(CRegisterElement& element, IndentManner manner)
{
    element.SetIndentManner(manner);
    FitToSample(element);
}

void ChangeRegisterDouble(CRegisterElement& element, bool doubleSize)
{
    element.SetDouble(doubleSize);
    FitToSample(element);
}

void ChangeRegisterCount(CRegisterElement& element, int count, const AddressList& list)
{
    // A count that the binding has no room for is ignored without an error.
    if (count > GetMaxRegisterCount(list, element.m_binding))
        return;
    ChangeSettings(
        element, [&](auto& settings) { settings.ChangeRegisterCount(count, kElementConversions); });
}

void ChangeBinding(CRegisterElement& element, const DeviceBinding& binding, const Device& device)
{
    if (binding == element.m_binding)
        return;
    ChangeSettings(element, [&](auto& settings) {
        settings.ChangeWidth(binding.width, kElementConversions);
        // Still the old group here, since the new binding is assigned only after this change.
        // Another group starts again with one register.
        if (binding.groupName != element.m_binding.groupName)
            settings.ChangeRegisterCount(1, kElementConversions);
    });
    element.m_binding = binding;
    // Looks presets up by the element's binding, so it has to follow the assignment.
    ApplyPresetRegister(element, device);
}

void ApplyPresetRegister(CRegisterElement& element, const Device& device)
{
    // A HEX register keeps its own settings and is not refitted here either.
    if (element.IsHex())
        return;
    // Every matching preset is applied in turn, so a later one can override an earlier one.
    for (const PresetRegister& preset :
         FindPresets(device.m_presetRegisters, element.m_binding, device.m_addressGroups)) {
        ChangeSettings(element, [&](auto& settings) { settings.TakePreset(preset); });
        if (preset.HasLimits())
            element.SetProjectScaling(true);
    }
    // Runs even when no preset matched, so text and size then follow the sample in any case.
    FitToSample(element);
}

void ChangeSettable(CRegisterElement& element, bool settable, const ElementList& screen)
{
    // Checked before anything is changed, so the element is as it was when the error is thrown.
    if (std::ranges::any_of(screen, IsSetKey))
        throw Error(msg::kSetKeyBesideSettableRegister);
    element.SetSettable(settable);
    if (!settable) {
        element.m_access = {};
        // The lowest station depends on the flag set above and is now 1: station 0 becomes 1,
        // while station 5 stays.
        element.SetStationId(std::max(element.GetStationId(), GetLowestStationId(element)));
    }
}

int GetLowestStationId(const CRegisterElement& element)
{
    // Only a settable register may have station 0; one that just shows a value needs a single
    // station to read from.
    return element.IsSettable() ? 0 : 1;
}

} // namespace pelmo
