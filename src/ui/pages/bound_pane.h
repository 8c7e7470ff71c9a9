#pragma once

#include "ui/pages/property_dlg.h"
#include "ui/widgets/choice_controls.h"
#include "ui/widgets/number_field.h"

namespace pelmo {

/// A setter that assigns to a field, as in Assign(&ScreenRecord::upScreen).
template <class Subject, class Field>
auto Assign(Field Subject::*field)
{
    return [field](Subject& subject, const auto& value) { subject.*field = value; };
}

/// A pane whose rows are bound to the properties of one subject: an element or a screen.
///
/// A getter takes the subject, and a setter the subject and the new value; both may be pointers to
/// members. A setter refuses a value by changing nothing, or by throwing an Error to be shown.
/// Controls are named after their labels (NameOf).
template <class Subject>
class BoundPane : public CPropertyDlg
{
protected:
    using Condition = std::function<bool(const Subject&)>;

    using CPropertyDlg::CPropertyDlg;

    /// Null while the document has no such subject.
    virtual const Subject* GetSubject() const = 0;
    virtual void EditSubject(const std::function<void(Subject&)>& edit) = 0;

    /// The two halves of a binding, for a control that Bind does not fit.
    void OnLoad(std::function<void(const Subject&)> load)
    {
        AddLoader([this, load = std::move(load)] {
            if (const Subject* subject = GetSubject())
                load(*subject);
        });
    }

    void Edit(const std::function<void(Subject&)>& edit)
    {
        Apply([&] { EditSubject(edit); });
    }

    /// Binds any control that has SetValue, GetValue and the signal Changed.
    template <class Control>
    Control* Bind(Control* control, auto get, auto set)
    {
        OnLoad([=](const Subject& subject) { control->SetValue(std::invoke(get, subject)); });
        connect(control, &Control::Changed, this, [this, control, set] {
            Edit([&](Subject& subject) { std::invoke(set, subject, control->GetValue()); });
        });
        return control;
    }

    CheckField* AddCheck(const QString& text, auto get, auto set)
    {
        return Bind(AddRow({}, new CheckField(NameOf(text), text)), get, set);
    }

    template <class Value>
    ChoiceCombo<Value>* AddChoice(const QString& label, const Choices<Value>& choices, auto get,
                                  auto set)
    {
        return Bind(AddRow(label, new ChoiceCombo<Value>(NameOf(label), choices)), get, set);
    }

    template <class Value>
    RadioGroup<Value>* AddRadios(const QString& name, const Choices<Value>& choices, auto get,
                                 auto set)
    {
        return Bind(AddRow({}, new RadioGroup<Value>(name, choices, Qt::Vertical)), get, set);
    }

    NumberField* AddNumber(const QString& label, int min, int max, auto get, auto set)
    {
        return Bind(AddRow(label, new NumberField(NameOf(label), min, max)), get, set);
    }

    /// A device value. The getter and the setter deal in bit patterns.
    NumberField* AddValue(const QString& label, auto getType, auto get, auto set)
    {
        auto* field = AddRow(label, new NumberField(NameOf(label)));
        OnLoad([=](const Subject& subject) {
            field->SetBits(std::invoke(getType, subject), std::invoke(get, subject));
        });
        connect(field, &NumberField::Changed, this, [this, field, set] {
            Edit([&](Subject& subject) { std::invoke(set, subject, field->GetBits()); });
        });
        return field;
    }

    /// For a row with its label, or for a whole group box.
    void EnableWhen(QWidget* control, const Condition& condition)
    {
        OnLoad([=](const Subject& subject) { SetRowEnabled(control, condition(subject)); });
    }
};

} // namespace pelmo
