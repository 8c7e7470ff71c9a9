#include "ui/widgets/text_field.h"

#include "platform/text.h"

#include <algorithm>

namespace pelmo {

GbkValidator::GbkValidator(std::size_t maxBytes, QString forbidden, QObject* parent)
    : QValidator(parent),
      m_maxBytes(maxBytes),
      m_forbidden(std::move(forbidden))
{
}

QValidator::State GbkValidator::validate(QString& input, int& /*position*/) const
{
    const auto isRefused = [this](QChar character) {
        return character.category() == QChar::Other_Control || m_forbidden.contains(character);
    };
    const auto bytes = ToGbk(input);
    const bool fits = bytes && bytes->size() <= m_maxBytes;
    return fits && std::ranges::none_of(std::as_const(input), isRefused) ? Acceptable : Invalid;
}

TextField::TextField(const QString& name, std::size_t maxBytes, const QString& forbidden,
                     QWidget* parent)
    : QLineEdit(parent),
      m_validator(new GbkValidator(maxBytes, forbidden, this))
{
    setObjectName(name);
    setValidator(m_validator);
    connect(this, &QLineEdit::textEdited, this, &TextField::Store);
}

void TextField::SetValue(const std::string& text)
{
    m_value = text;
    ShowStored();
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    ShowStored();
    QLineEdit::focusOutEvent(event);
}

void TextField::Store()
{
    const auto bytes = ToGbk(text());
    if (!bytes || !hasAcceptableInput() || *bytes == m_value)
        return;
    m_value = *bytes;
    emit Changed();
}

void TextField::ShowStored()
{
    if (const QString stored = FromGbk(m_value); stored != text())
        setText(stored);
}

} // namespace pelmo
