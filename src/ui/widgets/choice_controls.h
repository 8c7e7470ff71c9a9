#pragma once

#include "core/model/screen.h"
#include "ui/widgets/wheel_needs_focus.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>
#include <vector>

class QButtonGroup;

namespace pelmo {

// Like every shared control, these have a SetValue that never signals, a GetValue, and a signal
// Changed for a change by the user. The owner refuses a change by setting the old value again.

class CheckField : public QCheckBox
{
    Q_OBJECT

public:
    CheckField(const QString& name, const QString& text, QWidget* parent = nullptr);

    void SetValue(bool checked) { setChecked(checked); }
    bool GetValue() const { return isChecked(); }

signals:
    void Changed();
};

/// A drop-down list of texts, chosen by index; -1 is none. Choosing the same again is no change.
class IndexCombo : public WheelNeedsFocus<QComboBox>
{
    Q_OBJECT

public:
    explicit IndexCombo(const QString& name, QWidget* parent = nullptr);

    /// Other texts than before leave nothing chosen.
    void SetTexts(const QStringList& texts);
    void SetIndex(int index);
    int GetIndex() const { return m_index; }

signals:
    void Changed();

private:
    QStringList m_texts;
    int m_index = -1;
};

/// The same as radio buttons, each of which has its text as its object name.
class IndexRadios : public QWidget
{
    Q_OBJECT

public:
    IndexRadios(const QString& name, Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetTexts(const QStringList& texts);
    void SetIndex(int index);
    int GetIndex() const { return m_index; }

signals:
    void Changed();

private:
    QButtonGroup* m_buttons;
    int m_index = -1;
};

template <class Value>
struct Choice
{
    Value value;
    QString text;
};

template <class Value>
using Choices = std::vector<Choice<Value>>;

/// Gives the entries of a list or of radio buttons their values.
template <class Value, class Control>
class ChoiceControl : public Control
{
public:
    /// The arguments after the choices go to the control.
    template <class... Arguments>
    ChoiceControl(const QString& name, Choices<Value> choices, Arguments... arguments)
        : Control(name, arguments...)
    {
        SetChoices(std::move(choices));
    }

    void SetChoices(Choices<Value> choices)
    {
        m_choices = std::move(choices);
        QStringList texts;
        for (const auto& choice : m_choices)
            texts.append(choice.text);
        this->SetTexts(texts);
    }

    /// A value that is not offered shows as nothing chosen, and is kept.
    void SetValue(const Value& value)
    {
        const auto found = std::ranges::find(m_choices, value, &Choice<Value>::value);
        m_unlisted = value;
        this->SetIndex(found == m_choices.end() ? -1 : static_cast<int>(found - m_choices.begin()));
    }

    Value GetValue() const
    {
        return this->GetIndex() < 0 ? m_unlisted : m_choices[this->GetIndex()].value;
    }

private:
    Choices<Value> m_choices;
    Value m_unlisted{};
};

template <class Value>
using ChoiceCombo = ChoiceControl<Value, IndexCombo>;

/// Takes a Qt::Orientation after its choices.
template <class Value>
using RadioGroup = ChoiceControl<Value, IndexRadios>;

/// "RS485" and "COM1", named "port".
class PortRadios : public RadioGroup<Port>
{
public:
    explicit PortRadios(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    void SetValue(Port port) { ChoiceControl::SetValue(port == Port::Com1 ? port : Port::Rs485); }
};

} // namespace pelmo
