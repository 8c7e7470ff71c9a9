#pragma once

#include "core/model/element/screen_element.h"

#include <concepts>
#include <vector>

namespace pelmo {

/// Owns one element of any class and behaves as a value: a copy is a deep copy.
class ElementRef
{
public:
    template <std::derived_from<CScreenElement> Element>
    ElementRef(Element element) : m_element(std::make_unique<Element>(std::move(element)))
    {
    }

    ElementRef(const ElementRef& other) : m_element(other->Clone()) {}
    ElementRef(ElementRef&&) noexcept = default;
    ElementRef& operator=(ElementRef other) noexcept
    {
        m_element = std::move(other.m_element);
        return *this;
    }

    CScreenElement& operator*() { return *m_element; }
    const CScreenElement& operator*() const { return *m_element; }
    CScreenElement* operator->() { return m_element.get(); }
    const CScreenElement* operator->() const { return m_element.get(); }

    /// Null when the element is of another class.
    template <class Element>
    Element* As()
    {
        return dynamic_cast<Element*>(m_element.get());
    }

    template <class Element>
    const Element* As() const
    {
        return dynamic_cast<const Element*>(m_element.get());
    }

    bool operator==(const ElementRef& other) const { return m_element->Equals(*other); }

private:
    std::unique_ptr<CScreenElement> m_element;
};

/// In drawing order: the last element is on top.
using ElementList = std::vector<ElementRef>;

} // namespace pelmo
