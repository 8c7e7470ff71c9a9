#pragma once

#include <QBoxLayout>
#include <QGroupBox>

namespace pelmo {

/// A titled frame around a row or a column of controls.
inline QGroupBox* GroupBox(const QString& title, std::initializer_list<QWidget*> controls,
                           QBoxLayout::Direction direction = QBoxLayout::LeftToRight)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QBoxLayout(direction, box);
    for (QWidget* control : controls)
        layout->addWidget(control);
    return box;
}

} // namespace pelmo
