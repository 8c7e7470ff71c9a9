#pragma once

#include <QRect>

#include <random>

namespace pelmo::test {

/// For repeating a run, or making it longer.
inline int FromEnvironment(const char* name, int otherwise)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

/// Random choices that follow from the seed alone, with any standard library.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    int Below(std::ptrdiff_t count) { return static_cast<int>(m_engine() % count); }
    bool Percent(int chance) { return Below(100) < chance; }

    template <class Range>
    auto OneOf(const Range& range)
    {
        return range[Below(std::ssize(range))];
    }

    QPoint In(QRect rect)
    {
        return rect.topLeft() +
               QPoint{Below(std::max(1, rect.width())), Below(std::max(1, rect.height()))};
    }

private:
    std::mt19937 m_engine;
};

} // namespace pelmo::test
