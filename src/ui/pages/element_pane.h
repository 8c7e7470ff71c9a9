/*
 * Ties the generic pane to the document's active element and supplies rows that several kinds
 * share. Controls are loaded from what GetSubject returns, and changes go back through
 * EditSubject, so both directions pass through the document. The element's setters take whole
 * values such as a Point or a Size, so a control for one part reads the current whole, replaces
 * its part and passes the result on.
 */
#pragma once

#include "core/model/edit/element_bounds.h"
#include "core/support/messages.h"
#include "ui/pages/bound_pane.h"
#include "ui/widgets/binding_picker.h"
#include "ui/widgets/number_format_field.h"

namespace pelmo {

/// The pane of the document's active element, with the blocks that several kinds have in common.
template <class Element>
class ElementPane : public BoundPane<Element>
{
protected:
    ElementPane(CRZ42TextDoc& document, const QString& title, QWidget* parent)
        : BoundPane<Element>(document, title, parent)
    {
    }

    const Element* GetSubject() const override
    {
        // Null when no element is active or when the active one has another type.
        return dynamic_cast<const Element*>(this->GetDocument().GetActiveElement());
    }

    void EditSubject(const std::function<void(Element&)>& edit) override
    {
        this->GetDocument().EditElement(edit);
    }

    /// The box "Coordinates", whose "x" and "y" keep the element inside the panel.
    void AddCoordinates()
    {
        this->AddGroup("Coordinates");
        AddCoordinate("&X:", &Point::x);
        AddCoordinate("&Y:", &Point::y);
    }

    /// The box "Size" with "width" and "height". The setter takes the whole new size.
    void AddSize(Size min, const std::function<void(Element&, Size)>& resize = Resize)
    {
        this->AddGroup("Size");
        AddExtent("&Width:", &Size::width, min.width, kPanelWidth, resize);
        AddExtent("Height:", &Size::height, min.height, kPanelHeight, resize);
    }

    /// The rows of a BindingPicker. The setter takes the whole new binding.
    BindingPicker* AddBinding(const BindingPicker::Options& options, auto set)
    {
        auto* picker = new BindingPicker(this->GetDocument().GetDevice(), options);
        // An element without a binding is loaded as a default DeviceBinding, so the picker gets a
        // value in both cases.
        const auto get = [](const Element& element) {
            return element.GetBinding() ? *element.GetBinding() : DeviceBinding();
        };
        return this->Bind(this->AddRow({}, picker), get, set);
    }

    /// The same with the two-register rule.
    BindingPicker* AddBinding(const BindingPicker::Options& options, auto set,
                              auto getRegisterCount)
    {
        BindingPicker* picker = AddBinding(options, set);
        // std::invoke accepts a pointer to a data member as well as a getter. NumberPane passes
        // m_registerCount this way.
        this->OnLoad([=](const Element& element) {
            picker->SetRegisterCount(std::invoke(getRegisterCount, element));
        });
        return picker;
    }

    StationIdField* AddStationId()
    {
        auto* field = this->AddRow("&ID:", new StationIdField);
        // This message is the general one. A pane can replace it through the returned field, as
        // the register pane does.
        field->SetRangeMessage(msg::kStationIdRange);
        return this->Bind(field, &Element::GetStationId, &Element::SetStationId);
    }

    /// The box "Mode".
    void AddMode(auto setFormat)
    {
        this->AddGroup("&Mode");
        this->Bind(this->AddRow({}, new NumberFormatField), &Element::GetNumberFormat, setFormat);
    }

private:
    void AddCoordinate(const QString& label, int Point::*axis)
    {
        const auto get = [=](const Element& element) { return element.GetPosition().*axis; };
        // Typing 12 for X with the element at (3, 7) calls SetPosition with (12, 7). The lambdas
        // copy the member pointer, because they run long after this function has returned.
        const auto set = [=](Element& element, int value) {
            Point position = element.GetPosition();
            position.*axis = value;
            element.SetPosition(position);
        };
        // The range 0 to 0 is a placeholder. The real maximum depends on the element's size, so
        // the loader below works it out again at each load.
        NumberField* field = this->AddNumber(label, 0, 0, get, set);
        this->OnLoad([=](const Element& element) {
            field->SetRange(0, MaxPosition(element.GetSize()).*axis);
        });
    }

    void AddExtent(const QString& label, int Size::*extent, int min, int max,
                   const std::function<void(Element&, Size)>& resize)
    {
        const auto get = [=](const Element& element) { return element.GetSize().*extent; };
        // The resize rule sees both extents although one was typed: at 40 by 20, a new width of 30
        // calls it with 30 by 20.
        const auto set = [=](Element& element, int value) {
            Size size = element.GetSize();
            size.*extent = value;
            resize(element, size);
        };
        this->AddNumber(label, min, max, get, set);
    }
};

} // namespace pelmo
