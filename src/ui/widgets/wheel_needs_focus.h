#pragma once

#include <QWheelEvent>

namespace pelmo {

/// A control that the wheel changes only while it has the keyboard, so that scrolling a window
/// never changes a value in passing.
template <class Control>
class WheelNeedsFocus : public Control
{
protected:
    explicit WheelNeedsFocus(QWidget* parent) : Control(parent)
    {
        this->setFocusPolicy(Qt::StrongFocus);
    }

    void wheelEvent(QWheelEvent* event) override
    {
        if (this->hasFocus())
            Control::wheelEvent(event);
        else
            event->ignore();
    }
};

} // namespace pelmo
