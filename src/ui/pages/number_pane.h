#pragma once

#include "core/model/edit/binding.h"
#include "ui/pages/element_pane.h"

namespace pelmo {

/// The pane of an element that shows the number in one or two registers. The element's own
/// ChangeBinding, ChangeRegisterCount and ChangeNumberFormat say what follows from each.
template <class Element>
class NumberPane : public ElementPane<Element>
{
protected:
    using ElementPane<Element>::ElementPane;

    /// The box "Register". The pane adds the ID and the register count.
    void AddRegister(auto setBinding)
    {
        this->AddGroup("Register");
        this->AddBinding({.widths = {ElementWidth::Word, ElementWidth::Dword}}, setBinding,
                         &Element::m_registerCount);
    }

    NumberField* AddRegisterCount()
    {
        const AddressList& list = this->GetDocument().GetAddressList();
        NumberField* field = this->AddNumber(
            "Register Num:", 1, 2, &Element::m_registerCount,
            [&list](Element& element, int count) { ChangeRegisterCount(element, count, list); });
        this->OnLoad([field, &list](const Element& element) {
            field->SetStepCeiling(GetMaxRegisterCount(list, element.m_binding));
        });
        return field;
    }

    void AddNumberFormat()
    {
        this->AddMode(
            [](Element& element, NumberFormat format) { ChangeNumberFormat(element, format); });
    }
};

} // namespace pelmo
