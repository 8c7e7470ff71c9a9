#pragma once

#include <QString>

#include <deque>
#include <string>

namespace pelmo::test {

/// The last things that a run did. They are printed when the test fails or the program dies.
class Journal
{
public:
    /// The heading says how to repeat the run.
    explicit Journal(const QString& heading);
    ~Journal();

    void Add(const QString& entry);

private:
    static void OnFatalSignal(int signal);
    void Print() const;

    std::string m_heading;
    std::deque<std::string> m_entries;
};

} // namespace pelmo::test
