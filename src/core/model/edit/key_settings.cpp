/*
 * Keeps a key's function consistent while single fields of it are edited. Kind, binding, register
 * count and number format together decide how the stored 32-bit values are read. Each change
 * therefore notes the old number type first, alters the fields, and then converts the values to
 * the new type. Limits are reset last, since they depend on the final type and kind.
 */
#include "core/model/edit/key_settings.h"

#include "core/model/edit/binding.h"

#include <utility>

namespace pelmo {

namespace {

/// Each value keeps the number that it stood for, or takes the nearest one that fits.
void ConvertValues(KeyFunction& function, NumberType from)
{
    const NumberType to = function.GetNumberType();
    // Read before the loop overwrites the step. A step of -5 has no unsigned counterpart, and
    // clamping it would leave a key that moves nothing, so it becomes 1.
    const bool negativeStep = from.Value(function.stepValue) < 0;
    for (std::uint32_t* value : {&function.setValue, &function.stepValue, &function.limitValue})
        *value = to.Clamp(from.Value(*value));
    if (negativeStep && !to.IsSigned())
        function.stepValue = 1;
}

/// The limit that never stops the key: the end of the range towards which it moves.
void ResetLimit(KeyFunction& function)
{
    const NumberType type = function.GetNumberType();
    // Kinds other than Increase get the minimum, including those that have no use for a limit.
    function.limitValue =
        type.Clamp(function.kind == FunctionKind::Increase ? type.Max() : type.Min());
}

/// A chief button keeps less of its previous kind than a function key does.
void ResetChiefFunction(KeyFunction& function)
{
    function.access = {};
    if (function.kind == FunctionKind::Screen) {
        // ChangeKind leaves the binding alone for Screen, so only its width is put back here.
        function.binding.width = ElementWidth::Bit;
        function.jumpScreen = 1;
    } else if (function.kind == FunctionKind::Coil) {
        function.coilAction = CoilAction::SetOn;
        function.numberFormat = NumberFormat::Unsigned;
    }
}

bool IsPlainGroup(const AddressList& list, const DeviceBinding& binding)
{
    return list.GetGroupAccessCode(binding.groupName) == AccessCode::Plain;
}

} // namespace

bool WritesRegister(FunctionKind kind)
{
    return kind == FunctionKind::Register || StepsRegister(kind);
}

bool StepsRegister(FunctionKind kind)
{
    return kind == FunctionKind::Increase || kind == FunctionKind::Degression;
}

int KeySettings::GetLowestStationId(const AddressList& list) const
{
    // No station answers a broadcast, so it is only for keys that write without reading first.
    const bool plain = IsPlainGroup(list, function.binding);
    // Reverse has to know the present state of the coil, so it cannot be broadcast.
    if (function.kind == FunctionKind::Coil)
        return plain && function.coilAction != CoilAction::Reverse ? 0 : 1;
    // A function key may broadcast a register value in any group, a chief button only in a plain
    // one.
    if (function.kind == FunctionKind::Register)
        return plain || owner == KeyOwner::FunctionKey ? 0 : 1;
    return 1;
}

void KeySettings::ChangeKind(FunctionKind kind, const AddressList& list)
{
    if (kind == function.kind)
        return;
    // Has to be taken before the binding and the format change, or the old values would be read as
    // the new type.
    const NumberType from = function.GetNumberType();
    const bool chief = owner == KeyOwner::ChiefButton;
    function.kind = kind;
    if (kind != FunctionKind::Screen) {
        function.binding =
            FirstBinding(list, WritesRegister(kind) ? ElementWidth::Word : ElementWidth::Bit);
        function.registerCount = 1;
    }
    if (WritesRegister(kind))
        function.numberFormat = NumberFormat::Unsigned;
    if (chief)
        ResetChiefFunction(function);
    ConvertValues(function, from);

    // Comes after the conversion, so these defaults replace the converted values.
    if (StepsRegister(kind)) {
        function.stepValue = 1;
        ResetLimit(function);
    } else if (chief && kind == FunctionKind::Register) {
        function.setValue = kChiefDefaultParameter;
    }
}

void KeySettings::ChangeBinding(const DeviceBinding& binding, const AddressList& list)
{
    const NumberType from = function.GetNumberType();
    const DeviceBinding old = std::exchange(function.binding, binding);
    // Another address in the same group with the same width leaves the number type alone, so
    // count, values and limit can stay.
    if (binding.width == old.width && binding.groupName == old.groupName)
        return;
    // A function key keeps its count if the new binding has room for it; a chief button goes back
    // to one register.
    if (owner == KeyOwner::ChiefButton ||
        function.registerCount > GetMaxRegisterCount(list, function.binding))
        function.registerCount = 1;
    if (stationId == 0 && !IsPlainGroup(list, binding))
        stationId = 1;
    ConvertValues(function, from);
    ResetLimit(function);
}

void KeySettings::ChangeRegisterCount(int count, const AddressList& list)
{
    if (count == function.registerCount || count < 1 ||
        count > GetMaxRegisterCount(list, function.binding))
        return;
    // Going from two registers to one, an unsigned 70000 becomes 65535, the nearest value that
    // fits.
    const NumberType from = function.GetNumberType();
    function.registerCount = count;
    ConvertValues(function, from);
    ResetLimit(function);
}

void KeySettings::ChangeNumberFormat(NumberFormat format)
{
    if (format == function.numberFormat)
        return;
    const NumberType from = function.GetNumberType();
    function.numberFormat = format;
    const NumberType to = function.GetNumberType();
    // To and from HEX, a chief button's 16-bit values keep their bits: FFFB is -5.
    const bool keepsBits =
        owner == KeyOwner::ChiefButton && !to.wide && (from.IsHex() || to.IsHex());
    // Passing the new type as the old one makes the conversion leave the bits alone: FFFB is read
    // as -5 and stored as FFFB. Read as HEX it would be 65531 and be clamped to 32767.
    ConvertValues(function, keepsBits ? to : from);
    ResetLimit(function);
}

void KeySettings::ChangeAccess(AccessLevel access)
{
    // A function key without encryption falls back to the default level, whatever level was
    // passed.
    const bool keepsLevel = access.encrypt || owner == KeyOwner::ChiefButton;
    function.access = keepsLevel ? access : AccessLevel();
}

} // namespace pelmo
