#pragma once

#include "core/device/device.h"
#include "core/device/register_settings.h"
#include "core/model/element/element_ref.h"
#include "core/model/element/register_element.h"

/// The editing rules of a register element. Whatever changes its look also rebuilds its sample
/// text and its size, and pulls it back inside the panel. A value that is refused changes nothing.
namespace pelmo {

RegisterSettings GetSettings(const CRegisterElement& element);
void SetSettings(CRegisterElement& element, const RegisterSettings& settings);

void ChangeNumberFormat(CRegisterElement& element, NumberFormat format);
void ChangeIndentManner(CRegisterElement& element, IndentManner manner);
void ChangeRegisterDouble(CRegisterElement& element, bool doubleSize);
void ChangeRegisterCount(CRegisterElement& element, int count, const AddressList& list);

/// Another type or group leaves one register. Then the new address's preset applies.
void ChangeBinding(CRegisterElement& element, const DeviceBinding& binding, const Device& device);

/// Gives the element the settings of its address's preset, if there is one. An element that is
/// in HEX/BCD takes none.
void ApplyPresetRegister(CRegisterElement& element, const Device& device);

/// Throws an Error if a function key among the screen's elements has the SET key.
void ChangeSettable(CRegisterElement& element, bool settable, const ElementList& screen);

/// Only a settable register may have the broadcast ID, 0.
int GetLowestStationId(const CRegisterElement& element);

} // namespace pelmo
