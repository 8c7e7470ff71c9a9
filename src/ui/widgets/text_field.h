#pragma once

#include <QLineEdit>
#include <QValidator>

#include <string>

namespace pelmo {

/// Lets through the texts that GBK can hold in so many bytes, without control characters and
/// without the forbidden ones.
class GbkValidator : public QValidator
{
public:
    explicit GbkValidator(std::size_t maxBytes, QString forbidden = {}, QObject* parent = nullptr);

    void SetMaxBytes(std::size_t maxBytes) { m_maxBytes = maxBytes; }

    State validate(QString& input, int& position) const override;

private:
    std::size_t m_maxBytes;
    QString m_forbidden;
};

/// A line of project text that is stored with every keystroke. A text from a file that breaks the
/// limits stays as it is until the user has edited it into them.
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    TextField(const QString& name, std::size_t maxBytes, const QString& forbidden = {},
              QWidget* parent = nullptr);

    void SetMaxBytes(std::size_t maxBytes) { m_validator->SetMaxBytes(maxBytes); }

    /// The text already stored leaves the caret alone.
    void SetValue(const std::string& text);
    const std::string& GetValue() const { return m_value; }

signals:
    /// The user stored another text. The owner may take it back with SetValue.
    void Changed();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Store();
    void ShowStored();

    GbkValidator* m_validator;
    std::string m_value;
};

} // namespace pelmo
